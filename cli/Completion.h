// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The bash completion of the program, made from the option table: the
// commands, each command's options (those not given yet, and none of a group
// one of which is given), and the values an option offers (the shot types'
// indices and item texts for --type). Installed as
// /usr/share/bash-completion/completions/morvane-tabletki.
std::string BashCompletion();
