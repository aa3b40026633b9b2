// SPDX-License-Identifier: MIT
#pragma once

// Writes the probe's line of FirstPaintProbe.h, the clocks read first; false
// when it cannot be written. One file per platform implements it.
bool reportFirstPaint();
