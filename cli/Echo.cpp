// SPDX-License-Identifier: MIT
#include "cli/Echo.h"

#include <QChar>

#include <optional>
#include <vector>

#include "calc/texts.h"
#include "cli/Formats.h"

// Renders argument bytes as a quoted text for messages. Pieces splits the bytes into code points
// and stray bytes, and Quoted writes each piece as itself or as a hexadecimal code in angle
// brackets. The limit counts pieces, not bytes or printed columns, and the cut comes before
// rendering, so a bracketed code is never split.
bool ActsInsteadOfShowing(char32_t Character) {
  switch (QChar::category(Character)) {
  case QChar::Other_Control:
  case QChar::Other_Format:
  case QChar::Separator_Line:
  case QChar::Separator_Paragraph:
    return true;
  default:
    return false;
  }
}

namespace {

// The text as pieces to show: a code point, or a byte that is no UTF-8.
struct TPiece {
  char32_t Value;
  bool Byte;
};

std::vector<TPiece> Pieces(std::string_view Text) {
  std::vector<TPiece> Result;
  std::size_t I = 0;
  while (I < Text.size()) {
    // The longest well-formed character at I, else one stray byte.
    bool Found = false;
    // DecodeUtf8 refuses a truncated character, so the first length that decodes is the whole
    // character: for C3 A9, length 1 fails and length 2 gives U+00E9.
    for (std::size_t Length = 1; Length <= 4 && I + Length <= Text.size() && !Found; ++Length) {
      const auto Decoded = DecodeUtf8(Text.substr(I, Length));
      if (Decoded && Decoded->size() == 1) {
        Result.push_back({Decoded->front(), false});
        I += Length;
        Found = true;
      }
    }
    if (!Found) {
      // Without the cast a signed char 0xFF would widen to 0xFFFFFFFF and print as eight digits
      // instead of FF.
      Result.push_back({static_cast<unsigned char>(Text[I]), true});
      ++I;
    }
  }
  return Result;
}

void AppendHex(std::string &Out, char32_t Value, std::size_t Digits) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string Text;
  for (char32_t Rest = Value; Rest != 0 || Text.size() < Digits; Rest >>= 4) {
    Text.insert(Text.begin(), Hex[Rest & 0xF]);
  }
  Out += Text;
}

} // namespace

std::string Quoted(std::string_view Text) {
  const std::vector<TPiece> All = Pieces(Text);
  // 40 pieces are shown in full; 41 are cut to 32.
  const bool Cut = All.size() > QuotedLimit;
  const std::size_t Shown = Cut ? QuotedPrefix : All.size();
  std::string Result = "'";
  for (std::size_t I = 0; I < Shown; ++I) {
    const TPiece &Piece = All[I];
    if (Piece.Byte) {
      Result += "<0x";
      AppendHex(Result, Piece.Value, 2);
      Result += '>';
    } else if (ActsInsteadOfShowing(Piece.Value)) {
      Result += "<U+";
      AppendHex(Result, Piece.Value, 4);
      Result += '>';
    } else {
      AppendUtf8(Result, Piece.Value);
    }
  }
  if (Cut) {
    Result += "...' (" + std::to_string(All.size()) + " characters)";
  } else {
    Result += '\'';
  }
  return Result;
}
