// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// How the program was asked to show its main window when it was launched.
enum class LaunchShowState { Normal, Maximized, Minimized };

// The state a Windows show command (the SW_* value of STARTUPINFO) asks for:
// SW_SHOWMAXIMIZED maximized; SW_SHOWMINIMIZED, SW_MINIMIZE, SW_SHOWMINNOACTIVE
// and SW_FORCEMINIMIZE minimized; every other value, normal. Windows applies the
// same command to the program's first shown window by itself; doing it here
// keeps Qt's idea of the window's state the same from the start.
LaunchShowState launchShowStateFromShowCommand(int showCommand);

// The launch request of this process: on Windows, STARTUPINFO's show command
// when the launcher gave one; elsewhere, and without one, normal.
LaunchShowState launchShowState();

// Shows the main window in the requested state. Maximized keeps the window's
// fixed size; minimized starts it minimized to its taskbar entry without
// taking the activation from the window the user is in.
void showAtLaunch(QWidget *mainWindow, LaunchShowState state);
