// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

// Runs `work` once, queued after `window`'s first paint, so that the whole
// first frame is on the screen before it. For what a window needs soon but not
// for its first picture. Never runs when the window is destroyed unpainted.
void afterFirstPaint(QWidget *window, std::function<void()> work);
