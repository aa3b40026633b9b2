// SPDX-License-Identifier: MIT
#include "cli/Completion.h"

#include <string_view>

#include "cli/Options.h"

namespace {

// A word as bash reads it between single quotes.
std::string ShellQuoted(std::string_view Word) {
  std::string Quoted = "'";
  for (const char C : Word) {
    Quoted += C == '\'' ? std::string("'\\''") : std::string(1, C);
  }
  return Quoted + "'";
}

std::string NamesOf(const TOption &Option) {
  return Option.ShortName.empty() ? std::string(Option.Name)
                                  : std::string(Option.ShortName) + " " + std::string(Option.Name);
}

// The options that may stand after this command's word, or (for none) as the
// first word.
std::string OptionWords(unsigned Scope) {
  std::string Words;
  for (const TOption &Option : OptionTable()) {
    if ((Option.Scope & (Scope | Anywhere)) != 0) {
      Words += (Words.empty() ? "" : " ") + NamesOf(Option);
    }
  }
  return Words;
}

} // namespace

std::string BashCompletion() {
  std::string Script = R"(# bash completion for morvane-tabletki                      -*- shell-script -*-
# Made from the program's table of options; do not edit.

_morvane_tabletki_offer() {
    # The candidates that start with the word typed, in any case, each quoted
    # for the command line (an item text holds a space).
    local cur=$1 candidate quoted
    shift
    # The word as typed may begin with a quote or hold backslashes.
    cur=${cur#[\"\']}
    cur=${cur//\\/}
    COMPREPLY=()
    for candidate in "$@"; do
        if [[ ${candidate,,} == "${cur,,}"* ]]; then
            printf -v quoted '%q' "$candidate"
            COMPREPLY+=("$quoted")
        fi
    done
}

_morvane_tabletki_group() {
    case $1 in
)";
  // The groups of options that exclude each other.
  for (const TOption &Option : OptionTable()) {
    if (!Option.Group.empty()) {
      Script += "        " + std::string(Option.Name) + ") echo " + std::string(Option.Group) + " ;;\n";
    }
  }
  Script += R"(    esac
}

_morvane_tabletki() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # bash splits "--type=2" into "--type", "=" and "2".
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        _morvane_tabletki_offer "$cur" calc compare )" +
            OptionWords(0) + R"(
        return
    fi
    local i word options given=" "
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        [[ $word == -- ]] && return
        [[ $word == -* ]] && given+="${word%%=*} $(_morvane_tabletki_group "${word%%=*}") "
    done
    case $prev in
)";
  for (const TOption &Option : OptionTable()) {
    if (Option.ValueName.empty()) {
      continue;
    }
    Script += "        " + std::string(Option.Name) + ")\n";
    if (Option.Values != nullptr) {
      Script += "            _morvane_tabletki_offer \"$cur\"";
      for (const std::string &Value : Option.Values()) {
        Script += " " + ShellQuoted(Value);
      }
      Script += "\n";
    }
    Script += "            return ;;\n";
  }
  Script += R"(    esac
    case ${COMP_WORDS[1]} in
        calc) options=")" +
            OptionWords(ForCalc) + R"(" ;;
        compare) options=")" +
            OptionWords(ForCompare) + R"(" ;;
        *) return ;;
    esac
    # The values are numbers; a word that has begun as one is left alone.
    [[ -n $cur && $cur != -* ]] && return
    local candidates=() group
    for word in $options; do
        group=$(_morvane_tabletki_group "$word")
        [[ $given == *" $word "* || (-n $group && $given == *" $group "*) ]] || candidates+=("$word")
    done
    _morvane_tabletki_offer "$cur" "${candidates[@]}"
} &&
    complete -F _morvane_tabletki morvane-tabletki
)";
  return Script;
}
