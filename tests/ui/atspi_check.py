# SPDX-License-Identifier: MIT
"""What a screen reader learns of the running program over AT-SPI.

Run by atspi_test.sh, which starts the program on a private display with an
accessibility bus. Argument: "main" checks the main window, "alert" the error
display (which the script opens first), "compare" the comparison window
(opened after a calculation with 100, 3000, 300 and 30). Prints each failed check and exits 1
if there was one.
"""
import sys
import time

import pyatspi

failures = []


def check(what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: got {actual!r}, expected {expected!r}")


def program():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "morvane-tabletki":
                return app
        time.sleep(0.1)
    sys.exit("atspi_check.py: the program did not appear on the accessibility bus")


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def size(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (extents.width, extents.height)


def has(node, state):
    return node.getState().contains(state)


def check_main(app):
    labels = {}
    for node in nodes(app):
        if node.getRoleName() == "label":
            labels.setdefault(node.description, []).append(node.name)
    # Each result is read by its value, with its heading as the description.
    results = {
        "Себестоимость одной таблетки, аден:": ["0"],
        "Ресурсов надо: руды,": ["0"],
        "Ресурсов надо: кристаллов": ["0"],
        "Стоимость всех таблеток, аден:": ["0"],
        "Навар, аден:": ["Нет навара"],
        "Диагноз:": ["Нет исходных данных"],
    }
    for heading, values in results.items():
        check(f"result described as {heading}", labels.get(heading), values)

    boxes = [n for n in nodes(app) if n.getRoleName() == "check box"]
    check("check boxes", len(boxes), 1)
    if boxes:
        check("check box extent", size(boxes[0]), (233, 25))
    items = [n for n in nodes(app) if n.getRoleName() == "radio button"]
    check("radio items", len(items), 10)
    for item in items:
        check(f"extent of {item.name}", size(item), (111, 20))


def check_alert(app):
    for _ in range(50):
        alerts = [n for n in nodes(app) if n.getRoleName() == "alert"]
        if alerts and has(alerts[0], pyatspi.STATE_ACTIVE):
            break
        time.sleep(0.1)
    check("alerts", len(alerts), 1)
    if alerts:
        alert = alerts[0]
        check("alert name", alert.name, "'' is not a valid integer value.")
        check("alert is modal", has(alert, pyatspi.STATE_MODAL), True)
        check("alert is active", has(alert, pyatspi.STATE_ACTIVE), True)


# The comparison's headings and the first rows' types at 100, 3000, 300, 30.
COMPARE_HEADINGS = ["Тип таблеток", "Blessed", "Себестоимость", "Руды", "Кристаллов", "Стоимость всех",
                    "Навар", "Диагноз", "Безубыточная цена"]


def check_compare(app):
    for _ in range(50):
        tables = [n for n in nodes(app) if n.getRoleName() == "table"]
        if tables and tables[0].queryTable().nRows > 0:
            break
        time.sleep(0.1)
    check("tables", len(tables), 1)
    if not tables:
        return
    table = tables[0]
    check("table name", table.name, "Все типы таблеток")
    check("table description starts with the values", table.description.startswith("Посчитано для: руда по 100,"),
          True)
    cells = table.queryTable()
    check("rows", cells.nRows, 15)
    check("columns", cells.nColumns, len(COMPARE_HEADINGS))
    headers = []
    for column in range(cells.nColumns):
        header = cells.getColumnHeader(column)
        headers.append(header.name if header is not None else None)
    check("column headers", headers, COMPARE_HEADINGS)
    first = [cells.getAccessibleAt(0, column).name for column in range(cells.nColumns)]
    check("first row", first[:3], ["SS C-grade", "нет", "11.6666666666667"])
    check("first row's profit", first[6], "5500")
    windows = [n for n in app if n is not None and n.name == "Все типы таблеток"]
    check("comparison window is active", bool(windows) and has(windows[0], pyatspi.STATE_ACTIVE), True)


def main():
    app = program()
    {"main": check_main, "alert": check_alert, "compare": check_compare}[sys.argv[1]](app)
    for failure in failures:
        print(f"FAIL: {failure}")
    if not failures:
        print(f"PASS: {sys.argv[1]}")
    sys.exit(1 if failures else 0)


main()
