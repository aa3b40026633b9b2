// SPDX-License-Identifier: MIT
// Every text of the three windows fits its place, in every language of the
// catalogue, at the screen's pixels per inch (CTest runs it at 96 and 120):
// measured in the window face, no label runs under a control or a caption
// beside it or past the window's content, and no button, check box or group
// cuts its text.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <memory>

#include "i18n/Language.h"
#include "tests/ui/TestMain.h"
#include "ui/platform/AutoSizeLabel.h"
#include "ui/platform/RadioGroup.h"

namespace {

// The widgets a window shows directly on its content area.
QList<QWidget *> controlsOf(const QWidget &window) {
  return findControl(window, clientAreaName)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

// Where the style draws a button's or a check box's text.
QRect contentsOf(const QAbstractButton *button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.rect = button->rect();
  const bool box = qobject_cast<const QCheckBox *>(button) != nullptr;
  return button->style()->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                         &option, button);
}

// What does not fit in `window`: a line that says what, and how far it
// reaches (the right edge of a label, the width a text needs).
using Misfits = QMap<QString, int>;
Misfits misfits(const QWidget &window) {
  Misfits found;
  const QList<QWidget *> controls = controlsOf(window);
  const QRect content = findControl(window, clientAreaName)->rect();
  const auto name = [](const QWidget *widget) { return widget->objectName(); };
  for (const QWidget *control : controls) {
    const QFontMetrics metrics = control->fontMetrics();
    if (const auto *label = qobject_cast<const AutoSizeLabel *>(control)) {
      if (!content.contains(label->geometry())) {
        found.insert(QStringLiteral("%1 ends past the content's %2").arg(name(label)).arg(content.width()),
                     label->geometry().right() + 1);
      }
      // A result may grow under what lies beside it; a caption may not.
      if (label->property("result").isValid()) {
        continue;
      }
      for (const QWidget *other : controls) {
        const bool isLabel = qobject_cast<const AutoSizeLabel *>(other) != nullptr;
        const bool frame = other->objectName().startsWith(u"Bevel");
        if (other == control || frame || !other->geometry().intersects(label->geometry())) {
          continue;
        }
        if (!isLabel || !other->property("result").isValid()) {
          found.insert(QStringLiteral("%1 runs under %2").arg(name(label), name(other)),
                       label->geometry().right() + 1);
        }
      }
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
      const int wanted = metrics.horizontalAdvance(button->text());
      if (wanted > contentsOf(button).width()) {
        found.insert(
            QStringLiteral("%1's text is cut at %2 pixels").arg(name(button)).arg(contentsOf(button).width()),
            wanted);
      }
    } else if (const auto *group = qobject_cast<const RadioGroup *>(control)) {
      // The caption sits in the frame's top edge, inset from both sides as
      // far as the items are.
      const int wanted = metrics.horizontalAdvance(group->title()) + 2 * group->items().value(0)->x();
      if (wanted > group->width()) {
        found.insert(QStringLiteral("%1's caption is cut at %2 pixels").arg(name(group)).arg(group->width()),
                     wanted);
      }
      for (const QRadioButton *item : group->items()) {
        if (metrics.horizontalAdvance(item->text()) > contentsOf(item).width()) {
          found.insert(QStringLiteral("%1's item %2 is cut").arg(name(group), item->text()),
                       metrics.horizontalAdvance(item->text()));
        }
      }
    }
  }
  return found;
}

} // namespace

class TextFitTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramWindows> windows;

  // `window` of new windows in `language`, shown.
  QWidget *show(const QString &language, const QString &window) {
    windows.reset();
    useTestLanguage(language);
    windows = std::make_unique<ProgramWindows>(screenPixelsPerInch());
    QWidget *shown = window == u"Er"      ? static_cast<QWidget *>(&windows->Er())
                     : window == u"About" ? static_cast<QWidget *>(&windows->About())
                                          : &windows->Form1;
    shown->show();
    return QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
  }

private slots:
  void cleanup() {
    windows.reset();
    useTestLanguage();
  }

  void everyTextFits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString &language : availableLanguages()) {
      for (const char *window : {"Form1", "Er", "About"}) {
        QTest::addRow("%s.%s", qPrintable(language), window) << language << QString::fromLatin1(window);
      }
    }
  }

  void everyTextFits() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    // The design's own language first.
    QWidget *shown = show(availableLanguages().first(), window);
    QVERIFY(shown != nullptr);
    // The window face has one height; a scaled window draws in the system's
    // sans-serif face, and is measured in that.
    const bool formFace = isFormFace(shown->font());
    if (shown->font().pixelSize() == 11 && !formFace) {
      QSKIP("MS Sans Serif is missing: the texts are measured in that face only");
    }
    const Misfits design = misfits(*shown);
    // In the window face the design fits; in another face, where its own texts
    // overflow, a translation may overflow as far as they do and no further.
    if (formFace) {
      QVERIFY2(design.isEmpty(), qPrintable(QStringList(design.keys()).join(u'\n')));
    }
    shown = show(language, window);
    QVERIFY(shown != nullptr);
    QStringList found;
    const Misfits translated = misfits(*shown);
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
      if (it.value() > design.value(it.key(), -1)) {
        found.append(QStringLiteral("%1 (%2 pixels, the design's own text %3)")
                         .arg(it.key())
                         .arg(it.value())
                         .arg(design.value(it.key(), -1)));
      }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
  }
};

TABLETKI_TEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
