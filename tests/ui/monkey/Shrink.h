// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace monkey {

template <typename T> struct Shrunk {
  std::vector<T> items;
  int tries = 0;
  bool complete = false; // false when the time ran out first
};

// Delta debugging (ddmin): the shortest list found, while `timeLeft()` says
// so, that still fails. `replay(list)` runs a list and gives, when it fails
// the same way as the original, how many of its items were performed up to
// the failure; whatever came after plays no part and is dropped.
template <typename T, typename Replay, typename TimeLeft>
Shrunk<T> shrink(std::vector<T> items, Replay &&replay, TimeLeft &&timeLeft) {
  Shrunk<T> result;
  const auto fails = [&](std::vector<T> &candidate) {
    ++result.tries;
    const std::optional<std::size_t> failedAt = replay(std::as_const(candidate));
    if (!failedAt) {
      return false;
    }
    candidate.resize(std::min(candidate.size(), *failedAt));
    return true;
  };
  const auto at = [&items](std::size_t index) { return items.begin() + static_cast<std::ptrdiff_t>(index); };
  std::size_t parts = 2;
  while (items.size() >= 2 && timeLeft()) {
    const std::size_t size = items.size();
    const std::size_t chunk = (size + parts - 1) / parts;
    bool reduced = false;
    for (std::size_t start = 0; start < size && !reduced && timeLeft(); start += chunk) {
      const std::size_t end = std::min(size, start + chunk);
      std::vector<T> subset(at(start), at(end));
      if (parts > 2 && fails(subset)) {
        items = std::move(subset);
        parts = 2;
        reduced = true;
        break;
      }
      std::vector<T> complement(items.begin(), at(start));
      complement.insert(complement.end(), at(end), items.end());
      if (fails(complement)) {
        items = std::move(complement);
        parts = std::max<std::size_t>(parts - 1, 2);
        reduced = true;
      }
    }
    if (!reduced) {
      if (parts >= size) {
        break;
      }
      parts = std::min(size, parts * 2);
    }
  }
  result.complete = timeLeft();
  result.items = std::move(items);
  return result;
}

} // namespace monkey
