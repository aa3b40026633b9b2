// SPDX-License-Identifier: MIT
// What Windows itself says of the desktop's windows, for the desktop tests
// that drive the program with real input: every visible top-level window from
// the top of the stacking down, and where a user clicks on it. One line each,
// fields separated by tabs, texts in UTF-8:
//
//   window  TITLE  STATE  LEFT,TOP,RIGHT,BOTTOM  CAPTION_X,CAPTION_Y  MINIMIZE_X,MINIMIZE_Y
//   button  TEXT   X,Y
//   menu    LEFT,TOP,RIGHT,BOTTOM
//
// STATE is "minimized", "active" (the foreground window) or "normal".
//
// Usage: window_list [DESKTOP [restore|switch TITLE]]. With DESKTOP, that
// desktop is listed rather than the program's own (wine's `explorer
// /desktop=NAME` makes one). With "restore TITLE", the window of that title is
// sent the system command Restore, as a taskbar sends it; with "switch TITLE"
// it is switched to as Alt+Tab does (SwitchToThisWindow, wine's desktop has no
// switcher of its own); either lists nothing.
//
// The caption point is the middle of the title bar's free part and the minimize
// point the middle of the minimize box, both found by asking the window what
// lies under each point of its title bar (WM_NCHITTEST), as the mouse does;
// "-" where the window has none. A button line is one of the taskbar's
// buttons, named by the title of the window it stands for, and its middle. A
// menu line is a menu that is open, by its frame: its items are another
// program's, which wine does not show to this one. Other untitled windows are
// left out.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring &text) {
  if (text.empty()) {
    return {};
  }
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                      nullptr);
  return bytes;
}

// Without a message to the window, so a busy program never holds the listing.
std::wstring titleOf(HWND window) {
  wchar_t text[256] = {};
  InternalGetWindowText(window, text, 256);
  return text;
}

std::string point(LONG x, LONG y) { return std::to_string(x) + "," + std::to_string(y); }

// The middle of the longest run of title bar points for which the window
// answers `hit`, on the title bar's middle row.
std::string middleOf(HWND window, const RECT &frame, LRESULT hit) {
  TITLEBARINFO bar{};
  bar.cbSize = sizeof bar;
  LONG row = frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  if (GetTitleBarInfo(window, &bar) && bar.rcTitleBar.bottom > bar.rcTitleBar.top) {
    row = (bar.rcTitleBar.top + bar.rcTitleBar.bottom) / 2;
  }
  LONG bestStart = 0;
  LONG bestLength = 0;
  LONG start = 0;
  LONG length = 0;
  for (LONG x = frame.left; x < frame.right; ++x) {
    DWORD_PTR answer = 0;
    const LPARAM where = MAKELPARAM(static_cast<short>(x), static_cast<short>(row));
    if (SendMessageTimeoutW(window, WM_NCHITTEST, 0, where, SMTO_ABORTIFHUNG, 1000, &answer) == 0) {
      return "-"; // busy: the caller asks again
    }
    if (static_cast<LRESULT>(answer) == hit) {
      if (length == 0) {
        start = x;
      }
      ++length;
      if (length > bestLength) {
        bestStart = start;
        bestLength = length;
      }
    } else {
      length = 0;
    }
  }
  return bestLength == 0 ? std::string("-") : point(bestStart + bestLength / 2, row);
}

// wine's taskbar draws its buttons itself; each carries the window it stands
// for as its control id.
BOOL CALLBACK listButton(HWND child, LPARAM lines) {
  wchar_t className[64] = {};
  GetClassNameW(child, className, 64);
  const auto window = reinterpret_cast<HWND>(GetWindowLongPtrW(child, GWLP_ID));
  if (IsWindowVisible(child) && lstrcmpiW(className, L"Button") == 0 && window != nullptr &&
      IsWindow(window)) {
    RECT box{};
    GetWindowRect(child, &box);
    reinterpret_cast<std::vector<std::string> *>(lines)->push_back(
        "button\t" + utf8(titleOf(window)) + "\t" +
        point((box.left + box.right) / 2, (box.top + box.bottom) / 2));
  }
  return TRUE;
}

} // namespace

int main(int argc, char *argv[]) {
  if (argc > 1) {
    const HDESK desktop = OpenDesktopA(argv[1], 0, FALSE, GENERIC_ALL);
    if (desktop == nullptr || !SetThreadDesktop(desktop)) {
      std::fprintf(stderr, "window_list: no desktop %s\n", argv[1]);
      return 1;
    }
  }
  const std::string command = argc > 3 ? argv[2] : "";
  if (command == "restore" || command == "switch") {
    // The title in UTF-16 as given: argv has it in the ANSI code page.
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    const HWND window = wide != nullptr && count > 3 ? FindWindowW(nullptr, wide[3]) : nullptr;
    if (window == nullptr) {
      std::fprintf(stderr, "window_list: no window %s\n", argv[3]);
      return 1;
    }
    if (command == "restore") {
      SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    } else {
      SwitchToThisWindow(window, TRUE);
    }
    return 0;
  }
  std::vector<std::string> lines;
  const HWND foreground = GetForegroundWindow();
  for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
    if (!IsWindowVisible(window)) {
      continue;
    }
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (lstrcmpW(className, L"#32768") == 0) {
      RECT frame{};
      GetWindowRect(window, &frame);
      lines.push_back("menu\t" + point(frame.left, frame.top) + "," + point(frame.right, frame.bottom));
      continue;
    }
    const std::wstring title = titleOf(window);
    if (title.empty()) {
      continue;
    }
    RECT frame{};
    GetWindowRect(window, &frame);
    const bool minimized = IsIconic(window) != 0;
    const char *state = minimized ? "minimized" : window == foreground ? "active" : "normal";
    lines.push_back("window\t" + utf8(title) + "\t" + state + "\t" + point(frame.left, frame.top) + "," +
                    point(frame.right, frame.bottom) + "\t" +
                    (minimized ? std::string("-") : middleOf(window, frame, HTCAPTION)) + "\t" +
                    (minimized ? std::string("-") : middleOf(window, frame, HTMINBUTTON)));
  }
  if (const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr)) {
    EnumChildWindows(taskbar, listButton, reinterpret_cast<LPARAM>(&lines));
  }
  for (const std::string &line : lines) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
