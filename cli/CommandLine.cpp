// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <variant>

#include "calc/batch.h"
#include "calc/compare.h"
#include "calc/format.h"
#include "calc/shots.h"
#include "calc/texts.h"
#include "cli/Console.h"
#include "cli/Formats.h"

namespace {

// Turns the words after the program's name into a calculation written as text, JSON or CSV, or
// into a refusal with its reason on the error stream. WantsCommandLine first decides whether the
// words are meant for the window or for this code. RunCommandLine then answers help and version,
// lets ParseRequest build a TRequest or a TUsageError, passes the four value texts to
// CalculateBatch and gives the outcome to CalcOutput or CompareOutput. Those two build the whole
// output as one string, with a TWriter carrying the decimal separator, so that Write can send it
// in one go and test the stream afterwards. No mutable state is shared: what a step learns travels
// in its return value, down to the exit status.
constexpr std::string_view UsageLine =
    "Usage: morvane-tabletki calc|compare ORE CRYSTAL COUNT SELL [OPTION...] (see morvane-tabletki --help)";

// The help around the list of shot types and the list of JSON keys, which are
// made from the core's own tables.
constexpr std::string_view HelpBeforeTypes = R"(Usage: morvane-tabletki
       morvane-tabletki calc ORE CRYSTAL COUNT SELL [--type TYPE] [--blessed]
                             [--separator C] [--json]
       morvane-tabletki compare ORE CRYSTAL COUNT SELL [--separator C]
                                [--json | --csv | --spreadsheet]
       morvane-tabletki -h | --help | --version

Without arguments the program opens its window. So it does when it is given
only Qt's own options (-platform, -style and the others of QApplication) or
the paths of existing files or folders, as when a file is dropped on it; it
reads no file. The commands give the window's calculation on the command line;
they open no window and need no display.

Values (adena), read exactly as the window reads its four fields:
  ORE      price of one unit of ore          ("Цена Spirit/Soul Ore, аден:")
  CRYSTAL  price of one grade crystal        ("Цена Grade Crystal, аден:")
  COUNT    number of shots to craft          ("Количество таблеток:")
  SELL     price one shot is sold at, or 0   ("По сколько продавать:")
           when empty
  Leading spaces are skipped and nothing may follow the number. A number is
  decimal with an optional sign, or hexadecimal after $, x, X, 0x or 0X (up to
  FFFFFFFF, taken as a 32-bit pattern: $FFFFFFFF is -1). ORE, CRYSTAL and COUNT
  must be at least 1, SELL at least 0. An empty value is an empty argument: ''
  in a POSIX shell or PowerShell, "" in cmd.exe (an empty SELL is 0; an empty
  ORE, CRYSTAL or COUNT is not a valid integer value). A value may start with
  "-": only -h and words that start with "--" are options, and "--" ends them.

Commands:
  calc     the window's six results, one "caption: value" line each: cost of one
           shot, ore and crystals needed, cost of all shots, profit and verdict
  compare  one row for each of the ten shot types and for the Blessed form of
           each Spiritshot, sorted by profit, best first; rows of equal profit
           keep the order of the window's list, each type before its Blessed
           form. Columns: type, Blessed, cost of one shot, ore, crystals, batch
           cost, profit, verdict and the break-even price: the smallest whole
           selling price at which the profit, computed exactly as the window
           computes it, is not negative

Options (they follow the command, before, between or after its values; each
at most once; an option before the command is refused):
  --type TYPE    (calc) the shot type: its item text in any case, or its index
                 in the window's list:
)";

// Resumes inside the --type entry, directly under the lines of ShotTypeTable, so the first line
// has to keep the indent of the option descriptions.
constexpr std::string_view HelpAfterTypes =
    R"(                 Without it no type is selected, as in a new window: all rates
                 are 0.
  --blessed      (calc) count Blessed Spiritshots ("Считаем Blessed SpiritShots,
                 а не обычные"); no effect on Soulshots
  --separator C  the decimal separator of the results, one character (one
                 Unicode code point) other than a digit, +, -, E, e, white space
                 or a control character. Without it the user's regional one, as
                 in the window (the regional settings on Windows, LC_ALL,
                 LC_NUMERIC or LANG elsewhere; a full stop when it is not one
                 character)
  --json         one JSON object; every number both as the window's text
                 ("Text") and as the exact double in shortest round-trip form
                 ("Value"); compare gives its rows under "Rows"
  --csv          (compare) the table as CSV (RFC 4180: commas, CRLF, a header
                 row, fields quoted where needed), UTF-8
  --spreadsheet  (compare) the table as CSV that a spreadsheet opened by
                 double-click splits into columns: UTF-8 with a byte order mark,
                 and ";" between the fields where the decimal separator is ","
                 (as the spreadsheet's own list separator is there), "," where it
                 is not; quoted, with CRLF and a header row, as --csv
  -h, --help     this text, wherever it stands before "--"
  --version      the program's name and version, wherever it stands before "--"

JSON keys of calc, in this order:
)";

// The examples are fixed text and are not computed: a change to a caption, a rate or the layout of
// the output has to be carried over here by hand.
constexpr std::string_view HelpAfterJson =
    R"(compare gives "Separator" and "Rows": one object per row with the keys of calc
but "Separator", and "BreakEvenPrice": a whole number, or null when no price
up to 2147483647 breaks even.

Exit status:
  0  the results, the help or the version were written
  1  standard output could not be written (a full disk, a closed pipe), with a
     message on standard error; this holds for --help and --version too
  2  bad input: a value that is not an integer gives the window's message on
     standard error ("'12 ' is not a valid integer value."), a value out of
     range gives the input error window's first line ("Данные введены
     некорректно. Заряжай мозги!"), and a wrong command or option gives its
     reason and a usage line

Examples (under a regional full stop):
  $ morvane-tabletki calc 100 200 1000 10 --type "SpS D-grade"
  Себестоимость одной таблетки, аден: 5
  Ресурсов надо, руды: 30
  Ресурсов надо, кристаллов: 10
  Стоимость всех таблеток, аден: 5000
  Навар, аден: 5000
  Диагноз: Иди банчить

  $ morvane-tabletki calc 100 3000 300 30 --type 2 --json
  {
    "Separator": ".",
    "ShotType": "SpS B-grade",
    "ShotIndex": 2,
    "Blessed": false,
    "CostPerShot": {"Text": "30", "Value": 30.000000000000004},
    "OreNeeded": {"Text": "30", "Value": 30},
    "CrystalsNeeded": {"Text": "2", "Value": 2},
    "TotalCost": {"Text": "9000", "Value": 9000.000000000002},
    "Profit": {"Text": "-1.06581410364015E-12", "Value": -1.0658141036401503e-12},
    "Verdict": "Игрок болен"
  }

  $ morvane-tabletki compare 100 3000 300 30
  Тип таблеток  Blessed     Себестоимость  Руды  Кристаллов  Стоимость всех                  Навар  Диагноз         Безубыточная цена
  SS C-grade    нет      11.6666666666667     5           1            3500                   5500  Иди банчить                    12
  SS B-grade    нет      13.3333333333333    10           1            4000                   5000  Иди банчить                    14
  ...

  $ morvane-tabletki compare 100 3000 300 30 --csv > shots.csv
  $ morvane-tabletki compare 100 3000 300 30 --spreadsheet > for-a-spreadsheet.csv
  $ morvane-tabletki calc ' $64' 200 1000 '' --type 0 --blessed --json
)";

// The shot types as "index text" cells, a fixed number to a line, each
// padded to the widest cell and three spaces, with no space at the end.
std::string ShotTypeTable() {
  constexpr std::string_view Indent = "                   ";
  constexpr std::size_t PerLine = 4;
  // Two passes are needed: the width of the widest cell must be known before the first cell can be
  // padded.
  std::vector<std::string> Cells;
  std::size_t Width = 0;
  for (std::size_t Index = 0; Index < ShotItemTexts.size(); ++Index) {
    Cells.push_back(std::to_string(Index) + " " + std::string(ShotItemTexts[Index]));
    Width = std::max(Width, CharacterCount(Cells.back()));
  }
  std::string Table;
  for (std::size_t I = 0; I < Cells.size(); ++I) {
    Table += I % PerLine == 0 ? Indent : std::string_view();
    Table += Cells[I];
    // The second condition ends a last line that is not full. With ten types the lines hold 4, 4
    // and 2 cells; cell 9 is not the fourth of its line, and without the condition the help text
    // that follows would run on behind it.
    if (I % PerLine == PerLine - 1 || I + 1 == Cells.size()) {
      Table += '\n';
    } else {
      // Width is the maximum over these same cells, so the count cannot go below 3. "0 SpS
      // D-grade" has 13 characters and gets 3 spaces, "5 SS D-grade" has 12 and gets 4.
      Table.append(Width + 3 - CharacterCount(Cells[I]), ' ');
    }
  }
  return Table;
}

// The keys of calc's JSON object in the order it writes them, each with what
// it holds; the result numbers come from the core's list of them.
std::string JsonKeyTable() {
  // These four names are written again as literals in CalcOutput and JsonResult, so a renamed or
  // added key has to be changed in both places. The result numbers follow ResultLines by
  // themselves.
  std::vector<std::pair<std::string, std::string>> Keys = {
      {"Separator", "the decimal separator of the texts"},
      {"ShotType", "the item text of the type, or null when no --type is given"},
      {"ShotIndex", "the index of the type, or -1 when no --type is given"},
      {"Blessed", "true for Blessed Spiritshots (--blessed), else false"},
  };
  for (const TResultLine &Line : ResultLines) {
    Keys.emplace_back(Line.Name, "{\"Text\", \"Value\"} of \"" + std::string(Line.Caption) + "\"");
  }
  Keys.emplace_back(VerdictName, "the words after \"" + std::string(VerdictCaption) + "\"");
  std::size_t Width = 0;
  for (const auto &Key : Keys) {
    // The 2 stands for the quotation marks added below. The longest name, CrystalsNeeded, gives 14
    // + 2 = 16, so "Separator" with its quotes (11) is followed by 16 + 2 - 11 = 7 spaces. Sizes
    // are in bytes, which equal characters here because the names are ASCII.
    Width = std::max(Width, Key.first.size() + 2);
  }
  std::string Table;
  for (const auto &[Name, Meaning] : Keys) {
    const std::string Quoted = "\"" + Name + "\"";
    Table += "  " + Quoted + std::string(Width + 2 - Quoted.size(), ' ') + Meaning + "\n";
  }
  return Table;
}

// The pieces are joined with nothing between them, so a piece has to end with its own line break.
std::string HelpText() {
  return std::string(HelpBeforeTypes) + ShotTypeTable() + std::string(HelpAfterTypes) + JsonKeyTable() +
         std::string(HelpAfterJson);
}

enum class TCommand { Calc, Compare };

// Text stands for no format option given. The value holds one format only, so it cannot show that
// two were asked for; ParseRequest counts the options for that.
enum class TOutput { Text, Json, Csv, Spreadsheet };

// What ParseRequest hands on once its checks have passed: exactly four Values, still as text
// because CalculateBatch does the reading, and a ShotIndex from -1 to 9. For compare the index is
// -1 and Blessed is false.
struct TRequest {
  TCommand Command = TCommand::Calc;
  std::vector<std::string> Values; // ORE, CRYSTAL, COUNT, SELL
  std::int32_t ShotIndex = -1;
  bool Blessed = false;
  // Empty when no --separator was given, which makes RunCommandLine ask for the regional one. A
  // value stored here has passed ParseSeparator.
  std::optional<char32_t> Separator;
  TOutput Output = TOutput::Text;
};

// A type of its own, so that a variant can tell a refusal from a result. Reason carries neither
// the program's name nor the usage line, since UsageError puts those around it.
struct TUsageError {
  std::string Reason;
};

// Folds A to Z only and leaves other bytes as they are, including those of multi-byte UTF-8
// characters, whatever the locale.
char AsciiLower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

// An index is written in plain decimal digits without a leading zero, as the
// help lists it; anything else is taken for an item text.
std::optional<std::int32_t> ParseShotType(std::string_view Text) {
  // "0" counts as an index, but "07" and "" do not. Those two go on to the comparison with the
  // item texts, match none and are refused.
  const bool Plain = !Text.empty() && (Text.size() == 1 || Text[0] != '0') &&
                     std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
  if (Plain) {
    std::int32_t Index = 0;
    const auto [End, Failure] = std::from_chars(Text.data(), Text.data() + Text.size(), Index);
    // A number too large for 32 bits fails in from_chars, while "10" is read and then stopped by
    // the bound. No lower bound is needed, because a sign has already ruled the text out as an
    // index.
    if (Failure == std::errc() && End == Text.data() + Text.size() && Index < ShotTypeCount) {
      return Index;
    }
    return std::nullopt;
  }
  for (std::int32_t Index = 0; Index < ShotTypeCount; ++Index) {
    const std::string_view Item = ShotItemTexts[static_cast<std::size_t>(Index)];
    // With both ends given, std::equal also compares the lengths, so "SpS" alone matches nothing,
    // while "ss a-grade" matches "SS A-Grade" and gives 8.
    if (std::equal(Text.begin(), Text.end(), Item.begin(), Item.end(),
                   [](char A, char B) { return AsciiLower(A) == AsciiLower(B); })) {
      return Index;
    }
  }
  return std::nullopt;
}

std::string Quoted(std::string_view Text) {
  std::string Result = "'";
  Result += Text;
  Result += '\'';
  return Result;
}

// The C0 and C1 controls.
bool IsControl(char32_t C) { return C < 0x20 || (C >= 0x7F && C <= 0x9F); }

// What a separator must not be: a character the numbers are written with, or
// one that cannot be seen or that breaks the line (Unicode's white space and
// the C0 and C1 controls).
bool ReadsAsPartOfANumber(char32_t C) {
  // With '5' as the separator, for example, 1.5 would come out as "155".
  if ((C >= U'0' && C <= U'9') || C == U'+' || C == U'-' || C == U'E' || C == U'e') {
    return true;
  }
  // This already covers the tab, the line breaks and U+0085, which is why the list below has only
  // the remaining white space.
  if (IsControl(C)) {
    return true;
  }
  switch (C) {
  case 0x20:
  case 0xA0:
  case 0x1680:
  case 0x2028:
  case 0x2029:
  case 0x202F:
  case 0x205F:
  case 0x3000:
    return true;
  default:
    return C >= 0x2000 && C <= 0x200A;
  }
}

bool HasControlCharacter(std::u32string_view Text) {
  return std::any_of(Text.begin(), Text.end(), IsControl);
}

// One character as the user gave it and its code point; a control character
// by its code point only, so the message stays on its line.
std::string Shown(std::string_view Text, char32_t CodePoint) {
  const std::string Name = CodePointNames(std::u32string(1, CodePoint));
  return HasControlCharacter(std::u32string(1, CodePoint)) ? Name : Quoted(Text) + " (" + Name + ")";
}

// The order of the checks matters: front() needs text that was decoded and is not empty. Length is
// counted in code points, not bytes, so the two-byte U+066B is accepted, while a letter followed
// by a combining accent counts as two and is refused.
std::variant<char32_t, TUsageError> ParseSeparator(std::string_view Text) {
  const auto CodePoints = DecodeUtf8(Text);
  if (!CodePoints) {
    return TUsageError{"--separator takes one character, and the one given is not UTF-8"};
  }
  if (CodePoints->empty()) {
    return TUsageError{"--separator takes one character, not ''"};
  }
  if (CodePoints->size() > 1) {
    const std::string Names = CodePointNames(*CodePoints);
    return TUsageError{"--separator takes one character (one code point), but got " +
                       std::to_string(CodePoints->size()) + ": " +
                       (HasControlCharacter(*CodePoints) ? Names : Quoted(Text) + " is " + Names)};
  }
  if (ReadsAsPartOfANumber(CodePoints->front())) {
    return TUsageError{"--separator cannot be " + Shown(Text, CodePoints->front()) +
                       ": a digit, +, -, E, e, white space or a control character would read as part of "
                       "the number or hide it"};
  }
  return CodePoints->front();
}

// The program's own options, which are the commands' options.
constexpr std::array<std::string_view, 6> CommandOptions = {"--type", "--separator", "--blessed",
                                                            "--json", "--csv",       "--spreadsheet"};

// Expects the command in Args[0] and starts behind it. One pass sorts the words into values and
// options and stops at the first fault from the left; the checks that need the whole line (number
// of values, options that exclude each other, options of the other command) come after it.
std::variant<TRequest, TUsageError> ParseRequest(TCommand Command, const std::vector<std::string> &Args) {
  TRequest Request;
  Request.Command = Command;
  // The option names seen so far, without any "=value", so "--type=0" and "--type 1" count as the
  // same option. The views point into Args, which stays unchanged during the call.
  std::vector<std::string_view> Given;
  bool OptionsEnded = false;
  for (std::size_t I = 1; I < Args.size(); ++I) {
    const std::string_view Arg = Args[I];
    // Only two dashes make an option. "-5" therefore becomes a value and is left to CalculateBatch
    // to judge, and after "--" even "--json" is a value.
    if (OptionsEnded || !Arg.starts_with("--")) {
      Request.Values.emplace_back(Arg);
      continue;
    }
    // Has to come before the lookup of names, which would refuse "--" as an unknown option. The
    // first "--" is dropped; a second one is already a value.
    if (Arg == "--") {
      OptionsEnded = true;
      continue;
    }
    const std::size_t Equals = Arg.find('=');
    // Without '=' the position is npos, and substr then gives the whole word.
    const std::string_view Name = Arg.substr(0, Equals);
    // Keeps a value that is absent apart from one that is empty: "--type=" hands "" to
    // ParseShotType and is refused, and does not take the next word as its value.
    std::optional<std::string_view> Attached;
    if (Equals != std::string_view::npos) {
      Attached = Arg.substr(Equals + 1);
    }
    if (std::find(CommandOptions.begin(), CommandOptions.end(), Name) == CommandOptions.end()) {
      return TUsageError{"unknown option " + Quoted(Name)};
    }
    // A second --type would otherwise silently win over the first.
    if (std::find(Given.begin(), Given.end(), Name) != Given.end()) {
      return TUsageError{"option " + std::string(Name) + " is given more than once"};
    }
    Given.push_back(Name);

    if (Name == "--type" || Name == "--separator") {
      std::string_view Value;
      if (Attached) {
        Value = *Attached;
      } else if (I + 1 < Args.size()) {
        // The next word is taken whatever it looks like, and the increment keeps the loop from
        // reading it a second time. "--type --json" is thus refused for the unknown shot type
        // '--json'.
        Value = Args[++I];
      } else {
        return TUsageError{"option " + std::string(Name) + " needs a value"};
      }
      if (Name == "--separator") {
        const auto Separator = ParseSeparator(Value);
        if (const auto *Failure = std::get_if<TUsageError>(&Separator)) {
          return *Failure;
        }
        Request.Separator = std::get<char32_t>(Separator);
      } else if (const auto Index = ParseShotType(Value)) {
        Request.ShotIndex = *Index;
      } else {
        return TUsageError{"unknown shot type " + Quoted(Value) + "; --type takes an item text such as " +
                           Quoted(ShotItemTexts[stSpsB]) + " or an index 0-" +
                           std::to_string(ShotTypeCount - 1)};
      }
      // Skips the check below, which would refuse "--type=0" for carrying a value.
      continue;
    }

    if (Attached) {
      return TUsageError{"option " + std::string(Name) + " takes no value"};
    }
    if (Name == "--blessed") {
      Request.Blessed = true;
    } else if (Name == "--json") {
      Request.Output = TOutput::Json;
    } else if (Name == "--csv") {
      Request.Output = TOutput::Csv;
    } else {
      // Only --spreadsheet is left at this point, because the name was found in CommandOptions and
      // the others are handled above. A new flag in that list needs a branch of its own before
      // this one, or it would select the spreadsheet.
      Request.Output = TOutput::Spreadsheet;
    }
  }

  // Can be checked only after the loop, since options may stand before, between or after the
  // values.
  if (Request.Values.size() != 4) {
    return TUsageError{"expected four values ORE CRYSTAL COUNT SELL, got " +
                       std::to_string(Request.Values.size())};
  }
  // Counted from the names, because Output remembers only the last format. Repeats were refused in
  // the loop, so a count above 1 means two different formats.
  const auto Formats = std::count_if(Given.begin(), Given.end(), [](std::string_view Name) {
    return Name == "--json" || Name == "--csv" || Name == "--spreadsheet";
  });
  if (Formats > 1) {
    return TUsageError{"--json, --csv and --spreadsheet cannot be combined"};
  }
  // At most one format was given if this is reached, so Output tells which option to name in the
  // message.
  if (Command == TCommand::Calc &&
      (Request.Output == TOutput::Csv || Request.Output == TOutput::Spreadsheet)) {
    return TUsageError{(Request.Output == TOutput::Csv ? "--csv" : "--spreadsheet") +
                       std::string(" is an option of compare")};
  }
  // ParseShotType yields only 0 to 9, so -1 means that --type was not given.
  if (Command == TCommand::Compare && (Request.ShotIndex != -1 || Request.Blessed)) {
    return TUsageError{"compare shows every shot type; --type and --blessed are options of calc"};
  }
  return Request;
}

// Gives an empty view for an index outside the list, such as the -1 of a calc without --type;
// JsonResult turns that into null.
std::string_view TypeText(std::int32_t Index) {
  return Index >= 0 && Index < ShotTypeCount ? ShotItemTexts[static_cast<std::size_t>(Index)]
                                             : std::string_view();
}

// Fixes one decimal separator for a whole run, so the number texts and the "Separator" key of the
// JSON cannot disagree. It does not check the character: RunCommandLine passes one accepted by
// ParseSeparator or the regional one.
class TWriter {
public:
  explicit TWriter(char32_t Separator) : Separator_(Separator) {}

  std::string Number(double Value) const { return FormatResultNumber(Value, Separator_); }

  char32_t Separator() const { return Separator_; }

  std::string SeparatorText() const {
    std::string Text;
    AppendUtf8(Text, Separator_);
    return Text;
  }

  // The members of a result's JSON object, each line indented by Indent.
  std::string JsonResult(std::int32_t Index, bool Blessed, const TCalcResult &Result,
                         std::string_view Indent) const {
    const std::string_view Type = TypeText(Index);
    std::string Json;
    Json += std::string(Indent) + "\"ShotType\": " + (Type.empty() ? "null" : JsonString(Type)) + ",\n";
    Json += std::string(Indent) + "\"ShotIndex\": " + std::to_string(Index) + ",\n";
    Json += std::string(Indent) + "\"Blessed\": " + (Blessed ? "true" : "false") + ",\n";
    for (const TResultLine &Line : ResultLines) {
      const double Value = Result.*Line.Member;
      // "Text" goes through the separator and the rounding to 15 digits. JsonNumber is not given
      // the separator, as a JSON number such as 5.5 may not be written with a comma.
      Json += std::string(Indent) + JsonString(Line.Name) + ": {\"Text\": " + JsonString(Number(Value)) +
              ", \"Value\": " + JsonNumber(Value) + "},\n";
    }
    // Ends without a comma or a line break, so that the caller can either close the object, as
    // CalcOutput does, or add another member, as CompareOutput does with "BreakEvenPrice".
    Json += std::string(Indent) + JsonString(VerdictName) + ": " + JsonString(VerdictText(Result.Verdict));
    return Json;
  }

private:
  char32_t Separator_;
};

// Whatever is not Json is written as caption lines. ParseRequest refuses the table formats for
// calc, so this can only be Text.
std::string CalcOutput(const TRequest &Request, const TCalcResult &Result, const TWriter &Writer) {
  std::string Out;
  if (Request.Output == TOutput::Json) {
    Out += "{\n  \"Separator\": " + JsonString(Writer.SeparatorText()) + ",\n";
    Out += Writer.JsonResult(Request.ShotIndex, Request.Blessed, Result, "  ") + "\n}\n";
    return Out;
  }
  for (const TResultLine &Line : ResultLines) {
    Out += std::string(Line.Caption) + " " + Writer.Number(Result.*Line.Member) + "\n";
  }
  Out += std::string(VerdictCaption) + " " + std::string(VerdictText(Result.Verdict)) + "\n";
  return Out;
}

// No price gives an empty cell in the tables, where the JSON has null.
std::string BreakEvenText(const std::optional<std::int32_t> &Price) {
  return Price ? std::to_string(*Price) : std::string();
}

// Keeps the rows in the order received, which CompareShotTypes has already sorted. JSON is
// finished first and returned; the other formats share one table of text cells with the headings
// as its first row, and differ only in how the cells are joined.
std::string CompareOutput(const TRequest &Request, const std::vector<TCompareRow> &Rows,
                          const TWriter &Writer) {
  if (Request.Output == TOutput::Json) {
    std::string Out = "{\n  \"Separator\": " + JsonString(Writer.SeparatorText()) + ",\n  \"Rows\": [\n";
    for (std::size_t I = 0; I < Rows.size(); ++I) {
      const TCompareRow &Row = Rows[I];
      Out += "    {\n" + Writer.JsonResult(Row.ShotIndex, Row.Blessed, Row.Result, "      ") + ",\n";
      Out += "      \"BreakEvenPrice\": " + (Row.BreakEven ? std::to_string(*Row.BreakEven) : "null") + "\n";
      // JSON allows no comma after the last element of an array.
      Out += I + 1 < Rows.size() ? "    },\n" : "    }\n";
    }
    Out += "  ]\n}\n";
    return Out;
  }

  // Type, Blessed, the five numbers, the verdict and the break-even price.
  constexpr std::size_t Columns = ResultLines.size() + 4;
  std::vector<std::vector<std::string>> Table;
  // The reference holds only until the next emplace_back on Table, which may move the rows, so the
  // headings have to be complete before the loop below adds the first row. The same goes for Cells
  // within one turn of that loop.
  std::vector<std::string> &Header = Table.emplace_back();
  Header = {std::string(ShotTypeHeading), std::string(BlessedHeading)};
  for (const TResultLine &Line : ResultLines) {
    Header.emplace_back(Line.Heading);
  }
  Header.emplace_back(VerdictHeading);
  Header.emplace_back(BreakEvenHeading);
  for (const TCompareRow &Row : Rows) {
    std::vector<std::string> &Cells = Table.emplace_back();
    // The cells must follow the order of the headings above, as nothing but position ties the two
    // together.
    Cells = {std::string(TypeText(Row.ShotIndex)), std::string(Row.Blessed ? BlessedYes : BlessedNo)};
    for (const TResultLine &Line : ResultLines) {
      Cells.push_back(Writer.Number(Row.Result.*Line.Member));
    }
    Cells.emplace_back(VerdictText(Row.Result.Verdict));
    Cells.push_back(BreakEvenText(Row.BreakEven));
  }

  std::string Out;
  if (Request.Output == TOutput::Csv || Request.Output == TOutput::Spreadsheet) {
    char Delimiter = ',';
    if (Request.Output == TOutput::Spreadsheet) {
      // A spreadsheet takes UTF-8 only with a byte order mark, and splits a
      // file opened by double-click at its list separator, which is ';' where
      // the decimal separator is ','.
      Out += "\xEF\xBB\xBF";
      Delimiter = Writer.Separator() == U',' ? ';' : ',';
    }
    for (const auto &Cells : Table) {
      for (std::size_t C = 0; C < Cells.size(); ++C) {
        if (C > 0) {
          Out += Delimiter;
        }
        // The delimiter is passed along because it changes what a field must be protected from:
        // "5,5" contains the delimiter when that is ',' but not when it is ';'.
        Out += CsvField(Cells[C], Delimiter);
      }
      Out += "\r\n";
    }
    return Out;
  }

  // Numbers are aligned to the right, texts to the left.
  const auto RightAligned = [](std::size_t Column) {
    // With five result numbers Columns is 9: columns 2 to 6 and 8 go to the right, while 0, 1 and
    // 7 go to the left.
    return Column >= 2 && Column != Columns - 2; // all but the type, Blessed and the verdict
  };
  // Has one entry per column and is indexed by cell, so no row may have more than Columns cells. A
  // new column has to be added to the headings, to the rows and to that constant.
  std::array<std::size_t, Columns> Widths{};
  for (const auto &Cells : Table) {
    for (std::size_t C = 0; C < Cells.size(); ++C) {
      // Characters are counted, not bytes: the heading "Навар" takes 10 bytes but 5 places, and
      // widths taken from size() would push the columns apart.
      Widths[C] = std::max(Widths[C], CharacterCount(Cells[C]));
    }
  }
  for (const auto &Cells : Table) {
    std::string Line;
    for (std::size_t C = 0; C < Cells.size(); ++C) {
      const std::string Padding(Widths[C] - CharacterCount(Cells[C]), ' ');
      Line += C > 0 ? "  " : "";
      Line += RightAligned(C) ? Padding + Cells[C] : Cells[C] + Padding;
    }
    // An empty break-even cell or a padded last column leaves spaces at the end of the line, and
    // they are cut here. For a line of nothing but spaces npos + 1 wraps to 0 and the whole line
    // is erased.
    Line.erase(Line.find_last_not_of(' ') + 1);
    Out += Line + "\n";
  }
  return Out;
}

// Writes to the error stream only, so redirected output stays free of messages, and returns the
// status so that a caller can return it directly.
int UsageError(std::ostream &Err, std::string_view Reason) {
  Err << "morvane-tabletki: " << Reason << "\n" << UsageLine << "\n";
  Err.flush();
  return ExitBadInput;
}

int Write(std::ostream &Out, std::ostream &Err, std::string_view Text) {
  Out << Text;
  // The flush must come before the test: a full disk or a closed pipe may show only when the
  // buffered text is really written.
  Out.flush();
  if (!Out) {
    Err << "morvane-tabletki: the output could not be written\n";
    Err.flush();
    return ExitOutputFailed;
  }
  return ExitSuccess;
}

bool IsCommand(std::string_view Word) { return Word == "calc" || Word == "compare"; }

// The options QApplication and QGuiApplication document, which Qt takes with
// one dash or two; true where the next word is the option's value.
struct TQtOption {
  // Written without dashes, since QtOptionWords strips one or two of them before it compares.
  std::string_view Name;
  bool TakesValue;
};
constexpr std::array<TQtOption, 14> QtOptions = {{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
}};
// The ones Qt also takes with their value after '='.
constexpr std::array<std::string_view, 3> QtOptionsWithEquals = {"style=", "stylesheet=", "qmljsdebugger="};

// How many words from Args[I] on are one option of Qt's with its value: 0 when
// Args[I] is not Qt's.
std::size_t QtOptionWords(const std::vector<std::string> &Args, std::size_t I) {
  std::string_view Word = Args[I];
  if (!Word.starts_with('-')) {
    return 0;
  }
  // A lone "-" or "--" becomes empty here and matches nothing, so it is not taken for an option of
  // Qt's.
  Word.remove_prefix(Word.starts_with("--") ? 2 : 1);
  for (const std::string_view Prefix : QtOptionsWithEquals) {
    // The prefixes include the '=', so "-style=x" is one word of Qt's, while "-stylex" is not.
    if (Word.starts_with(Prefix)) {
      return 1;
    }
  }
  for (const TQtOption &Option : QtOptions) {
    if (Word == Option.Name) {
      // An option that is the last word counts as 1 even if its value is missing, so a caller that
      // adds this number to its index never steps past the end of Args.
      return Option.TakesValue && I + 1 < Args.size() ? 2 : 1;
    }
  }
  return 0;
}

// Why words that do not begin with a command are refused: the first word that
// is neither Qt's option nor its value names the fault.
std::string NotACommand(const std::vector<std::string> &Args) {
  // Expects that Args[0] is not a command, which RunCommandLine has checked.
  std::size_t I = 0;
  while (I < Args.size() && QtOptionWords(Args, I) > 0) {
    I += QtOptionWords(Args, I);
  }
  if (I == Args.size()) {
    return "no command";
  }
  const std::string_view Word = Args[I];
  // The value is cut off for the lookup, so "--type=0" is recognised as an option in the wrong
  // place and not reported as unknown.
  const std::string_view Name = Word.substr(0, Word.find('='));
  if (std::find(CommandOptions.begin(), CommandOptions.end(), Name) != CommandOptions.end()) {
    return "option " + std::string(Name) +
           " follows the command: calc or compare, then the values and options";
  }
  if (Word.starts_with('-')) {
    return "unknown option " + Quoted(Word);
  }
  // Args[0] is no command, so options of Qt's must stand before this one. For "-style fusion calc"
  // the loop moves from 0 to 2, finds "calc" and names '-style' in the message.
  if (IsCommand(Word)) {
    return "the command comes first, before " + Quoted(Args[0]) + ", which is an option of the window";
  }
  return "unknown command " + Quoted(Word);
}

} // namespace

bool WantsCommandLine(int argc, char **argv) {
  const std::vector<std::string> Args = Utf8Arguments(argc, argv);
  // Leaves out the program's name. The vector may be empty, and then begin() + 1 would lie past
  // its end.
  return WantsCommandLine(std::vector<std::string>(Args.begin() + (Args.empty() ? 0 : 1), Args.end()),
                          [](const std::string &Path) {
                            // With an error_code, exists reports a failed lookup as false instead
                            // of throwing, so such a word counts as no path and goes to the
                            // command line.
                            std::error_code Failure;
                            // A path made from char8_t text is read as UTF-8 on any platform; one
                            // made from plain char would be read in the native narrow encoding on
                            // Windows.
                            const std::u8string Utf8(Path.begin(), Path.end());
                            return std::filesystem::exists(std::filesystem::path(Utf8), Failure);
                          });
}

// False, which means the window, needs all words to be Qt's or existing paths; an empty list
// qualifies too. One other word is enough for true, so a mistyped command gets a message from
// RunCommandLine. The lookup is passed in, which keeps the decision itself apart from the file
// system.
bool WantsCommandLine(const std::vector<std::string> &Args,
                      const std::function<bool(const std::string &)> &PathExists) {
  if (!Args.empty() && IsCommand(Args[0])) {
    return true;
  }
  // Steps over an option together with its value, so "fusion" in "-style fusion" is not looked up
  // as a path. For a path the count is 0, and the maximum with 1 is what moves the loop on.
  for (std::size_t I = 0; I < Args.size(); I += std::max<std::size_t>(QtOptionWords(Args, I), 1)) {
    if (QtOptionWords(Args, I) > 0) {
      continue;
    }
    // A word with a dash is decided before the lookup, so a file whose name begins with '-' does
    // not open the window.
    if (Args[I].starts_with('-') || !PathExists(Args[I])) {
      return true;
    }
  }
  return false;
}

// RegionalSeparator is called at most once, and only for a request that parsed without a
// --separator. It must hold a function, as calling an empty one throws.
int RunCommandLine(const std::vector<std::string> &Args, std::ostream &Out, std::ostream &Err,
                   const std::function<char32_t()> &RegionalSeparator) {
  // Words from "--" on are values, so "calc -- -h" does not ask for help.
  const auto OptionsEnd = std::find(Args.begin(), Args.end(), "--");
  const auto Given = [&](std::string_view Option) {
    return std::find(Args.begin(), OptionsEnd, Option) != OptionsEnd;
  };
  // Comes before any parsing, so help is given even when the rest of the line is incomplete or
  // wrong, and it wins over --version.
  if (Given("-h") || Given("--help")) {
    return Write(Out, Err, HelpText());
  }
  if (Given("--version")) {
    // TABLETKI_VERSION has to be a string literal, because it is joined to its neighbours at
    // compile time.
    return Write(Out, Err, "morvane-tabletki " TABLETKI_VERSION "\n");
  }
  // Has to come before Args[0] is read below.
  if (Args.empty()) {
    return UsageError(Err, "no command");
  }

  const std::string_view First = Args[0];
  if (!IsCommand(First)) {
    return UsageError(Err, NotACommand(Args));
  }
  // A word other than "calc" is taken as compare, which holds while IsCommand accepts just these
  // two. A third command needs its own case here.
  const TCommand Command = First == "calc" ? TCommand::Calc : TCommand::Compare;
  const auto Parsed = ParseRequest(Command, Args);
  if (const auto *Failure = std::get_if<TUsageError>(&Parsed)) {
    return UsageError(Err, Failure->Reason);
  }
  const TRequest &Request = std::get<TRequest>(Parsed);
  const TWriter Writer(Request.Separator ? *Request.Separator : RegionalSeparator());

  // The first row of compare fails exactly where any other would.
  const TCalcOutcome Outcome = CalculateBatch(Request.Values[0], Request.Values[1], Request.Values[2],
                                              Request.Values[3], Request.ShotIndex, Request.Blessed);
  if (const auto *Failure = std::get_if<TConversionError>(&Outcome)) {
    Err << WithFullStop(Failure->Message) << "\n";
    Err.flush();
    return ExitBadInput;
  }
  if (std::holds_alternative<TRangeError>(Outcome)) {
    Err << RangeErrorFirstLine << "\n";
    Err.flush();
    return ExitBadInput;
  }
  if (Command == TCommand::Calc) {
    return Write(Out, Err, CalcOutput(Request, std::get<TCalcResult>(Outcome), Writer));
  }
  // For compare the single calculation above served only to find errors, and its result is
  // dropped; the texts are read again here for all the rows.
  const TCompareOutcome Compared =
      CompareShotTypes(Request.Values[0], Request.Values[1], Request.Values[2], Request.Values[3]);
  // std::get would throw if Compared held an error. It does not, because the same texts have just
  // passed CalculateBatch and they fail alike for any shot type.
  return Write(Out, Err, CompareOutput(Request, std::get<std::vector<TCompareRow>>(Compared), Writer));
}

int RunCommandLine(int argc, char **argv) {
  // A named object, so that it lasts until the output has been written; a temporary would be gone
  // at the end of this line.
  const TConsole Console;
  std::vector<std::string> Args = Utf8Arguments(argc, argv);
  // Erasing the first element of an empty vector is undefined, so the program's name is removed
  // only if there is one.
  if (!Args.empty()) {
    Args.erase(Args.begin());
  }
  return RunCommandLine(Args, std::cout, std::cerr, SystemDecimalSeparator);
}
