// SPDX-License-Identifier: MIT
// A monkey test of the real windows: a seeded random sequence of clicks, keys,
// typing, pastes and window manager requests on the four windows and the
// error message box, with the program's rules checked after every step:
//  - the program is alive (the main window is shown unless the step ended the
//    program the way a user ends it, and then it starts afresh);
//  - the result labels change only by a successful calculation, and then hold
//    what CalculateBatch gives for the inputs shown at the press; a failed one
//    shows the message box or the input error window instead;
//  - the comparison window, open or hidden, shows calc/'s comparison for the
//    inputs of the last successful calculation, and before the first one no
//    rows;
//  - the main window's client area stays 611 x 243;
//  - there is at most one input error window, one about window, one
//    comparison window and one message box, and no other window.
//
// The message box runs its own event loop, so the actions go on from a timer
// inside that loop until one of them answers the box. Every input goes through
// the window system layer, as a real one does, so a window blocked by the box
// does not get it. The offscreen platform has no window manager; what it would
// do (activate a window that is clicked, close the active window on Alt+F4,
// minimize and restore) is done here, and never on a blocked window. Maximize
// is left out: offscreen maximizes without regard to the size limits.
//
// The model is here: the actions, the checks and the tables the actions are
// drawn from. The engine under tests/ui/monkey/ runs it: the seeded
// generator, the child processes with their watchdog, the action log and the
// shrinker.
//
// The seed is printed on every run; TABLETKI_SEED replays one (read as every
// random test reads it, tests/common/Seed.h) and TABLETKI_MONKEY_STEPS sets
// the number of actions. Each run happens in a child process of the test,
// which logs every action before it performs it, so a crash or a hang fails
// the test like a broken check. A failure is shrunk by delta debugging, each
// try replayed in a fresh child, to the shortest list of actions that still
// fails the same way, and that list is printed (TABLETKI_SHRINK_SECONDS
// bounds the time spent, 120 by default). TABLETKI_MONKEY_TRACE=1 prints
// every action as it is performed.

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/batch.h"
#include "calc/format.h"
#include "calc/strtoint.h"
#include "calc/texts.h"
#include "tests/common/Seed.h"
#include "tests/ui/Comparison.h"
#include "tests/ui/TestMain.h"
#include "tests/ui/monkey/ActionLog.h"
#include "tests/ui/monkey/Child.h"
#include "tests/ui/monkey/Random.h"
#include "tests/ui/monkey/Shrink.h"
#include "ui/Startup.h"

namespace {

constexpr std::uint64_t defaultSeed = 0x7AB1E7C1;
constexpr int defaultSteps = 10000;
constexpr QSize clientArea{611, 243};

using monkey::childFile;
using monkey::ChildResult;
using monkey::childRole;
using monkey::exitFailed;
using monkey::Failure;
using monkey::LogWriter;
using monkey::pickWeighted;
using monkey::Random;
using monkey::readRecords;
using monkey::Record;
using monkey::reportFailure;
using monkey::runChild;
using monkey::shrink;
using monkey::Watchdog;
using monkey::Weighted;
using monkey::writeRecords;

enum class Win { Form1, Er, About, Box, Compare };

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
  case Win::Compare:
    return "Compare";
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
// What they show at start, in the language the test runs in.
QStringList startLabels() {
  return {"0",
          "0",
          "0",
          "0",
          QCoreApplication::translate("TForm1", "Нет навара"),
          QCoreApplication::translate("TForm1", "Нет исходных данных")};
}

// The separator the results must carry, read the way the user's regional
// settings give it: their one character, else a full stop.
char32_t separatorInUse() {
  const std::u32string regional = QLocale::system().decimalPoint().toStdU32String();
  return regional.size() == 1 ? regional[0] : U'.';
}

// A lone UTF-16 surrogate, which no keyboard types but a paste can carry.
QString lone(char16_t unit) { return QString(QChar(unit)); }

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
  Action answerBox(Random &random, QWidget *modal);
  Action fillField(Random &random);
  Action clickControl(Random &random);
  Action pressKey(Random &random);
  Action typeCharacters(Random &random);
  Action pasteText(Random &random);
  Action closeSecondaryWindow(Random &random);
  Action useTitleBar(Random &random);

  template <typename T = QWidget> T *control(const QString &name) const {
    return findControl<T>(windows_->Form1, name);
  }
  QWidget *window(Win which) const {
    switch (which) {
    case Win::Form1:
      return &windows_->Form1;
    case Win::Er:
      return &windows_->Er();
    case Win::About:
      return &windows_->About();
    case Win::Box:
      return QApplication::activeModalWidget();
    case Win::Compare:
      return &windows_->Compare();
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
  QList<QStringList> comparisonShown() const;
  void fail(const QString &check, const QString &detail);

  Source next_;
  std::function<void(const Action &)> log_;
  std::unique_ptr<ProgramWindows> windows_;
  std::vector<Action> performed_;
  std::vector<QPointer<QWidget>> frames_; // the modal window each running frame answers
  std::optional<Press> press_;
  QList<QPointer<QWidget>> boxesSeen_;
  QStringList expectedLabels_;
  QList<QStringList> expectedComparison_; // its rows, then the line above them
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
  expectedLabels_ = startLabels();
  expectedComparison_.clear();
  press_.reset();
  windows_->Form1.show();
  if (!QTest::qWaitForWindowActive(&windows_->Form1)) {
    fail(QStringLiteral("start"), QStringLiteral("the main window did not become active"));
  }
  if (labelsShown() != startLabels()) {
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
        top->inherits("TCompare") || qobject_cast<QDialog *>(top) != nullptr) {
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

// The comparison window's rows, cell by cell, then its line above them; the
// line alone before the first calculation.
QList<QStringList> Monkey::comparisonShown() const {
  const auto *table = windows_->Compare().findChild<QTableView *>(compare::table);
  QList<QStringList> rows = shownCells(*table->model());
  if (!rows.isEmpty()) {
    rows.append({windows_->Compare().findChild<QLabel *>(compare::valuesLine)->text()});
  }
  return rows;
}

// What the comparison window must show after a successful calculation with
// these texts: calc/'s rows, then the values line.
QList<QStringList> expectedComparison(const QStringList &texts, char32_t separator) {
  QList<QStringList> rows = calcComparisonRows(texts, separator);
  if (rows.isEmpty()) {
    return {{QStringLiteral("calc/ compares nothing for these texts")}};
  }
  QStringList values;
  for (const QString &text : texts) {
    const QByteArray utf8 = text.toUtf8();
    std::int32_t value = 0;
    if (!utf8.isEmpty() &&
        !TryStrToInt(std::string_view(utf8.constData(), std::size_t(utf8.size())), value)) {
      return {{QStringLiteral("a successful calculation with a text that does not convert")}};
    }
    values.append(QString::number(value));
  }
  rows.append({translatedText("TCompare",
                              "Посчитано для: руда по %1, кристалл по %2, таблеток %3, продажа по %4 аден")
                   .arg(values[0], values[1], values[2], values[3])});
  return rows;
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
    expectedLabels_.append(translatedText(VerdictText(result->Verdict)));
    expectedComparison_ = expectedComparison(press.inputs.texts, separator_);
    if (comparisonShown() != expectedComparison_) {
      fail(QStringLiteral("comparison"), QStringLiteral("%1: the comparison window shows %2 rows, first %3")
                                             .arg(inputs)
                                             .arg(comparisonShown().size())
                                             .arg(comparisonShown().value(0).join(u'|')));
      return;
    }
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
  } else if (!windows_->Er().isVisible()) {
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
  if (!press_ && comparisonShown() != expectedComparison_) {
    fail(QStringLiteral("comparison"), QStringLiteral("the comparison changed without a calculation: %1 rows")
                                           .arg(comparisonShown().size()));
    return;
  }
  int ers = 0;
  int abouts = 0;
  int comparisons = 0;
  int modals = 0;
  for (QWidget *top : QApplication::topLevelWidgets()) {
    if (top->inherits("TEr")) {
      ++ers;
    } else if (top->inherits("TAbout")) {
      ++abouts;
    } else if (top->inherits("TCompare")) {
      ++comparisons;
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
  if (ers > 1 || abouts > 1 || comparisons > 1 || modals > 1) {
    fail(QStringLiteral("windows"),
         QStringLiteral("%1 input error windows, %2 about windows, %3 comparison windows, %4 message boxes")
             .arg(ers)
             .arg(abouts)
             .arg(comparisons)
             .arg(modals));
  }
}

// A click somewhere in a control, at a point in thousandths of its size; one
// in twenty is a double click.
void clickAt(Random &random, Action &action, Win window, const QString &name, int x, int y) {
  action.kind = random.percent(5) ? Kind::DoubleClick : Kind::Click;
  action.window = window;
  action.control = name;
  action.atX = x;
  action.atY = y;
}

void anywhere(Random &random, Action &action, Win window, const QString &name) {
  // One draw after the other: the order of a call's arguments is the
  // compiler's choice, and a seed must give the same run with every one.
  const int x = random.below(1000);
  const int y = random.below(1000);
  clickAt(random, action, window, name, x, y);
}

QString labelNamed(int number) { return QStringLiteral("Label%1").arg(number); }

using Draw = void (*)(Random &, Action &);

// Where a click on the main window goes, out of 1000.
const std::vector<Weighted<Draw>> mainWindowClicks{
    {250,
     [](Random &random, Action &action) { anywhere(random, action, Win::Form1, form1::calculateButton); }},
    {300, [](Random &random,
             Action &action) { anywhere(random, action, Win::Form1, form1::inputs.at(random.below(4))); }},
    {150,
     [](Random &random, Action &action) {
       // An item of the shot type list (rows of 20 pixels from 17 down in a
       // group 225 high), or any point of the group now and then.
       if (random.percent(85)) {
         const int item = random.below(10);
         const int x = 80 + random.below(900);
         const int y = (17 + 20 * item + 2 + random.below(16)) * 1000 / 225;
         clickAt(random, action, Win::Form1, form1::shotType, x, y);
       } else {
         anywhere(random, action, Win::Form1, form1::shotType);
       }
     }},
    {70, [](Random &random, Action &action) { anywhere(random, action, Win::Form1, form1::blessed); }},
    {60, [](Random &random, Action &action) { anywhere(random, action, Win::Form1, form1::aboutButton); }},
    {50, [](Random &random, Action &action) { anywhere(random, action, Win::Form1, form1::clearButton); }},
    {4, [](Random &random, Action &action) { anywhere(random, action, Win::Form1, form1::quitButton); }},
    {106, [](Random &random,
             Action &action) { anywhere(random, action, Win::Form1, labelNamed(random.below(20) + 1)); }},
    {10,
     [](Random &random, Action &action) {
       anywhere(random, action, Win::Form1, random.percent(50) ? form1::resultsBox : QStringLiteral("Form1"));
     }},
};

enum class Aim { InputErrorWindow, AboutWindow, ComparisonWindow, MainWindow };

// Which window a click aims at, out of 100; a secondary window that is not
// shown leaves the click to the main window.
const std::vector<Weighted<Aim>> clickAims{
    {15, Aim::InputErrorWindow},
    {15, Aim::AboutWindow},
    {10, Aim::ComparisonWindow},
    {60, Aim::MainWindow},
};

struct KeyPress {
  int key;
  Qt::KeyboardModifiers modifiers;
};

const std::vector<Weighted<KeyPress>> keyPresses{
    {16, {Qt::Key_Tab, Qt::NoModifier}},
    {10, {Qt::Key_Backtab, Qt::ShiftModifier}},
    {5, {Qt::Key_Left, Qt::NoModifier}},
    {5, {Qt::Key_Right, Qt::NoModifier}},
    {5, {Qt::Key_Up, Qt::NoModifier}},
    {5, {Qt::Key_Down, Qt::NoModifier}},
    {8, {Qt::Key_Return, Qt::NoModifier}},
    {3, {Qt::Key_Enter, Qt::KeypadModifier}},
    {10, {Qt::Key_Space, Qt::NoModifier}},
    {3, {Qt::Key_Escape, Qt::NoModifier}},
    {5, {Qt::Key_Backspace, Qt::NoModifier}},
    {3, {Qt::Key_Delete, Qt::NoModifier}},
    {3, {Qt::Key_Home, Qt::NoModifier}},
    {3, {Qt::Key_End, Qt::NoModifier}},
    {8, {Qt::Key_A, Qt::ControlModifier}},
    {2, {Qt::Key_C, Qt::ControlModifier}},
    {2, {Qt::Key_X, Qt::ControlModifier}},
    {3, {Qt::Key_V, Qt::ControlModifier}},
    {3, {Qt::Key_Z, Qt::ControlModifier}},
    {1, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}},
    {1, {Qt::Key_Insert, Qt::ShiftModifier}},
    {2, {Qt::Key_Left, Qt::ShiftModifier}},
    {2, {Qt::Key_End, Qt::ShiftModifier}},
    {1, {Qt::Key_F1, Qt::NoModifier}},
    {1, {Qt::Key_Tab, Qt::ControlModifier}},
    {1, {Qt::Key_Return, Qt::AltModifier}},
    // The comparison window's shortcut; in that window Ctrl+C, Escape and the
    // arrows above copy, close and move.
    {4, {Qt::Key_T, Qt::ControlModifier}},
    {1, {Qt::Key_Down, Qt::ShiftModifier}},
};

// The keys that answer a message box, or try to; drawn alike.
const std::vector<int> boxKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape,
                               Qt::Key_Tab,    Qt::Key_Left,  Qt::Key_Right, Qt::Key_A};

const std::vector<QString> numbers{
    "0",           "1",         "7",         "100",        "3000", "2147483647", "2147483648",
    "-2147483648", "-1",        "+5",        " 12",        "12 ",  "$1F",        "x1F",
    "0X7fffffff",  "$FFFFFFFF", "$80000000", "$100000000", "-$1F", "00x12",      "007",
    "1e3",         "1.5",       "1,5",       "",           "  ",   "+",          "$"};
const std::vector<QString> plainNumbers{"1", "2", "5", "10", "30", "100", "250", "1000", "3000", "99999"};
const std::vector<QString> outOfRange{"0", "-1", "-2147483648", "$FFFFFFFF"};

// What a user fills a field with, out of 100: mostly a plain number, so that
// calculations succeed often enough to check their results.
const std::vector<Weighted<const std::vector<QString> *>> fillings{
    {75, &plainNumbers},
    {13, &outOfRange},
    {12, &numbers},
};

const std::vector<QString> characters{
    "0",          "1",  "2",  "3",      "4",      "5",      "6",          "7",
    "8",          "9",  "0",  "1",      "2",      "5",      "9",          "-",
    "+",          "$",  "x",  "X",      "F",      "a",      " ",          ".",
    ",",          "e",  "я",  "\u200F", "\u202E", "\u200D", "\U0001F600", lone(0xD800),
    lone(0xDFFF), "\t", "\r", "\x01",   "\x7f",   "<",      ">",          "&",
    "'",          "\"", "%",  "\u0661", "\uFF11", "\u00A0"};

const std::vector<QString> junk{
    "<b>1</b>",   "<img src=x>", "&amp;",        "%s%n",    "'",          "\"",         "\\",
    "\u200F12",   "\u202E21",    "1\u200B2",     "\uFEFF1", "\t1",        "1\n2",       "\r\n",
    "\x01\x02",   "\x7f",        "\u0085",       "\u2028",  lone(0xD800), lone(0xDC00), "1" + lone(0xDBFF),
    "\U0001F600", "сто",         "\u0661\u0662", "\uFF11",  "\u00A05",    "e",          "NaN"};

const std::vector<Weighted<Win>> titleBarWindows{
    {30, Win::Er},
    {30, Win::About},
    {20, Win::Compare},
    {20, Win::Form1},
};

const std::vector<Weighted<Kind>> titleBarUses{
    {50, Kind::Activate},
    {25, Kind::Close},
    {13, Kind::Minimize},
    {12, Kind::Restore},
};

Action keyAction(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Action action;
  action.kind = Kind::Key;
  action.key = key;
  action.modifiers = modifiers;
  return action;
}

Action Monkey::generate(Random &random) {
  QWidget *modal = QApplication::activeModalWidget();
  if (modal != nullptr && random.percent(65)) {
    return answerBox(random, modal);
  }
  using Make = Action (Monkey::*)(Random &);
  // What a user does next, out of 100.
  static const std::vector<Weighted<Make>> uses{
      {26, &Monkey::fillField},     {28, &Monkey::clickControl}, {17, &Monkey::pressKey},
      {8, &Monkey::typeCharacters}, {8, &Monkey::pasteText},     {3, &Monkey::closeSecondaryWindow},
      {10, &Monkey::useTitleBar},
  };
  return (this->*pickWeighted(random, uses))(random);
}

Action Monkey::answerBox(Random &random, QWidget *modal) {
  enum class Answer { ClickPart, Key, AltF4, CloseBox };
  static const std::vector<Weighted<Answer>> answers{
      {50, Answer::ClickPart},
      {30, Answer::Key},
      {10, Answer::AltF4},
      {10, Answer::CloseBox},
  };
  Action action;
  switch (pickWeighted(random, answers)) {
  case Answer::ClickPart: {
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
    break;
  }
  case Answer::Key:
    action = keyAction(random.pick(boxKeys));
    break;
  case Answer::AltF4:
    action.kind = Kind::AltF4;
    break;
  case Answer::CloseBox:
    action.kind = Kind::Close;
    action.window = Win::Box;
    break;
  }
  return action;
}

Action Monkey::fillField(Random &random) {
  Action action;
  action.kind = Kind::Fill;
  action.control = form1::inputs.at(random.below(4));
  action.text = random.pick(*pickWeighted(random, fillings));
  return action;
}

Action Monkey::clickControl(Random &random) {
  const bool erUp = windows_->Er().isVisible();
  const bool aboutUp = windows_->About().isVisible();
  const bool compareUp = windows_->Compare().isVisible();
  Action action;
  switch (pickWeighted(random, clickAims)) {
  case Aim::InputErrorWindow:
    if (erUp) {
      anywhere(random, action, Win::Er,
               random.percent(70) ? smallWindow::hideButton : labelNamed(random.below(4) + 1));
      return action;
    }
    break;
  case Aim::AboutWindow:
    if (aboutUp) {
      anywhere(random, action, Win::About,
               random.percent(70) ? smallWindow::hideButton : labelNamed(random.below(5) + 1));
      return action;
    }
    break;
  case Aim::ComparisonWindow:
    if (compareUp) {
      anywhere(random, action, Win::Compare, random.percent(85) ? compare::table : compare::valuesLine);
      return action;
    }
    break;
  case Aim::MainWindow:
    break;
  }
  pickWeighted(random, mainWindowClicks)(random, action);
  return action;
}

Action Monkey::pressKey(Random &random) {
  const KeyPress &press = pickWeighted(random, keyPresses);
  return keyAction(press.key, press.modifiers);
}

Action Monkey::typeCharacters(Random &random) {
  Action action;
  action.kind = Kind::Type;
  action.overwrite = random.percent(50);
  if (random.percent(50)) {
    action.text = random.pick(random.percent(60) ? plainNumbers : numbers);
    return action;
  }
  const int length = 1 + random.below(6);
  for (int i = 0; i < length; ++i) {
    action.text += random.pick(characters);
  }
  return action;
}

Action Monkey::pasteText(Random &random) {
  Action action;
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

// Alt+F4 on a secondary window; on the main one it would end the program.
Action Monkey::closeSecondaryWindow(Random &random) {
  Action action;
  const QWindow *active = QGuiApplication::focusWindow();
  if (active != nullptr && active != windows_->Form1.windowHandle()) {
    action.kind = Kind::AltF4;
  } else {
    action.kind = Kind::Activate;
    const int pick = random.below(3);
    action.window = pick == 0 ? Win::Er : pick == 1 ? Win::About : Win::Compare;
  }
  return action;
}

// The title bar and frame, mostly of the secondary windows; the main
// window's close box is spared most of the time, as it ends the program.
Action Monkey::useTitleBar(Random &random) {
  Action action;
  action.window = pickWeighted(random, titleBarWindows);
  action.kind = pickWeighted(random, titleBarUses);
  if (action.window == Win::Form1 && action.kind == Kind::Close && random.percent(80)) {
    action.kind = Kind::Activate;
  }
  return action;
}

int stepsFromEnvironment() {
  bool ok = false;
  const int steps = qEnvironmentVariableIntValue("TABLETKI_MONKEY_STEPS", &ok);
  return ok && steps > 0 ? steps : defaultSteps;
}

// The model's own verdict of a child: a full run that never reached all three
// outcomes of a calculation.
constexpr int exitTooLittle = 4;

Record recordOf(const Action &action) {
  return {QString::number(static_cast<int>(action.kind)),
          QString::number(static_cast<int>(action.window)),
          action.control,
          QString::number(action.atX),
          QString::number(action.atY),
          QString::number(action.key),
          QString::number(action.modifiers.toInt()),
          action.text,
          action.shown,
          action.overwrite ? QStringLiteral("1") : QStringLiteral("0")};
}

std::optional<Action> actionOf(const Record &record) {
  if (record.size() != 10) {
    return std::nullopt;
  }
  Action action;
  action.kind = static_cast<Kind>(record[0].toInt());
  action.window = static_cast<Win>(record[1].toInt());
  action.control = record[2];
  action.atX = record[3].toInt();
  action.atY = record[4].toInt();
  action.key = record[5].toInt();
  action.modifiers = Qt::KeyboardModifiers::fromInt(record[6].toUInt());
  action.text = record[7];
  action.shown = record[8];
  action.overwrite = record[9] == u'1';
  return action;
}

std::vector<Action> readActions(const QString &path) {
  std::vector<Action> actions;
  for (const Record &record : readRecords(path)) {
    if (const std::optional<Action> action = actionOf(record)) {
      actions.push_back(*action);
    }
  }
  return actions;
}

bool writeActions(const QString &path, const std::vector<Action> &actions) {
  std::vector<Record> records;
  records.reserve(actions.size());
  for (const Action &action : actions) {
    records.push_back(recordOf(action));
  }
  return writeRecords(path, records);
}

// The child that explores: generates the actions from the seed, writing each
// to the file before it is performed.
int exploreChild(const QString &path) {
  const TSeedReading seed = SeedFromEnvironment(defaultSeed);
  if (!seed.Error.empty()) {
    std::fprintf(stderr, "monkey: %s\n", seed.Error.c_str());
    return 2;
  }
  const int steps = stepsFromEnvironment();
  LogWriter log;
  if (!log.open(path)) {
    return 2;
  }
  QElapsedTimer clock;
  clock.start();
  Random random(seed.Seed);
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
      [&log](const Action &action) { log.append(recordOf(action)); });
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

qint64 shrinkBudgetMs() {
  const int seconds = qEnvironmentVariableIntValue("TABLETKI_SHRINK_SECONDS");
  return seconds > 0 ? seconds * 1000LL : 120000LL;
}

} // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

private slots:
  void randomUse();
};

void MonkeyTest::randomUse() {
  const TSeedReading seedRead = SeedFromEnvironment(defaultSeed);
  QVERIFY2(seedRead.Error.empty(), seedRead.Error.c_str());
  const std::uint64_t seed = seedRead.Seed;
  const int steps = stepsFromEnvironment();
  std::printf("%s\nmonkey: %d actions\n", SeedLine(QTest::currentTestFunction(), seed).c_str(), steps);
  std::fflush(stdout);

  QTemporaryDir files;
  QVERIFY(files.isValid());
  const QString log = files.filePath(QStringLiteral("actions"));
  QElapsedTimer clock;
  clock.start();
  // Generous: a run takes seconds, even under the sanitizers.
  const ChildResult explored = runChild("explore", log, 120000, 0, {exitTooLittle});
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
  QElapsedTimer shrinking;
  shrinking.start();
  const qint64 budget = shrinkBudgetMs();
  const auto shrunk = shrink(
      std::move(actions),
      [&](const std::vector<Action> &list) -> std::optional<std::size_t> {
        const std::optional<Failure> again = replay(list);
        if (!again || again->check != failure.check) {
          return std::nullopt;
        }
        return static_cast<std::size_t>(again->step);
      },
      [&shrinking, budget] { return shrinking.elapsed() < budget; });
  const std::optional<Failure> last = replay(shrunk.items);
  QString report =
      QStringLiteral("%1=%2: %3\nshortest sequence found (%4 actions, %5 replays%6), which "
                     "breaks it with: %7\n")
          .arg(QString::fromLatin1(SeedVariable))
          .arg(seed)
          .arg(failure.check)
          .arg(shrunk.items.size())
          .arg(shrunk.tries)
          .arg(shrunk.complete ? QString() : QStringLiteral(", stopped by TABLETKI_SHRINK_SECONDS"))
          .arg(last ? last->detail : QStringLiteral("(no longer fails on replay)"));
  for (std::size_t i = 0; i < shrunk.items.size(); ++i) {
    report += QStringLiteral("  %1. %2\n").arg(i + 1).arg(describe(shrunk.items[i]));
  }
  QFAIL(qPrintable(report));
}

int main(int argc, char *argv[]) {
  ProgramApplication app(argc, argv);
  useTestLanguage();
  const QByteArray role = childRole();
  if (role == "explore") {
    return exploreChild(childFile());
  }
  if (role == "replay") {
    return replayChild(childFile());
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
