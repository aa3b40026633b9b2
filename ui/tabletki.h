#pragma once

// The main window. One press of "Считай капусту!" travels like this:
// Button1Click reads the four edit texts, the shot type's item index and the
// blessed check box; CalculateBatch (calc/batch.h) converts and checks them and
// computes the five numbers and the verdict; the handler writes them into six
// labels with FormatResultNumber, using the regional decimal separator read
// when the program started (and again when the regional settings change). A
// text that is no integer goes to the error display, values out of range show
// the input error window, and then no label changes. Nothing is kept between
// presses.

#include <QWidget>

#include "ui/platform/DecimalSeparator.h"
#include "ui_tabletki.h"

class KeyboardNavigator;
class TAbout;
class TEr;

class TForm1 : public QWidget, private Ui_TForm1 {
  Q_OBJECT

public:
  // `separator` gives the regional decimal separator as text; tests pass
  // their own.
  explicit TForm1(RegionalDecimalSeparator::Source separator = RegionalDecimalSeparator::systemDecimalPoint,
                  QWidget *parent = nullptr);

  // The windows the commands show; they are created after this one.
  void setWindows(TEr *er, TAbout *about);

  // The designed position of the window's frame on the screen.
  static constexpr QPoint designedPosition{211, 266};

private:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();

  RegionalDecimalSeparator decimalSeparator_;
  KeyboardNavigator *keyboard_ = nullptr;
  TEr *Er = nullptr;
  TAbout *About = nullptr;
};
