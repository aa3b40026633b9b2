// SPDX-License-Identifier: MIT
// Which Qt platform a Unix desktop is started on: the rules, apart from the
// environment. qt_platform_session_test.sh checks the program's real start on
// real X and Wayland displays.

#include <QApplication>
#include <QTest>

#include "ui/platform/QtPlatformChoice.h"

namespace {

// Sets an environment variable for one test and gives back the old value.
class ScopedEnvironment {
public:
  // The members are initialized in declaration order, so the old value and whether there was one
  // are both read before the body overwrites the variable.
  ScopedEnvironment(const char *name, const QByteArray &value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    // On Unix an empty value leaves the variable set but empty, so rows with an empty environment
    // test that case and not an absent variable.
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly over a value set since.
  ScopedEnvironment(const ScopedEnvironment &) = delete;
  ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char *name_;
  QByteArray old_;
  // qgetenv() gives an empty array both for an unset variable and for an empty one; this flag
  // tells them apart, so the destructor removes what was not there before.
  bool had_;
};

} // namespace

// Qt Test runs a test slot once for each row of its _data slot. QFETCH looks a column up by name
// and type, so the two slots must agree on both.
class QtPlatformTest : public QObject {
  Q_OBJECT

private slots:
  void x11ComesFirstOnWayland_data() {
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("x11Display");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("X11 session") << QByteArray("x11") << QByteArray() << QByteArray(":0") << QByteArray();
    QTest::newRow("Wayland session with XWayland")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("xcb;wayland");
    QTest::newRow("Wayland display without a session type")
        << QByteArray() << QByteArray("wayland-0") << QByteArray(":1") << QByteArray("xcb;wayland");
    // Either sign of Wayland is enough: here the session type alone gives "xcb;wayland", as the
    // display variable alone does in the row above.
    QTest::newRow("Wayland session type without its display variable")
        << QByteArray("wayland") << QByteArray() << QByteArray(":0") << QByteArray("xcb;wayland");
    // With no X display there is nothing for xcb to connect to, so the result is empty and names
    // no platform.
    QTest::newRow("Wayland without XWayland")
        << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray() << QByteArray();
    QTest::newRow("text console") << QByteArray("tty") << QByteArray() << QByteArray() << QByteArray();
  }
  void x11ComesFirstOnWayland() {
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, x11Display);
    QFETCH(QByteArray, platform);
    QCOMPARE(preferredQtPlatform({sessionType, waylandDisplay, x11Display}), platform);
  }

  // The user's choice, from the environment or the command line, is never
  // replaced, even on a Wayland session.
  void theUsersChoiceStands_data() {
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QByteArray>("applied");
    QTest::newRow("none") << QByteArray() << QByteArray("xcb;wayland");
    QTest::newRow("wayland") << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("offscreen") << QByteArray("offscreen") << QByteArray("offscreen");
  }
  void theUsersChoiceStands() {
    QFETCH(QByteArray, environment);
    QFETCH(QByteArray, applied);
    // This guard also undoes what preferX11OnWayland() writes to the variable, so the "none" row
    // does not leave "xcb;wayland" behind for later rows.
    const ScopedEnvironment platform("QT_QPA_PLATFORM", environment);
    const ScopedEnvironment session("XDG_SESSION_TYPE", "wayland");
    const ScopedEnvironment wayland("WAYLAND_DISPLAY", "wayland-0");
    const ScopedEnvironment x11("DISPLAY", ":0");
    preferX11OnWayland();
    QCOMPARE(qgetenv("QT_QPA_PLATFORM"), applied);
  }

  void requestedPlatform_data() {
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QByteArray>("platform");
    using Args = QList<QByteArray>;
    QTest::newRow("nothing") << QByteArray() << Args{} << QByteArray();
    QTest::newRow("environment") << QByteArray("wayland") << Args{} << QByteArray("wayland");
    QTest::newRow("option beats environment")
        << QByteArray("wayland") << Args{"-platform", "xcb"} << QByteArray("xcb");
    QTest::newRow("two dashes") << QByteArray() << Args{"--platform", "offscreen"} << QByteArray("offscreen");
    QTest::newRow("last option wins")
        << QByteArray() << Args{"-platform", "xcb", "-platform", "minimal"} << QByteArray("minimal");
    // An option at the very end has no value to take, so the environment's "xcb" stands.
    QTest::newRow("option without its value") << QByteArray("xcb") << Args{"-platform"} << QByteArray("xcb");
  }
  void requestedPlatform() {
    QFETCH(QByteArray, environment);
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QByteArray, platform);
    const ScopedEnvironment variable("QT_QPA_PLATFORM", environment);
    QList<QByteArray> storage{"morvane-tabletki"};
    storage.append(arguments);
    std::vector<char *> argv;
    // The list is complete before any pointer is taken, since a later append could move the
    // strings. No null pointer closes argv, so the count is the only bound: with a lone
    // "-platform" it is 2, and argv[2] must not be read.
    for (QByteArray &argument : storage) {
      argv.push_back(argument.data());
    }
    QCOMPARE(requestedQtPlatform(static_cast<int>(argv.size()), argv.data()), platform);
  }

  void needsDisplay_data() {
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<bool>("needed");
    // An empty name means no platform was requested, and that counts as needing a display.
    QTest::newRow("Qt's default") << QByteArray() << true;
    QTest::newRow("xcb") << QByteArray("xcb") << true;
    QTest::newRow("X11 then Wayland") << QByteArray("xcb;wayland") << true;
    QTest::newRow("wayland-egl") << QByteArray("wayland-egl") << true;
    QTest::newRow("offscreen") << QByteArray("offscreen") << false;
    QTest::newRow("minimal") << QByteArray("minimal") << false;
    // The options after the colon do not change the answer for the platform before it.
    QTest::newRow("windows with options") << QByteArray("windows:fontengine=freetype") << false;
  }
  void needsDisplay() {
    QFETCH(QByteArray, platform);
    QFETCH(bool, needed);
    QCOMPARE(platformNeedsDisplay(platform), needed);
  }
};

// A QApplication, so that a -platform option is taken as Qt takes it.
QTEST_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
