// SPDX-License-Identifier: MIT
// The native pieces on Windows, used only while Qt runs on its windows
// platform (not offscreen).
#include "ui/platform/NativeWindow.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace {

bool onWindowsPlatform() { return QGuiApplication::platformName() == QLatin1String("windows"); }

} // namespace

// Qt's FreeType font engine, the one that loads the face's TrueType file; its
// default engine does not.
void chooseQtPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
  }
}

// Windows always has its desktop.
bool displayAvailable(int, char *[]) { return true; }

// An owned window has no taskbar button. The owner is a hidden window of the
// program's own, not the main window, so the main window can still cover it.
// Qt passes the owner on when it shows the window; the owner lives as long as
// the program.
void leaveTaskbarToMainWindow(QWidget *window) {
  if (!onWindowsPlatform() || window->windowHandle() == nullptr) {
    return;
  }
  static QWindow *const owner = [] {
    auto *hidden = new QWindow;
    hidden->setObjectName(QStringLiteral("applicationWindow"));
    hidden->create();
    return hidden;
  }();
  window->windowHandle()->setTransientParent(owner);
}

namespace {

// Windows activates an inactive window, and so raises it, on the press of a
// mouse button; on its minimize box that raise is no choice of the user's.
// A child of the window, so it goes with it; its base class's destructor
// takes it off the application.
class MinimizeBoxFilter : public QObject, public QAbstractNativeEventFilter {
public:
  explicit MinimizeBoxFilter(QWidget *window) : QObject(window), window_(window) {}

  bool nativeEventFilter(const QByteArray &, void *message, qintptr *result) override {
    const auto *msg = static_cast<const MSG *>(message);
    if (msg->message != WM_MOUSEACTIVATE || LOWORD(msg->lParam) != HTMINBUTTON || !window_ ||
        !window_->testAttribute(Qt::WA_WState_Created) ||
        msg->hwnd != reinterpret_cast<HWND>(window_->winId())) {
      return false;
    }
    *result = MA_NOACTIVATE;
    return true;
  }

private:
  QPointer<QWidget> window_;
};

} // namespace

void minimizeBoxLeavesStacking(QWidget *window) {
  if (onWindowsPlatform()) {
    qGuiApp->installNativeEventFilter(new MinimizeBoxFilter(window));
  }
}

// The taskbar entry and Alt+Tab show the window's big icon, the title bar its
// small one. The big one becomes the program's MAINICON, while the title bar
// keeps the window's own.
void useProgramIconForTaskbar(QWidget *mainWindow) {
  if (!onWindowsPlatform()) {
    return;
  }
  HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                           GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED);
  if (icon != nullptr) {
    SendMessageW(reinterpret_cast<HWND>(mainWindow->winId()), WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(icon));
  }
}

// The secondary windows have no taskbar entry, and Windows would park them as
// small title bars on the desktop, while the program is meant to live only in
// the main window's taskbar entry.
void hideWhileMinimized(QWidget *window) {
  if (onWindowsPlatform()) {
    ShowWindow(reinterpret_cast<HWND>(window->winId()), SW_HIDE);
  }
}

// Qt leaves a window it finds invisible as it is, so it is shown here.
void showAgainOnRestore(QWidget *window) {
  if (onWindowsPlatform()) {
    ShowWindow(reinterpret_cast<HWND>(window->winId()), SW_SHOWNOACTIVATE);
  }
}

std::optional<int> launchShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  if ((startup.dwFlags & STARTF_USESHOWWINDOW) != 0) {
    return startup.wShowWindow;
  }
  return std::nullopt;
}

// Windows' own sans-serif dialog faces, then the faces wine registers from its
// host, where it has Tahoma only as a face Qt's FreeType engine cannot open.
QStringList systemSansSerifFamilies() {
  return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"), QStringLiteral("Arial"),
          QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}
