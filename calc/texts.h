// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/batch.h"

// What every front end shows the same way: the words of a verdict, the five
// result numbers with their names and captions in the main window's order,
// and the message rules. All texts are UTF-8. The windows' .ui files carry
// some of these words too; a test pins them to this file.
//
// The texts here are the Russian source texts of the catalogue (i18n/*.ts).
// TABLETKI_TEXT marks each for lupdate, which reads it as QT_TRANSLATE_NOOP;
// a front end shows it translated in the context TextContext. Names and the
// item texts of calc/shots.h are the same in every language and unmarked.
#define TABLETKI_TEXT(Context, Text) Text

inline constexpr const char *TextContext = "calc";

// The words of each verdict, indexed by TVerdict.
inline constexpr std::array<std::string_view, 4> VerdictTexts = {
    TABLETKI_TEXT("calc", "Игрок болен"),    // Ill
    TABLETKI_TEXT("calc", "Это несерьёзно"), // NotSerious
    TABLETKI_TEXT("calc", "Прибыль низкая"), // Low
    TABLETKI_TEXT("calc", "Иди банчить"),    // GoSell
};
static_assert(VerdictTexts.size() == static_cast<std::size_t>(TVerdict::GoSell) + 1,
              "a verdict without words");

//   VerdictText(TVerdict::GoSell) -> "Иди банчить"
constexpr std::string_view VerdictText(TVerdict Verdict) {
  return VerdictTexts[static_cast<std::size_t>(Verdict)];
}

// One result number as the front ends show it: Name keys machine-readable
// output ("CostPerShot"), Caption stands before the number in a line
// ("Себестоимость одной таблетки, аден:"), Heading heads a table's column
// ("Себестоимость"), and Member is the number itself.
struct TResultLine {
  std::string_view Name;
  std::string_view Caption;
  std::string_view Heading;
  double TCalcResult::*Member;
};

// The five numbers in the main window's order, top to bottom. The verdict
// follows them, under VerdictCaption.
inline constexpr std::array<TResultLine, 5> ResultLines = {{
    {"CostPerShot", TABLETKI_TEXT("calc", "Себестоимость одной таблетки, аден:"),
     TABLETKI_TEXT("calc", "Себестоимость"), &TCalcResult::CostPerShot},
    {"OreNeeded", TABLETKI_TEXT("calc", "Ресурсов надо, руды:"), TABLETKI_TEXT("calc", "Руды"),
     &TCalcResult::OreNeeded},
    {"CrystalsNeeded", TABLETKI_TEXT("calc", "Ресурсов надо, кристаллов:"),
     TABLETKI_TEXT("calc", "Кристаллов"), &TCalcResult::CrystalsNeeded},
    {"TotalCost", TABLETKI_TEXT("calc", "Стоимость всех таблеток, аден:"),
     TABLETKI_TEXT("calc", "Стоимость всех"), &TCalcResult::TotalCost},
    {"Profit", TABLETKI_TEXT("calc", "Навар, аден:"), TABLETKI_TEXT("calc", "Навар"), &TCalcResult::Profit},
}};

inline constexpr std::string_view VerdictName = "Verdict";
inline constexpr std::string_view VerdictCaption = TABLETKI_TEXT("calc", "Диагноз:");
inline constexpr std::string_view VerdictHeading = TABLETKI_TEXT("calc", "Диагноз");

// The other headings of a table that compares every shot type, and the words
// of its Blessed column.
inline constexpr std::string_view ShotTypeHeading = TABLETKI_TEXT("calc", "Тип таблеток");
inline constexpr std::string_view BlessedHeading = "Blessed";
inline constexpr std::string_view BreakEvenHeading = TABLETKI_TEXT("calc", "Безубыточная цена");
inline constexpr std::string_view BlessedYes = TABLETKI_TEXT("calc", "да");
inline constexpr std::string_view BlessedNo = TABLETKI_TEXT("calc", "нет");

// The input error window's first line: the answer to a value out of range.
inline constexpr std::string_view RangeErrorFirstLine =
    TABLETKI_TEXT("calc", "Данные введены некорректно. Заряжай мозги!");

// A message as the error display shows it: a full stop is appended unless the
// message is empty or its last character sorts at or below the full stop.
//   "'x' is not a valid integer value" -> "'x' is not a valid integer value."
//   "a/" -> "a/."    "a-" -> "a-"    "Done." -> "Done."    "ошибка" -> "ошибка."    "" -> ""
std::string WithFullStop(std::string_view Message);

// The UTF-8 form of a code point: one byte below 0x80, up to four. The one
// encoder; AppendUtf8 is the usual way to use it.
//   U',' -> ","    U'٫' -> "\xD9\xAB"    U'😀' -> "\xF0\x9F\x98\x80"
struct TUtf8Bytes {
  std::array<char, 4> Bytes{};
  std::size_t Size = 0;
};

constexpr TUtf8Bytes EncodeUtf8(char32_t Character) {
  const auto Byte = [](char32_t Bits) { return static_cast<char>(static_cast<unsigned char>(Bits)); };
  if (Character < 0x80)
    return {{Byte(Character)}, 1};
  if (Character < 0x800)
    return {{Byte(0xC0 | (Character >> 6)), Byte(0x80 | (Character & 0x3F))}, 2};
  if (Character < 0x10000)
    return {{Byte(0xE0 | (Character >> 12)), Byte(0x80 | ((Character >> 6) & 0x3F)),
             Byte(0x80 | (Character & 0x3F))},
            3};
  return {{Byte(0xF0 | (Character >> 18)), Byte(0x80 | ((Character >> 12) & 0x3F)),
           Byte(0x80 | ((Character >> 6) & 0x3F)), Byte(0x80 | (Character & 0x3F))},
          4};
}

// Appends the UTF-8 form of a code point.
inline void AppendUtf8(std::string &Text, char32_t Character) {
  const TUtf8Bytes Utf8 = EncodeUtf8(Character);
  Text.append(Utf8.Bytes.data(), Utf8.Size);
}
