// SPDX-License-Identifier: MIT
#include "cli/Options.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <charconv>

#include "calc/shots.h"
#include "cli/Echo.h"
#include "cli/Formats.h"
#include "cli/Help.h"
#include "cli/Translate.h"
#include "i18n/Language.h"

namespace {

// Turns the words of a command line into a TRequest, or into a finished message saying why they
// are refused. One constant table drives it: a row holds an option's names, scope and group and
// the function that writes its value into the request, and the lookups, the parser and several
// refusals read those rows. ParseRequest counts on AnywhereOption having dealt with --help and
// --version first, because those rows have no function to set anything. TakeLanguage cuts
// --language out of the arguments and checks its code with the same row the parser would use.
// Failures travel back as text; nothing is printed here.
char AsciiLower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

// An index is written in plain decimal digits without a leading zero, as the
// help lists it; anything else is taken for an item text.
std::optional<std::int32_t> ParseShotType(std::string_view Text) {
  // "0" and "12" are plain; "07", "+1" and an empty text are not, and go on to the comparison with
  // the item texts.
  const bool Plain = !Text.empty() && (Text.size() == 1 || Text[0] != '0') &&
                     std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
  if (Plain) {
    std::int32_t Index = 0;
    // Digits too many for 32 bits make from_chars report an error instead of wrapping, so they are
    // refused like any other index past the list. Index cannot be negative, since a sign is not
    // plain.
    const auto [End, Failure] = std::from_chars(Text.data(), Text.data() + Text.size(), Index);
    if (Failure == std::errc() && End == Text.data() + Text.size() && Index < ShotTypeCount) {
      return Index;
    }
    // A number outside the list ends here and is not tried as an item text.
    return std::nullopt;
  }
  for (std::int32_t Index = 0; Index < ShotTypeCount; ++Index) {
    // The comparison covers both lengths, so the beginning of an item text does not match it. Only
    // A-Z are folded; other letters must be the same bytes.
    const std::string_view Item = ShotItemTexts[static_cast<std::size_t>(Index)];
    if (std::equal(Text.begin(), Text.end(), Item.begin(), Item.end(),
                   [](char A, char B) { return AsciiLower(A) == AsciiLower(B); })) {
      return Index;
    }
  }
  return std::nullopt;
}

// Names as a list in words: "--a", "--a and --b", "--a, --b and --c"; Last
// joins the last two ("%1 and %2").
template <typename TNames>
std::string InWords(const TNames &Names, const char *Last = QT_TRANSLATE_NOOP("cli", "%1 and %2")) {
  std::string Init;
  // Joins all names but the last with commas: for --a, --b and --c Init becomes "--a, --b", and
  // Last then adds "--c". Writing I + 1 on the left keeps an empty list from wrapping the unsigned
  // size.
  for (std::size_t I = 0; I + 1 < Names.size(); ++I) {
    Init += (I == 0 ? "" : ", ") + std::string(Names[I]);
  }
  return Names.size() < 2 ? std::string(Names.empty() ? "" : Names[0]) : Text(Last, {Init, Names.back()});
}

// Serves both the completion and the refusal in SetLanguage, so both list the languages that
// SetLanguage accepts.
std::vector<std::string> LanguageValues() {
  std::vector<std::string> Codes;
  for (const QString &Code : availableLanguages()) {
    Codes.push_back(Code.toStdString());
  }
  return Codes;
}

std::optional<std::string> SetShotType(TRequest &Request, std::string_view Value) {
  if (const auto Index = ParseShotType(Value)) {
    Request.ShotIndex = *Index;
    return std::nullopt;
  }
  // Indexes start at 0, so the highest one shown is the count less one.
  return Text(
      QT_TRANSLATE_NOOP("cli", "unknown shot type %1; --type takes an item text such as %2 or an index 0-%3"),
      {Quoted(Value), Quoted(ShotItemTexts[stSpsB]), std::to_string(ShotTypeCount - 1)});
}

// Offers both forms ParseShotType accepts, the indexes first and then the item texts.
std::vector<std::string> ShotTypeValues() {
  std::vector<std::string> Values;
  for (std::size_t Index = 0; Index < ShotItemTexts.size(); ++Index) {
    Values.push_back(std::to_string(Index));
  }
  Values.insert(Values.end(), ShotItemTexts.begin(), ShotItemTexts.end());
  return Values;
}

// The shot types as "index text" cells, a fixed number to a line, each
// padded to the widest cell and three spaces, with no space at the end.
std::string ShotTypeListing() {
  constexpr std::string_view Indent = "                   ";
  constexpr std::size_t PerLine = 4;
  std::vector<std::string> Cells;
  std::size_t Width = 0;
  for (std::size_t Index = 0; Index < ShotItemTexts.size(); ++Index) {
    Cells.push_back(std::to_string(Index) + " " + std::string(ShotItemTexts[Index]));
    // The widest cell has to be known before the first one is padded, hence two passes. Widths
    // count characters and not bytes, so that texts outside ASCII line up too.
    Width = std::max(Width, CharacterCount(Cells.back()));
  }
  std::string Listing;
  for (std::size_t I = 0; I < Cells.size(); ++I) {
    Listing += I % PerLine == 0 ? Indent : std::string_view();
    Listing += Cells[I];
    // Cells 3, 7, 11 and so on end their line, and so does the very last cell, so a short last
    // line is closed with a newline as well.
    if (I % PerLine == PerLine - 1 || I + 1 == Cells.size()) {
      Listing += '\n';
    } else {
      // Width is at least as large as this cell's count, so the unsigned subtraction cannot wrap:
      // with Width 10, a cell of 7 characters gets 6 spaces.
      Listing.append(Width + 3 - CharacterCount(Cells[I]), ' ');
    }
  }
  return Listing;
}

// A text of 8 code points is named in full; one of 9 shows the first 8 and " ...".
constexpr std::size_t NamesShown = 8;

// Code points as Unicode writes them, the first few of a long text.
std::string ShortCodePointNames(std::u32string_view Text) {
  return Text.size() <= NamesShown ? CodePointNames(Text)
                                   : CodePointNames(Text.substr(0, NamesShown)) + " ...";
}

// One character as the user gave it and its code point; one that would act
// on the terminal by its code point only, so the message stays as it is.
std::string Shown(std::string_view Text, char32_t CodePoint) {
  const std::string Name = CodePointNames(std::u32string(1, CodePoint));
  return ActsInsteadOfShowing(CodePoint) ? Name : Quoted(Text) + " (" + Name + ")";
}

// The checks build on each other: valid UTF-8, then not empty, then a single code point, and only
// then is front() judged. The parameter hides the function Text, so the function is called as
// ::Text. Request changes only when all checks pass.
std::optional<std::string> SetSeparator(TRequest &Request, std::string_view Text) {
  const auto CodePoints = DecodeUtf8(Text);
  if (!CodePoints) {
    return ::Text(
        QT_TRANSLATE_NOOP("cli", "--separator takes one character, and the one given is not UTF-8"));
  }
  // Reached by "--separator=", which gives a value that is present but empty.
  if (CodePoints->empty()) {
    return ::Text(QT_TRANSLATE_NOOP("cli", "--separator takes one character, not ''"));
  }
  // What looks like one character may be several code points: a letter followed by a combining
  // accent counts as 2 and is refused.
  if (CodePoints->size() > 1) {
    const std::string Names = ShortCodePointNames(*CodePoints);
    // Looks at the whole text, not just the code points that get named. A single one that would
    // act on the terminal keeps the raw text out of the message.
    const bool Hidden = std::any_of(CodePoints->begin(), CodePoints->end(), ActsInsteadOfShowing);
    const std::string What =
        Hidden ? Names : ::Text(QT_TRANSLATE_NOOP("cli", "%1 is %2"), {Quoted(Text), Names});
    return ::Text(
        QT_TRANSLATE_NOOP("cli", "--separator takes one character (one code point), but got %1: %2"),
        {std::to_string(CodePoints->size()), What});
  }
  if (const auto Reason = UnfitSeparatorReason(CodePoints->front())) {
    // data() is read as a C string, which holds because UnfitSeparatorReason returns views of
    // whole string literals. A reason cut from a longer text would break this.
    return ::Text(QT_TRANSLATE_NOOP("cli", "--separator cannot be %1: %2"),
                  {Shown(Text, CodePoints->front()), ::Text(Reason->data())});
  }
  Request.Separator = CodePoints->front();
  return std::nullopt;
}

std::optional<std::string> SetBlessed(TRequest &Request, std::string_view) {
  Request.Blessed = true;
  return std::nullopt;
}

// Set has no parameter that could carry the format, so each format gets its own instance whose
// address fits the table's plain function pointer.
template <TOutput Output> std::optional<std::string> SetOutput(TRequest &Request, std::string_view) {
  Request.Output = Output;
  return std::nullopt;
}

std::optional<std::string> SetLanguage(TRequest &Request, std::string_view Code) {
  // Codes must match exactly, with no folding of case as for the shot types. The length is passed
  // along because a string_view need not end in a null character.
  if (!availableLanguages().contains(QString::fromUtf8(Code.data(), static_cast<qsizetype>(Code.size())))) {
    return Text(QT_TRANSLATE_NOOP("cli", "unknown language %1; --language takes %2"),
                {Quoted(Code), InWords(LanguageValues(), QT_TRANSLATE_NOOP("cli", "%1 or %2"))});
  }
  Request.Language = Code;
  return std::nullopt;
}

std::string VersionText() { return "morvane-tabletki " TABLETKI_VERSION "\n"; }

// The order of rows matters: the help follows it, AnywhereOption prefers the earlier row, and
// refusals list names in it. Names must be unique, as FindOption stops at the first match. The
// parser keeps pointers to rows and compares them to spot repeats, so rows must stay where they
// are.
const std::array Options = {
    TOption{"--type", "", "TYPE", ForCalc, "",
            QT_TRANSLATE_NOOP("cli",
                              "the shot type: its item text in any case, or its index in the window's list:\n"
                              "Without it no type is selected, as in a new window: all rates are 0."),
            SetShotType, nullptr, ShotTypeValues, ShotTypeListing},
    TOption{"--blessed", "", "", ForCalc, "",
            QT_TRANSLATE_NOOP("cli", "count Blessed Spiritshots (%1); no effect on Soulshots"), SetBlessed},
    TOption{
        "--separator", "", "C", ForCommands, "",
        QT_TRANSLATE_NOOP(
            "cli",
            "the decimal separator of the results, one character (one Unicode code point) that reads as "
            "one: not a digit of any script, a plus or minus sign or one that looks like it, E or e, a "
            "space, a control, format or combining character, or a noncharacter. Without it the user's "
            "regional one, as in the window (the regional settings on Windows, LC_ALL, LC_NUMERIC or LANG "
            "elsewhere; a full stop when it is not one character)"),
        SetSeparator},
    TOption{"--json", "", "", ForCommands, "format",
            QT_TRANSLATE_NOOP(
                "cli",
                "one JSON object; every number both as the window's text (\"Text\") and as the exact double "
                "in shortest round-trip form (\"Value\"); compare gives its rows under \"Rows\""),
            SetOutput<TOutput::Json>},
    TOption{"--csv", "", "", ForCompare, "format",
            QT_TRANSLATE_NOOP("cli",
                              "the table as CSV (RFC 4180: commas, CRLF, a header row, fields quoted where "
                              "needed), UTF-8"),
            SetOutput<TOutput::Csv>},
    TOption{
        "--spreadsheet", "", "", ForCompare, "format",
        QT_TRANSLATE_NOOP(
            "cli",
            "the table as CSV that a spreadsheet opened by double-click splits into columns: UTF-8 with a "
            "byte order mark, and \";\" between the fields where the decimal separator is \",\" (as the "
            "spreadsheet's own list separator is there), \",\" where it is not; quoted, with CRLF and a "
            "header row, as --csv"),
        SetOutput<TOutput::Spreadsheet>},
    TOption{"--language", "", "LANG", ForCommands | Everywhere, "",
            QT_TRANSLATE_NOOP("cli",
                              "the language of the texts: the captions, headings, verdicts and Blessed "
                              "words of every output, the messages and this help. Without it the first of "
                              "the user's interface languages that the program has (LANGUAGE, LC_ALL, "
                              "LC_MESSAGES or LANG on Linux, the display language on Windows), else "
                              "Russian. The decimal separator stays the regional one. The JSON keys, the "
                              "item texts and the header row of --csv are the same in every language"),
            SetLanguage, nullptr, LanguageValues},
    TOption{"--help", "-h", "", Anywhere, "",
            QT_TRANSLATE_NOOP("cli", "this text, wherever it stands before \"--\""), nullptr, HelpText},
    TOption{"--version", "", "", Anywhere, "",
            QT_TRANSLATE_NOOP("cli", "the program's name and version, wherever it stands before \"--\""),
            nullptr, VersionText},
};

unsigned ScopeOf(TCommand Command) { return Command == TCommand::Calc ? ForCalc : ForCompare; }

// Why an option of the other command is refused here.
std::string NotAnOptionOf(TCommand Command, const TOption &Option) {
  if (Command == TCommand::Compare) {
    std::vector<std::string_view> OfCalc;
    for (const TOption &Other : Options) {
      // Tests for equality, not for the bit: --separator and --json also carry ForCalc but work
      // with compare, so they must not be listed. This leaves --type and --blessed.
      if (Other.Scope == ForCalc) {
        OfCalc.push_back(Other.Name);
      }
    }
    return Text(QT_TRANSLATE_NOOP("cli", "compare shows every shot type; %1 are options of calc"),
                {InWords(OfCalc)});
  }
  return Text(QT_TRANSLATE_NOOP("cli", "%1 is an option of compare"), {Option.Name});
}

} // namespace

std::span<const TOption> OptionTable() { return Options; }

const TOption *FindOption(std::string_view Name) {
  for (const TOption &Option : Options) {
    // Most rows have an empty short name; without the check an empty word would match the first of
    // them.
    if (Name == Option.Name || (!Option.ShortName.empty() && Name == Option.ShortName)) {
      return &Option;
    }
  }
  return nullptr;
}

std::optional<TCommand> FindCommand(std::string_view Word) {
  if (Word == "calc") {
    return TCommand::Calc;
  }
  if (Word == "compare") {
    return TCommand::Compare;
  }
  return std::nullopt;
}

std::string_view CommandName(TCommand Command) { return Command == TCommand::Calc ? "calc" : "compare"; }

const TOption *AnywhereOption(const std::vector<std::string> &Args) {
  const auto End = std::find(Args.begin(), Args.end(), "--");
  // The table is the outer loop, so "--version --help" answers with --help. Whole words are
  // compared, so "--help=x" is not found here and ParseRequest refuses it. A word also counts
  // where it would be another option's value, as in "--type --help".
  for (const TOption &Option : Options) {
    if (Option.Scope == Anywhere && std::any_of(Args.begin(), End, [&](const std::string &Arg) {
          return Arg == Option.Name || (!Option.ShortName.empty() && Arg == Option.ShortName);
        })) {
      return &Option;
    }
  }
  return nullptr;
}

std::variant<std::string, TLanguageFailure> TakeLanguage(std::vector<std::string> &Args) {
  // Dereferenced unchecked, so the table must keep a row with this name.
  const TOption &Option = *FindOption("--language");
  auto End = std::find(Args.begin(), Args.end(), "--");
  std::optional<std::string> Code;
  for (auto Arg = Args.begin(); Arg != End;) {
    const std::string_view Word = *Arg;
    // The character after the name must be '=', so a longer word such as "--languages" is left
    // alone. The size is tested first, which keeps the index in range.
    const bool Attached =
        Word.starts_with(Option.Name) && Word.size() > Option.Name.size() && Word[Option.Name.size()] == '=';
    if (Word != Option.Name && !Attached) {
      ++Arg;
      continue;
    }
    // By now the first --language has already been erased, so Args is changed even when this
    // fails.
    if (Code) {
      return TLanguageFailure{
          Text(QT_TRANSLATE_NOOP("cli", "option %1 is given more than once"), {Option.Name})};
    }
    if (Attached) {
      // Copies the code before erasing: Word views the string inside Args that erase removes.
      Code = Word.substr(Option.Name.size() + 1);
      Arg = Args.erase(Arg);
    } else if (Arg + 1 != Args.end()) {
      Code = *(Arg + 1);
      Arg = Args.erase(Arg, Arg + 2);
    } else {
      return TLanguageFailure{Text(QT_TRANSLATE_NOOP("cli", "option %1 needs a value"), {Option.Name})};
    }
    // Erasing invalidates End, so it is looked up again. Arg is already valid, as erase returned
    // the word after the removed ones: "--language", "en", "calc" goes on at "calc".
    End = std::find(Args.begin(), Args.end(), "--");
  }
  // No option at all gives an empty code, while "--language=" holds an empty text and still goes
  // through the check below.
  if (!Code) {
    return std::string();
  }
  // A throwaway request, so that the row's own Set does the check and words the refusal.
  TRequest Request;
  if (auto Failure = Option.Set(Request, *Code)) {
    return TLanguageFailure{std::move(*Failure)};
  }
  return Request.Language;
}

// Reads word by word and stops at the first refusal; what depends on the whole line is checked
// afterwards, in the order count, groups, scope. The four values stay text here and are not
// checked as numbers.
std::variant<TRequest, std::string> ParseRequest(TCommand Command, const std::vector<std::string> &Args) {
  TRequest Request;
  Request.Command = Command;
  std::vector<const TOption *> Given;
  bool OptionsEnded = false;
  // Args[0] is the command's word.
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
    // Without '=' the position is npos and the name is the whole word. Only the first '=' splits,
    // so "--separator==" gives the value "=".
    const std::string_view Name = Arg.substr(0, Equals);
    // Keeps "--type=", an empty value, apart from "--type", which takes the next word.
    std::optional<std::string_view> Attached;
    if (Equals != std::string_view::npos) {
      Attached = Arg.substr(Equals + 1);
    }
    const TOption *Option = FindOption(Name);
    if (Option == nullptr) {
      return Text(QT_TRANSLATE_NOOP("cli", "unknown option %1"), {Quoted(Name)});
    }
    // A second --type would otherwise silently win over the first.
    if (std::find(Given.begin(), Given.end(), Option) != Given.end()) {
      return Text(QT_TRANSLATE_NOOP("cli", "option %1 is given more than once"), {Name});
    }
    Given.push_back(Option);

    std::string_view Value;
    if (Option->ValueName.empty()) {
      // An Anywhere option given without a value has answered already.
      if (Attached || Option->Set == nullptr) {
        return Text(QT_TRANSLATE_NOOP("cli", "option %1 takes no value"), {Name});
      }
    } else if (Attached) {
      Value = *Attached;
    } else if (I + 1 < Args.size()) {
      Value = Args[++I];
    } else {
      return Text(QT_TRANSLATE_NOOP("cli", "option %1 needs a value"), {Name});
    }
    if (auto Failure = Option->Set(Request, Value)) {
      return std::move(*Failure);
    }
  }

  if (Request.Values.size() != 4) {
    return Text(QT_TRANSLATE_NOOP("cli", "expected four values ORE CRYSTAL COUNT SELL, got %1"),
                {std::to_string(Request.Values.size())});
  }
  for (const TOption *Option : Given) {
    std::vector<std::string_view> Group;
    // Collects the group from the table, not from what was given, so "--json --csv" is answered
    // with all three names of the group.
    for (const TOption &Other : Options) {
      if (!Option->Group.empty() && Other.Group == Option->Group) {
        Group.push_back(Other.Name);
      }
    }
    if (std::count_if(Given.begin(), Given.end(), [&](const TOption *Other) {
          return !Option->Group.empty() && Other->Group == Option->Group;
        }) > 1) {
      return Text(QT_TRANSLATE_NOOP("cli", "%1 cannot be combined"), {InWords(Group)});
    }
  }
  for (const TOption *Option : Given) {
    // One shared bit is enough: --language carries both command bits besides Everywhere and passes
    // for either command. Since groups are checked first, "calc --json --csv" is told they cannot
    // be combined, while "calc --csv" is told it belongs to compare.
    if ((Option->Scope & ScopeOf(Command)) == 0) {
      return NotAnOptionOf(Command, *Option);
    }
  }
  return Request;
}

std::optional<std::string_view> UnfitSeparatorReason(char32_t C) {
  // The signs a number is written with, and those that look like them.
  constexpr std::array<char32_t, 15> Signs = {
      U'+',      U'-',      U'\u2212', U'\uFF0B', U'\uFF0D', U'\uFE62', U'\uFE63', U'\u207A',
      U'\u207B', U'\u208A', U'\u208B', U'\u2795', U'\u2796', U'\u02D6', U'\u02D7',
  };
  if (std::find(Signs.begin(), Signs.end(), C) != Signs.end()) {
    return QT_TRANSLATE_NOOP("cli", "a plus or minus sign would read as part of the number");
  }
  if (C == U'E' || C == U'e') {
    return QT_TRANSLATE_NOOP("cli", "the exponent's letter would read as part of the number");
  }
  // Must come before the switch: Unicode files noncharacters under the unassigned category, which
  // would give them the wrong reason.
  if (QChar::isNonCharacter(C)) {
    return QT_TRANSLATE_NOOP("cli", "a noncharacter is no character to show");
  }
  switch (QChar::category(C)) {
  case QChar::Number_DecimalDigit:
    return QT_TRANSLATE_NOOP("cli", "a digit would read as part of the number");
  case QChar::Separator_Space:
    return QT_TRANSLATE_NOOP("cli", "a space would split the number in two");
  case QChar::Separator_Line:
  case QChar::Separator_Paragraph:
    return QT_TRANSLATE_NOOP("cli", "a line or paragraph separator would break the number's line");
  case QChar::Other_Control:
    return QT_TRANSLATE_NOOP("cli", "a control character would hide the number or break its line");
  case QChar::Other_Format:
    return QT_TRANSLATE_NOOP("cli", "a format character cannot be seen");
  case QChar::Mark_NonSpacing:
  case QChar::Mark_SpacingCombining:
  case QChar::Mark_Enclosing:
    return QT_TRANSLATE_NOOP("cli", "a combining mark would join the digit before it");
  case QChar::Other_NotAssigned:
    return QT_TRANSLATE_NOOP("cli",
                             "Unicode has not assigned this code point, so it has no character to show");
  // The full stop, the comma and letters other than E and e end up here and are accepted.
  default:
    return std::nullopt;
  }
}
