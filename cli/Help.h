// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The help: what -h and --help write. Its list of options comes from the
// option table (cli/Options.h), its shot types and JSON keys from the core's
// tables. No line is wider than HelpWidth columns.

inline constexpr std::size_t HelpWidth = 80;

// The line a usage error ends with, in the interface language.
std::string UsageLine();

std::string HelpText();
