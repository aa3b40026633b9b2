// SPDX-License-Identifier: MIT
#include "ui/platform/LaunchState.h"

#include <QWidget>

#include "ui/platform/NativeWindow.h"

namespace {

// Windows' values, so the mapping is the same and testable everywhere.
constexpr int showMinimized = 2;
constexpr int showMaximized = 3;
constexpr int minimize = 6;
constexpr int showMinimizedNoActivate = 7;
constexpr int forceMinimize = 11;

} // namespace

LaunchShowState launchShowStateFromShowCommand(int showCommand) {
  switch (showCommand) {
  case showMaximized:
    return LaunchShowState::Maximized;
  case showMinimized:
  case minimize:
  case showMinimizedNoActivate:
  case forceMinimize:
    return LaunchShowState::Minimized;
  default:
    return LaunchShowState::Normal;
  }
}

LaunchShowState launchShowState() {
  const std::optional<int> command = launchShowCommand();
  return command ? launchShowStateFromShowCommand(*command) : LaunchShowState::Normal;
}

void showAtLaunch(QWidget *mainWindow, LaunchShowState state) {
  switch (state) {
  case LaunchShowState::Normal:
    mainWindow->show();
    break;
  case LaunchShowState::Maximized:
    mainWindow->showMaximized();
    break;
  case LaunchShowState::Minimized:
    // Qt shows a window that starts minimized without activating it; asked
    // for no activation as well, Qt on Windows would show it normal instead.
    mainWindow->showMinimized();
    break;
  }
}
