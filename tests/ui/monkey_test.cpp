// SPDX-License-Identifier: MIT
// A monkey test of the real windows: a seeded random sequence of clicks, keys,
// typing, pastes and window manager requests on the three windows and the
// error message box, with the program's rules checked after every step:
//  - the program is alive (the main window is shown unless the step ended the
//    program the way a user ends it, and then it starts afresh);
//  - the result labels change only by a successful calculation, and then hold
//    what CalculateBatch gives for the inputs shown at the press; a failed one
//    shows the message box or the input error window instead;
//  - the main window's client area stays 611 x 243;
//  - there is at most one input error window, one about window and one
//    message box, and no other window.
//
// The message box runs its own event loop, so the actions go on from a timer
// inside that loop until one of them answers the box. Every input goes through
// the window system layer, as a real one does, so a window blocked by the box
// does not get it. The offscreen platform has no window manager; what it would
// do (activate a window that is clicked, close the active window on Alt+F4,
// minimize and restore) is done here, and never on a blocked window. Maximize
// is left out: offscreen maximizes without regard to the size limits.
//
// The seed is printed on every run; TABLETKI_SEED replays one and
// TABLETKI_MONKEY_STEPS sets the number of actions. Each run happens in a
// child process of the test, which logs every action before it performs it,
// so a crash or a hang fails the test like a broken check. A failure is
// shrunk by delta debugging, each try replayed in a fresh child, to the
// shortest list of actions that still fails the same way, and that list is
// printed (TABLETKI_SHRINK_SECONDS bounds the time spent, 120 by default).
// TABLETKI_MONKEY_TRACE=1 prints every action as it is performed.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "calc/batch.h"
#include "calc/format.h"
#include "calc/texts.h"
#include "tests/ui/TestMain.h"
#include "ui/Startup.h"

namespace {

constexpr std::uint64_t defaultSeed = 0x7AB1E7C1;
constexpr int defaultSteps = 10000;
constexpr QSize clientArea{611, 243};

// splitmix64: the same numbers from the same seed with every compiler and
// standard library.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool percent(int p) { return below(100) < p; }
  template <typename T> const T &pick(const std::vector<T> &items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }

private:
  std::uint64_t state_;
};

enum class Win { Form1, Er, About, Box };

const char *nameOf(Win window) {
  switch (window) {
  case Win::Form1:
    return "Form1";
  case Win::Er:
    return "Er";
  case Win::About:
    return "About";
  case Win::Box:
    return "box";
  }
  return "?";
}

enum class Kind {
  Click,       // a left click on a control, at a point inside it
  DoubleClick, // the same, twice in quick succession
  Key,         // a key to the active window
  Type,        // characters, one key each, to the active window
  Fill,        // a click into an edit, Ctrl+A and a number typed: a user filling in a field
  Paste,       // the text put on the clipboard, then Ctrl+V to the active window
  AltF4,       // Alt+F4 to the active window; the window manager then closes it
  Close,       // the title bar's close box
  Activate,    // a click on the title bar
  Minimize,
  Restore,
};

struct Action {
  Kind kind = Kind::Click;
  Win window = Win::Form1;
  QString control; // object name; for the box, "#" and the index of its widget
  int atX = 500;   // the point inside the control, in thousandths of its size
  int atY = 500;
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  QString text;
  QString shown;          // how a long text is written in a report
  bool overwrite = false; // Ctrl+A first, so the text replaces the edit's
};

QString escaped(const QString &text) {
  QString out;
  for (const QChar c : text) {
    if (c == u'"' || c == u'\\') {
      out += u'\\';
      out += c;
    } else if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
      out += c;
    } else if (c.isPrint() && c.category() != QChar::Other_Format && !c.isSpace()) {
      out += c;
    } else {
      out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
  }
  return u'"' + out + u'"';
}

QString keyName(int key, Qt::KeyboardModifiers modifiers) {
  QString name = QKeySequence(QKeyCombination(modifiers, Qt::Key(key))).toString(QKeySequence::PortableText);
  return name.isEmpty() ? QStringLiteral("key 0x%1").arg(key, 0, 16) : name;
}

QString describe(const Action &action) {
  const QString textShown = action.shown.isEmpty() ? escaped(action.text) : action.shown;
  const QString target = QString::fromLatin1(nameOf(action.window));
  switch (action.kind) {
  case Kind::Click:
  case Kind::DoubleClick:
    return QStringLiteral("%1 %2.%3 at (%4, %5)/1000")
        .arg(action.kind == Kind::Click ? "click" : "double-click", target, action.control)
        .arg(action.atX)
        .arg(action.atY);
  case Kind::Key:
    return QStringLiteral("key %1").arg(keyName(action.key, action.modifiers));
  case Kind::Type:
    return QString::fromLatin1(action.overwrite ? "Ctrl+A, type %1" : "type %1").arg(textShown);
  case Kind::Fill:
    return QStringLiteral("fill %1.%2 with %3").arg(target, action.control, textShown);
  case Kind::Paste:
    return QString::fromLatin1(action.overwrite ? "Ctrl+A, paste %1" : "paste %1").arg(textShown);
  case Kind::AltF4:
    return QStringLiteral("Alt+F4");
  case Kind::Close:
    return QStringLiteral("close box of %1").arg(target);
  case Kind::Activate:
    return QStringLiteral("activate %1 by its title bar").arg(target);
  case Kind::Minimize:
    return QStringLiteral("minimize %1").arg(target);
  case Kind::Restore:
    return QStringLiteral("restore %1").arg(target);
  }
  return QStringLiteral("?");
}

struct Failure {
  qsizetype step = 0;
  QString check; // which rule broke; a shrunk list must break the same one
  QString detail;
};

// What the main window shows that a calculation reads.
struct Inputs {
  QStringList texts;
  int type = -1;
  bool blessed = false;
};

// A press of the calculate button, from its release (just before the
// window's handler runs) to the end of its handler.
struct Press {
  Inputs inputs;
  QStringList labelsBefore;
  std::optional<QString> boxText; // the text of a message box it opened
  bool boxPlain = true;
};

// The labels of ResultLines in its order, then the verdict's.
const QStringList resultLabels{form1::costPerShot, form1::oreNeeded, form1::crystalsNeeded,
                               form1::totalCost,   form1::profit,    form1::verdict};
const QStringList startLabels{"0", "0", "0", "0", "Нет навара", "Нет исходных данных"};

// The separator the results must carry, read the way the user's regional
// settings give it: their one character, else a full stop.
char32_t separatorInUse() {
  const std::u32string regional = QLocale::system().decimalPoint().toStdU32String();
  return regional.size() == 1 ? regional[0] : U'.';
}

// A lone UTF-16 surrogate, which no keyboard types but a paste can carry.
QString lone(char16_t unit) { return QString(QChar(unit)); }

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The texts a box shows, and whether all of them are plain text.
std::pair<QString, bool> textsOf(const QWidget *box) {
  QStringList texts;
  bool plain = true;
  for (const QLabel *label : box->findChildren<QLabel *>()) {
    if (!label->text().isEmpty()) {
      texts.append(label->text());
      plain = plain && label->textFormat() == Qt::PlainText;
    }
  }
  for (const QTextEdit *edit : box->findChildren<QTextEdit *>()) {
    texts.append(edit->toPlainText());
  }
  for (const QPlainTextEdit *edit : box->findChildren<QPlainTextEdit *>()) {
    texts.append(edit->toPlainText());
  }
  return {texts.join(u'\n'), plain};
}

// The message as a text document gives it back, for a box that shows it in
// one: line breaks and some spaces read back differently.
QString asDocumentText(const QString &text) {
  QTextDocument document;
  document.setPlainText(text);
  return document.toPlainText();
}

void dismiss(QWidget *modal) {
  if (auto *dialog = qobject_cast<QDialog *>(modal)) {
    dialog->reject();
  }
  if (modal->isVisible()) {
    modal->hide();
  }
}

// Runs one sequence of actions on the program's windows. Actions come from
// `next`: the generator while exploring, a fixed list when replaying.
class Monkey : public QObject {
  Q_OBJECT

public:
  using Source = std::function<std::optional<Action>(Monkey &)>;

  struct Counts {
    int presses = 0, results = 0, conversionFailures = 0, rangeFailures = 0, boxes = 0, restarts = 0;
  };

  // `log` sees every action just before it is performed, so a crash leaves
  // the actions that led to it behind.
  explicit Monkey(Source next, std::function<void(const Action &)> log = {})
      : next_(std::move(next)), log_(std::move(log)) {}
  ~Monkey() override { stopProgram(); }

  std::optional<Failure> run() {
    QGuiApplication::clipboard()->clear();
    startProgram();
    runFrame(nullptr);
    return failure_;
  }
  const std::vector<Action> &performed() const { return performed_; }
  const Counts &counts() const { return counts_; }

  Action generate(Random &random);

private:
  template <typename T = QWidget> T *control(const QString &name) const {
    return findControl<T>(windows_->Form1, name);
  }
  QWidget *window(Win which) const {
    switch (which) {
    case Win::Form1:
      return &windows_->Form1;
    case Win::Er:
      return &windows_->Er;
    case Win::About:
      return &windows_->About;
    case Win::Box:
      return QApplication::activeModalWidget();
    }
    return nullptr;
  }
  QWidget *controlOf(QWidget *top, Win which, const QString &name) const {
    if (which != Win::Box) {
      return name == top->objectName() ? top : top->findChild<QWidget *>(name);
    }
    const QList<QWidget *> parts = boxParts(top);
    const qsizetype index = name.mid(1).toLongLong();
    return index < parts.size() ? parts[index] : nullptr;
  }
  static QList<QWidget *> boxParts(QWidget *box) {
    QList<QWidget *> parts;
    for (QWidget *part : box->findChildren<QWidget *>()) {
      if (part->isVisibleTo(box)) {
        parts.append(part);
      }
    }
    return parts;
  }
  static bool blocked(QWidget *top) {
    QWidget *modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != top;
  }
  // The window a key goes to: the active one, as the window system sends it.
  QWindow *keyTarget() const {
    if (QWindow *focus = QGuiApplication::focusWindow()) {
      return focus;
    }
    return windows_->Form1.windowHandle();
  }

  // Whether the last key answered the box this frame runs in. Its event loop
  // has to end before any further input, so an action's remaining keys are
  // dropped then.
  bool answered() const {
    return frames_.size() > 1 && (frames_.back().isNull() || !frames_.back()->isVisible());
  }

  void startProgram();
  void stopProgram();
  void runFrame(QWidget *modal);
  bool step();
  void perform(const Action &action);
  void typeText(const QString &text);
  void requestClose(QWidget *top);
  void activate(QWidget *top);
  void checkStep();
  void watch();
  void pressReleased();
  void pressDone();
  void noteBox(QWidget *box);
  Inputs inputsShown() const;
  QStringList labelsShown() const;
  void fail(const QString &check, const QString &detail);

  Source next_;
  std::function<void(const Action &)> log_;
  std::unique_ptr<ProgramWindows> windows_;
  std::vector<Action> performed_;
  std::vector<QPointer<QWidget>> frames_; // the modal window each running frame answers
  std::optional<Press> press_;
  QList<QPointer<QWidget>> boxesSeen_;
  QStringList expectedLabels_;
  std::optional<Failure> failure_;
  Counts counts_;
  char32_t separator_ = separatorInUse();
  bool trace_ = qEnvironmentVariableIsSet("TABLETKI_MONKEY_TRACE");
  bool performing_ = false;
  bool stopping_ = false;
  bool endExpected_ = false; // the step asked the main window to close
};

void Monkey::startProgram() {
  windows_ = std::make_unique<ProgramWindows>(96);
  connect(control<QPushButton>(form1::calculateButton), &QPushButton::released, this, &Monkey::pressReleased);
  connect(control<QPushButton>(form1::calculateButton), &QPushButton::clicked, this, &Monkey::pressDone);
  connect(control<QPushButton>(form1::quitButton), &QPushButton::clicked, this,
          [this] { endExpected_ = true; });
  expectedLabels_ = startLabels;
  press_.reset();
  windows_->Form1.show();
  if (!QTest::qWaitForWindowActive(&windows_->Form1)) {
    fail(QStringLiteral("start"), QStringLiteral("the main window did not become active"));
  }
  if (labelsShown() != startLabels) {
    fail(QStringLiteral("labels"), QStringLiteral("the results at start are ") + labelsShown().join(u'|'));
  }
}

// The program's end: the windows are destroyed, and whatever else a fault
// left behind with them, so the next run starts from nothing.
void Monkey::stopProgram() {
  windows_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget *top : QApplication::topLevelWidgets()) {
    if (top->inherits("TForm1") || top->inherits("TEr") || top->inherits("TAbout") ||
        qobject_cast<QDialog *>(top) != nullptr) {
      delete top;
    }
  }
}

// Runs actions until the modal window this frame answers is closed (or, for
// the outermost frame, until the actions run out). A timer of its own looks
// for a modal window that an action opens; Qt never fires a timer inside its
// own slot, so each frame needs its own.
void Monkey::runFrame(QWidget *modal) {
  const QPointer<QWidget> answering = modal;
  frames_.push_back(answering);
  QTimer watcher;
  watcher.setInterval(0);
  connect(&watcher, &QTimer::timeout, this, &Monkey::watch);
  watcher.start();
  while (!stopping_) {
    if (modal != nullptr && (answering.isNull() || !answering->isVisible())) {
      break;
    }
    if (!step()) {
      break;
    }
  }
  watcher.stop();
  if (answering && answering->isVisible()) {
    dismiss(answering);
  }
  frames_.pop_back();
}

bool Monkey::step() {
  std::optional<Action> action = next_(*this);
  if (!action) {
    stopping_ = true;
    return false;
  }
  performed_.push_back(*action);
  if (log_) {
    log_(*action);
  }
  if (trace_) {
    std::printf("monkey: %zu. %s\n", performed_.size(), qPrintable(describe(*action)));
    std::fflush(stdout);
  }
  endExpected_ = false;
  const bool outer = performing_;
  performing_ = true;
  perform(*action);
  performing_ = outer;
  if (stopping_) {
    return false;
  }
  // An action that answered the box is checked once the box's loop has
  // ended, by the frame that opened it.
  const QPointer<QWidget> &answering = frames_.back();
  if (frames_.size() > 1 && (answering.isNull() || !answering->isVisible())) {
    return true;
  }
  checkStep();
  return !stopping_;
}

void Monkey::activate(QWidget *top) {
  QWidget *target = blocked(top) ? QApplication::activeModalWidget() : top;
  if (target->windowHandle() != nullptr && QGuiApplication::focusWindow() != target->windowHandle()) {
    target->windowHandle()->requestActivate();
    QCoreApplication::processEvents();
  }
}

void Monkey::requestClose(QWidget *top) {
  if (top == nullptr || !top->isVisible() || blocked(top) || top->windowHandle() == nullptr) {
    return;
  }
  if (top == &windows_->Form1) {
    endExpected_ = true;
  }
  top->windowHandle()->close();
  QCoreApplication::processEvents();
}

void Monkey::typeText(const QString &text) {
  for (qsizetype i = 0; i < text.size() && !stopping_ && !answered(); ++i) {
    QString unit(text[i]);
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      unit += text[++i];
    }
    const char32_t c = unit.size() == 2 ? QChar::surrogateToUcs4(unit[0], unit[1]) : unit[0].unicode();
    int key = Qt::Key_unknown;
    switch (c) {
    case U'\t':
      key = Qt::Key_Tab;
      break;
    case U'\r':
    case U'\n':
      key = Qt::Key_Return;
      break;
    case U'\b':
      key = Qt::Key_Backspace;
      break;
    case U'\x1b':
      key = Qt::Key_Escape;
      break;
    case U'\x7f':
      key = Qt::Key_Delete;
      break;
    default:
      if (c >= 0x20 && !QChar::isSurrogate(c)) {
        key = static_cast<int>(QChar::toUpper(c));
      }
    }
    QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key(key), unit, Qt::NoModifier);
  }
}

void Monkey::perform(const Action &action) {
  switch (action.kind) {
  case Kind::Click:
  case Kind::DoubleClick: {
    QWidget *top = window(action.window);
    if (top == nullptr || !top->isVisible() || top->isMinimized() || top->windowHandle() == nullptr) {
      return;
    }
    QWidget *part = controlOf(top, action.window, action.control);
    if (part == nullptr || !part->isVisibleTo(top)) {
      return;
    }
    activate(top);
    const QPoint inside(std::clamp(part->width() * action.atX / 1000, 0, part->width() - 1),
                        std::clamp(part->height() * action.atY / 1000, 0, part->height() - 1));
    const QPoint at = part->mapTo(top, inside);
    if (action.kind == Kind::Click) {
      QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
      QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
    return;
  }
  case Kind::Key:
    QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key(action.key),
                        action.key == Qt::Key_Space ? QStringLiteral(" ") : QString(), action.modifiers);
    return;
  case Kind::Fill: {
    Action click = action;
    click.kind = Kind::Click;
    perform(click);
    if (!stopping_ && !answered() &&
        QApplication::focusWidget() == controlOf(&windows_->Form1, Win::Form1, action.control)) {
      QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key_A, QString(), Qt::ControlModifier);
      typeText(action.text);
    }
    return;
  }
  case Kind::Type:
  case Kind::Paste:
    if (action.overwrite) {
      QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key_A, QString(), Qt::ControlModifier);
      if (answered()) {
        return;
      }
    }
    if (action.kind == Kind::Type) {
      typeText(action.text);
      return;
    }
    QGuiApplication::clipboard()->setText(action.text);
    QTest::sendKeyEvent(QTest::Click, keyTarget(), Qt::Key_V, QString(), Qt::ControlModifier);
    return;
  case Kind::AltF4: {
    QWindow *target = keyTarget();
    const QPointer<QWindow> guard(target);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_F4, QString(), Qt::AltModifier);
    if (guard) {
      for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == guard) {
          requestClose(top);
          break;
        }
      }
    }
    return;
  }
  case Kind::Close:
    requestClose(window(action.window));
    return;
  case Kind::Activate: {
    QWidget *top = window(action.window);
    if (top != nullptr && top->isVisible()) {
      activate(top);
    }
    return;
  }
  case Kind::Minimize:
  case Kind::Restore: {
    QWidget *top = window(action.window);
    if (top == nullptr || !top->isVisible() || blocked(top)) {
      return;
    }
    if (action.kind == Kind::Minimize) {
      top->showMinimized();
    } else {
      top->showNormal();
    }
    QCoreApplication::processEvents();
    return;
  }
  }
}

Inputs Monkey::inputsShown() const {
  Inputs inputs;
  for (const QString &name : form1::inputs) {
    inputs.texts.append(control<QLineEdit>(name)->text());
  }
  const QList<QRadioButton *> items =
      control(form1::shotType)->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (items[i]->isChecked()) {
      inputs.type = static_cast<int>(i);
    }
  }
  inputs.blessed = control<QCheckBox>(form1::blessed)->isChecked();
  return inputs;
}

QStringList Monkey::labelsShown() const {
  QStringList labels;
  for (const QString &name : resultLabels) {
    labels.append(windows_->Form1.findChild<QLabel *>(name)->text());
  }
  return labels;
}

void Monkey::fail(const QString &check, const QString &detail) {
  if (!failure_) {
    failure_ = Failure{static_cast<qsizetype>(performed_.size()), check, detail};
  }
  stopping_ = true;
}

void Monkey::pressReleased() {
  const QStringList labels = labelsShown();
  if (labels != expectedLabels_) {
    fail(QStringLiteral("labels"),
         QStringLiteral("the results changed without a calculation: ") + labels.join(u'|'));
  }
  press_ = Press{inputsShown(), labels, std::nullopt, true};
}

void Monkey::noteBox(QWidget *box) {
  boxesSeen_.append(box);
  ++counts_.boxes;
  if (!press_) {
    fail(QStringLiteral("message box"), QStringLiteral("a message box opened without a calculation"));
    return;
  }
  if (press_->boxText) {
    fail(QStringLiteral("message box"), QStringLiteral("a second message box for one calculation"));
    return;
  }
  const auto [text, plain] = textsOf(box);
  press_->boxText = text;
  press_->boxPlain = plain;
}

// After the window's own handler of the calculate button.
void Monkey::pressDone() {
  if (!press_) {
    return;
  }
  QWidget *modal = QApplication::activeModalWidget();
  if (modal != nullptr && !boxesSeen_.contains(modal)) {
    noteBox(modal); // a box shown without a loop of its own
  }
  const Press press = *press_;
  press_.reset();
  ++counts_.presses;
  QList<QByteArray> utf8;
  for (const QString &text : press.inputs.texts) {
    utf8.append(text.toUtf8());
  }
  const auto view = [](const QByteArray &bytes) {
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  };
  const TCalcOutcome outcome = CalculateBatch(view(utf8[0]), view(utf8[1]), view(utf8[2]), view(utf8[3]),
                                              press.inputs.type, press.inputs.blessed);
  const QString inputs = QStringLiteral("inputs %1, type %2, blessed %3")
                             .arg(escaped(press.inputs.texts.join(u'|').left(200)),
                                  QString::number(press.inputs.type), press.inputs.blessed ? "yes" : "no");
  const QStringList labels = labelsShown();
  if (trace_) {
    std::printf("monkey: pressed with %s\n", qPrintable(inputs));
  }
  if (const auto *result = std::get_if<TCalcResult>(&outcome)) {
    ++counts_.results;
    const auto text = [this](double value) {
      return QString::fromStdString(FormatResultNumber(value, separator_));
    };
    expectedLabels_.clear();
    for (const TResultLine &line : ResultLines) {
      expectedLabels_.append(text(result->*line.Member));
    }
    expectedLabels_.append(fromUtf8(VerdictText(result->Verdict)));
    if (labels != expectedLabels_) {
      fail(QStringLiteral("labels"), QStringLiteral("%1: shown %2, expected %3")
                                         .arg(inputs, labels.join(u'|'), expectedLabels_.join(u'|')));
    } else if (press.boxText) {
      fail(QStringLiteral("message box"), QStringLiteral("a successful calculation showed a box: ") + inputs);
    }
    return;
  }
  if (labels != press.labelsBefore) {
    fail(QStringLiteral("labels"),
         QStringLiteral("%1: a failed calculation changed the results to %2").arg(inputs, labels.join(u'|')));
    return;
  }
  if (const auto *error = std::get_if<TConversionError>(&outcome)) {
    ++counts_.conversionFailures;
    const QString message = QString::fromStdString(error->Message) + u'.';
    if (!press.boxText) {
      fail(QStringLiteral("message box"), QStringLiteral("no message box for ") + inputs);
    } else if (!(press.boxText->contains(message) || press.boxText->contains(asDocumentText(message))) ||
               !press.boxPlain) {
      fail(QStringLiteral("message box"),
           QStringLiteral("%1: the box shows %2").arg(inputs, escaped(press.boxText->left(300))));
    }
    return;
  }
  ++counts_.rangeFailures;
  if (press.boxText) {
    fail(QStringLiteral("message box"), QStringLiteral("values out of range showed a box: ") + inputs);
  } else if (!windows_->Er.isVisible()) {
    fail(QStringLiteral("input error window"), QStringLiteral("not shown for ") + inputs);
  }
}

// The timer of each frame: a modal window that an action opened gets a frame
// of its own, inside the window's event loop.
void Monkey::watch() {
  if (!performing_) {
    return;
  }
  QWidget *modal = QApplication::activeModalWidget();
  if (modal == nullptr) {
    return;
  }
  for (const QPointer<QWidget> &frame : frames_) {
    if (frame == modal) {
      return;
    }
  }
  if (stopping_) {
    dismiss(modal);
    return;
  }
  if (!boxesSeen_.contains(modal)) {
    noteBox(modal);
  }
  checkStep();
  runFrame(modal);
}

void Monkey::checkStep() {
  if (stopping_) {
    return;
  }
  if (!windows_->Form1.isVisible()) {
    if (!endExpected_) {
      fail(QStringLiteral("alive"), QStringLiteral("the main window closed by itself"));
    } else if (frames_.size() > 1) {
      fail(QStringLiteral("alive"), QStringLiteral("the main window closed while a modal window is open"));
    } else {
      ++counts_.restarts;
      stopProgram();
      startProgram();
    }
    return;
  }
  if (endExpected_ && QApplication::activeModalWidget() == nullptr) {
    fail(QStringLiteral("alive"), QStringLiteral("the main window stayed open when asked to close"));
    return;
  }
  if (windows_->Form1.size() != clientArea) {
    fail(QStringLiteral("client area"), QStringLiteral("the main window's client area is %1 x %2")
                                            .arg(windows_->Form1.width())
                                            .arg(windows_->Form1.height()));
    return;
  }
  if (!press_ && labelsShown() != expectedLabels_) {
    fail(QStringLiteral("labels"),
         QStringLiteral("the results changed without a calculation: ") + labelsShown().join(u'|'));
    return;
  }
  int ers = 0;
  int abouts = 0;
  int modals = 0;
  for (QWidget *top : QApplication::topLevelWidgets()) {
    if (top->inherits("TEr")) {
      ++ers;
    } else if (top->inherits("TAbout")) {
      ++abouts;
    } else if (top->isVisible()) {
      if (top->isModal() && boxesSeen_.contains(top)) {
        ++modals;
      } else if (!top->inherits("TForm1")) {
        fail(QStringLiteral("windows"),
             QStringLiteral("an unexpected window: %1 \"%2\"")
                 .arg(QString::fromLatin1(top->metaObject()->className()), top->windowTitle()));
        return;
      }
    }
  }
  if (ers > 1 || abouts > 1 || modals > 1) {
    fail(QStringLiteral("windows"),
         QStringLiteral("%1 input error windows, %2 about windows, %3 message boxes")
             .arg(ers)
             .arg(abouts)
             .arg(modals));
  }
}

Action Monkey::generate(Random &random) {
  Action action;
  QWidget *modal = QApplication::activeModalWidget();
  const auto keyAction = [&action](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    action.kind = Kind::Key;
    action.key = key;
    action.modifiers = modifiers;
  };
  if (modal != nullptr && random.percent(65)) {
    const int r = random.below(100);
    if (r < 50) {
      const QList<QWidget *> parts = boxParts(modal);
      action.kind = Kind::Click;
      action.window = Win::Box;
      // The button row most of the time, or anywhere.
      qsizetype index = random.below(static_cast<int>(parts.size()));
      for (qsizetype i = 0; i < parts.size() && random.percent(70); ++i) {
        if (qobject_cast<QPushButton *>(parts[i]) != nullptr) {
          index = i;
        }
      }
      action.control = u'#' + QString::number(index);
      action.atX = random.below(1000);
      action.atY = random.below(1000);
    } else if (r < 80) {
      static const std::vector<int> keys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape,
                                         Qt::Key_Tab,    Qt::Key_Left,  Qt::Key_Right, Qt::Key_A};
      keyAction(random.pick(keys));
    } else if (r < 90) {
      action.kind = Kind::AltF4;
    } else {
      action.kind = Kind::Close;
      action.window = Win::Box;
    }
    return action;
  }

  const auto clickAt = [&](Win window, const QString &name, int x, int y) {
    action.kind = random.percent(5) ? Kind::DoubleClick : Kind::Click;
    action.window = window;
    action.control = name;
    action.atX = x;
    action.atY = y;
  };
  const auto anywhere = [&](Win window, const QString &name) {
    // One draw after the other: the order of a call's arguments is the
    // compiler's choice, and a seed must give the same run with every one.
    const int x = random.below(1000);
    const int y = random.below(1000);
    clickAt(window, name, x, y);
  };

  static const std::vector<QString> numbers{
      "0",           "1",         "7",         "100",        "3000", "2147483647", "2147483648",
      "-2147483648", "-1",        "+5",        " 12",        "12 ",  "$1F",        "x1F",
      "0X7fffffff",  "$FFFFFFFF", "$80000000", "$100000000", "-$1F", "00x12",      "007",
      "1e3",         "1.5",       "1,5",       "",           "  ",   "+",          "$"};
  static const std::vector<QString> plain{"1", "2", "5", "10", "30", "100", "250", "1000", "3000", "99999"};
  int r = random.below(100);
  if (r < 26) {
    action.kind = Kind::Fill;
    action.control = form1::inputs.at(random.below(4));
    static const std::vector<QString> outOfRange{"0", "-1", "-2147483648", "$FFFFFFFF"};
    const int choice = random.below(100);
    action.text = random.pick(choice < 75 ? plain : choice < 88 ? outOfRange : numbers);
    return action;
  }
  r -= 26;
  if (r < 28) {
    const bool erUp = windows_->Er.isVisible();
    const bool aboutUp = windows_->About.isVisible();
    const int w = random.below(100);
    if (erUp && w < 15) {
      anywhere(Win::Er, random.percent(70) ? smallWindow::hideButton
                                           : QStringLiteral("Label%1").arg(random.below(4) + 1));
    } else if (aboutUp && w >= 15 && w < 30) {
      anywhere(Win::About, random.percent(70) ? smallWindow::hideButton
                                              : QStringLiteral("Label%1").arg(random.below(5) + 1));
    } else {
      const int c = random.below(1000);
      if (c < 250) {
        anywhere(Win::Form1, form1::calculateButton);
      } else if (c < 550) {
        anywhere(Win::Form1, form1::inputs.at(random.below(4)));
      } else if (c < 700) {
        // An item of the shot type list (rows of 20 pixels from 17 down in a
        // group 225 high), or any point of the group now and then.
        if (random.percent(85)) {
          const int item = random.below(10);
          const int x = 80 + random.below(900);
          const int y = (17 + 20 * item + 2 + random.below(16)) * 1000 / 225;
          clickAt(Win::Form1, form1::shotType, x, y);
        } else {
          anywhere(Win::Form1, form1::shotType);
        }
      } else if (c < 770) {
        anywhere(Win::Form1, form1::blessed);
      } else if (c < 830) {
        anywhere(Win::Form1, form1::aboutButton);
      } else if (c < 880) {
        anywhere(Win::Form1, form1::clearButton);
      } else if (c < 884) {
        anywhere(Win::Form1, form1::quitButton);
      } else if (c < 990) {
        anywhere(Win::Form1, QStringLiteral("Label%1").arg(random.below(20) + 1));
      } else {
        anywhere(Win::Form1, random.percent(50) ? form1::resultsBox : QStringLiteral("Form1"));
      }
    }
    return action;
  }
  r -= 28;
  if (r < 17) {
    struct Key {
      int key;
      Qt::KeyboardModifiers modifiers;
      int weight;
    };
    static const std::vector<Key> keys{
        {Qt::Key_Tab, Qt::NoModifier, 16},      {Qt::Key_Backtab, Qt::ShiftModifier, 10},
        {Qt::Key_Left, Qt::NoModifier, 5},      {Qt::Key_Right, Qt::NoModifier, 5},
        {Qt::Key_Up, Qt::NoModifier, 5},        {Qt::Key_Down, Qt::NoModifier, 5},
        {Qt::Key_Return, Qt::NoModifier, 8},    {Qt::Key_Enter, Qt::KeypadModifier, 3},
        {Qt::Key_Space, Qt::NoModifier, 10},    {Qt::Key_Escape, Qt::NoModifier, 3},
        {Qt::Key_Backspace, Qt::NoModifier, 5}, {Qt::Key_Delete, Qt::NoModifier, 3},
        {Qt::Key_Home, Qt::NoModifier, 3},      {Qt::Key_End, Qt::NoModifier, 3},
        {Qt::Key_A, Qt::ControlModifier, 8},    {Qt::Key_C, Qt::ControlModifier, 2},
        {Qt::Key_X, Qt::ControlModifier, 2},    {Qt::Key_V, Qt::ControlModifier, 3},
        {Qt::Key_Z, Qt::ControlModifier, 3},    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_Insert, Qt::ShiftModifier, 1}, {Qt::Key_Left, Qt::ShiftModifier, 2},
        {Qt::Key_End, Qt::ShiftModifier, 2},    {Qt::Key_F1, Qt::NoModifier, 1},
        {Qt::Key_Tab, Qt::ControlModifier, 1},  {Qt::Key_Return, Qt::AltModifier, 1},
    };
    int total = 0;
    for (const Key &key : keys) {
      total += key.weight;
    }
    int w = random.below(total);
    for (const Key &key : keys) {
      if ((w -= key.weight) < 0) {
        keyAction(key.key, key.modifiers);
        break;
      }
    }
    return action;
  }
  r -= 17;
  if (r < 8) {
    static const std::vector<QString> characters{
        "0",          "1",  "2",  "3",      "4",      "5",      "6",          "7",
        "8",          "9",  "0",  "1",      "2",      "5",      "9",          "-",
        "+",          "$",  "x",  "X",      "F",      "a",      " ",          ".",
        ",",          "e",  "я",  "\u200F", "\u202E", "\u200D", "\U0001F600", lone(0xD800),
        lone(0xDFFF), "\t", "\r", "\x01",   "\x7f",   "<",      ">",          "&",
        "'",          "\"", "%",  "\u0661", "\uFF11", "\u00A0"};
    action.kind = Kind::Type;
    action.overwrite = random.percent(50);
    if (random.percent(50)) {
      action.text = random.pick(random.percent(60) ? plain : numbers);
      return action;
    }
    const int length = 1 + random.below(6);
    for (int i = 0; i < length; ++i) {
      action.text += random.pick(characters);
    }
    return action;
  }
  r -= 8;
  if (r < 8) {
    static const std::vector<QString> junk{"<b>1</b>",   "<img src=x>", "&amp;",
                                           "%s%n",       "'",           "\"",
                                           "\\",         "\u200F12",    "\u202E21",
                                           "1\u200B2",   "\uFEFF1",     "\t1",
                                           "1\n2",       "\r\n",        "\x01\x02",
                                           "\x7f",       "\u0085",      "\u2028",
                                           lone(0xD800), lone(0xDC00),  "1" + lone(0xDBFF),
                                           "\U0001F600", "сто",         "\u0661\u0662",
                                           "\uFF11",     "\u00A05",     "e",
                                           "NaN"};
    action.kind = Kind::Paste;
    action.overwrite = random.percent(50);
    if (random.percent(3)) {
      // Up to and past what the focused edit keeps.
      const auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
      const int longest = edit != nullptr ? edit->maxLength() : 32767;
      const QString unit = random.pick(random.percent(50) ? numbers : junk);
      const QString head = random.pick(numbers);
      const int length = longest - 2 + random.below(5);
      if (!unit.isEmpty()) {
        action.text = head;
        while (action.text.size() < length) {
          action.text += unit;
        }
        action.text.truncate(length);
        action.shown = QStringLiteral("%1 + %2 repeated, %3 in all")
                           .arg(escaped(head), escaped(unit))
                           .arg(action.text.size());
        return action;
      }
    }
    const int pieces = 1 + random.below(3);
    for (int i = 0; i < pieces; ++i) {
      action.text += random.pick(random.percent(65) ? numbers : junk);
    }
    return action;
  }
  r -= 8;
  if (r < 3) {
    // On a secondary window; on the main one it would end the program.
    const QWindow *active = QGuiApplication::focusWindow();
    if (active != nullptr && active != windows_->Form1.windowHandle()) {
      action.kind = Kind::AltF4;
    } else {
      action.kind = Kind::Activate;
      action.window = random.percent(50) ? Win::Er : Win::About;
    }
    return action;
  }
  r -= 3;
  // The title bar and frame, mostly of the secondary windows.
  const int w = random.below(100);
  action.window = w < 40 ? Win::Er : w < 80 ? Win::About : Win::Form1;
  const int k = random.below(100);
  action.kind = k < 50 ? Kind::Activate : k < 75 ? Kind::Close : k < 88 ? Kind::Minimize : Kind::Restore;
  if (action.window == Win::Form1 && action.kind == Kind::Close && random.percent(80)) {
    action.kind = Kind::Activate;
  }
  return action;
}

std::uint64_t seedFromEnvironment() {
  bool ok = false;
  const std::uint64_t seed = qEnvironmentVariable("TABLETKI_SEED").toULongLong(&ok, 0);
  return ok ? seed : defaultSeed;
}

int stepsFromEnvironment() {
  bool ok = false;
  const int steps = qEnvironmentVariableIntValue("TABLETKI_MONKEY_STEPS", &ok);
  return ok && steps > 0 ? steps : defaultSteps;
}

// The runs happen in child processes of the test (this same executable, told
// its part by the environment), so a crash or a hang is a failure like any
// other: the actions that led to it are on file, and can be shrunk.
constexpr char roleVariable[] = "TABLETKI_MONKEY_ROLE";
constexpr char fileVariable[] = "TABLETKI_MONKEY_FILE";
constexpr int exitFailed = 3;
constexpr int exitTooLittle = 4;
constexpr int exitHung = 5;
constexpr int hangSeconds = 15;

// A child that stops making progress (an endless loop, a modal loop nobody
// can answer) ends itself, so a hang costs seconds and is shrunk like a crash.
class Watchdog {
public:
  Watchdog()
      : thread_([this] {
          std::int64_t seen = -1;
          int still = 0;
          while (!done_.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const std::int64_t now = steps_.load();
            still = now == seen ? still + 1 : 0;
            seen = now;
            if (still >= hangSeconds * 5) {
              std::printf("monkey: no progress for %d s during action %lld\n", hangSeconds,
                          static_cast<long long>(now));
              std::fflush(stdout);
              std::_Exit(exitHung);
            }
          }
        }) {}
  ~Watchdog() {
    done_.store(true);
    thread_.join();
  }
  Watchdog(const Watchdog &) = delete;
  Watchdog &operator=(const Watchdog &) = delete;

  void step() { ++steps_; }

private:
  std::atomic<std::int64_t> steps_{0};
  std::atomic<bool> done_{false};
  std::thread thread_;
};

QByteArray hex(const QString &text) {
  return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2).toHex();
}

QString unhex(const QByteArray &text) {
  const QByteArray bytes = QByteArray::fromHex(text);
  return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}

QByteArray serialized(const Action &action) {
  return QByteArray::number(static_cast<int>(action.kind)) + '\t' +
         QByteArray::number(static_cast<int>(action.window)) + '\t' + hex(action.control) + '\t' +
         QByteArray::number(action.atX) + '\t' + QByteArray::number(action.atY) + '\t' +
         QByteArray::number(action.key) + '\t' + QByteArray::number(action.modifiers.toInt()) + '\t' +
         hex(action.text) + '\t' + hex(action.shown) + '\t' + (action.overwrite ? '1' : '0') + '\n';
}

std::optional<Action> parsed(const QByteArray &line) {
  const QList<QByteArray> fields = line.trimmed().split('\t');
  if (fields.size() != 10) {
    return std::nullopt;
  }
  Action action;
  action.kind = static_cast<Kind>(fields[0].toInt());
  action.window = static_cast<Win>(fields[1].toInt());
  action.control = unhex(fields[2]);
  action.atX = fields[3].toInt();
  action.atY = fields[4].toInt();
  action.key = fields[5].toInt();
  action.modifiers = Qt::KeyboardModifiers::fromInt(fields[6].toUInt());
  action.text = unhex(fields[7]);
  action.shown = unhex(fields[8]);
  action.overwrite = fields[9] == "1";
  return action;
}

std::vector<Action> readActions(const QString &path) {
  std::vector<Action> actions;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    while (!file.atEnd()) {
      if (const std::optional<Action> action = parsed(file.readLine())) {
        actions.push_back(*action);
      }
    }
  }
  return actions;
}

bool writeActions(const QString &path, const std::vector<Action> &actions) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return false;
  }
  for (const Action &action : actions) {
    file.write(serialized(action));
  }
  return true;
}

// What a child reports of a failed check, on a line of its own.
void reportFailure(const Failure &failure) {
  std::printf("monkey-failure\t%lld\t%s\t%s\n", static_cast<long long>(failure.step),
              hex(failure.check).constData(), hex(failure.detail).constData());
  std::fflush(stdout);
}

// The child that explores: generates the actions from the seed, writing each
// to the file before it is performed.
int exploreChild(const QString &path) {
  const std::uint64_t seed = seedFromEnvironment();
  const int steps = stepsFromEnvironment();
  QFile log(path);
  if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
    return 2;
  }
  QElapsedTimer clock;
  clock.start();
  Random random(seed);
  int generated = 0;
  Watchdog watchdog;
  Monkey monkey(
      [&random, &generated, &watchdog, steps](Monkey &self) -> std::optional<Action> {
        watchdog.step();
        if (generated == steps) {
          return std::nullopt;
        }
        ++generated;
        return self.generate(random);
      },
      [&log](const Action &action) { log.write(serialized(action)); });
  const std::optional<Failure> failure = monkey.run();
  const Monkey::Counts &counts = monkey.counts();
  std::printf("monkey: %zu actions in %.1f s: %d presses of the calculate button (%d results, %d conversion "
              "failures, %d out of range), %d message boxes, %d restarts after the program was ended\n",
              monkey.performed().size(), static_cast<double>(clock.elapsed()) / 1000.0, counts.presses,
              counts.results, counts.conversionFailures, counts.rangeFailures, counts.boxes, counts.restarts);
  std::fflush(stdout);
  if (failure) {
    reportFailure(*failure);
    return exitFailed;
  }
  // A full run that never reached all three outcomes would prove little.
  const bool enough = counts.results > 0 && counts.conversionFailures > 0 && counts.rangeFailures > 0;
  return steps < defaultSteps || enough ? 0 : exitTooLittle;
}

int replayChild(const QString &path) {
  const std::vector<Action> actions = readActions(path);
  std::size_t next = 0;
  Watchdog watchdog;
  Monkey monkey([&actions, &next, &watchdog](Monkey &) -> std::optional<Action> {
    watchdog.step();
    if (next == actions.size()) {
      return std::nullopt;
    }
    return actions[next++];
  });
  const std::optional<Failure> failure = monkey.run();
  if (failure) {
    reportFailure(*failure);
    return exitFailed;
  }
  return 0;
}

struct ChildResult {
  int exitCode = 0;
  std::optional<Failure> failure; // a broken check, a crash or a hang
  QByteArray output;
  QByteArray errors;
};

ChildResult runChild(const char *role, const QString &path, int timeoutMs, std::size_t actions) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(roleVariable), QString::fromLatin1(role));
  environment.insert(QString::fromLatin1(fileVariable), path);
  child.setProcessEnvironment(environment);
  // The platform by option too: wine hands a Windows child no QT_* variable.
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("-platform"), QGuiApplication::platformName()});
  ChildResult result;
  const bool finished = child.waitForStarted() && child.waitForFinished(timeoutMs);
  if (!finished) {
    child.kill();
    child.waitForFinished();
  }
  result.output = child.readAllStandardOutput();
  result.errors = child.readAllStandardError();
  result.exitCode = child.exitCode();
  const auto lastAction = [path, actions] {
    // A crash or hang happened during the last action that was logged.
    return actions > 0 ? static_cast<qsizetype>(actions) : static_cast<qsizetype>(readActions(path).size());
  };
  if (!finished || result.exitCode == exitHung) {
    result.failure = Failure{lastAction(), QStringLiteral("alive: hang"),
                             QStringLiteral("the program hung (no progress for %1 s)")
                                 .arg(finished ? hangSeconds : timeoutMs / 1000)};
  } else if (child.exitStatus() == QProcess::CrashExit ||
             (result.exitCode != 0 && result.exitCode != exitFailed && result.exitCode != exitTooLittle)) {
    result.failure = Failure{lastAction(), QStringLiteral("alive: crash"),
                             QStringLiteral("the program crashed (exit code %1)").arg(result.exitCode)};
  } else if (result.exitCode == exitFailed) {
    for (const QByteArray &line : result.output.split('\n')) {
      const QList<QByteArray> fields = line.split('\t');
      if (fields.size() == 4 && fields[0] == "monkey-failure") {
        result.failure = Failure{fields[1].toLongLong(), unhex(fields[2]), unhex(fields[3])};
      }
    }
  }
  return result;
}

// Delta debugging (ddmin): the shortest list found, within the time allowed,
// that still breaks `check`.
std::vector<Action> shrink(std::vector<Action> actions, const QString &check,
                           const std::function<std::optional<Failure>(const std::vector<Action> &)> &replay,
                           int *tries, bool *complete) {
  QElapsedTimer clock;
  clock.start();
  const qint64 budget = qEnvironmentVariableIntValue("TABLETKI_SHRINK_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("TABLETKI_SHRINK_SECONDS") * 1000LL
                            : 120000LL;
  const auto fails = [&](std::vector<Action> &candidate) {
    ++*tries;
    const std::optional<Failure> failure = replay(candidate);
    if (!failure || failure->check != check) {
      return false;
    }
    // Whatever came after the failing step plays no part.
    candidate.resize(static_cast<std::size_t>(failure->step));
    return true;
  };
  std::size_t parts = 2;
  while (actions.size() >= 2 && clock.elapsed() < budget) {
    const std::size_t size = actions.size();
    const std::size_t chunk = (size + parts - 1) / parts;
    bool reduced = false;
    for (std::size_t start = 0; start < size && !reduced && clock.elapsed() < budget; start += chunk) {
      const std::size_t end = std::min(size, start + chunk);
      std::vector<Action> subset(actions.begin() + static_cast<std::ptrdiff_t>(start),
                                 actions.begin() + static_cast<std::ptrdiff_t>(end));
      if (parts > 2 && fails(subset)) {
        actions = std::move(subset);
        parts = 2;
        reduced = true;
        break;
      }
      std::vector<Action> complement(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(start));
      complement.insert(complement.end(), actions.begin() + static_cast<std::ptrdiff_t>(end), actions.end());
      if (fails(complement)) {
        actions = std::move(complement);
        parts = std::max<std::size_t>(parts - 1, 2);
        reduced = true;
      }
    }
    if (!reduced) {
      if (parts >= size) {
        break;
      }
      parts = std::min(size, parts * 2);
    }
  }
  *complete = clock.elapsed() < budget;
  return actions;
}

} // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

private slots:
  void randomUse();
};

void MonkeyTest::randomUse() {
  const std::uint64_t seed = seedFromEnvironment();
  const int steps = stepsFromEnvironment();
  std::printf("monkey: seed 0x%llx, %d actions (TABLETKI_SEED=<seed> replays a run)\n",
              static_cast<unsigned long long>(seed), steps);
  std::fflush(stdout);

  QTemporaryDir files;
  QVERIFY(files.isValid());
  const QString log = files.filePath(QStringLiteral("actions"));
  QElapsedTimer clock;
  clock.start();
  // Generous: a run takes seconds, even under the sanitizers.
  const ChildResult explored = runChild("explore", log, 120000, 0);
  const qint64 runTime = clock.elapsed();
  std::fputs(explored.output.constData(), stdout);
  std::fflush(stdout);
  QVERIFY2(explored.exitCode != exitTooLittle, "the run never reached all three outcomes of a calculation");
  if (!explored.failure) {
    QCOMPARE(explored.exitCode, 0);
    return;
  }
  std::fputs(explored.errors.constData(), stderr);

  const Failure &failure = *explored.failure;
  std::vector<Action> actions = readActions(log);
  actions.resize(std::min(actions.size(), static_cast<std::size_t>(failure.step)));
  std::printf("monkey: step %lld broke \"%s\": %s\n", static_cast<long long>(failure.step),
              qPrintable(failure.check), qPrintable(failure.detail));
  std::fflush(stdout);

  const QString candidate = files.filePath(QStringLiteral("candidate"));
  const int replayTimeout = static_cast<int>(std::min<qint64>(runTime * 2 + 10000, 120000));
  const auto replay = [&](const std::vector<Action> &list) -> std::optional<Failure> {
    if (!writeActions(candidate, list)) {
      return std::nullopt;
    }
    return runChild("replay", candidate, replayTimeout, list.size()).failure;
  };
  int tries = 0;
  bool complete = false;
  actions = shrink(std::move(actions), failure.check, replay, &tries, &complete);
  const std::optional<Failure> shrunk = replay(actions);
  QString report = QStringLiteral("seed 0x%1: %2\nshortest sequence found (%3 actions, %4 replays%5), which "
                                  "breaks it with: %6\n")
                       .arg(seed, 0, 16)
                       .arg(failure.check)
                       .arg(actions.size())
                       .arg(tries)
                       .arg(complete ? QString() : QStringLiteral(", stopped by TABLETKI_SHRINK_SECONDS"))
                       .arg(shrunk ? shrunk->detail : QStringLiteral("(no longer fails on replay)"));
  for (std::size_t i = 0; i < actions.size(); ++i) {
    report += QStringLiteral("  %1. %2\n").arg(i + 1).arg(describe(actions[i]));
  }
  QFAIL(qPrintable(report));
}

int main(int argc, char *argv[]) {
  prepareApplication();
  QApplication app(argc, argv);
  setUpApplication();
  const QByteArray role = qgetenv(roleVariable);
  if (role == "explore") {
    return exploreChild(qEnvironmentVariable(fileVariable));
  }
  if (role == "replay") {
    return replayChild(qEnvironmentVariable(fileVariable));
  }
  // The test bounds its own time (a run, then the shrinking), beyond Qt
  // Test's five minutes when a failure takes long to shrink.
  if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) {
    qputenv("QTEST_FUNCTION_TIMEOUT", "600000");
  }
  MonkeyTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "monkey_test.moc"
