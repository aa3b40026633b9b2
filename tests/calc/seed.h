#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

// Seed of a randomised test: TABLETKI_SEED replays a failure that printed it.
inline std::uint32_t TestSeed() {
  if (const char *Text = std::getenv("TABLETKI_SEED"))
    return static_cast<std::uint32_t>(std::stoul(Text));
  return std::random_device{}();
}
