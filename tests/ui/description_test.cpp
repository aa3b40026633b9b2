// SPDX-License-Identifier: MIT
// Every window against its design, written out here as literals: one table
// per window with each control's name, kind, place, size, text, font colour
// and tab position, and the window's caption, place and size. Nothing is read
// back from the program's own lists.

#include <QAbstractButton>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>

#include "tests/ui/TestMain.h"
#include "ui/platform/AutoSizeLabel.h"
#include "ui/platform/RadioGroup.h"

namespace {

// The tables fill these rows by position, so a new field belongs at the end with a default, or
// every row shifts. `name`, `kind` and `fontColour` are read as Latin-1 and stay ASCII; `text` and
// `textAfterNames` are read as UTF-8 and may be Cyrillic.
struct ControlRow {
  const char *name;
  const char *kind; // TLabel, TEdit, TButton, TCheckBox, TRadioGroup, TBevel
  // Relative to the client area, which is the control's parent, so the window's 5-pixel margin is
  // not included.
  QPoint position;
  QSize size;
  const char *text;       // a radio group's caption; for an edit its text
  // A name colourOf() knows. One it does not know counts as "", and the window's own colour is
  // then expected.
  const char *fontColour; // "" for the window's own
  // Positions in a window run from 0 without a gap: tabOrderIsAsDesigned() stops collecting at the
  // first number that no row has.
  int tab;                // -1: not in the tab order
  // Set on a label whose text is `text`, then names of our own choosing, then
  // this; its width then follows those names and is not checked.
  const char *textAfterNames = nullptr;
};

// `name` is both the window's object name and the key that window() looks up.
struct WindowRow {
  const char *name;
  const char *caption;
  QPoint position;
  // The outer size, frame included: a 4-pixel sizing border round it and a
  // 19-pixel title bar, which the window manager draws on X11.
  QSize outerSize;
};

// What the border and title bar add to a window: 8 pixels in width and 27 in height. The main
// window's outer 619 x 270 therefore leaves 611 x 243 inside the frame.
constexpr QSize frame{2 * 4, 2 * 4 + 19};
// How far the client area is set in from the window's left and top edges.
constexpr int margin = 5;

const WindowRow mainWindow{"Form1", "Morvane II: Расчёт таблеток", {211, 266}, {619, 270}};

// The state of a window just built, before any input or calculation. The order of the rows has no
// meaning; the tab order comes from `tab` alone. Names such as Label1 return in the other windows,
// so a control is identified by window and name together.
const ControlRow mainControls[] = {
    {"Label1", "TLabel", {128, 80}, {131, 13}, "Цена Spirit/Soul Ore, аден:", "", -1},
    {"Label2", "TLabel", {128, 112}, {125, 13}, "Цена Grade Crystal, аден:", "", -1},
    {"Label3", "TLabel", {128, 144}, {111, 13}, "Количество таблеток:", "", -1},
    {"Label4", "TLabel", {128, 176}, {118, 13}, "По сколько продавать:", "", -1},
    {"Label5",
     "TLabel",
     {128, 0},
     {362, 13},
     "Введите начальные параметры, соответствующие выбранному пункту.",
     "",
     -1},
    {"Label6",
     "TLabel",
     {128, 16},
     {427, 13},
     "Увы, аден программа пока не выдаёт. Не пытаться использовать как банкомат!! ;)",
     "",
     -1},
    {"Label7", "TLabel", {392, 32}, {194, 13}, "Себестоимость одной таблетки, аден:", "", -1},
    {"Label8", "TLabel", {392, 64}, {78, 13}, "Ресурсов надо:", "", -1},
    {"Label9", "TLabel", {392, 96}, {163, 13}, "Стоимость всех таблеток, аден:", "", -1},
    {"Label10", "TLabel", {392, 128}, {65, 13}, "Навар, аден:", "", -1},
    {"Bevel1", "TBevel", {384, 32}, {217, 161}, "", "", -1},
    {"Label11", "TLabel", {392, 48}, {6, 13}, "0", "", -1},
    {"Label12", "TLabel", {392, 80}, {6, 13}, "0", "", -1},
    {"Label13", "TLabel", {392, 112}, {6, 13}, "0", "", -1},
    {"Label14", "TLabel", {392, 144}, {58, 13}, "Нет навара", "", -1},
    {"Label15", "TLabel", {392, 160}, {47, 13}, "Диагноз:", "clRed", -1},
    {"Label16", "TLabel", {392, 176}, {110, 13}, "Нет исходных данных", "", -1},
    {"Label17", "TLabel", {488, 80}, {6, 13}, "0", "", -1},
    {"Label18", "TLabel", {456, 80}, {28, 13}, "руды,", "", -1},
    {"Label19", "TLabel", {536, 80}, {59, 13}, "кристаллов", "", -1},
    {"Label20", "TLabel", {128, 32}, {229, 13}, "Галочка ниже не влияет на расчёт SoulShots!", "clNavy", -1},
    {"RadioGroup1", "TRadioGroup", {0, 0}, {121, 225}, "Тип таблеток", "", 0},
    {"Edit1", "TEdit", {264, 80}, {113, 21}, "", "", 1},
    {"Edit2", "TEdit", {264, 112}, {113, 21}, "", "", 2},
    {"Edit3", "TEdit", {264, 144}, {113, 21}, "", "", 3},
    {"Edit4", "TEdit", {264, 176}, {113, 21}, "0", "", 4},
    {"Button1", "TButton", {128, 208}, {97, 25}, "Считай капусту!", "", 5},
    {"Button2", "TButton", {512, 208}, {89, 25}, "Свалить", "", 6},
    {"CheckBox1", "TCheckBox", {128, 48}, {233, 25}, "Считаем Blessed SpiritShots, а не обычные", "", 7},
    {"Button3", "TButton", {408, 208}, {89, 25}, "Шеф-повары", "", 8},
    {"Button4", "TButton", {240, 208}, {121, 25}, "Затереть параметры", "", 9},
};

// In item order: the place in this list is the item's index in the group. The spelling is compared
// exactly, the mix of "grade" and "Grade" included, and the same list serves the English test, as
// these names are not translated.
const char *const shotItems[] = {
    "SpS D-grade", "SpS C-grade", "SpS B-grade", "SpS A-Grade", "SpS S-Grade",
    "SS D-grade",  "SS C-grade",  "SS B-grade",  "SS A-Grade",  "SS S-Grade",
};

const WindowRow errorWindow{"Er", "Ошибка ввода данных", {379, 310}, {305, 110}};

const ControlRow errorControls[] = {
    {"Label1", "TLabel", {24, 0}, {244, 13}, "Данные введены некорректно. Заряжай мозги!", "clRed", -1},
    {"Label2", "TLabel", {32, 16}, {230, 13}, "Попробуй Nuts или никелевые аккумуляторы", "", -1},
    {"Label3", "TLabel", {8, 16}, {22, 13}, "Hint:", "clBlue", -1},
    {"Label4", "TLabel", {0, 32}, {287, 13}, "Неустранимая ошибка в головном мозге пользователя.", "", -1},
    {"Button1", "TButton", {112, 48}, {65, 25}, "Блин", "", 0},
};

const WindowRow aboutWindow{"About", "Шеф-повары кухни Morvane 2", {387, 314}, {315, 143}};

// A `textAfterNames` of "" differs from the null default: it still marks the label as one with
// names in it, with nothing fixed after them. Of the sizes of such labels the height alone is
// compared.
const ControlRow aboutControls[] = {
    {"Label1", "TLabel", {0, 16}, {297, 13}, "Идея и программа для DOS: ", "clNavy", -1, ""},
    {"Label2", "TLabel", {16, 32}, {268, 13}, "Интерфейс и фиксы: ", "clNavy", -1, ""},
    {"Label3", "TLabel", {16, 64}, {272, 13}, "а также всем, кто принимал участие в тестировании.", "", -1},
    {"Label4", "TLabel", {56, 0}, {216, 13}, "Версия 0.9 альфа, идёт тестинг и фиксинг", "clRed", -1},
    {"Label5", "TLabel", {8, 48}, {159, 13}, "Благодарности: ", "", -1, ", ..."},
    {"Button1", "TButton", {120, 80}, {65, 25}, "Круто", "", 0},
};

// The English texts, by window and control: each window's caption (under its
// own name) and every text a control shows at start.
struct EnglishRow {
  const char *window;
  const char *control;
  const char *text;
};

// Controls that show nothing at start (Edit1 to Edit3, Bevel1) need no row, and the shot items are
// compared with `shotItems` instead. A new control with a text needs a row here, or
// everyTextHasAnEnglishRow() fails.
const EnglishRow englishTexts[] = {
    {"Form1", "Form1", "Morvane II: Shot Calculator"},
    {"Form1", "Label1", "Spirit/Soul Ore price, adena:"},
    {"Form1", "Label2", "Grade Crystal price, adena:"},
    {"Form1", "Label3", "Number of shots:"},
    {"Form1", "Label4", "Sell one shot for:"},
    {"Form1", "Label5", "Enter the starting values for the item selected."},
    {"Form1", "Label6", "Alas, the program hands out no adena yet. Do not use it as a cash machine!! ;)"},
    {"Form1", "Label7", "Cost of one shot, adena:"},
    {"Form1", "Label8", "Resources needed:"},
    {"Form1", "Label9", "Cost of all shots, adena:"},
    {"Form1", "Label10", "Profit, adena:"},
    {"Form1", "Label11", "0"},
    {"Form1", "Label12", "0"},
    {"Form1", "Label13", "0"},
    {"Form1", "Label14", "No profit"},
    {"Form1", "Label15", "Diagnosis:"},
    {"Form1", "Label16", "No input data"},
    {"Form1", "Label17", "0"},
    {"Form1", "Label18", "ore,"},
    {"Form1", "Label19", "crystals"},
    {"Form1", "Label20", "The tick below does not count for SoulShots!"},
    {"Form1", "RadioGroup1", "Shot type"},
    {"Form1", "Edit4", "0"},
    {"Form1", "Button1", "Count the cash!"},
    {"Form1", "Button2", "Scram"},
    {"Form1", "CheckBox1", "Count Blessed SpiritShots, not plain ones"},
    {"Form1", "Button3", "The chefs"},
    {"Form1", "Button4", "Wipe the values"},
    {"Er", "Er", "Input data error"},
    {"Er", "Label1", "Data entered wrongly. Recharge your brain!"},
    {"Er", "Label2", "Try Nuts or nickel batteries"},
    {"Er", "Label3", "Hint:"},
    {"Er", "Label4", "Unrecoverable error in the user's brain."},
    {"Er", "Button1", "Dang"},
    {"About", "About", "The Morvane 2 kitchen chefs"},
    {"About", "Label1", "Idea and DOS program: the calculator's authors"},
    {"About", "Label2", "Interface and fixes: the project team"},
    {"About", "Label3", "and to everyone who took part in the testing."},
    {"About", "Label4", "Version 0.9 alpha: testing and fixing"},
    {"About", "Label5", "Thanks: to the player community, ..."},
    {"About", "Button1", "Cool"},
};

// The Qt class that stands for each kind of control.
const char *qtClassOf(const QString &kind) {
  static const QHash<QString, const char *> classes{
      {"TLabel", "AutoSizeLabel"}, {"TEdit", "QLineEdit"},        {"TButton", "QPushButton"},
      {"TCheckBox", "QCheckBox"},  {"TRadioGroup", "RadioGroup"}, {"TBevel", "Bevel"},
  };
  // No class is called "?", so a mistyped kind fails the comparison instead of passing unnoticed.
  return classes.value(kind, "?");
}

QColor colourOf(const QString &name) {
  static const QHash<QString, QColor> colours{
      {"clRed", QColor(255, 0, 0)}, {"clNavy", QColor(0, 0, 128)}, {"clBlue", QColor(0, 0, 255)}};
  // An unknown or empty name gives a default QColor, which is invalid; the caller takes that to
  // mean the window's own colour.
  return colours.value(name);
}

// Tries the base classes in turn, so a class derived from one of them is read through its base. A
// widget of another kind gives a null string, which compares equal to the "" in its row.
QString shownText(const QWidget *widget) {
  if (const auto *label = qobject_cast<const QLabel *>(widget)) {
    return label->text();
  }
  if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
    return button->text();
  }
  if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
    return edit->text();
  }
  if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
    return group->title();
  }
  return QString();
}

} // namespace

// Lets addColumn() and QFETCH carry whole rows; the macro has to stand at global scope, after the
// types. The rows are copied, but their pointers lead to string literals, so the copies stay
// valid.
Q_DECLARE_METATYPE(ControlRow)
Q_DECLARE_METATYPE(WindowRow)

class DescriptionTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramWindows> windows;

  // Any name other than Er and About gives the main window. The pointer belongs to the present set
  // of windows: after `windows` is reset or rebuilt, ask again.
  QWidget *window(const QString &name) const {
    if (name == u"Er") {
      return &windows->Er();
    }
    if (name == u"About") {
      return &windows->About();
    }
    return &windows->Form1;
  }

  // Adds one data row per control of `rows` for `windowName`.
  template <std::size_t N> static void addRows(const char *windowName, const ControlRow (&rows)[N]) {
    for (const ControlRow &row : rows) {
      // The values must follow the order and types of the columns that controlIsAsDesigned_data()
      // adds: first a QString, then a ControlRow. The row is named after both, as in
      // "Form1.Label1", so a failure tells which control it was.
      QTest::addRow("%s.%s", windowName, row.name) << QString::fromLatin1(windowName) << row;
    }
  }

  // Taking the array by reference keeps its length, so the loop needs no end marker. The result
  // points into the table, or is null when no row has the name.
  template <std::size_t N> static const ControlRow *find(const ControlRow (&rows)[N], const QString &name) {
    for (const ControlRow &row : rows) {
      if (name == QLatin1String(row.name)) {
        return &row;
      }
    }
    return nullptr;
  }

private slots:
  // Qt Test calls this before each data row, so a selection, a text or a focus left by one row
  // cannot reach the next.
  void init() {
    windows = std::make_unique<ProgramWindows>(96);
    windows->Form1.show();
    QVERIFY(QTest::qWaitForWindowActive(&windows->Form1));
  }
  void cleanup() {
    windows.reset();
    // Undoes the switch to English made by textsInEnglish(). It is done here because a failed
    // QCOMPARE leaves the test function at once, while cleanup() still runs.
    useTestLanguage();
  }

  // Every text in English, the shot items as they are. Their places are the
  // design's; text_fit_test measures that they fit.
  void textsInEnglish_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    for (const EnglishRow &row : englishTexts) {
      QTest::addRow("%s.%s", row.window, row.control) << row.window << row.control << row.text;
    }
  }
  void textsInEnglish() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    // The windows from init() were built in the test's usual language. They go first, so that the
    // ones checked below are constructed after the switch.
    windows.reset();
    useTestLanguage(QStringLiteral("en"));
    windows = std::make_unique<ProgramWindows>(96);
    // `this->` is needed: QFETCH has declared a local `window` that hides the method.
    const QWidget *shown = this->window(window);
    // A row whose control is the window's own name holds the caption, which is not the text of any
    // control.
    if (control == window) {
      QCOMPARE(shown->windowTitle(), text);
      return;
    }
    const QWidget *found = findControl(*shown, control);
    QCOMPARE(shownText(found), text);
    if (const auto *group = qobject_cast<const RadioGroup *>(found)) {
      QStringList items;
      for (const QRadioButton *item : group->items()) {
        items.append(item->text());
      }
      QCOMPARE(items, QStringList(std::begin(shotItems), std::end(shotItems)));
    }
  }

  // Every text of the windows has its English row above.
  void everyTextHasAnEnglishRow() {
    // Gathers all the gaps, so that one run names every missing row and not just the first.
    QStringList missing;
    // A generic lambda, because the three tables differ in length and so in type.
    const auto check = [&](const char *window, const auto &rows) {
      for (const ControlRow &row : rows) {
        const bool found =
            std::any_of(std::begin(englishTexts), std::end(englishTexts), [&](const EnglishRow &e) {
              // Both names must match: Label1 alone would be found in the rows of any of the three
              // windows.
              return qstrcmp(e.window, window) == 0 && qstrcmp(e.control, row.name) == 0;
            });
        if (!found && *row.text != 0) {
          missing.append(QStringLiteral("%1.%2").arg(window, row.name));
        }
      }
    };
    check("Form1", mainControls);
    check("Er", errorControls);
    check("About", aboutControls);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
  }

  void windowIsAsDesigned_data() {
    QTest::addColumn<WindowRow>("row");
    // Reaches to the right and bottom edges of the outermost controls. In Form1 that is the bevel,
    // 384 + 217 = 601, and the buttons, 208 + 25 = 233. It is listed apart from the window's size
    // because it does not follow from it: About has 116 - 2 x 5 = 106 pixels of height between
    // margins, and its controls fill 105.
    QTest::addColumn<QSize>("content"); // the area the controls fill
    QTest::newRow("Form1") << mainWindow << QSize(601, 233);
    QTest::newRow("Er") << errorWindow << QSize(287, 73);
    QTest::newRow("About") << aboutWindow << QSize(297, 105);
  }
  void windowIsAsDesigned() {
    QFETCH(WindowRow, row);
    QFETCH(QSize, content);

    QWidget *shown = window(QString::fromLatin1(row.name));
    QCOMPARE(shown->objectName(), QString::fromLatin1(row.name));
    QCOMPARE(shown->windowTitle(), QString::fromUtf8(row.caption));
    QCOMPARE(shown->pos(), row.position);
    const QSize client = row.outerSize - frame;
    QCOMPARE(shown->size(), client);
    // Minimum and maximum both equal to the size mean that the user cannot resize the window.
    QCOMPARE(shown->minimumSize(), client);
    QCOMPARE(shown->maximumSize(), client);
    // pixelSize() is -1 for a font set in points, so this also checks that the size was given in
    // pixels.
    QCOMPARE(shown->font().pixelSize(), 11);

    auto *clientArea = findControl(*shown, clientAreaName);
    QCOMPARE(clientArea->pos(), QPoint(margin, margin));
    QCOMPARE(clientArea->size(), content);
  }

  void controlIsAsDesigned_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<ControlRow>("row");
    addRows("Form1", mainControls);
    addRows("Er", errorControls);
    addRows("About", aboutControls);
  }
  void controlIsAsDesigned() {
    QFETCH(QString, window);
    QFETCH(ControlRow, row);

    const QWidget *shown = this->window(window);
    auto *control = findControl(*shown, QString::fromLatin1(row.name));
    // The positions in the table hold for this parent; under another one pos() would be measured
    // from a different origin.
    QCOMPARE(control->parentWidget()->objectName(), QStringLiteral("clientArea"));
    // className() names the exact class, so a class derived from the expected one fails here.
    QCOMPARE(control->metaObject()->className(), qtClassOf(QString::fromLatin1(row.kind)));
    QCOMPARE(control->pos(), row.position);

    const QString text = shownText(control);
    const auto *label = qobject_cast<const AutoSizeLabel *>(control);
    // Remembered, and reported at the end of the test: QSKIP leaves the function, and the colour,
    // format and focus checks would be lost if it came sooner.
    bool widthUnchecked = false;
    if (row.textAfterNames != nullptr) {
      const QString before = QString::fromUtf8(row.text);
      const QString after = QString::fromUtf8(row.textAfterNames);
      // The length check demands something between the two fixed parts and keeps them from
      // overlapping. For Label5 of About they have 15 and 5 characters, so the text needs at least
      // 21.
      QVERIFY2(text.startsWith(before) && text.endsWith(after) && text.size() > before.size() + after.size(),
               qPrintable(text));
      QCOMPARE(control->height(), row.size.height());
    } else {
      QCOMPARE(text, QString::fromUtf8(row.text));
      // A label takes its size from its text and font, so the designed size holds just when the
      // font is the form's face. Other controls have the designed size in any font.
      if (label == nullptr || isFormFace(control->font())) {
        QCOMPARE(control->size(), row.size);
      } else {
        // With a substitute font the height can still be checked, as one line of that font.
        QCOMPARE(control->height(), label->fontMetrics().height());
        widthUnchecked = true;
      }
    }

    const QColor ownColour = colourOf(QString::fromLatin1(row.fontColour));
    const QColor windowColour = shown->palette().color(QPalette::WindowText);
    const QColor expected = ownColour.isValid() ? ownColour : windowColour;
    // A palette keeps separate colours for active and inactive windows; checking both makes sure
    // that the label does not change colour when its window loses the focus.
    QCOMPARE(control->palette().color(QPalette::Active, QPalette::WindowText), expected);
    QCOMPARE(control->palette().color(QPalette::Inactive, QPalette::WindowText), expected);
    if (label != nullptr) {
      // QLabel's default is to guess the format from the text; plain text shows it as written,
      // even if it looks like markup.
      QCOMPARE(label->textFormat(), Qt::PlainText);
      // In these tables a label has a font of its own exactly when it has a colour of its own.
      QCOMPARE(label->hasOwnFont(), ownColour.isValid());
    }

    // The other direction, that a control with a position does take the focus, is left to
    // tabOrderIsAsDesigned().
    if (row.tab < 0) {
      QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }
    if (widthUnchecked) {
      QSKIP(
          "MS Sans Serif is missing: the label's width, which follows its text in that face, is not checked");
    }
  }

  // Tab from the control with tab position 0 passes the others in the order of
  // their positions and comes round again. The radio group takes part through
  // its selected item, so one is selected first.
  void tabOrderIsAsDesigned_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("Form1") << "Form1";
    QTest::newRow("Er") << "Er";
    QTest::newRow("About") << "About";
  }
  void tabOrderIsAsDesigned() {
    QFETCH(QString, window);

    QStringList expected;
    const auto collect = [&expected](const auto &rows) {
      // Goes through the table once per tab position and ends at the first position that adds no
      // name. For the main window this gives RadioGroup1, Edit1 to Edit4, Button1, Button2,
      // CheckBox1, Button3, Button4.
      for (int tab = 0;; ++tab) {
        const qsizetype before = expected.size();
        for (const ControlRow &row : rows) {
          if (row.tab == tab) {
            expected.append(QString::fromLatin1(row.name));
          }
        }
        if (expected.size() == before) {
          return;
        }
      }
    };
    QWidget *shown = this->window(window);
    if (window == u"Er") {
      collect(errorControls);
    } else if (window == u"About") {
      collect(aboutControls);
    } else {
      collect(mainControls);
    }
    // expected.first() below needs at least one name.
    QVERIFY(!expected.isEmpty());

    auto *group = shown->findChild<RadioGroup *>();
    if (group != nullptr) {
      group->setItemIndex(0);
    }
    // The focus lies on a radio button inside the group, while the table knows just the group, so
    // an item answers with the group's name. No focus at all gives a readable word in the
    // comparison instead of a null pointer.
    const auto nameOf = [group](QWidget *widget) {
      if (group != nullptr && group->items().contains(qobject_cast<QRadioButton *>(widget))) {
        return group->objectName();
      }
      return widget ? widget->objectName() : QStringLiteral("(no focus)");
    };

    shown->show();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QWidget *first = findControl(*shown, expected.first());
    if (group != nullptr && first == group) {
      // Item 0 was selected above, so it is the one through which Tab enters and leaves the group.
      first = group->items().first();
    }
    first->setFocus(Qt::OtherFocusReason);
    QStringList visited{nameOf(QApplication::focusWidget())};
    // As many presses as there are controls, so the last one must come back to the start: ten
    // presses and eleven names in Form1, one press and Button1 twice in Er.
    for (qsizetype i = 0; i < expected.size(); ++i) {
      // Sent to the window and not to a widget, so that Qt itself finds the focused widget and
      // moves on from it. This needs the active window waited for above.
      QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
      visited.append(nameOf(QApplication::focusWidget()));
    }
    QCOMPARE(visited, expected + QStringList{expected.first()});
  }

  void shotTypeItemsAreAsDesigned() {
    const auto *group = findControl<RadioGroup>(windows->Form1, QStringLiteral("RadioGroup1"));
    const QList<QRadioButton *> items = group->items();
    // Checked before the loop, which indexes `shotItems` by the group's own count.
    QCOMPARE(items.size(), qsizetype(std::size(shotItems)));
    for (qsizetype i = 0; i < items.size(); ++i) {
      QCOMPARE(items[i]->text(), QString::fromLatin1(shotItems[i]));
      // Rows of 20 pixels from 17 down: the last item, i = 9, starts at 197 and ends at 217,
      // within the group's height of 225.
      QCOMPARE(items[i]->geometry(), QRect(8, int(17 + 20 * i), 111, 20));
      QVERIFY(!items[i]->isChecked());
    }
    // -1 stands for no selection, in agreement with the unchecked buttons above.
    QCOMPARE(group->itemIndex(), -1);
  }

  // A window's client area holds the controls of its table and no others: one
  // left over or added would be drawn on the window.
  void windowsHoldOnlyTheirControls_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("Form1") << "Form1";
    QTest::newRow("Er") << "Er";
    QTest::newRow("About") << "About";
  }
  void windowsHoldOnlyTheirControls() {
    QFETCH(QString, window);

    const QWidget *shown = this->window(window);
    const auto *clientArea = findControl(*shown, clientAreaName);
    // Direct children alone: the radio group's items are widgets too, but lie inside the group and
    // have no rows.
    for (const QWidget *control : clientArea->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      const QString name = control->objectName();
      // A child without an object name matches no row and fails as well. That each row has its
      // control is the other half, checked by controlIsAsDesigned().
      const bool known = window == u"Er"      ? find(errorControls, name) != nullptr
                         : window == u"About" ? find(aboutControls, name) != nullptr
                                              : find(mainControls, name) != nullptr;
      QVERIFY2(known, qPrintable(name));
    }
  }
};

// The class with Q_OBJECT is declared in this .cpp, so its .moc file is included here, after the
// complete class.
TABLETKI_TEST_MAIN(DescriptionTest)
#include "description_test.moc"
