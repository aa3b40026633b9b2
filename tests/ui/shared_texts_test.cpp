// SPDX-License-Identifier: MIT
// The words a .ui file must carry itself are the ones calc/texts.h gives the
// other front ends: read from the very files the windows are built from.
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "calc/texts.h"

namespace {

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct UiWidget {
  QString text; // the "text" property, or a group's "title"
  int top = -1; // its geometry's y and x
  int left = -1;
};

// The widgets of a Qt Designer file by object name.
QHash<QString, UiWidget> readUi(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qFatal("cannot read %s", qPrintable(path));
  }
  QHash<QString, UiWidget> widgets;
  QStringList open; // the widget being read and those around it
  QString property;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto tag = xml.name();
      if (tag == u"widget") {
        open.append(xml.attributes().value(QLatin1String("name")).toString());
      } else if (tag == u"property") {
        property = xml.attributes().value(QLatin1String("name")).toString();
      } else if (!open.isEmpty() && tag == u"string" && (property == u"text" || property == u"title")) {
        widgets[open.last()].text = xml.readElementText();
      } else if (!open.isEmpty() && (tag == u"x" || tag == u"y") && property == u"geometry") {
        (tag == u"x" ? widgets[open.last()].left : widgets[open.last()].top) = xml.readElementText().toInt();
      }
    } else if (xml.isEndElement()) {
      if (xml.name() == u"widget") {
        open.removeLast();
      } else if (xml.name() == u"property") {
        property.clear();
      }
    }
  }
  if (xml.hasError()) {
    qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
  }
  return widgets;
}

// A caption the main window splits over a heading ("Ресурсов надо:") and a
// unit beside its number ("руды,"), joined as one line reads it.
QString joined(const QString &heading, const QString &unit) {
  QString first = heading;
  first.chop(1); // its colon
  QString second = unit;
  if (second.endsWith(u',')) {
    second.chop(1);
  }
  return first + QStringLiteral(", ") + second + u':';
}

} // namespace

class SharedTextsTest : public QObject {
  Q_OBJECT

private slots:
  void resultCaptionsAreTheMainWindowsInItsOrder();
  void otherTextsAreTheWindowsOwn_data();
  void otherTextsAreTheWindowsOwn();

private:
  const QHash<QString, UiWidget> form1_ = readUi(QStringLiteral(":/ui/tabletki.ui"));
  const QHash<QString, UiWidget> er_ = readUi(QStringLiteral(":/ui/Error.ui"));
};

void SharedTextsTest::resultCaptionsAreTheMainWindowsInItsOrder() {
  // Each result's number label, and its caption's label or heading and unit.
  struct Place {
    const char *name;
    const char *number;
    const char *caption;
    const char *unit;
  };
  const Place places[] = {
      {"CostPerShot", "Label11", "Label7", nullptr},      {"OreNeeded", "Label12", "Label8", "Label18"},
      {"CrystalsNeeded", "Label17", "Label8", "Label19"}, {"TotalCost", "Label13", "Label9", nullptr},
      {"Profit", "Label14", "Label10", nullptr},
  };
  // Reading order: row by row, left to right in a row.
  const auto placeOf = [this](const char *name) {
    const UiWidget widget = form1_.value(QLatin1String(name));
    return std::pair(widget.top, widget.left);
  };
  std::pair before(-1, -1);
  for (const TResultLine &line : ResultLines) {
    const QString name = fromUtf8(line.Name);
    const Place *place = std::find_if(std::begin(places), std::end(places),
                                      [&](const Place &p) { return name == QLatin1String(p.name); });
    if (place == std::end(places)) {
      QFAIL(qPrintable(name + QStringLiteral(" has no place in the main window")));
    }
    const QString caption = place->unit
                                ? joined(form1_.value(place->caption).text, form1_.value(place->unit).text)
                                : form1_.value(place->caption).text;
    QCOMPARE(caption, fromUtf8(line.Caption));
    QVERIFY2(placeOf(place->number) > before,
             qPrintable(name + QStringLiteral(" comes before the line above it")));
    before = placeOf(place->number);
  }
  QVERIFY2(placeOf("Label16") > before, "the verdict comes before the numbers");
}

void SharedTextsTest::otherTextsAreTheWindowsOwn_data() {
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("shared");
  QTest::newRow("verdict caption") << form1_.value(QStringLiteral("Label15")).text
                                   << fromUtf8(VerdictCaption);
  QTest::newRow("shot type heading") << form1_.value(QStringLiteral("RadioGroup1")).text
                                     << fromUtf8(ShotTypeHeading);
  QTest::newRow("input error first line")
      << er_.value(QStringLiteral("Label1")).text << fromUtf8(RangeErrorFirstLine);
}

void SharedTextsTest::otherTextsAreTheWindowsOwn() {
  QFETCH(QString, shown);
  QFETCH(QString, shared);
  QCOMPARE(shown, shared);
}

QTEST_MAIN(SharedTextsTest)
#include "shared_texts_test.moc"
