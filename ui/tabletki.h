// SPDX-License-Identifier: MIT
#pragma once

// The main window. One press of "Считай капусту!" travels like this:
// Button1Click reads the four edit texts, the shot type's item index and the
// blessed check box; CalculateBatch (calc/batch.h) converts and checks them and
// computes the five numbers and the verdict; the handler writes them into six
// labels with FormatResultNumber, using the regional decimal separator read
// when the program started (and again when the regional settings change). A
// text that is no integer goes to the error display, values out of range
// emit inputOutOfRange(), and then no label changes. Nothing is kept between
// presses. A successful press also emits calculated() with the four texts,
// for the comparison window.
//
// Its controls (tabletki.ui), by role:
//   Edit1 price of one unit of ore        Label1 its caption
//   Edit2 price of one crystal            Label2 its caption
//   Edit3 number of shots to craft        Label3 its caption
//   Edit4 selling price of one shot       Label4 its caption
//   RadioGroup1 shot type (item index -1: none)
//   CheckBox1 blessed Spiritshots
//   Button1 calculate    Button4 clear the inputs
//   Button3 about        Button2 quit
//   Results, each under its heading (a result label names its result in
//   its "result" property, a heading from calc/texts.h in "captionOf"):
//     Label11 cost of one shot            Label7 heading
//     Label12 ore needed, Label17 crystals needed
//                                         Label8 heading; Label18, Label19 units
//     Label13 cost of all shots           Label9 heading
//     Label14 profit                      Label10 heading
//     Label16 verdict                     Label15 heading (red)
//   Label5, Label6 instruction and joke; Label20 note on Soulshots (navy);
//   Bevel1 the box round the results.
// Its context menu (right button, the Menu key or Shift+F10 anywhere in it,
// the edits' own commands included) and the shortcut comparisonShortcut open
// the comparison of every shot type.

#include <QKeySequence>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

#include "calc/texts.h"
#include "ui/platform/DecimalSeparator.h"

class AutoSizeLabel;
class QAction;
class QContextMenuEvent;
class QLineEdit;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
  Q_OBJECT

public:
  // `separator` gives the regional decimal separator as text; tests pass
  // their own.
  explicit TForm1(RegionalDecimalSeparator::Source separator = RegionalDecimalSeparator::systemDecimalPoint,
                  QWidget *parent = nullptr);
  ~TForm1() override;

  // The designed position of the window's frame on the screen.
  static constexpr QPoint designedPosition{211, 266};

  // Opens the comparison of every shot type: its window is due, or due on top
  // (comparisonRequested()). The context menu's item and comparisonShortcut
  // call it; so may any other way of asking, such as a system menu item.
  void showComparison();
  // The text of the context menu's item, and its shortcut, which no control
  // of the window uses.
  static QString comparisonItemText();
  static inline const QKeySequence comparisonShortcut{Qt::CTRL | Qt::Key_T};

signals:
  // A calculation's values were out of range; the input error window is due.
  void inputOutOfRange();
  // "Шеф-повары" was pressed; the about window is due.
  void aboutRequested();
  // The comparison window is due.
  void comparisonRequested();
  // A calculation succeeded for these four texts (ore, crystal, count,
  // selling price, as entered), its numbers shown with `separator`.
  void calculated(const QStringList &inputTexts, char32_t separator);

protected:
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  // The context menu at `globalPosition`: `edit`'s own commands, if it is an
  // edit's, then the comparison.
  void showContextMenu(const QPoint &globalPosition, QLineEdit *edit);
  // What the Menu key does, for Shift+F10: the focused control's context menu.
  void contextMenuForFocus();

  std::unique_ptr<Ui::TForm1> ui_;
  RegionalDecimalSeparator decimalSeparator_;
  // The labels of ResultLines (calc/texts.h), in its order, and the verdict's:
  // bound by their "result" property in tabletki.ui.
  std::array<AutoSizeLabel *, ResultLines.size()> resultLabels_{};
  AutoSizeLabel *verdictLabel_ = nullptr;
  QAction *comparisonAction_ = nullptr;
};
