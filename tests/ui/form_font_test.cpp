// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>

#include "tests/ui/TestMain.h"
#include "ui/platform/FormFont.h"

// The window face comes from the system's fonts or, failing that, from the
// file fonts-wine installs; these tests run where that package is installed
// (scripts/deps.sh --ui) and are skipped elsewhere.
class FormFontTest : public QObject {
  Q_OBJECT

private slots:
  void designSizeUsesTheFace();
  void otherSizesUseTheSansSerifFace();
  void scaledSizesUseTheSystemsSansSerif();
  void faceLoadsFromAnyFolder();
};

namespace {

bool faceFileInstalled() { return QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")); }

// The face file as the program finds it: beside the program (the Windows
// zip's), else fonts-wine's.
QString faceFile() {
  const QString shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/ms_sans_serif.ttf");
  return QFile::exists(shipped) ? shipped : QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
}

QString resolvedFamily(const QString &family, QFont::StyleHint hint) {
  QFont font(family);
  font.setStyleHint(hint);
  font.setPixelSize(14);
  return QFontInfo(font).family();
}

} // namespace

void FormFontTest::designSizeUsesTheFace() {
  if (!faceFileInstalled() && !QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
    QSKIP("neither the system nor fonts-wine has \"MS Sans Serif\"");
  }
  const QFont font = formFont(designFontPixelHeight);
  QCOMPARE(QFontInfo(font).family(), QStringLiteral("MS Sans Serif"));
  // Its one strike: 11-pixel characters on a 13-pixel line.
  QCOMPARE(QFontMetrics(font).height(), 13);
  QCOMPARE(QApplication::font().family(), QStringLiteral("MS Sans Serif"));
}

void FormFontTest::otherSizesUseTheSansSerifFace() {
  // The face is a bitmap font with one size; scaled windows get a face that scales.
  const QFont font = formFont(14);
  QVERIFY(QFontInfo(font).family() != QStringLiteral("MS Sans Serif"));
  QCOMPARE(QFontInfo(font).pixelSize(), 14);
}

// The small windows at 120 pixels per inch ask for 14 pixels, which the face
// has no strike for: the system's own sans-serif stands in, never a serif
// face, whose wider letters would not fit.
void FormFontTest::scaledSizesUseTheSystemsSansSerif() {
  const QString family = QFontInfo(formFont(14)).family();
  if (QGuiApplication::platformName() == QLatin1String("windows")) {
    // Windows' dialog faces, or under wine the sans-serif faces of its host.
    const QStringList sansSerif{"Microsoft Sans Serif", "Tahoma", "Arial", "Liberation Sans", "DejaVu Sans"};
    QVERIFY2(sansSerif.contains(family), qPrintable(family));
    return;
  }
  QCOMPARE(family, resolvedFamily(QStringLiteral("sans-serif"), QFont::SansSerif));
  QVERIFY(family != resolvedFamily(QStringLiteral("serif"), QFont::Serif));
}

// A folder the system's 8-bit code page cannot spell: Cyrillic on an English
// system, an accented Latin letter on a Russian one.
void FormFontTest::faceLoadsFromAnyFolder() {
  if (!QFile::exists(faceFile())) {
    QSKIP("neither the program's folder nor fonts-wine has the face file");
  }
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString folder = dir.filePath(QStringLiteral("Шрифты é"));
  if (!QDir().mkpath(folder)) {
    QSKIP("the file system cannot hold the folder's name (wine under an ASCII locale: run it under C.UTF-8)");
  }
  const QString copy = folder + QStringLiteral("/ms_sans_serif.ttf");
  QVERIFY(QFile::copy(faceFile(), copy));
  const int id = addFontFile(copy);
  QVERIFY(id >= 0);
  QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("MS Sans Serif")});
  QCOMPARE(addFontFile(folder + QStringLiteral("/missing.ttf")), -1);
}

TABLETKI_TEST_MAIN(FormFontTest)
#include "form_font_test.moc"
