// SPDX-License-Identifier: MIT
// Writes the bash completion to the file named by its one argument, at build
// time, so the completion cannot drift from the option table.
#include <fstream>
#include <iostream>

#include "cli/Completion.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: tabletki_bash_completion OUTPUT\n";
    return 2;
  }
  std::ofstream Out(argv[1], std::ios::binary);
  Out << BashCompletion();
  Out.close();
  if (!Out) {
    std::cerr << "tabletki_bash_completion: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
