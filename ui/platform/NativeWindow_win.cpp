// SPDX-License-Identifier: MIT
// The native pieces on Windows, used only while Qt runs on its windows
// platform (not offscreen).
#include "ui/platform/NativeWindow.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>
#include <vector>

#include <windows.h>

#include <commctrl.h>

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

// Not read on Windows: the window group raises its windows every time.
std::optional<QList<QWidget *>> shownStacking(const QList<QWidget *> &) { return std::nullopt; }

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

namespace {

// The program's own commands in one window's system menu. The menu is the
// system's: a new native window gets a fresh one, and GetSystemMenu(hwnd,
// TRUE) puts the default back, so the commands go in again wherever they are
// missing, on a new native window and as the menu opens.
//
// They are heard in a subclass of the native window's procedure rather than
// in a native event filter: Qt keeps a sent WM_SYSCOMMAND, which the title
// bar's right-button menu sends, from the application's filters. And Qt shows
// Alt+Space's menu itself and hands the choice straight to its own window
// procedure, past everything; so on these windows Alt+Space goes to Windows,
// whose menu is the same one and posts the choice.
class SystemMenuCommands : public QObject {
public:
  explicit SystemMenuCommands(QWidget *window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("systemMenuCommands"));
    window->installEventFilter(this);
    attach();
  }
  ~SystemMenuCommands() override { detach(); }
  SystemMenuCommands(const SystemMenuCommands &) = delete;
  SystemMenuCommands &operator=(const SystemMenuCommands &) = delete;

  void add(QString text, std::function<void()> run) {
    commands_.push_back({std::move(text), std::move(run)});
    if (hwnd_ != nullptr) {
      fill();
    }
  }

  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::WinIdChange) {
      detach();
      attach();
    }
    return false;
  }

private:
  struct Command {
    QString text;
    std::function<void()> run;
  };

  // WM_SYSCOMMAND's low four bits are the system's, and its own commands
  // start at 0xF000.
  static constexpr UINT firstId = 0x0100;
  static UINT idOf(std::size_t index) { return firstId + 16 * static_cast<UINT>(index); }

  void attach() {
    const WId id = window_->internalWinId();
    if (id == 0) {
      return;
    }
    hwnd_ = reinterpret_cast<HWND>(id);
    SetWindowSubclass(hwnd_, &procedure, 0, reinterpret_cast<DWORD_PTR>(this));
    fill();
  }

  void detach() {
    if (hwnd_ != nullptr) {
      RemoveWindowSubclass(hwnd_, &procedure, 0);
      hwnd_ = nullptr;
    }
  }

  void fill() const {
    HMENU menu = GetSystemMenu(hwnd_, FALSE);
    if (menu == nullptr) {
      return;
    }
    for (std::size_t i = 0; i < commands_.size(); ++i) {
      if (GetMenuState(menu, idOf(i), MF_BYCOMMAND) != UINT(-1)) {
        continue;
      }
      // One separator before the program's commands, which follow the
      // system's.
      const int count = GetMenuItemCount(menu);
      const UINT last = count > 0 ? GetMenuItemID(menu, count - 1) : 0;
      const bool ours = last >= firstId && last < idOf(commands_.size());
      if (count > 0 && !ours &&
          (GetMenuState(menu, static_cast<UINT>(count - 1), MF_BYPOSITION) & MF_SEPARATOR) == 0) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      }
      AppendMenuW(menu, MF_STRING, idOf(i), reinterpret_cast<const wchar_t *>(commands_[i].text.utf16()));
    }
  }

  static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR data) {
    auto *self = reinterpret_cast<SystemMenuCommands *>(data);
    switch (message) {
    case WM_SYSCOMMAND: {
      const auto id = static_cast<UINT>(wParam & 0xFFF0);
      if (id >= firstId && id < idOf(self->commands_.size())) {
        // A copy: the command may end the window, and this object with it.
        const std::function<void()> run = self->commands_[(id - firstId) / 16].run;
        run();
        return 0;
      }
      break;
    }
    case WM_INITMENUPOPUP:
      if (HIWORD(lParam) != 0 || reinterpret_cast<HMENU>(wParam) == GetSystemMenu(hwnd, FALSE)) {
        self->fill();
      }
      break;
    case WM_SYSKEYDOWN:
      // Alt alone with Space, as Qt would take it; Windows then opens the menu
      // on the WM_SYSCHAR that follows.
      if (wParam == VK_SPACE && (HIWORD(lParam) & KF_ALTDOWN) != 0 && GetKeyState(VK_CONTROL) >= 0 &&
          GetKeyState(VK_SHIFT) >= 0) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
      }
      break;
    case WM_NCDESTROY:
      self->detach();
      break;
    default:
      break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }

  QWidget *window_;
  HWND hwnd_ = nullptr;
  std::vector<Command> commands_;
};

} // namespace

void addSystemMenuCommand(QWidget *window, const QString &text, const QKeySequence &shortcut,
                          std::function<void()> run) {
  if (!onWindowsPlatform()) {
    return;
  }
  auto *commands = window->findChild<SystemMenuCommands *>(QStringLiteral("systemMenuCommands"),
                                                           Qt::FindDirectChildrenOnly);
  if (commands == nullptr) {
    commands = new SystemMenuCommands(window);
  }
  const QString keys = shortcut.toString(QKeySequence::NativeText);
  commands->add(keys.isEmpty() ? text : text + u'\t' + keys, std::move(run));
}
