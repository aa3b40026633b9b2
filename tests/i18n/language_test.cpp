// SPDX-License-Identifier: MIT
// The choice of the interface language and the catalogue's use: the user's
// list against the languages the catalogue has, the --language option, and
// the texts of calc/ in the language installed.
#include <QCoreApplication>
#include <QTest>

#include <string>
#include <vector>

#include "calc/texts.h"
#include "i18n/Language.h"

// Checks which language a preference list, the environment or the --language option leads to, then
// that the texts of calc/ follow the language installed. Each slot ending in _data fills a table,
// and Qt Test runs the slot of the same name once per row. The choosing tests compare returned
// names; only the last slot calls installLanguage, and it leaves Russian installed.
class LanguageTest : public QObject {
  Q_OBJECT

private slots:
  void firstPreferredThatTheCatalogueHas_data() {
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German, then English") << QStringList{"de", "en"} << "en";
    QTest::newRow("Ukrainian, then Russian") << QStringList{"uk", "ru"} << "ru";
    // Nothing in the list matches, so the choice falls back to Russian, as it does for an empty
    // list.
    QTest::newRow("French alone") << QStringList{"fr"} << "ru";
    QTest::newRow("none at all") << QStringList{} << "ru";
    QTest::newRow("the C locale") << QStringList{"C"} << "ru";
    // The region is ignored when matching: "en-GB" counts as "en", and being first it beats
    // "ru-RU".
    QTest::newRow("English of a region") << QStringList{"en-GB", "ru-RU"} << "en";
    QTest::newRow("Russian of a region first") << QStringList{"ru-RU", "en-US"} << "ru";
    QTest::newRow("a POSIX locale name") << QStringList{"en_US.UTF-8"} << "en";
    QTest::newRow("capitals") << QStringList{"EN"} << "en";
    // The whole language part has to match; comparing only the first two letters would turn "eng"
    // into "en".
    QTest::newRow("a language that only starts alike") << QStringList{"eng", "enx"} << "ru";
  }
  void firstPreferredThatTheCatalogueHas() {
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    QCOMPARE(chooseLanguage(preferred), chosen);
  }

  // CTest runs this under several environments and says what they give.
  void systemListDecidesWithoutTheOption() {
    // The expected answer depends on the environment, so a run without the variable, or with it
    // empty, is skipped rather than failed.
    const QString expected = qEnvironmentVariable("TABLETKI_EXPECTED_LANGUAGE");
    if (expected.isEmpty()) {
      QSKIP("TABLETKI_EXPECTED_LANGUAGE is not set; CTest sets it with the environment");
    }
    char program[] = "morvane-tabletki";
    char *argv[] = {program, nullptr};
    QCOMPARE(interfaceLanguage(takeLanguageArgument(1, argv)), expected);
  }

  void optionIsTakenOut_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("language"); // what the windows show; "" for a usage error
    // Without the option the answer depends on the machine, so the expected value is worked out
    // from the system's own list.
    QTest::newRow("none") << QStringList{"-style", "fusion"} << QStringList{"-style", "fusion"}
                          << chooseLanguage(QLocale::system().uiLanguages());
    QTest::newRow("two words") << QStringList{"--language", "en"} << QStringList{} << "en";
    QTest::newRow("one word") << QStringList{"--language=ru", "-style", "fusion"}
                              << QStringList{"-style", "fusion"} << "ru";
    QTest::newRow("among a command's")
        << QStringList{"calc", "1", "--language", "en", "2"} << QStringList{"calc", "1", "2"} << "en";
    // The option and its value are taken out even when the value is refused; the error shows only
    // as an empty language.
    QTest::newRow("a language the catalogue lacks") << QStringList{"--language", "de"} << QStringList{} << "";
    QTest::newRow("no value") << QStringList{"--language"} << QStringList{} << "";
    QTest::newRow("empty value") << QStringList{"--language="} << QStringList{} << "";
    // Words after "--" are no longer options, so both stay in place and the system's list decides.
    QTest::newRow("after --") << QStringList{"calc", "--", "--language", "en"}
                              << QStringList{"calc", "--", "--language", "en"}
                              << chooseLanguage(QLocale::system().uiLanguages());
    // The second is left for the command line, which refuses it.
    QTest::newRow("twice") << QStringList{"--language", "en", "--language", "ru"}
                           << QStringList{"--language", "ru"} << "en";
  }
  void optionIsTakenOut() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, others);
    QFETCH(QString, language);
    std::vector<std::string> words{"morvane-tabletki"};
    for (const QString &argument : arguments) {
      words.push_back(argument.toStdString());
    }
    // The pointers are taken only once `words` is complete: another push_back could move the
    // strings and leave them dangling. No null ends this array, so the count alone bounds it.
    std::vector<char *> argv;
    for (std::string &word : words) {
      argv.push_back(word.data());
    }
    const LanguageArgument split = takeLanguageArgument(static_cast<int>(argv.size()), argv.data());
    // The count includes the program's name but not the closing null. For "one word", four words
    // go in and three are counted: the name, "-style" and "fusion".
    QCOMPARE(split.othersCount(), others.size() + 1);
    QCOMPARE(split.others.back(), nullptr);
    QCOMPARE(QString::fromUtf8(split.others.front()), QStringLiteral("morvane-tabletki"));
    for (qsizetype i = 0; i < others.size(); ++i) {
      QCOMPARE(QString::fromUtf8(split.others[static_cast<std::size_t>(i) + 1]), others[i]);
    }
    QCOMPARE(interfaceLanguage(split), language);
  }

  void calcTextsFollowTheInstalledLanguage() {
    QVERIFY(installLanguage("en"));
    QCOMPARE(installedLanguage(), QStringLiteral("en"));
    QCOMPARE(translatedText(VerdictText(TVerdict::GoSell)), QStringLiteral("Go sell"));
    QCOMPARE(translatedText(BlessedYes), QStringLiteral("yes"));
    QVERIFY(installLanguage("ru"));
    QCOMPARE(translatedText(VerdictText(TVerdict::GoSell)), QStringLiteral("Иди банчить"));
    // Russian is the language of the source texts, so the translation must equal the source
    // itself.
    QCOMPARE(translatedText(RangeErrorFirstLine), QString::fromUtf8(RangeErrorFirstLine.data()));
    // A refused language must leave the installed one in force.
    QVERIFY(!installLanguage("de"));
    QCOMPARE(installedLanguage(), QStringLiteral("ru"));
  }
};

// Creates a QCoreApplication without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(LanguageTest)
#include "language_test.moc"
