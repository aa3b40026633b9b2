// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"

#include <QLocale>

#include <cerrno>
#include <iostream>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "calc/batch.h"
#include "calc/compare.h"
#include "calc/texts.h"
#include "cli/Console.h"
#include "cli/Echo.h"
#include "cli/Help.h"
#include "cli/Options.h"
#include "cli/Translate.h"
#include "cli/Writers.h"
#include "i18n/Language.h"

namespace {

int UsageError(std::ostream &Err, std::string_view Reason) {
  Err << "morvane-tabletki: " << Reason << "\n" << UsageLine() << "\n";
  Err.flush();
  return ExitBadInput;
}

int Write(std::ostream &Out, std::ostream &Err, std::string_view Text) {
  errno = 0;
  Out << Text;
  Out.flush();
  if (!Out) {
    // A reader that stopped early is no failure to report, as with the
    // shell's own tools; where the system has no SIGPIPE this is how it shows.
    if (ReaderStoppedEarly()) {
      return ExitOutputFailed;
    }
    Err << "morvane-tabletki: " << ::Text(QT_TRANSLATE_NOOP("cli", "the output could not be written"))
        << "\n";
    Err.flush();
    return ExitOutputFailed;
  }
  return ExitSuccess;
}

// What a failed calculation or comparison says, on Err: the window's message,
// with the text in it shown as any quoted argument is (Quoted), which keeps
// it as it is unless it holds a control character or is long.
int Failure(std::ostream &Err, const TConversionError &Failure) {
  std::string Message = Failure.Message;
  const std::string AsTyped = "'" + Failure.Text + "'";
  if (const std::size_t At = Message.find(AsTyped); At != std::string::npos) {
    Message.replace(At, AsTyped.size(), Quoted(Failure.Text));
  }
  Err << WithFullStop(Message) << "\n";
  Err.flush();
  return ExitBadInput;
}

int Failure(std::ostream &Err, const TRangeError &) {
  Err << Translated(RangeErrorFirstLine) << "\n";
  Err.flush();
  return ExitBadInput;
}

std::string CalcOutput(const TRequest &Request, const TCalcResult &Result, char32_t Separator) {
  return Request.Output == TOutput::Json ? CalcJson(Request.ShotIndex, Request.Blessed, Result, Separator)
                                         : CalcText(Result, Separator);
}

std::string CompareOutput(const TRequest &Request, const std::vector<TCompareRow> &Rows, char32_t Separator) {
  switch (Request.Output) {
  case TOutput::Json:
    return CompareJson(Rows, Separator);
  case TOutput::Csv:
    return CompareCsv(Rows, Separator);
  case TOutput::Spreadsheet:
    return CompareSpreadsheet(Rows, Separator);
  case TOutput::Text:
    break;
  }
  return CompareText(Rows, Separator);
}

} // namespace

int RunCommandLine(std::vector<std::string> Args, std::ostream &Out, std::ostream &Err,
                   const std::function<char32_t()> &RegionalSeparator,
                   const std::function<std::string()> &UserLanguage) {
  // The language first: every text after it, a usage error's too, is in it.
  const auto Language = TakeLanguage(Args);
  const auto *Code = std::get_if<std::string>(&Language);
  installLanguage(QString::fromStdString(Code != nullptr && !Code->empty() ? *Code : UserLanguage()));
  if (const auto *Failure = std::get_if<TLanguageFailure>(&Language)) {
    return UsageError(Err, Failure->Reason);
  }
  if (const TOption *Option = AnywhereOption(Args)) {
    return Write(Out, Err, Option->Answer());
  }
  const std::optional<TCommand> Command = Args.empty() ? std::nullopt : FindCommand(Args[0]);
  if (!Command) {
    return UsageError(Err, NotACommandReason(Args));
  }
  const auto Parsed = ParseRequest(*Command, Args);
  if (const auto *Reason = std::get_if<std::string>(&Parsed)) {
    return UsageError(Err, *Reason);
  }
  const TRequest &Request = std::get<TRequest>(Parsed);
  const char32_t Separator = Request.Separator ? *Request.Separator : RegionalSeparator();
  const std::vector<std::string> &V = Request.Values;

  // Each command looks at its own outcome; the web page does the same.
  if (*Command == TCommand::Calc) {
    return std::visit(
        [&](const auto &Outcome) {
          if constexpr (std::is_same_v<std::decay_t<decltype(Outcome)>, TCalcResult>) {
            return Write(Out, Err, CalcOutput(Request, Outcome, Separator));
          } else {
            return Failure(Err, Outcome);
          }
        },
        CalculateBatch(V[0], V[1], V[2], V[3], Request.ShotIndex, Request.Blessed));
  }
  return std::visit(
      [&](const auto &Outcome) {
        if constexpr (std::is_same_v<std::decay_t<decltype(Outcome)>, std::vector<TCompareRow>>) {
          return Write(Out, Err, CompareOutput(Request, Outcome, Separator));
        } else {
          return Failure(Err, Outcome);
        }
      },
      CompareShotTypes(V[0], V[1], V[2], V[3]));
}

int RunCommandLine(int argc, char **argv) {
  const TConsole Console;
  std::vector<std::string> Args = Utf8Arguments(argc, argv);
  if (!Args.empty()) {
    Args.erase(Args.begin());
  }
  return RunCommandLine(std::move(Args), std::cout, std::cerr, SystemDecimalSeparator,
                        [] { return chooseLanguage(QLocale::system().uiLanguages()).toStdString(); });
}
