// SPDX-License-Identifier: MIT
#include "cli/Help.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "calc/batch.h"
#include "calc/shots.h"
#include "calc/texts.h"
#include "cli/Formats.h"
#include "cli/Options.h"
#include "cli/Translate.h"
#include "cli/Writers.h"
#include "i18n/Language.h"

namespace {

// The window's captions the help quotes, in the window's own context of the
// catalogue (ui/tabletki.ui), so the help names them as the window shows them.
std::string WindowText(const char *Source) { return translatedText("TForm1", Source).toStdString(); }

// QT_TRANSLATE_NOOP only marks a literal for the catalogue and leaves it unchanged, so these
// constants hold source texts, and the translation is looked up when Text() is called. HelpText
// writes the synopsis without Wrapped, so the line breaks and alignment here are the final ones.
// Its data() serves as a C string because the view covers a whole literal.
constexpr std::string_view Synopsis = QT_TRANSLATE_NOOP("cli", R"(Usage: morvane-tabletki
       morvane-tabletki calc ORE CRYSTAL COUNT SELL [--type TYPE] [--blessed]
                             [--separator C] [--json]
       morvane-tabletki compare ORE CRYSTAL COUNT SELL [--separator C]
                                [--json | --csv | --spreadsheet]
       morvane-tabletki -h | --help | --version)");

constexpr const char *Introduction = QT_TRANSLATE_NOOP(
    "cli",
    "Without arguments the program opens its window. So it does when it is given only Qt's own options "
    "(-platform, -style and the others of QApplication) or the paths of existing files or folders, as "
    "when a file is dropped on it; it reads no file. The commands give the window's calculation on the "
    "command line; they open no window and need no display. --language, anywhere before \"--\", chooses "
    "the language of the window and of the commands alike.");

constexpr const char *ValuesHeading =
    QT_TRANSLATE_NOOP("cli", "Values (adena), read exactly as the window reads its four fields:");

// Name is what the user reads in the synopsis and stays the same in every language. Meaning has a
// %1 that HelpText fills with the quoted caption. Caption is the key WindowText looks up, so it
// has to match the form's source text character for character.
struct TValueEntry {
  std::string_view Name;
  const char *Meaning;
  const char *Caption; // the window's caption of the field, as ui/tabletki.ui has it
};
constexpr std::array<TValueEntry, 4> ValueEntries = {{
    {"ORE", QT_TRANSLATE_NOOP("cli", "price of one unit of ore (%1)"), "Цена Spirit/Soul Ore, аден:"},
    {"CRYSTAL", QT_TRANSLATE_NOOP("cli", "price of one grade crystal (%1)"), "Цена Grade Crystal, аден:"},
    {"COUNT", QT_TRANSLATE_NOOP("cli", "number of shots to craft (%1)"), "Количество таблеток:"},
    {"SELL", QT_TRANSLATE_NOOP("cli", "price one shot is sold at, or 0 when empty (%1)"),
     "По сколько продавать:"},
}};

// Nothing here is derived from the conversion code: a change in the accepted forms or ranges has
// to be repeated in this text and in its translations.
constexpr const char *ValueRules = QT_TRANSLATE_NOOP(
    "cli",
    "Leading spaces are skipped and nothing may follow the number. A number is decimal with an optional "
    "sign, or hexadecimal after $, x, X, 0x or 0X (up to FFFFFFFF, taken as a 32-bit pattern: $FFFFFFFF "
    "is -1). ORE, CRYSTAL and COUNT must be at least 1, SELL at least 0. An empty value is an empty "
    "argument: '' in a POSIX shell or PowerShell, \"\" in cmd.exe (an empty SELL is 0; an empty ORE, "
    "CRYSTAL or COUNT is not a valid integer value). A value may start with \"-\": only -h and words "
    "that start with \"--\" are options, and \"--\" ends them.");

constexpr const char *CommandsHeading = QT_TRANSLATE_NOOP("cli", "Commands:");
constexpr const char *CalcMeaning = QT_TRANSLATE_NOOP(
    "cli", "the window's six results, one \"caption: value\" line each: cost of one shot, ore and crystals "
           "needed, cost of all shots, profit and verdict");
// The number of shot types and the table's width are plain words here, so a new type or column
// means editing them by hand.
constexpr const char *CompareMeaning = QT_TRANSLATE_NOOP(
    "cli",
    "one row for each of the ten shot types and for the Blessed form of each Spiritshot, sorted by "
    "profit, best first; rows of equal profit keep the order of the window's list, each type before its "
    "Blessed form. Columns: type, Blessed, cost of one shot, ore, crystals, batch cost, profit, verdict "
    "and the break-even price: the smallest whole selling price at which the profit, computed exactly as "
    "the window computes it, is not negative. The table is about 130 columns wide: on a narrower "
    "terminal read it with \"| less -S\" (the arrow keys scroll it sideways), or take --csv");

constexpr const char *OptionsHeading = QT_TRANSLATE_NOOP(
    "cli", "Options (they follow the command, before, between or after its values; each at most once; an "
           "option before the command is refused, but for --language; a value follows its option as the next "
           "word or after \"=\": --type=2 is --type 2):");

constexpr const char *JsonHeading = QT_TRANSLATE_NOOP("cli", "JSON keys of calc, in this order:");

constexpr const char *AfterJsonKeys = QT_TRANSLATE_NOOP(
    "cli", "compare gives \"Separator\" and \"Rows\": one object per row with the keys of calc but "
           "\"Separator\", and \"BreakEvenPrice\": a whole number, or null when no price up to 2147483647 "
           "breaks even.");

// %1 and %2 are filled with the translated BlessedYes and BlessedNo, in that order.
constexpr const char *LanguagesParagraph = QT_TRANSLATE_NOOP(
    "cli", "In the chosen language (--language): the captions of calc, the headings of the table and of "
           "--spreadsheet, the verdicts and the Blessed words (\"%1\", \"%2\") of every output, the JSON's "
           "\"Verdict\" too, the messages and this help. The same in every language, for scripts: the JSON "
           "keys, the item texts of the shot types, the numbers and the header row of --csv (the Russian "
           "headings). The decimal "
           "separator is the regional one, whatever the language.");

constexpr const char *ExitHeading = QT_TRANSLATE_NOOP("cli", "Exit status:");
struct TExitEntry {
  std::string_view Status;
  const char *Meaning;
};
// The statuses repeat ExitSuccess, ExitOutputFailed and ExitBadInput of cli/CommandLine.h as text
// and have to change with them. Only the last meaning has placeholders: %1 is the sample
// conversion message and %2 the sample range message.
constexpr std::array<TExitEntry, 3> ExitEntries = {{
    {"0", QT_TRANSLATE_NOOP("cli", "the results, the help or the version were written")},
    {"1", QT_TRANSLATE_NOOP("cli", "standard output could not be written (a full disk), with a message on "
                                   "standard error; this holds for --help and --version too")},
    {"2", QT_TRANSLATE_NOOP("cli", "bad input: a value that is not an integer gives the window's message on "
                                   "standard error (\"%1\"), a value out of range gives the input error "
                                   "window's first line (\"%2\"), and a wrong command or option gives its "
                                   "reason and a usage line")},
}};
// 141 is 128 plus 13, the number of SIGPIPE on Linux, which is how a shell reports a program ended
// by that signal.
constexpr const char *QuietEnd = QT_TRANSLATE_NOOP(
    "cli", "When the reader of a pipe stops early (as \"| head\" does), the program ends quietly, as the "
           "shell's own tools do: on Linux by the signal SIGPIPE (status 141 in the shell), on Windows with "
           "status 1.");

constexpr const char *ExamplesHeading = QT_TRANSLATE_NOOP("cli", "Examples (under a regional full stop):");

// Words filled into lines of at most HelpWidth columns, the first after
// FirstIndent characters already on its line, the others indented by Indent.
std::string Wrapped(std::string_view Text, std::size_t FirstIndent, std::size_t Indent) {
  // A line break in the text is kept: the part before it is wrapped and ends its line, then the
  // rest starts on a new line. That line gets its indent here, because Wrapped never writes the
  // indent of its first line, only counts it as FirstIndent.
  if (const std::size_t Break = Text.find('\n'); Break != std::string_view::npos) {
    return Wrapped(Text.substr(0, Break), FirstIndent, Indent) + std::string(Indent, ' ') +
           Wrapped(Text.substr(Break + 1), Indent, Indent);
  }
  std::string Out;
  std::size_t Column = FirstIndent;
  bool LineEmpty = true;
  while (!Text.empty()) {
    // Splitting at single spaces keeps runs of them: "a  b" gives the words a, an empty one and b,
    // and comes out with both spaces.
    const std::size_t Space = Text.find(' ');
    const std::string_view Word = Text.substr(0, Space);
    Text = Space == std::string_view::npos ? std::string_view() : Text.substr(Space + 1);
    const std::size_t Width = CharacterCount(Word);
    // The 1 is the space that would precede the word. A word wider than the whole line is not
    // broken; it runs over the width on a line of its own, and the LineEmpty test keeps a blank
    // line from appearing before it.
    if (!LineEmpty && Column + 1 + Width > HelpWidth) {
      Out += "\n" + std::string(Indent, ' ');
      Column = Indent;
      LineEmpty = true;
    }
    if (!LineEmpty) {
      Out += ' ';
      ++Column;
    }
    Out += Word;
    Column += Width;
    LineEmpty = false;
  }
  return Out + "\n";
}

// "-h, --help", "--type TYPE".
std::string Names(const TOption &Option) {
  std::string Text = Option.ShortName.empty() ? "" : std::string(Option.ShortName) + ", ";
  Text += Option.Name;
  if (!Option.ValueName.empty()) {
    Text += " " + std::string(Option.ValueName);
  }
  return Text;
}

// One entry per option: its names in a column of their own, then (where it
// belongs to one command only) that command, then its description.
std::string OptionsSection() {
  std::size_t NameWidth = 0;
  for (const TOption &Option : OptionTable()) {
    NameWidth = std::max(NameWidth, CharacterCount(Names(Option)));
  }
  // Two spaces before the names and two after the longest: if that has 13 characters, descriptions
  // start after column 17. Since no name is longer, the padding below is at least two and the
  // unsigned subtraction cannot wrap.
  const std::size_t Indent = 2 + NameWidth + 2;
  std::string Out;
  for (const TOption &Option : OptionTable()) {
    const std::string Column = "  " + Names(Option);
    Out += Column + std::string(Indent - CharacterCount(Column), ' ');
    // A description may quote the window's check box as %1 (--blessed does).
    const std::string Translated =
        Text(Option.Help.data(), {"\"" + WindowText("Считаем Blessed SpiritShots, а не обычные") + "\""});
    // A view into Translated, which has to live until the paragraphs below are written.
    std::string_view Help = Translated;
    std::string Lead;
    // An exact comparison, not a bit test: an option with both commands' bits, or with Anywhere,
    // gets no command in parentheses.
    if (Option.Scope == ForCalc || Option.Scope == ForCompare) {
      Lead =
          "(" + std::string(CommandName(Option.Scope == ForCalc ? TCommand::Calc : TCommand::Compare)) + ") ";
    }
    // One round per paragraph of the description. The first continues the line that holds the
    // names and carries the command; later ones need their indent written out, as Wrapped assumes
    // it is already there.
    for (bool First = true; !Help.empty(); First = false) {
      const std::size_t End = Help.find('\n');
      const std::string Paragraph = (First ? Lead : "") + std::string(Help.substr(0, End));
      Out += (First ? "" : std::string(Indent, ' ')) + Wrapped(Paragraph, Indent, Indent);
      // The listing goes in as it is, after the first paragraph's line end, so it has to bring its
      // own indent and line ends.
      if (First && Option.ValueListing != nullptr) {
        Out += Option.ValueListing();
      }
      Help = End == std::string_view::npos ? std::string_view() : Help.substr(End + 1);
    }
  }
  return Out;
}

// "  NAME     meaning", the meanings in a column Indent wide, wrapped.
std::string Entry(std::string_view Name, const std::string &Meaning, std::size_t Indent) {
  const std::string Column = "  " + std::string(Name);
  // The min keeps one space after a name too long for the column and stops the unsigned
  // subtraction from wrapping: under an Indent of 11, "  ORE" gets 6 spaces, and a 15-character
  // column gets 1.
  return Column + std::string(Indent - std::min(Indent - 1, Column.size()), ' ') +
         Wrapped(Meaning, Indent, Indent);
}

// The keys of calc's JSON object in the order it writes them, each with what
// it holds; the result numbers come from the core's list of them.
std::string JsonKeys() {
  // Built on each call, so the texts follow the current language. These four keys and their order
  // are written by hand and have to agree with what CalcJson writes.
  std::vector<std::pair<std::string, std::string>> Keys = {
      {"Separator", Text(QT_TRANSLATE_NOOP("cli", "the decimal separator of the texts"))},
      {"ShotType",
       Text(QT_TRANSLATE_NOOP("cli", "the item text of the type, or null when no --type is given"))},
      {"ShotIndex", Text(QT_TRANSLATE_NOOP("cli", "the index of the type, or -1 when no --type is given"))},
      {"Blessed", Text(QT_TRANSLATE_NOOP("cli", "true for Blessed Spiritshots (--blessed), else false"))},
  };
  for (const TResultLine &Line : ResultLines) {
    Keys.emplace_back(Line.Name, Text(QT_TRANSLATE_NOOP("cli", "{\"Text\", \"Value\"} of \"%1\""),
                                      {Translated(Line.Caption)}));
  }
  Keys.emplace_back(VerdictName,
                    Text(QT_TRANSLATE_NOOP("cli", "the words after \"%1\""), {Translated(VerdictCaption)}));
  std::size_t Width = 0;
  for (const auto &Key : Keys) {
    // The 2 is for the quotation marks added around the key below.
    Width = std::max(Width, Key.first.size() + 2);
  }
  std::string Table = Text(JsonHeading) + "\n";
  for (const auto &[Name, Meaning] : Keys) {
    Table += Entry("\"" + Name + "\"", Meaning, 2 + Width + 2);
  }
  return Table;
}

} // namespace

// The examples with the program's own output under a full stop, the JSON
// cut short after its first lines.
std::string Examples() {
  const auto Sample = [](std::string_view Command, const std::string &Output, std::size_t Lines) {
    std::string Out = "  $ morvane-tabletki " + std::string(Command) + "\n";
    std::size_t Start = 0;
    for (std::size_t Line = 0; Line < Lines && Start < Output.size(); ++Line) {
      // Output has to end its last line with a line break: Start then lands on Output.size(),
      // which ends the loop and leaves out the "..." that marks a cut sample.
      const std::size_t End = Output.find('\n', Start);
      Out += "  " + Output.substr(Start, End - Start) + "\n";
      Start = End + 1;
    }
    return Out + (Start < Output.size() ? "  ...\n" : "") + "\n";
  };
  // The same values as the commands shown; they are in range, so each gives a result.
  const auto Calculated = [](std::array<const char *, 4> V, std::int32_t Type, const auto &Write) {
    // Takes the same four texts a user would type, never Blessed. An outcome without a result
    // gives an empty string, and the sample then shows the command alone.
    const auto Outcome = CalculateBatch(V[0], V[1], V[2], V[3], Type, false);
    const auto *Result = std::get_if<TCalcResult>(&Outcome);
    return Result != nullptr ? Write(*Result) : std::string();
  };
  // The command shown and the values calculated are separate copies, so both have to be edited
  // together, the type's text and its constant included. Six lines hold all of calc's results, so
  // no "..." follows.
  std::string Out = Sample("calc 100 200 1000 10 --type \"SpS D-grade\"",
                           Calculated({"100", "200", "1000", "10"}, stSpsD,
                                      [](const TCalcResult &R) { return CalcText(R, U'.'); }),
                           6);
  // Nine lines show the start of the JSON object. The full stop is passed outright, so the samples
  // do not depend on the user's region.
  Out += Sample("calc 100 3000 300 30 --type 2 --json",
                Calculated({"100", "3000", "300", "30"}, stSpsB,
                           [](const TCalcResult &R) { return CalcJson(stSpsB, false, R, U'.'); }),
                9);
  // These commands are shown without output. The raw string opens with the two spaces of its first
  // line and closes with the line break that ends the help.
  return Out + R"(  $ morvane-tabletki compare 100 3000 300 30 | less -S
  $ morvane-tabletki compare 100 3000 300 30 --csv > shots.csv
  $ morvane-tabletki compare 100 3000 300 30 --spreadsheet > for-a-sheet.csv
  $ morvane-tabletki calc ' $64' 200 1000 '' --type 0 --blessed --json
  $ morvane-tabletki --language en calc 100 200 1000 10 --type 0
)";
}

std::string UsageLine() {
  // Carries no line end, so the caller adds it.
  return Text(QT_TRANSLATE_NOOP("cli", "Usage: morvane-tabletki calc|compare ORE CRYSTAL COUNT SELL "
                                       "[OPTION...] (see morvane-tabletki --help)"));
}

// Joins the sections in reading order. Wrapped, Entry and the section functions end their own
// lines, so one added line break there makes a blank line; a bare Text() heading needs one just to
// end its line.
std::string HelpText() {
  // Two spaces, the seven letters of CRYSTAL or compare, and two spaces of gap.
  constexpr std::size_t Indent = 11;
  std::string Out = Text(Synopsis.data()) + "\n\n" + Wrapped(Text(Introduction), 0, 0) + "\n";

  Out += Text(ValuesHeading) + "\n";
  for (const TValueEntry &Value : ValueEntries) {
    Out += Entry(Value.Name, Text(Value.Meaning, {"\"" + WindowText(Value.Caption) + "\""}), Indent);
  }
  // The two spaces written first are counted as FirstIndent, so the first line wraps at the same
  // width as the others.
  Out += "  " + Wrapped(Text(ValueRules), 2, 2) + "\n";

  Out += Text(CommandsHeading) + "\n" + Entry("calc", Text(CalcMeaning), Indent) +
         Entry("compare", Text(CompareMeaning), Indent) + "\n";

  Out += Wrapped(Text(OptionsHeading), 0, 0) + OptionsSection() + "\n";
  Out += JsonKeys() + Wrapped(Text(AfterJsonKeys), 0, 0) + "\n";

  Out += Wrapped(Text(LanguagesParagraph, {Translated(BlessedYes), Translated(BlessedNo)}), 0, 0) + "\n";

  Out += Text(ExitHeading) + "\n";
  // The conversion message is a literal that is not passed through Text(), so it reads the same in
  // every language; the range message is translated.
  const std::array<std::string, 2> Samples = {"'12 ' is not a valid integer value.",
                                              Translated(RangeErrorFirstLine)};
  for (const TExitEntry &Exit : ExitEntries) {
    // 5 is two spaces, a one-digit status and two spaces.
    Out += Entry(Exit.Status, Text(Exit.Meaning, {Samples[0], Samples[1]}), 5);
  }
  Out += Wrapped(Text(QuietEnd), 0, 0) + "\n";
  return Out + Text(ExamplesHeading) + "\n" + Examples();
}
