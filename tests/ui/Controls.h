// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The controls the tests drive, named by their role; the values are the
// controls' object names.
namespace form1 {
inline const QString orePrice = QStringLiteral("Edit1");
inline const QString crystalPrice = QStringLiteral("Edit2");
inline const QString shotCount = QStringLiteral("Edit3");
inline const QString sellPrice = QStringLiteral("Edit4");
inline const QStringList inputs{orePrice, crystalPrice, shotCount, sellPrice};

inline const QString shotType = QStringLiteral("RadioGroup1");
inline const QString blessed = QStringLiteral("CheckBox1");

inline const QString calculateButton = QStringLiteral("Button1");
inline const QString quitButton = QStringLiteral("Button2");
inline const QString aboutButton = QStringLiteral("Button3");
inline const QString clearButton = QStringLiteral("Button4");

inline const QString costPerShot = QStringLiteral("Label11");
inline const QString oreNeeded = QStringLiteral("Label12");
inline const QString totalCost = QStringLiteral("Label13");
inline const QString profit = QStringLiteral("Label14");
inline const QString verdict = QStringLiteral("Label16");
inline const QString crystalsNeeded = QStringLiteral("Label17");

inline const QString costHeading = QStringLiteral("Label7");
inline const QString resourcesHeading = QStringLiteral("Label8");
inline const QString totalCostHeading = QStringLiteral("Label9");
inline const QString profitHeading = QStringLiteral("Label10");
inline const QString verdictHeading = QStringLiteral("Label15");
inline const QString oreUnit = QStringLiteral("Label18");
inline const QString crystalUnit = QStringLiteral("Label19");
inline const QString joke = QStringLiteral("Label6");
inline const QString resultsBox = QStringLiteral("Bevel1");
} // namespace form1

// Each of the two small windows has one button, which hides it.
namespace smallWindow {
inline const QString hideButton = QStringLiteral("Button1");
// A label with a colour, and so a font, of its own.
inline const QString colouredLabel = QStringLiteral("Label1");
} // namespace smallWindow

// The widget inside a window's margin that holds its controls.
inline const QString clientAreaName = QStringLiteral("clientArea");

// The comparison window's controls.
namespace compare {
inline const QString valuesLine = QStringLiteral("Label1");
inline const QString table = QStringLiteral("Table1");
} // namespace compare
