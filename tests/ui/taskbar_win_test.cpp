// SPDX-License-Identifier: MIT
// The taskbar on Windows, which only the windows platform has (offscreen, these
// skip): only the main window has a taskbar entry, with the main window's
// caption and the program's MAINICON, also as its window class's icon (this
// test carries the program's resources); the secondary windows belong to a
// hidden window, so the main window can cover them; they hide while the main
// window is minimized, and a restore brings them back in their former
// stacking. The comparison window opens beside the main window.

#include <QWindow>

#include <iterator>
#include <memory>

#include "tests/ui/Stacking.h"
#include "tests/ui/TestMain.h"
#include "ui/platform/LaunchState.h"

#include <windows.h>

namespace {

HWND handleOf(const QWidget *window) { return reinterpret_cast<HWND>(window->winId()); }

// What the taskbar makes of a window: a visible top-level window gets a button
// when it asks for one, or when it has no owner and is no tool window.
QString taskbarState(const QWidget *window) {
  const HWND handle = handleOf(window);
  if (!IsWindowVisible(handle)) {
    return QStringLiteral("not shown");
  }
  const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
  const bool entry = (style & WS_EX_APPWINDOW) != 0 ||
                     (GetWindow(handle, GW_OWNER) == nullptr && (style & WS_EX_TOOLWINDOW) == 0);
  return entry ? QStringLiteral("taskbar entry") : QStringLiteral("no taskbar entry");
}

// The program's windows Windows shows, neither hidden nor minimized, from the
// bottom up.
QStringList stacking(const QList<QWidget *> &windows) {
  QStringList names;
  for (HWND handle = GetTopWindow(nullptr); handle != nullptr; handle = GetWindow(handle, GW_HWNDNEXT)) {
    for (const QWidget *window : windows) {
      if (handleOf(window) == handle && IsWindowVisible(handle) && !IsIconic(handle)) {
        names.prepend(window->objectName());
      }
    }
  }
  return names;
}

// MAINICON at the size the taskbar shows; shared, so it is the same handle
// the program loads.
HICON mainIcon() {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                       GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                                       LR_DEFAULTCOLOR | LR_SHARED));
}

// An icon's picture as 32-bit pixels, to tell two icons' pictures apart.
QByteArray iconPixels(HICON icon) {
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info) || info.hbmColor == nullptr) {
    return {};
  }
  BITMAP bitmap{};
  GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = bitmap.bmWidth;
  format.bmiHeader.biHeight = -bitmap.bmHeight;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  QByteArray pixels(qsizetype{bitmap.bmWidth} * bitmap.bmHeight * 4, '\0');
  const HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(bitmap.bmHeight), pixels.data(),
                             &format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return rows == bitmap.bmHeight ? pixels : QByteArray();
}

} // namespace

class TaskbarWinTest : public StackingFixture {
  Q_OBJECT

private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
      QSKIP("native windows only on the windows platform");
    }
  }
  void init() { QVERIFY(startWindows()); }
  void cleanup() { stopWindows(); }

  void onlyTheMainWindowHasATaskbarEntry() {
    QCOMPARE(taskbarState(&windows->Form1), QStringLiteral("taskbar entry"));
    QCOMPARE(GetWindow(handleOf(&windows->Form1), GW_OWNER), HWND{});
    for (QWidget *window : {openEr(), openAbout()}) {
      QVERIFY(QTest::qWaitForWindowExposed(window));
      QCOMPARE(taskbarState(window), QStringLiteral("no taskbar entry"));
      // Owned by a hidden window, not by the main window, which could then
      // never cover it.
      const HWND owner = GetWindow(handleOf(window), GW_OWNER);
      QVERIFY(owner != nullptr);
      QVERIFY(owner != handleOf(&windows->Form1));
      QCOMPARE(GetWindowLongPtrW(handleOf(window), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
      QVERIFY(!IsWindowVisible(owner));
    }
    QCOMPARE(taskbarState(&windows->Form1), QStringLiteral("taskbar entry"));
  }

  // The entry shows the main window's caption, as the desktop entry, the
  // Start menu and the title bar do.
  void taskbarEntryShowsTheMainWindowsCaption() {
    wchar_t text[128] = {};
    GetWindowTextW(handleOf(&windows->Form1), text, static_cast<int>(std::size(text)));
    QCOMPARE(QString::fromWCharArray(text), QStringLiteral("Morvane II: Расчёт таблеток"));
  }

  // Until the window has an icon of its own, the taskbar shows its window
  // class's: the program's picture, under the name Qt loads (IDI_ICON1), and
  // not Windows' stock one.
  void windowClassCarriesTheProgramIcon() {
    const auto classIcon = reinterpret_cast<HICON>(GetClassLongPtrW(handleOf(&windows->Form1), GCLP_HICON));
    QVERIFY(!iconPixels(mainIcon()).isEmpty());
    QCOMPARE(iconPixels(classIcon), iconPixels(mainIcon()));
  }

  // The big icon, which the taskbar entry and Alt+Tab show, is MAINICON once
  // the window has an icon of its own; the window's own small one stays.
  void taskbarShowsTheProgramIcon() {
    QVERIFY(mainIcon() != nullptr);
    const HWND handle = handleOf(&windows->Form1);
    // The window's icon comes after the first paint, and MAINICON stays.
    QTRY_COMPARE(windows->Form1.windowIcon().availableSizes(),
                 QList<QSize>({{32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    QCOMPARE(reinterpret_cast<HICON>(SendMessageW(handle, WM_GETICON, ICON_BIG, 0)), mainIcon());
    QVERIFY(SendMessageW(handle, WM_GETICON, ICON_SMALL, 0) != 0);
  }

  void minimizingTheMainWindowHidesTheOthers() {
    QWidget *er = openEr();
    QVERIFY(QTest::qWaitForWindowExposed(er));
    windows->Form1.showMinimized();
    QTRY_VERIFY(!IsWindowVisible(handleOf(er)));
    QVERIFY(er->isMinimized());
    windows->Form1.showNormal();
    QTRY_VERIFY(IsWindowVisible(handleOf(er)));
    QVERIFY(!er->isMinimized());
  }

  // The comparison window joins them: no taskbar entry, owned by the hidden
  // window, opened beside the main window's frame, level with its top, and
  // hidden while the main window is minimized. Made narrow, so the screen
  // has room for it on the right.
  void comparisonWindowJoinsTheOthers() {
    QWidget &main = windows->Form1;
    main.move(0, 100);
    QTRY_COMPARE(main.frameGeometry().topLeft(), QPoint(0, 100));
    QWidget &compare = windows->Compare();
    compare.resize(300, 250);
    QVERIFY(openCompare() == &compare);
    QVERIFY(QTest::qWaitForWindowExposed(&compare));
    QCOMPARE(taskbarState(&compare), QStringLiteral("no taskbar entry"));
    const HWND owner = GetWindow(handleOf(&compare), GW_OWNER);
    QVERIFY(owner != nullptr);
    QVERIFY(owner != handleOf(&main));
    // The frames as Qt gives them, which leave out the resizing borders
    // that Windows 10 draws invisible (wine draws them, so there the two
    // borders overlap).
    QTRY_COMPARE(compare.frameGeometry().topLeft(),
                 QPoint(main.frameGeometry().right() + 1, main.frameGeometry().top()));
    QCOMPARE(compare.size(), QSize(300, 250));

    main.showMinimized();
    QTRY_VERIFY(!IsWindowVisible(handleOf(&compare)));
    main.showNormal();
    QTRY_VERIFY(IsWindowVisible(handleOf(&compare)));
    QVERIFY(!compare.isMinimized());
  }

  // A minimize and restore keeps the stacking (tests/ui/Stacking.h).
  void restoreKeepsTheStacking_data() { restoreKeepsTheStackingRows(); }
  void restoreKeepsTheStacking() { checkRestoreKeepsTheStacking(stacking); }

  // Started minimized, the window is minimized for Windows too, not only for Qt.
  void startsMinimizedToTheTaskbar() {
    stopWindows();
    windows = std::make_unique<ProgramWindows>(96);
    showAtLaunch(&windows->Form1, LaunchShowState::Minimized);
    QTRY_VERIFY(windows->Form1.isMinimized());
    QVERIFY(IsIconic(handleOf(&windows->Form1)));
    QCOMPARE(taskbarState(&windows->Form1), QStringLiteral("taskbar entry"));
  }
};

TABLETKI_TEST_MAIN(TaskbarWinTest)
#include "taskbar_win_test.moc"
