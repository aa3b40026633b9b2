# SPDX-License-Identifier: MIT
"""The command line the desktop tests share: `--cases` prints the name of each
case, one a line (tests/desktop/CMakeLists.txt makes a CTest test of each),
and a case's name after the two programs runs that case alone."""

import sys


def slug(name):
    return name.replace(" ", "-")


def chosen_cases(cases, usage):
    """The cases named by sys.argv, each a tuple whose first item is its name;
    exits after --cases, and with 2 on a wrong command line."""
    if sys.argv[1:] == ["--cases"]:
        print("\n".join(slug(case[0]) for case in cases))
        sys.exit(0)
    if len(sys.argv) not in (3, 4):
        print(usage, file=sys.stderr)
        sys.exit(2)
    if len(sys.argv) == 3:
        return list(cases)
    picked = [case for case in cases if slug(case[0]) == sys.argv[3]]
    if not picked:
        print(f"no case {sys.argv[3]!r}; --cases names them", file=sys.stderr)
        sys.exit(2)
    return picked
