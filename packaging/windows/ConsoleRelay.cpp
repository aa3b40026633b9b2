// SPDX-License-Identifier: MIT
#include "packaging/windows/ConsoleRelay.h"

namespace {

// How many bytes a sequence that starts with Lead has; 1 for a byte that
// cannot start one.
std::size_t SequenceLength(unsigned char Lead) {
  if (Lead >= 0xC0 && Lead <= 0xDF) {
    return 2;
  }
  if (Lead >= 0xE0 && Lead <= 0xEF) {
    return 3;
  }
  if (Lead >= 0xF0 && Lead <= 0xF7) {
    return 4;
  }
  return 1;
}

bool IsContinuation(unsigned char Byte) { return (Byte & 0xC0) == 0x80; }

} // namespace

std::wstring_view ArgumentsAfterProgramName(std::wstring_view CommandLine) {
  std::size_t End = 0;
  if (!CommandLine.empty() && CommandLine.front() == L'"') {
    const std::size_t Quote = CommandLine.find(L'"', 1);
    End = Quote == std::wstring_view::npos ? CommandLine.size() : Quote + 1;
  } else {
    End = CommandLine.find_first_of(L" \t");
    if (End == std::wstring_view::npos) {
      End = CommandLine.size();
    }
  }
  return CommandLine.substr(End);
}

std::size_t WholeUtf8Prefix(std::string_view Bytes) {
  // A sequence is at most four bytes, so its lead is among the last four.
  const std::size_t Size = Bytes.size();
  for (std::size_t Back = 1; Back <= 4 && Back <= Size; ++Back) {
    const auto Byte = static_cast<unsigned char>(Bytes[Size - Back]);
    if (IsContinuation(Byte)) {
      continue;
    }
    return SequenceLength(Byte) > Back ? Size - Back : Size;
  }
  return Size;
}

std::string TConsoleAssembler::Take(std::string_view Bytes) {
  Pending_.append(Bytes);
  std::size_t Ready = Pending_.rfind('\n');
  Ready = Ready == std::string::npos ? 0 : Ready + 1;
  if (Ready == 0 && Pending_.size() > LineLimit) {
    Ready = WholeUtf8Prefix(Pending_);
  }
  std::string Out = Pending_.substr(0, Ready);
  Pending_.erase(0, Ready);
  return Out;
}

std::string TConsoleAssembler::Finish() {
  std::string Out;
  Out.swap(Pending_);
  return Out;
}
