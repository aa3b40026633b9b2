// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace monkey {

// splitmix64: the same numbers from the same seed with every compiler and
// standard library.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool percent(int p) { return below(100) < p; }
  template <typename T> const T &pick(const std::vector<T> &items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }

private:
  std::uint64_t state_;
};

// One entry of a table the generator draws from: an entry of weight w out of
// a total W comes up w times in W.
template <typename T> struct Weighted {
  int weight;
  T item;
};

template <typename T> int totalWeight(const std::vector<Weighted<T>> &table) {
  int total = 0;
  for (const Weighted<T> &entry : table) {
    total += entry.weight;
  }
  return total;
}

// The entry a draw below the total lands on, walking down the table: the
// same entry as a chain of `if (r < w) ...; r -= w;` in the table's order.
template <typename T> std::size_t entryAt(const std::vector<Weighted<T>> &table, int draw) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if ((draw -= table[i].weight) < 0) {
      return i;
    }
  }
  return table.size() - 1;
}

// One draw below the table's total.
template <typename T> const T &pickWeighted(Random &random, const std::vector<Weighted<T>> &table) {
  return table[entryAt(table, random.below(totalWeight(table)))].item;
}

} // namespace monkey
