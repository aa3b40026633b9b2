<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>TAbout</name>
    <message>
        <source>Шеф-повары кухни Morvane 2</source>
        <translation>The Morvane 2 kitchen chefs</translation>
    </message>
    <message>
        <source>Идея и программа для DOS: авторы калькулятора</source>
        <translation>Idea and DOS program: the calculator&apos;s authors</translation>
    </message>
    <message>
        <source>Интерфейс и фиксы: команда проекта</source>
        <translation>Interface and fixes: the project team</translation>
    </message>
    <message>
        <source>а также всем, кто принимал участие в тестировании.</source>
        <translation>and to everyone who took part in the testing.</translation>
    </message>
    <message>
        <source>Версия 0.9 альфа, идёт тестинг и фиксинг</source>
        <translation>Version 0.9 alpha: testing and fixing</translation>
    </message>
    <message>
        <source>Благодарности: сообществу игроков, ...</source>
        <translation>Thanks: to the player community, ...</translation>
    </message>
    <message>
        <source>Круто</source>
        <translation>Cool</translation>
    </message>
</context>
<context>
    <name>TCompare</name>
    <message>
        <source>Все типы таблеток</source>
        <translation>All shot types</translation>
    </message>
    <message>
        <source>Сначала нажми «%1» в главном окне: тут будут все типы таблеток при тех же ценах.</source>
        <translation>Press “%1” in the main window first: every shot type at the same prices comes here.</translation>
    </message>
    <message>
        <source>Посчитано для: руда по %1, кристалл по %2, таблеток %3, продажа по %4 аден</source>
        <translation>Computed for: ore at %1, crystal at %2, %3 shots, selling at %4 adena</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>TEr</name>
    <message>
        <source>Ошибка ввода данных</source>
        <translation>Input data error</translation>
    </message>
    <message>
        <source>Попробуй Nuts или никелевые аккумуляторы</source>
        <translation>Try Nuts or nickel batteries</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <source>Неустранимая ошибка в головном мозге пользователя.</source>
        <translation>Unrecoverable error in the user&apos;s brain.</translation>
    </message>
    <message>
        <source>Блин</source>
        <translation>Dang</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Morvane II: Расчёт таблеток</source>
        <translation>Morvane II: Shot Calculator</translation>
    </message>
    <message>
        <source>Цена Spirit/Soul Ore, аден:</source>
        <translation>Spirit/Soul Ore price, adena:</translation>
    </message>
    <message>
        <source>Цена Grade Crystal, аден:</source>
        <translation>Grade Crystal price, adena:</translation>
    </message>
    <message>
        <source>Количество таблеток:</source>
        <translation>Number of shots:</translation>
    </message>
    <message>
        <source>По сколько продавать:</source>
        <translation>Sell one shot for:</translation>
    </message>
    <message>
        <source>Введите начальные параметры, соответствующие выбранному пункту.</source>
        <translation>Enter the starting values for the item selected.</translation>
    </message>
    <message>
        <source>Увы, аден программа пока не выдаёт. Не пытаться использовать как банкомат!! ;)</source>
        <translation>Alas, the program hands out no adena yet. Do not use it as a cash machine!! ;)</translation>
    </message>
    <message>
        <source>Ресурсов надо:</source>
        <translation>Resources needed:</translation>
    </message>
    <message>
        <source>Нет навара</source>
        <translation>No profit</translation>
    </message>
    <message>
        <source>Нет исходных данных</source>
        <translation>No input data</translation>
    </message>
    <message>
        <source>руды,</source>
        <translation>ore,</translation>
    </message>
    <message>
        <source>кристаллов</source>
        <translation>crystals</translation>
    </message>
    <message>
        <source>Галочка ниже не влияет на расчёт SoulShots!</source>
        <translation>The tick below does not count for SoulShots!</translation>
    </message>
    <message>
        <source>Считай капусту!</source>
        <translation>Count the cash!</translation>
    </message>
    <message>
        <source>Свалить</source>
        <translation>Scram</translation>
    </message>
    <message>
        <source>Считаем Blessed SpiritShots, а не обычные</source>
        <translation>Count Blessed SpiritShots, not plain ones</translation>
    </message>
    <message>
        <source>Шеф-повары</source>
        <translation>The chefs</translation>
    </message>
    <message>
        <source>Затереть параметры</source>
        <translation>Wipe the values</translation>
    </message>
    <message>
        <source>Сравнить все типы…</source>
        <translation>Compare all types…</translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>Игрок болен</source>
        <translation>The player is ill</translation>
    </message>
    <message>
        <source>Это несерьёзно</source>
        <translation>Not serious</translation>
    </message>
    <message>
        <source>Прибыль низкая</source>
        <translation>Low profit</translation>
    </message>
    <message>
        <source>Иди банчить</source>
        <translation>Go sell</translation>
    </message>
    <message>
        <source>Себестоимость одной таблетки, аден:</source>
        <translation>Cost of one shot, adena:</translation>
    </message>
    <message>
        <source>Себестоимость</source>
        <translation>Cost of one</translation>
    </message>
    <message>
        <source>Ресурсов надо, руды:</source>
        <translation>Resources needed, ore:</translation>
    </message>
    <message>
        <source>Руды</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Ресурсов надо, кристаллов:</source>
        <translation>Resources needed, crystals:</translation>
    </message>
    <message>
        <source>Кристаллов</source>
        <translation>Crystals</translation>
    </message>
    <message>
        <source>Стоимость всех таблеток, аден:</source>
        <translation>Cost of all shots, adena:</translation>
    </message>
    <message>
        <source>Стоимость всех</source>
        <translation>Cost of all</translation>
    </message>
    <message>
        <source>Навар, аден:</source>
        <translation>Profit, adena:</translation>
    </message>
    <message>
        <source>Навар</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>Диагноз:</source>
        <translation>Diagnosis:</translation>
    </message>
    <message>
        <source>Диагноз</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>Тип таблеток</source>
        <translation>Shot type</translation>
    </message>
    <message>
        <source>Безубыточная цена</source>
        <translation>Break-even price</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Данные введены некорректно. Заряжай мозги!</source>
        <translation>Data entered wrongly. Recharge your brain!</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>the output could not be written</source>
        <translation>the output could not be written</translation>
    </message>
    <message>
        <source>Usage: morvane-tabletki
       morvane-tabletki calc ORE CRYSTAL COUNT SELL [--type TYPE] [--blessed]
                             [--separator C] [--json]
       morvane-tabletki compare ORE CRYSTAL COUNT SELL [--separator C]
                                [--json | --csv | --spreadsheet]
       morvane-tabletki -h | --help | --version</source>
        <translation>Usage: morvane-tabletki
       morvane-tabletki calc ORE CRYSTAL COUNT SELL [--type TYPE] [--blessed]
                             [--separator C] [--json]
       morvane-tabletki compare ORE CRYSTAL COUNT SELL [--separator C]
                                [--json | --csv | --spreadsheet]
       morvane-tabletki -h | --help | --version</translation>
    </message>
    <message>
        <source>Without arguments the program opens its window. So it does when it is given only Qt&apos;s own options (-platform, -style and the others of QApplication) or the paths of existing files or folders, as when a file is dropped on it; it reads no file. The commands give the window&apos;s calculation on the command line; they open no window and need no display. --language, anywhere before &quot;--&quot;, chooses the language of the window and of the commands alike.</source>
        <translation>Without arguments the program opens its window. So it does when it is given only Qt&apos;s own options (-platform, -style and the others of QApplication) or the paths of existing files or folders, as when a file is dropped on it; it reads no file. The commands give the window&apos;s calculation on the command line; they open no window and need no display. --language, anywhere before &quot;--&quot;, chooses the language of the window and of the commands alike.</translation>
    </message>
    <message>
        <source>Values (adena), read exactly as the window reads its four fields:</source>
        <translation>Values (adena), read exactly as the window reads its four fields:</translation>
    </message>
    <message>
        <source>price of one unit of ore (%1)</source>
        <translation>price of one unit of ore (%1)</translation>
    </message>
    <message>
        <source>price of one grade crystal (%1)</source>
        <translation>price of one grade crystal (%1)</translation>
    </message>
    <message>
        <source>number of shots to craft (%1)</source>
        <translation>number of shots to craft (%1)</translation>
    </message>
    <message>
        <source>price one shot is sold at, or 0 when empty (%1)</source>
        <translation>price one shot is sold at, or 0 when empty (%1)</translation>
    </message>
    <message>
        <source>Leading spaces are skipped and nothing may follow the number. A number is decimal with an optional sign, or hexadecimal after $, x, X, 0x or 0X (up to FFFFFFFF, taken as a 32-bit pattern: $FFFFFFFF is -1). ORE, CRYSTAL and COUNT must be at least 1, SELL at least 0. An empty value is an empty argument: &apos;&apos; in a POSIX shell or PowerShell, &quot;&quot; in cmd.exe (an empty SELL is 0; an empty ORE, CRYSTAL or COUNT is not a valid integer value). A value may start with &quot;-&quot;: only -h and words that start with &quot;--&quot; are options, and &quot;--&quot; ends them.</source>
        <translation>Leading spaces are skipped and nothing may follow the number. A number is decimal with an optional sign, or hexadecimal after $, x, X, 0x or 0X (up to FFFFFFFF, taken as a 32-bit pattern: $FFFFFFFF is -1). ORE, CRYSTAL and COUNT must be at least 1, SELL at least 0. An empty value is an empty argument: &apos;&apos; in a POSIX shell or PowerShell, &quot;&quot; in cmd.exe (an empty SELL is 0; an empty ORE, CRYSTAL or COUNT is not a valid integer value). A value may start with &quot;-&quot;: only -h and words that start with &quot;--&quot; are options, and &quot;--&quot; ends them.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>the window&apos;s six results, one &quot;caption: value&quot; line each: cost of one shot, ore and crystals needed, cost of all shots, profit and verdict</source>
        <translation>the window&apos;s six results, one &quot;caption: value&quot; line each: cost of one shot, ore and crystals needed, cost of all shots, profit and verdict</translation>
    </message>
    <message>
        <source>one row for each of the ten shot types and for the Blessed form of each Spiritshot, sorted by profit, best first; rows of equal profit keep the order of the window&apos;s list, each type before its Blessed form. Columns: type, Blessed, cost of one shot, ore, crystals, batch cost, profit, verdict and the break-even price: the smallest whole selling price at which the profit, computed exactly as the window computes it, is not negative. The table is about 130 columns wide: on a narrower terminal read it with &quot;| less -S&quot; (the arrow keys scroll it sideways), or take --csv</source>
        <translation>one row for each of the ten shot types and for the Blessed form of each Spiritshot, sorted by profit, best first; rows of equal profit keep the order of the window&apos;s list, each type before its Blessed form. Columns: type, Blessed, cost of one shot, ore, crystals, batch cost, profit, verdict and the break-even price: the smallest whole selling price at which the profit, computed exactly as the window computes it, is not negative. The table is about 130 columns wide: on a narrower terminal read it with &quot;| less -S&quot; (the arrow keys scroll it sideways), or take --csv</translation>
    </message>
    <message>
        <source>Options (they follow the command, before, between or after its values; each at most once; an option before the command is refused, but for --language; a value follows its option as the next word or after &quot;=&quot;: --type=2 is --type 2):</source>
        <translation>Options (they follow the command, before, between or after its values; each at most once; an option before the command is refused, but for --language; a value follows its option as the next word or after &quot;=&quot;: --type=2 is --type 2):</translation>
    </message>
    <message>
        <source>JSON keys of calc, in this order:</source>
        <translation>JSON keys of calc, in this order:</translation>
    </message>
    <message>
        <source>compare gives &quot;Separator&quot; and &quot;Rows&quot;: one object per row with the keys of calc but &quot;Separator&quot;, and &quot;BreakEvenPrice&quot;: a whole number, or null when no price up to 2147483647 breaks even.</source>
        <translation>compare gives &quot;Separator&quot; and &quot;Rows&quot;: one object per row with the keys of calc but &quot;Separator&quot;, and &quot;BreakEvenPrice&quot;: a whole number, or null when no price up to 2147483647 breaks even.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Exit status:</translation>
    </message>
    <message>
        <source>the results, the help or the version were written</source>
        <translation>the results, the help or the version were written</translation>
    </message>
    <message>
        <source>standard output could not be written (a full disk), with a message on standard error; this holds for --help and --version too</source>
        <translation>standard output could not be written (a full disk), with a message on standard error; this holds for --help and --version too</translation>
    </message>
    <message>
        <source>bad input: a value that is not an integer gives the window&apos;s message on standard error (&quot;%1&quot;), a value out of range gives the input error window&apos;s first line (&quot;%2&quot;), and a wrong command or option gives its reason and a usage line</source>
        <translation>bad input: a value that is not an integer gives the window&apos;s message on standard error (&quot;%1&quot;), a value out of range gives the input error window&apos;s first line (&quot;%2&quot;), and a wrong command or option gives its reason and a usage line</translation>
    </message>
    <message>
        <source>When the reader of a pipe stops early (as &quot;| head&quot; does), the program ends quietly, as the shell&apos;s own tools do: on Linux by the signal SIGPIPE (status 141 in the shell), on Windows with status 1.</source>
        <translation>When the reader of a pipe stops early (as &quot;| head&quot; does), the program ends quietly, as the shell&apos;s own tools do: on Linux by the signal SIGPIPE (status 141 in the shell), on Windows with status 1.</translation>
    </message>
    <message>
        <source>Examples (under a regional full stop):</source>
        <translation>Examples (under a regional full stop):</translation>
    </message>
    <message>
        <source>the decimal separator of the texts</source>
        <translation>the decimal separator of the texts</translation>
    </message>
    <message>
        <source>the item text of the type, or null when no --type is given</source>
        <translation>the item text of the type, or null when no --type is given</translation>
    </message>
    <message>
        <source>the index of the type, or -1 when no --type is given</source>
        <translation>the index of the type, or -1 when no --type is given</translation>
    </message>
    <message>
        <source>true for Blessed Spiritshots (--blessed), else false</source>
        <translation>true for Blessed Spiritshots (--blessed), else false</translation>
    </message>
    <message>
        <source>{&quot;Text&quot;, &quot;Value&quot;} of &quot;%1&quot;</source>
        <translation>{&quot;Text&quot;, &quot;Value&quot;} of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the words after &quot;%1&quot;</source>
        <translation>the words after &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Usage: morvane-tabletki calc|compare ORE CRYSTAL COUNT SELL [OPTION...] (see morvane-tabletki --help)</source>
        <translation>Usage: morvane-tabletki calc|compare ORE CRYSTAL COUNT SELL [OPTION...] (see morvane-tabletki --help)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>unknown shot type %1; --type takes an item text such as %2 or an index 0-%3</source>
        <translation>unknown shot type %1; --type takes an item text such as %2 or an index 0-%3</translation>
    </message>
    <message>
        <source>--separator takes one character, and the one given is not UTF-8</source>
        <translation>--separator takes one character, and the one given is not UTF-8</translation>
    </message>
    <message>
        <source>--separator takes one character, not &apos;&apos;</source>
        <translation>--separator takes one character, not &apos;&apos;</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 is %2</translation>
    </message>
    <message>
        <source>--separator takes one character (one code point), but got %1: %2</source>
        <translation>--separator takes one character (one code point), but got %1: %2</translation>
    </message>
    <message>
        <source>--separator cannot be %1: %2</source>
        <translation>--separator cannot be %1: %2</translation>
    </message>
    <message>
        <source>unknown language %1; --language takes %2</source>
        <translation>unknown language %1; --language takes %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>the shot type: its item text in any case, or its index in the window&apos;s list:
Without it no type is selected, as in a new window: all rates are 0.</source>
        <translation>the shot type: its item text in any case, or its index in the window&apos;s list:
Without it no type is selected, as in a new window: all rates are 0.</translation>
    </message>
    <message>
        <source>the decimal separator of the results, one character (one Unicode code point) that reads as one: not a digit of any script, a plus or minus sign or one that looks like it, E or e, a space, a control, format or combining character, or a noncharacter. Without it the user&apos;s regional one, as in the window (the regional settings on Windows, LC_ALL, LC_NUMERIC or LANG elsewhere; a full stop when it is not one character)</source>
        <translation>the decimal separator of the results, one character (one Unicode code point) that reads as one: not a digit of any script, a plus or minus sign or one that looks like it, E or e, a space, a control, format or combining character, or a noncharacter. Without it the user&apos;s regional one, as in the window (the regional settings on Windows, LC_ALL, LC_NUMERIC or LANG elsewhere; a full stop when it is not one character)</translation>
    </message>
    <message>
        <source>one JSON object; every number both as the window&apos;s text (&quot;Text&quot;) and as the exact double in shortest round-trip form (&quot;Value&quot;); compare gives its rows under &quot;Rows&quot;</source>
        <translation>one JSON object; every number both as the window&apos;s text (&quot;Text&quot;) and as the exact double in shortest round-trip form (&quot;Value&quot;); compare gives its rows under &quot;Rows&quot;</translation>
    </message>
    <message>
        <source>the table as CSV (RFC 4180: commas, CRLF, a header row, fields quoted where needed), UTF-8</source>
        <translation>the table as CSV (RFC 4180: commas, CRLF, a header row, fields quoted where needed), UTF-8</translation>
    </message>
    <message>
        <source>the table as CSV that a spreadsheet opened by double-click splits into columns: UTF-8 with a byte order mark, and &quot;;&quot; between the fields where the decimal separator is &quot;,&quot; (as the spreadsheet&apos;s own list separator is there), &quot;,&quot; where it is not; quoted, with CRLF and a header row, as --csv</source>
        <translation>the table as CSV that a spreadsheet opened by double-click splits into columns: UTF-8 with a byte order mark, and &quot;;&quot; between the fields where the decimal separator is &quot;,&quot; (as the spreadsheet&apos;s own list separator is there), &quot;,&quot; where it is not; quoted, with CRLF and a header row, as --csv</translation>
    </message>
    <message>
        <source>the language of the texts: the captions, headings, verdicts and Blessed words of every output, the messages and this help. Without it the first of the user&apos;s interface languages that the program has (LANGUAGE, LC_ALL, LC_MESSAGES or LANG on Linux, the display language on Windows), else Russian. The decimal separator stays the regional one. The JSON keys, the item texts and the header row of --csv are the same in every language</source>
        <translation>the language of the texts: the captions, headings, verdicts and Blessed words of every output, the messages and this help. Without it the first of the user&apos;s interface languages that the program has (LANGUAGE, LC_ALL, LC_MESSAGES or LANG on Linux, the display language on Windows), else Russian. The decimal separator stays the regional one. The JSON keys, the item texts and the header row of --csv are the same in every language</translation>
    </message>
    <message>
        <source>this text, wherever it stands before &quot;--&quot;</source>
        <translation>this text, wherever it stands before &quot;--&quot;</translation>
    </message>
    <message>
        <source>the program&apos;s name and version, wherever it stands before &quot;--&quot;</source>
        <translation>the program&apos;s name and version, wherever it stands before &quot;--&quot;</translation>
    </message>
    <message>
        <source>compare shows every shot type; %1 are options of calc</source>
        <translation>compare shows every shot type; %1 are options of calc</translation>
    </message>
    <message>
        <source>%1 is an option of compare</source>
        <translation>%1 is an option of compare</translation>
    </message>
    <message>
        <source>option %1 is given more than once</source>
        <translation>option %1 is given more than once</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>expected four values ORE CRYSTAL COUNT SELL, got %1</source>
        <translation>expected four values ORE CRYSTAL COUNT SELL, got %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 cannot be combined</translation>
    </message>
    <message>
        <source>a plus or minus sign would read as part of the number</source>
        <translation>a plus or minus sign would read as part of the number</translation>
    </message>
    <message>
        <source>the exponent&apos;s letter would read as part of the number</source>
        <translation>the exponent&apos;s letter would read as part of the number</translation>
    </message>
    <message>
        <source>a noncharacter is no character to show</source>
        <translation>a noncharacter is no character to show</translation>
    </message>
    <message>
        <source>a digit would read as part of the number</source>
        <translation>a digit would read as part of the number</translation>
    </message>
    <message>
        <source>a space would split the number in two</source>
        <translation>a space would split the number in two</translation>
    </message>
    <message>
        <source>a line or paragraph separator would break the number&apos;s line</source>
        <translation>a line or paragraph separator would break the number&apos;s line</translation>
    </message>
    <message>
        <source>a control character would hide the number or break its line</source>
        <translation>a control character would hide the number or break its line</translation>
    </message>
    <message>
        <source>a format character cannot be seen</source>
        <translation>a format character cannot be seen</translation>
    </message>
    <message>
        <source>a combining mark would join the digit before it</source>
        <translation>a combining mark would join the digit before it</translation>
    </message>
    <message>
        <source>Unicode has not assigned this code point, so it has no character to show</source>
        <translation>Unicode has not assigned this code point, so it has no character to show</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>no command</translation>
    </message>
    <message>
        <source>option %1 follows the command: calc or compare, then the values and options</source>
        <translation>option %1 follows the command: calc or compare, then the values and options</translation>
    </message>
    <message>
        <source>the command comes first, before %1, which is an option of the window</source>
        <translation>the command comes first, before %1, which is an option of the window</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unknown command %1</translation>
    </message>
    <message>
        <source>count Blessed Spiritshots (%1); no effect on Soulshots</source>
        <translation>count Blessed Spiritshots (%1); no effect on Soulshots</translation>
    </message>
    <message>
        <source>In the chosen language (--language): the captions of calc, the headings of the table and of --spreadsheet, the verdicts and the Blessed words (&quot;%1&quot;, &quot;%2&quot;) of every output, the JSON&apos;s &quot;Verdict&quot; too, the messages and this help. The same in every language, for scripts: the JSON keys, the item texts of the shot types, the numbers and the header row of --csv (the Russian headings). The decimal separator is the regional one, whatever the language.</source>
        <translation>In the chosen language (--language): the captions of calc, the headings of the table and of --spreadsheet, the verdicts and the Blessed words (&quot;%1&quot;, &quot;%2&quot;) of every output, the JSON&apos;s &quot;Verdict&quot; too, the messages and this help. The same in every language, for scripts: the JSON keys, the item texts of the shot types, the numbers and the header row of --csv (the Russian headings). The decimal separator is the regional one, whatever the language.</translation>
    </message>
    <message>
        <source>Type morvane-tabletki without .exe so the shell waits and gets the exit status.</source>
        <translation>Type morvane-tabletki without .exe so the shell waits and gets the exit status.</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Все типы таблеток при этих ценах, по навару: с какой цены продажи нет убытка</source>
        <translation>Every shot type at these prices, by profit: the selling price from which there is no loss</translation>
    </message>
    <message>
        <source>Расчёт таблеток</source>
        <translation>Shot Calculator</translation>
    </message>
    <message>
        <source>Движок не завёлся: браузер не пустил ядро калькулятора, или файл потерялся по дороге. Считать пока нечем. Проверь связь и жми «Ещё раз».</source>
        <translation>The engine won&apos;t start: the browser turned the calculator&apos;s core away, or the file got lost on the way. Nothing to count with yet. Check your connection and hit “Try again”.</translation>
    </message>
    <message>
        <source>Ещё раз</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Поделиться ссылкой</source>
        <translation>Share the link</translation>
    </message>
    <message>
        <source>Ссылка скопирована</source>
        <translation>Link copied</translation>
    </message>
    <message>
        <source>Скопировать не вышло: вот ссылка, забирай руками</source>
        <translation>Copying didn&apos;t work: here&apos;s the link, grab it by hand</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close the window</translation>
    </message>
</context>
</TS>
