// SPDX-License-Identifier: MIT
#include "cli/Help.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "calc/texts.h"
#include "cli/Formats.h"
#include "cli/Options.h"

namespace {

constexpr std::string_view BeforeOptions = R"(Usage: morvane-tabletki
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
           computes it, is not negative. The table is about 130 columns wide:
           on a narrower terminal read it with "| less -S" (the arrow keys
           scroll it sideways), or take --csv

Options (they follow the command, before, between or after its values; each
at most once; an option before the command is refused; a value follows its
option as the next word or after "=": --type=2 is --type 2):
)";

constexpr std::string_view AfterJsonKeys =
    R"(compare gives "Separator" and "Rows": one object per row with the keys of calc
but "Separator", and "BreakEvenPrice": a whole number, or null when no price
up to 2147483647 breaks even.

Exit status:
  0  the results, the help or the version were written
  1  standard output could not be written (a full disk), with a message on
     standard error; this holds for --help and --version too
  2  bad input: a value that is not an integer gives the window's message on
     standard error ("'12 ' is not a valid integer value."), a value out of
     range gives the input error window's first line ("Данные введены
     некорректно. Заряжай мозги!"), and a wrong command or option gives its
     reason and a usage line
When the reader of a pipe stops early (as "| head" does), the program ends
quietly, as the shell's own tools do: on Linux by the signal SIGPIPE (status
141 in the shell), on Windows with status 1.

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
  ...

  $ morvane-tabletki compare 100 3000 300 30 | less -S
  $ morvane-tabletki compare 100 3000 300 30 --csv > shots.csv
  $ morvane-tabletki compare 100 3000 300 30 --spreadsheet > for-a-sheet.csv
  $ morvane-tabletki calc ' $64' 200 1000 '' --type 0 --blessed --json
)";

// Words filled into lines of at most HelpWidth columns, the first after
// FirstIndent characters already on its line, the others indented by Indent.
std::string Wrapped(std::string_view Text, std::size_t FirstIndent, std::size_t Indent) {
  std::string Out;
  std::size_t Column = FirstIndent;
  bool LineEmpty = true;
  while (!Text.empty()) {
    const std::size_t Space = Text.find(' ');
    const std::string_view Word = Text.substr(0, Space);
    Text = Space == std::string_view::npos ? std::string_view() : Text.substr(Space + 1);
    const std::size_t Width = CharacterCount(Word);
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
  const std::size_t Indent = 2 + NameWidth + 2;
  std::string Out;
  for (const TOption &Option : OptionTable()) {
    const std::string Column = "  " + Names(Option);
    Out += Column + std::string(Indent - CharacterCount(Column), ' ');
    std::string_view Help = Option.Help;
    std::string Lead;
    if (Option.Scope == ForCalc || Option.Scope == ForCompare) {
      Lead =
          "(" + std::string(CommandName(Option.Scope == ForCalc ? TCommand::Calc : TCommand::Compare)) + ") ";
    }
    for (bool First = true; !Help.empty(); First = false) {
      const std::size_t End = Help.find('\n');
      const std::string Paragraph = (First ? Lead : "") + std::string(Help.substr(0, End));
      Out += (First ? "" : std::string(Indent, ' ')) + Wrapped(Paragraph, Indent, Indent);
      if (First && Option.ValueListing != nullptr) {
        Out += Option.ValueListing();
      }
      Help = End == std::string_view::npos ? std::string_view() : Help.substr(End + 1);
    }
  }
  return Out;
}

// The keys of calc's JSON object in the order it writes them, each with what
// it holds; the result numbers come from the core's list of them.
std::string JsonKeys() {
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
    Width = std::max(Width, Key.first.size() + 2);
  }
  std::string Table = "JSON keys of calc, in this order:\n";
  for (const auto &[Name, Meaning] : Keys) {
    const std::string Quoted = "\"" + Name + "\"";
    Table += "  " + Quoted + std::string(Width + 2 - Quoted.size(), ' ') + Meaning + "\n";
  }
  return Table;
}

} // namespace

std::string HelpText() {
  return std::string(BeforeOptions) + OptionsSection() + "\n" + JsonKeys() + std::string(AfterJsonKeys);
}
