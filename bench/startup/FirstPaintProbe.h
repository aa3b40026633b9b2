// SPDX-License-Identifier: MIT
#pragma once

// Watches every event of the application; on the first paint of a widget in
// the visible top-level window named "Form1" it writes one line,
//   <CLOCK_MONOTONIC ns> <CPU ns of all its threads> <VmRSS KiB> <VmHWM KiB>
// to the file descriptor named by TABLETKI_PROBE_FD (standard output when it
// is unset), then quits the event loop. Call after the QApplication exists.
void installFirstPaintProbe();
