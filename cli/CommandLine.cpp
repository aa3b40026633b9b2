// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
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

constexpr std::string_view UsageLine =
    "Usage: morvane-tabletki calc|compare ORE CRYSTAL COUNT SELL [OPTION...] (see morvane-tabletki --help)";

// The help before and after the list of shot types, which is made from the
// window's list itself.
constexpr std::string_view HelpBeforeTypes = R"(Usage: morvane-tabletki
       morvane-tabletki calc ORE CRYSTAL COUNT SELL [--type TYPE] [--blessed]
                             [--separator C] [--json]
       morvane-tabletki compare ORE CRYSTAL COUNT SELL [--separator C]
                                [--json | --csv]
       morvane-tabletki -h | --help | --version

Without arguments the program opens its window. The commands give the window's
calculation on the command line; they open no window and need no display.

Values (adena), read exactly as the window reads its four fields:
  ORE      price of one unit of ore          ("Цена Spirit/Soul Ore, аден:")
  CRYSTAL  price of one grade crystal        ("Цена Grade Crystal, аден:")
  COUNT    number of shots to craft          ("Количество таблеток:")
  SELL     price one shot is sold at, or 0   ("По сколько продавать:")
           when empty
  Leading spaces are skipped and nothing may follow the number. A number is
  decimal with an optional sign, or hexadecimal after $, x, X, 0x or 0X (up to
  FFFFFFFF, taken as a 32-bit pattern: $FFFFFFFF is -1). ORE, CRYSTAL and COUNT
  must be at least 1, SELL at least 0. A value may start with "-": only words
  that start with "--" are options, and "--" ends them.

Commands:
  calc     the window's six results, one "caption: value" line each: cost of one
           shot, ore and crystals needed, cost of all shots, profit and verdict
  compare  one row for each of the ten shot types and for the Blessed form of
           each Spiritshot, sorted by profit, best first. Columns: type,
           Blessed, cost of one shot, ore, crystals, batch cost, profit, verdict
           and the break-even price: the smallest whole selling price at which
           the profit, computed exactly as the window computes it, is not
           negative

Options:
  --type TYPE    (calc) the shot type: its item text in any case, or its index
                 in the window's list:
)";

constexpr std::string_view HelpAfterTypes =
    R"(                 Without it no type is selected, as in a new window: all rates
                 are 0.
  --blessed      (calc) count Blessed Spiritshots ("Считаем Blessed SpiritShots,
                 а не обычные"); no effect on Soulshots
  --separator C  the decimal separator of the results, one character. Without it
                 the user's regional one, as in the window (the regional
                 settings on Windows, LC_ALL, LC_NUMERIC or LANG elsewhere; a
                 full stop when it is not one character)
  --json         one JSON object; every number both as the window's text
                 ("Text") and as the exact double in shortest round-trip form
                 ("Value"); compare gives its rows under "Rows"
  --csv          (compare) the table as CSV (RFC 4180: commas, CRLF, a header
                 row, fields quoted where needed), UTF-8
  -h, --help     this text
  --version      the program's name and version

Exit status:
  0  the results were written
  1  standard output could not be written
  2  bad input: a value that is not an integer gives the window's message on
     standard error ("'12 ' is not a valid integer value."), a value out of
     range gives the input error window's first line ("Данные введены
     некорректно. Заряжай мозги!"), and a wrong command or option gives its
     reason and a usage line

Examples:
  morvane-tabletki calc 100 200 1000 10 --type "SpS D-grade"
  morvane-tabletki calc ' $64' 200 1000 10 --type 0 --blessed --json
  morvane-tabletki compare 100 3000 300 30 --csv > shots.csv
)";

// The shot types as "index text" cells, a fixed number to a line, each
// padded to the widest cell and three spaces, with no space at the end.
std::string ShotTypeTable() {
  constexpr std::string_view Indent = "                   ";
  constexpr std::size_t PerLine = 4;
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
    if (I % PerLine == PerLine - 1 || I + 1 == Cells.size()) {
      Table += '\n';
    } else {
      Table.append(Width + 3 - CharacterCount(Cells[I]), ' ');
    }
  }
  return Table;
}

std::string HelpText() {
  return std::string(HelpBeforeTypes) + ShotTypeTable() + std::string(HelpAfterTypes);
}

enum class TCommand { Calc, Compare };

struct TRequest {
  TCommand Command = TCommand::Calc;
  std::vector<std::string> Values; // ORE, CRYSTAL, COUNT, SELL
  std::int32_t ShotIndex = -1;
  bool Blessed = false;
  std::optional<std::string> Separator;
  bool Json = false;
  bool Csv = false;
};

struct TUsageError {
  std::string Reason;
};

char AsciiLower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

// An index is written in plain decimal digits without a leading zero, as the
// help lists it; anything else is taken for an item text.
std::optional<std::int32_t> ParseShotType(std::string_view Text) {
  const bool Plain = !Text.empty() && (Text.size() == 1 || Text[0] != '0') &&
                     std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
  if (Plain) {
    std::int32_t Index = 0;
    const auto [End, Failure] = std::from_chars(Text.data(), Text.data() + Text.size(), Index);
    if (Failure == std::errc() && End == Text.data() + Text.size() && Index < ShotTypeCount) {
      return Index;
    }
    return std::nullopt;
  }
  for (std::int32_t Index = 0; Index < ShotTypeCount; ++Index) {
    const std::string_view Item = ShotItemTexts[static_cast<std::size_t>(Index)];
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

std::variant<TRequest, TUsageError> ParseRequest(TCommand Command, const std::vector<std::string> &Args) {
  TRequest Request;
  Request.Command = Command;
  bool OptionsEnded = false;
  for (std::size_t I = 1; I < Args.size(); ++I) {
    const std::string_view Arg = Args[I];
    if (OptionsEnded || !Arg.starts_with("--")) {
      Request.Values.emplace_back(Arg);
      continue;
    }
    if (Arg == "--") {
      OptionsEnded = true;
      continue;
    }
    const std::size_t Equals = Arg.find('=');
    const std::string_view Name = Arg.substr(0, Equals);
    std::optional<std::string_view> Attached;
    if (Equals != std::string_view::npos) {
      Attached = Arg.substr(Equals + 1);
    }

    if (Name == "--type" || Name == "--separator") {
      std::string_view Value;
      if (Attached) {
        Value = *Attached;
      } else if (I + 1 < Args.size()) {
        Value = Args[++I];
      } else {
        return TUsageError{"option " + std::string(Name) + " needs a value"};
      }
      if (Name == "--separator") {
        Request.Separator = std::string(Value);
      } else if (const auto Index = ParseShotType(Value)) {
        Request.ShotIndex = *Index;
      } else {
        return TUsageError{"unknown shot type " + Quoted(Value) + "; --type takes an item text such as " +
                           Quoted(ShotItemTexts[stSpsB]) + " or an index 0-" +
                           std::to_string(ShotTypeCount - 1)};
      }
      continue;
    }

    bool *Flag = nullptr;
    if (Name == "--blessed") {
      Flag = &Request.Blessed;
    } else if (Name == "--json") {
      Flag = &Request.Json;
    } else if (Name == "--csv") {
      Flag = &Request.Csv;
    }
    if (Flag == nullptr) {
      return TUsageError{"unknown option " + Quoted(Name)};
    }
    if (Attached) {
      return TUsageError{"option " + std::string(Name) + " takes no value"};
    }
    *Flag = true;
  }

  if (Request.Values.size() != 4) {
    return TUsageError{"expected four values ORE CRYSTAL COUNT SELL, got " +
                       std::to_string(Request.Values.size())};
  }
  if (Request.Json && Request.Csv) {
    return TUsageError{"--json and --csv cannot be combined"};
  }
  if (Command == TCommand::Calc && Request.Csv) {
    return TUsageError{"--csv is an option of compare"};
  }
  if (Command == TCommand::Compare && (Request.ShotIndex != -1 || Request.Blessed)) {
    return TUsageError{"compare shows every shot type; --type and --blessed are options of calc"};
  }
  return Request;
}

std::string_view TypeText(std::int32_t Index) {
  return Index >= 0 && Index < ShotTypeCount ? ShotItemTexts[static_cast<std::size_t>(Index)]
                                             : std::string_view();
}

class TWriter {
public:
  explicit TWriter(char32_t Separator) : Separator_(Separator) {}

  std::string Number(double Value) const { return FormatResultNumber(Value, Separator_); }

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
      Json += std::string(Indent) + JsonString(Line.Name) + ": {\"Text\": " + JsonString(Number(Value)) +
              ", \"Value\": " + JsonNumber(Value) + "},\n";
    }
    Json += std::string(Indent) + JsonString(VerdictName) + ": " + JsonString(VerdictText(Result.Verdict));
    return Json;
  }

private:
  char32_t Separator_;
};

std::string CalcOutput(const TRequest &Request, const TCalcResult &Result, const TWriter &Writer) {
  std::string Out;
  if (Request.Json) {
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

std::string BreakEvenText(const std::optional<std::int32_t> &Price) {
  return Price ? std::to_string(*Price) : std::string();
}

std::string CompareOutput(const TRequest &Request, const std::vector<TCompareRow> &Rows,
                          const TWriter &Writer) {
  if (Request.Json) {
    std::string Out = "{\n  \"Separator\": " + JsonString(Writer.SeparatorText()) + ",\n  \"Rows\": [\n";
    for (std::size_t I = 0; I < Rows.size(); ++I) {
      const TCompareRow &Row = Rows[I];
      Out += "    {\n" + Writer.JsonResult(Row.ShotIndex, Row.Blessed, Row.Result, "      ") + ",\n";
      Out += "      \"BreakEvenPrice\": " + (Row.BreakEven ? std::to_string(*Row.BreakEven) : "null") + "\n";
      Out += I + 1 < Rows.size() ? "    },\n" : "    }\n";
    }
    Out += "  ]\n}\n";
    return Out;
  }

  // Type, Blessed, the five numbers, the verdict and the break-even price.
  constexpr std::size_t Columns = ResultLines.size() + 4;
  std::vector<std::vector<std::string>> Table;
  std::vector<std::string> &Header = Table.emplace_back();
  Header = {std::string(ShotTypeHeading), std::string(BlessedHeading)};
  for (const TResultLine &Line : ResultLines) {
    Header.emplace_back(Line.Heading);
  }
  Header.emplace_back(VerdictHeading);
  Header.emplace_back(BreakEvenHeading);
  for (const TCompareRow &Row : Rows) {
    std::vector<std::string> &Cells = Table.emplace_back();
    Cells = {std::string(TypeText(Row.ShotIndex)), std::string(Row.Blessed ? BlessedYes : BlessedNo)};
    for (const TResultLine &Line : ResultLines) {
      Cells.push_back(Writer.Number(Row.Result.*Line.Member));
    }
    Cells.emplace_back(VerdictText(Row.Result.Verdict));
    Cells.push_back(BreakEvenText(Row.BreakEven));
  }

  std::string Out;
  if (Request.Csv) {
    for (const auto &Cells : Table) {
      for (std::size_t C = 0; C < Cells.size(); ++C) {
        if (C > 0) {
          Out += ',';
        }
        Out += CsvField(Cells[C]);
      }
      Out += "\r\n";
    }
    return Out;
  }

  // Numbers are aligned to the right, texts to the left.
  const auto RightAligned = [](std::size_t Column) {
    return Column >= 2 && Column != Columns - 2; // all but the type, Blessed and the verdict
  };
  std::array<std::size_t, Columns> Widths{};
  for (const auto &Cells : Table) {
    for (std::size_t C = 0; C < Cells.size(); ++C) {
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
    Line.erase(Line.find_last_not_of(' ') + 1);
    Out += Line + "\n";
  }
  return Out;
}

int UsageError(std::ostream &Err, std::string_view Reason) {
  Err << "morvane-tabletki: " << Reason << "\n" << UsageLine << "\n";
  Err.flush();
  return ExitBadInput;
}

int Write(std::ostream &Out, std::ostream &Err, std::string_view Text) {
  Out << Text;
  Out.flush();
  if (!Out) {
    Err << "morvane-tabletki: the output could not be written\n";
    Err.flush();
    return ExitOutputFailed;
  }
  return ExitSuccess;
}

} // namespace

bool WantsCommandLine(int argc, char **argv) {
  if (argc < 2) {
    return false;
  }
  const std::string_view First = argv[1];
  return !First.starts_with('-') || First == "-h" || First == "--help" || First == "--version";
}

int RunCommandLine(const std::vector<std::string> &Args, std::ostream &Out, std::ostream &Err,
                   const std::function<char32_t()> &RegionalSeparator) {
  if (Args.empty()) {
    return UsageError(Err, "no command");
  }
  const std::string_view First = Args[0];
  if (First == "-h" || First == "--help") {
    return Write(Out, Err, HelpText());
  }
  if (First == "--version") {
    return Write(Out, Err, "morvane-tabletki " TABLETKI_VERSION "\n");
  }

  TCommand Command;
  if (First == "calc") {
    Command = TCommand::Calc;
  } else if (First == "compare") {
    Command = TCommand::Compare;
  } else {
    return UsageError(Err, "unknown command " + Quoted(First));
  }
  const auto OptionsEnd = std::find(Args.begin(), Args.end(), "--");
  if (std::find(Args.begin(), OptionsEnd, "--help") != OptionsEnd) {
    return Write(Out, Err, HelpText());
  }

  const auto Parsed = ParseRequest(Command, Args);
  if (const auto *Failure = std::get_if<TUsageError>(&Parsed)) {
    return UsageError(Err, Failure->Reason);
  }
  const TRequest &Request = std::get<TRequest>(Parsed);

  char32_t Separator = U'.';
  if (Request.Separator) {
    const auto Single = SingleCharacter(*Request.Separator);
    if (!Single) {
      return UsageError(Err, "--separator takes one character, not " + Quoted(*Request.Separator));
    }
    Separator = *Single;
  } else {
    Separator = RegionalSeparator();
  }
  const TWriter Writer(Separator);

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
  const TCompareOutcome Compared =
      CompareShotTypes(Request.Values[0], Request.Values[1], Request.Values[2], Request.Values[3]);
  return Write(Out, Err, CompareOutput(Request, std::get<std::vector<TCompareRow>>(Compared), Writer));
}

int RunCommandLine(int argc, char **argv) {
  const TConsole Console;
  std::vector<std::string> Args = Utf8Arguments(argc, argv);
  if (!Args.empty()) {
    Args.erase(Args.begin());
  }
  return RunCommandLine(Args, std::cout, std::cerr, SystemDecimalSeparator);
}
