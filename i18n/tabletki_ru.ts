<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>TAbout</name>
    <message>
        <source>Шеф-повары кухни Morvane 2</source>
        <translation>Шеф-повары кухни Morvane 2</translation>
    </message>
    <message>
        <source>Идея и программа для DOS: авторы калькулятора</source>
        <translation>Идея и программа для DOS: авторы калькулятора</translation>
    </message>
    <message>
        <source>Интерфейс и фиксы: команда проекта</source>
        <translation>Интерфейс и фиксы: команда проекта</translation>
    </message>
    <message>
        <source>а также всем, кто принимал участие в тестировании.</source>
        <translation>а также всем, кто принимал участие в тестировании.</translation>
    </message>
    <message>
        <source>Версия 0.9 альфа, идёт тестинг и фиксинг</source>
        <translation>Версия 0.9 альфа, идёт тестинг и фиксинг</translation>
    </message>
    <message>
        <source>Благодарности: сообществу игроков, ...</source>
        <translation>Благодарности: сообществу игроков, ...</translation>
    </message>
    <message>
        <source>Круто</source>
        <translation>Круто</translation>
    </message>
</context>
<context>
    <name>TCompare</name>
    <message>
        <source>Все типы таблеток</source>
        <translation>Все типы таблеток</translation>
    </message>
    <message>
        <source>Сначала нажми «%1» в главном окне: тут будут все типы таблеток при тех же ценах.</source>
        <translation>Сначала нажми «%1» в главном окне: тут будут все типы таблеток при тех же ценах.</translation>
    </message>
    <message>
        <source>Посчитано для: руда по %1, кристалл по %2, таблеток %3, продажа по %4 аден</source>
        <translation>Посчитано для: руда по %1, кристалл по %2, таблеток %3, продажа по %4 аден</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>TEr</name>
    <message>
        <source>Ошибка ввода данных</source>
        <translation>Ошибка ввода данных</translation>
    </message>
    <message>
        <source>Попробуй Nuts или никелевые аккумуляторы</source>
        <translation>Попробуй Nuts или никелевые аккумуляторы</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <source>Неустранимая ошибка в головном мозге пользователя.</source>
        <translation>Неустранимая ошибка в головном мозге пользователя.</translation>
    </message>
    <message>
        <source>Блин</source>
        <translation>Блин</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Morvane II: Расчёт таблеток</source>
        <translation>Morvane II: Расчёт таблеток</translation>
    </message>
    <message>
        <source>Цена Spirit/Soul Ore, аден:</source>
        <translation>Цена Spirit/Soul Ore, аден:</translation>
    </message>
    <message>
        <source>Цена Grade Crystal, аден:</source>
        <translation>Цена Grade Crystal, аден:</translation>
    </message>
    <message>
        <source>Количество таблеток:</source>
        <translation>Количество таблеток:</translation>
    </message>
    <message>
        <source>По сколько продавать:</source>
        <translation>По сколько продавать:</translation>
    </message>
    <message>
        <source>Введите начальные параметры, соответствующие выбранному пункту.</source>
        <translation>Введите начальные параметры, соответствующие выбранному пункту.</translation>
    </message>
    <message>
        <source>Увы, аден программа пока не выдаёт. Не пытаться использовать как банкомат!! ;)</source>
        <translation>Увы, аден программа пока не выдаёт. Не пытаться использовать как банкомат!! ;)</translation>
    </message>
    <message>
        <source>Ресурсов надо:</source>
        <translation>Ресурсов надо:</translation>
    </message>
    <message>
        <source>Нет навара</source>
        <translation>Нет навара</translation>
    </message>
    <message>
        <source>Нет исходных данных</source>
        <translation>Нет исходных данных</translation>
    </message>
    <message>
        <source>руды,</source>
        <translation>руды,</translation>
    </message>
    <message>
        <source>кристаллов</source>
        <translation>кристаллов</translation>
    </message>
    <message>
        <source>Галочка ниже не влияет на расчёт SoulShots!</source>
        <translation>Галочка ниже не влияет на расчёт SoulShots!</translation>
    </message>
    <message>
        <source>Считай капусту!</source>
        <translation>Считай капусту!</translation>
    </message>
    <message>
        <source>Свалить</source>
        <translation>Свалить</translation>
    </message>
    <message>
        <source>Считаем Blessed SpiritShots, а не обычные</source>
        <translation>Считаем Blessed SpiritShots, а не обычные</translation>
    </message>
    <message>
        <source>Шеф-повары</source>
        <translation>Шеф-повары</translation>
    </message>
    <message>
        <source>Затереть параметры</source>
        <translation>Затереть параметры</translation>
    </message>
    <message>
        <source>Сравнить все типы…</source>
        <translation>Сравнить все типы…</translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>Игрок болен</source>
        <translation>Игрок болен</translation>
    </message>
    <message>
        <source>Это несерьёзно</source>
        <translation>Это несерьёзно</translation>
    </message>
    <message>
        <source>Прибыль низкая</source>
        <translation>Прибыль низкая</translation>
    </message>
    <message>
        <source>Иди банчить</source>
        <translation>Иди банчить</translation>
    </message>
    <message>
        <source>Себестоимость одной таблетки, аден:</source>
        <translation>Себестоимость одной таблетки, аден:</translation>
    </message>
    <message>
        <source>Себестоимость</source>
        <translation>Себестоимость</translation>
    </message>
    <message>
        <source>Ресурсов надо, руды:</source>
        <translation>Ресурсов надо, руды:</translation>
    </message>
    <message>
        <source>Руды</source>
        <translation>Руды</translation>
    </message>
    <message>
        <source>Ресурсов надо, кристаллов:</source>
        <translation>Ресурсов надо, кристаллов:</translation>
    </message>
    <message>
        <source>Кристаллов</source>
        <translation>Кристаллов</translation>
    </message>
    <message>
        <source>Стоимость всех таблеток, аден:</source>
        <translation>Стоимость всех таблеток, аден:</translation>
    </message>
    <message>
        <source>Стоимость всех</source>
        <translation>Стоимость всех</translation>
    </message>
    <message>
        <source>Навар, аден:</source>
        <translation>Навар, аден:</translation>
    </message>
    <message>
        <source>Навар</source>
        <translation>Навар</translation>
    </message>
    <message>
        <source>Диагноз:</source>
        <translation>Диагноз:</translation>
    </message>
    <message>
        <source>Диагноз</source>
        <translation>Диагноз</translation>
    </message>
    <message>
        <source>Тип таблеток</source>
        <translation>Тип таблеток</translation>
    </message>
    <message>
        <source>Безубыточная цена</source>
        <translation>Безубыточная цена</translation>
    </message>
    <message>
        <source>да</source>
        <translation>да</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Данные введены некорректно. Заряжай мозги!</source>
        <translation>Данные введены некорректно. Заряжай мозги!</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>the output could not be written</source>
        <translation>вывод не удалось записать</translation>
    </message>
    <message>
        <source>Usage: morvane-tabletki
       morvane-tabletki calc ORE CRYSTAL COUNT SELL [--type TYPE] [--blessed]
                             [--separator C] [--json]
       morvane-tabletki compare ORE CRYSTAL COUNT SELL [--separator C]
                                [--json | --csv | --spreadsheet]
       morvane-tabletki -h | --help | --version</source>
        <translation>Вызов: morvane-tabletki
       morvane-tabletki calc ORE CRYSTAL COUNT SELL [--type TYPE] [--blessed]
                             [--separator C] [--json]
       morvane-tabletki compare ORE CRYSTAL COUNT SELL [--separator C]
                                [--json | --csv | --spreadsheet]
       morvane-tabletki -h | --help | --version</translation>
    </message>
    <message>
        <source>Without arguments the program opens its window. So it does when it is given only Qt&apos;s own options (-platform, -style and the others of QApplication) or the paths of existing files or folders, as when a file is dropped on it; it reads no file. The commands give the window&apos;s calculation on the command line; they open no window and need no display. --language, anywhere before &quot;--&quot;, chooses the language of the window and of the commands alike.</source>
        <translation>Без аргументов программа открывает своё окно. Так же и тогда, когда ей даны только собственные параметры Qt (-platform, -style и другие параметры QApplication) или пути к существующим файлам или папкам, как при перетаскивании файла на неё; файлов она не читает. Команды дают расчёт окна в командной строке; окна они не открывают, и дисплей им не нужен. --language, в любом месте до &quot;--&quot;, выбирает язык и окна, и команд.</translation>
    </message>
    <message>
        <source>Values (adena), read exactly as the window reads its four fields:</source>
        <translation>Значения (в аденах), читаются точно так же, как окно читает свои четыре поля:</translation>
    </message>
    <message>
        <source>price of one unit of ore (%1)</source>
        <translation>цена единицы руды (%1)</translation>
    </message>
    <message>
        <source>price of one grade crystal (%1)</source>
        <translation>цена одного кристалла грейда (%1)</translation>
    </message>
    <message>
        <source>number of shots to craft (%1)</source>
        <translation>сколько таблеток сделать (%1)</translation>
    </message>
    <message>
        <source>price one shot is sold at, or 0 when empty (%1)</source>
        <translation>цена продажи одной таблетки, пустое значение — 0 (%1)</translation>
    </message>
    <message>
        <source>Leading spaces are skipped and nothing may follow the number. A number is decimal with an optional sign, or hexadecimal after $, x, X, 0x or 0X (up to FFFFFFFF, taken as a 32-bit pattern: $FFFFFFFF is -1). ORE, CRYSTAL and COUNT must be at least 1, SELL at least 0. An empty value is an empty argument: &apos;&apos; in a POSIX shell or PowerShell, &quot;&quot; in cmd.exe (an empty SELL is 0; an empty ORE, CRYSTAL or COUNT is not a valid integer value). A value may start with &quot;-&quot;: only -h and words that start with &quot;--&quot; are options, and &quot;--&quot; ends them.</source>
        <translation>Пробелы в начале пропускаются, после числа ничего быть не может. Число десятичное, со знаком или без, или шестнадцатеричное после $, x, X, 0x или 0X (до FFFFFFFF, как 32-битный образ: $FFFFFFFF — это -1). ORE, CRYSTAL и COUNT не меньше 1, SELL не меньше 0. Пустое значение — пустой аргумент: &apos;&apos; в POSIX-оболочке или PowerShell, &quot;&quot; в cmd.exe (пустой SELL — это 0; пустые ORE, CRYSTAL или COUNT — не целые числа). Значение может начинаться с &quot;-&quot;: параметры — только -h и слова, начинающиеся с &quot;--&quot;, а &quot;--&quot; их заканчивает.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>the window&apos;s six results, one &quot;caption: value&quot; line each: cost of one shot, ore and crystals needed, cost of all shots, profit and verdict</source>
        <translation>шесть результатов окна, по строке &quot;подпись: значение&quot; на каждый: себестоимость одной таблетки, сколько надо руды и кристаллов, стоимость всех таблеток, навар и диагноз</translation>
    </message>
    <message>
        <source>one row for each of the ten shot types and for the Blessed form of each Spiritshot, sorted by profit, best first; rows of equal profit keep the order of the window&apos;s list, each type before its Blessed form. Columns: type, Blessed, cost of one shot, ore, crystals, batch cost, profit, verdict and the break-even price: the smallest whole selling price at which the profit, computed exactly as the window computes it, is not negative. The table is about 130 columns wide: on a narrower terminal read it with &quot;| less -S&quot; (the arrow keys scroll it sideways), or take --csv</source>
        <translation>по строке на каждый из десяти типов таблеток и на Blessed-вид каждого Spiritshot, по убыванию навара; строки с равным наваром идут в порядке списка окна, каждый тип перед своим Blessed-видом. Столбцы: тип, Blessed, себестоимость одной таблетки, руда, кристаллы, стоимость всех, навар, диагноз и безубыточная цена: наименьшая целая цена продажи, при которой навар, посчитанный точно так же, как в окне, не отрицателен. Таблица шириной около 130 столбцов: в терминале поуже читайте её через &quot;| less -S&quot; (стрелки прокручивают её вбок) или возьмите --csv</translation>
    </message>
    <message>
        <source>Options (they follow the command, before, between or after its values; each at most once; an option before the command is refused, but for --language; a value follows its option as the next word or after &quot;=&quot;: --type=2 is --type 2):</source>
        <translation>Параметры (они идут после команды: до её значений, между ними или после; каждый не больше одного раза; параметр перед командой отвергается, кроме --language; значение идёт за своим параметром следующим словом или после &quot;=&quot;: --type=2 — это --type 2):</translation>
    </message>
    <message>
        <source>JSON keys of calc, in this order:</source>
        <translation>Ключи JSON команды calc, в этом порядке:</translation>
    </message>
    <message>
        <source>compare gives &quot;Separator&quot; and &quot;Rows&quot;: one object per row with the keys of calc but &quot;Separator&quot;, and &quot;BreakEvenPrice&quot;: a whole number, or null when no price up to 2147483647 breaks even.</source>
        <translation>compare выдаёт &quot;Separator&quot; и &quot;Rows&quot;: по объекту на строку с ключами calc, кроме &quot;Separator&quot;, и &quot;BreakEvenPrice&quot;: целое число или null, когда ни одна цена до 2147483647 не выводит в ноль.</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Код возврата:</translation>
    </message>
    <message>
        <source>the results, the help or the version were written</source>
        <translation>результаты, справка или версия записаны</translation>
    </message>
    <message>
        <source>standard output could not be written (a full disk), with a message on standard error; this holds for --help and --version too</source>
        <translation>стандартный вывод не удалось записать (диск полон), сообщение — в стандартный поток ошибок; так же и для --help и --version</translation>
    </message>
    <message>
        <source>bad input: a value that is not an integer gives the window&apos;s message on standard error (&quot;%1&quot;), a value out of range gives the input error window&apos;s first line (&quot;%2&quot;), and a wrong command or option gives its reason and a usage line</source>
        <translation>неверный ввод: значение, которое не целое число, даёт сообщение окна в стандартный поток ошибок (&quot;%1&quot;), значение вне допустимого — первую строку окна ошибки ввода (&quot;%2&quot;), а неверная команда или параметр — причину и строку вызова</translation>
    </message>
    <message>
        <source>When the reader of a pipe stops early (as &quot;| head&quot; does), the program ends quietly, as the shell&apos;s own tools do: on Linux by the signal SIGPIPE (status 141 in the shell), on Windows with status 1.</source>
        <translation>Когда читатель канала перестаёт читать раньше (как &quot;| head&quot;), программа тихо завершается, как и собственные средства оболочки: в Linux по сигналу SIGPIPE (код 141 в оболочке), в Windows с кодом 1.</translation>
    </message>
    <message>
        <source>Examples (under a regional full stop):</source>
        <translation>Примеры (при региональной точке):</translation>
    </message>
    <message>
        <source>the decimal separator of the texts</source>
        <translation>десятичный разделитель текстов</translation>
    </message>
    <message>
        <source>the item text of the type, or null when no --type is given</source>
        <translation>название типа в списке или null, когда --type не задан</translation>
    </message>
    <message>
        <source>the index of the type, or -1 when no --type is given</source>
        <translation>номер типа или -1, когда --type не задан</translation>
    </message>
    <message>
        <source>true for Blessed Spiritshots (--blessed), else false</source>
        <translation>true для Blessed Spiritshots (--blessed), иначе false</translation>
    </message>
    <message>
        <source>{&quot;Text&quot;, &quot;Value&quot;} of &quot;%1&quot;</source>
        <translation>{&quot;Text&quot;, &quot;Value&quot;} для &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the words after &quot;%1&quot;</source>
        <translation>слова после &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Usage: morvane-tabletki calc|compare ORE CRYSTAL COUNT SELL [OPTION...] (see morvane-tabletki --help)</source>
        <translation>Вызов: morvane-tabletki calc|compare ORE CRYSTAL COUNT SELL [ПАРАМЕТР...] (см. morvane-tabletki --help)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>unknown shot type %1; --type takes an item text such as %2 or an index 0-%3</source>
        <translation>неизвестный тип таблеток %1; --type принимает название из списка, например %2, или номер 0-%3</translation>
    </message>
    <message>
        <source>--separator takes one character, and the one given is not UTF-8</source>
        <translation>--separator принимает один символ, а данный — не UTF-8</translation>
    </message>
    <message>
        <source>--separator takes one character, not &apos;&apos;</source>
        <translation>--separator принимает один символ, а не &apos;&apos;</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 — это %2</translation>
    </message>
    <message>
        <source>--separator takes one character (one code point), but got %1: %2</source>
        <translation>--separator принимает один символ (одну кодовую позицию), а получил %1: %2</translation>
    </message>
    <message>
        <source>--separator cannot be %1: %2</source>
        <translation>--separator не может быть %1: %2</translation>
    </message>
    <message>
        <source>unknown language %1; --language takes %2</source>
        <translation>неизвестный язык %1; --language принимает %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>the shot type: its item text in any case, or its index in the window&apos;s list:
Without it no type is selected, as in a new window: all rates are 0.</source>
        <translation>тип таблеток: название из списка окна в любом регистре или его номер в списке:
Без него тип не выбран, как в новом окне: все нормы равны 0.</translation>
    </message>
    <message>
        <source>the decimal separator of the results, one character (one Unicode code point) that reads as one: not a digit of any script, a plus or minus sign or one that looks like it, E or e, a space, a control, format or combining character, or a noncharacter. Without it the user&apos;s regional one, as in the window (the regional settings on Windows, LC_ALL, LC_NUMERIC or LANG elsewhere; a full stop when it is not one character)</source>
        <translation>десятичный разделитель результатов, один символ (одна кодовая позиция Unicode), который читается как разделитель: не цифра любой письменности, не знак плюса или минуса и не похожий на них, не E или e, не пробел, не управляющий, форматирующий или комбинируемый символ и не несимвол. Без него — региональный, как в окне (региональные настройки в Windows, LC_ALL, LC_NUMERIC или LANG в других системах; точка, если это не один символ)</translation>
    </message>
    <message>
        <source>one JSON object; every number both as the window&apos;s text (&quot;Text&quot;) and as the exact double in shortest round-trip form (&quot;Value&quot;); compare gives its rows under &quot;Rows&quot;</source>
        <translation>один объект JSON; каждое число и как текст окна (&quot;Text&quot;), и как точное double в кратчайшей обратимой записи (&quot;Value&quot;); compare выдаёт свои строки под &quot;Rows&quot;</translation>
    </message>
    <message>
        <source>the table as CSV (RFC 4180: commas, CRLF, a header row, fields quoted where needed), UTF-8</source>
        <translation>таблица в CSV (RFC 4180: запятые, CRLF, строка заголовков, поля в кавычках, где нужно), UTF-8</translation>
    </message>
    <message>
        <source>the table as CSV that a spreadsheet opened by double-click splits into columns: UTF-8 with a byte order mark, and &quot;;&quot; between the fields where the decimal separator is &quot;,&quot; (as the spreadsheet&apos;s own list separator is there), &quot;,&quot; where it is not; quoted, with CRLF and a header row, as --csv</source>
        <translation>таблица в CSV, которую электронная таблица, открытая двойным щелчком, разбивает на столбцы: UTF-8 с меткой порядка байтов и &quot;;&quot; между полями, где десятичный разделитель &quot;,&quot; (там таков и собственный разделитель списков электронной таблицы), &quot;,&quot;, где нет; в кавычках, с CRLF и строкой заголовков, как --csv</translation>
    </message>
    <message>
        <source>the language of the texts: the captions, headings, verdicts and Blessed words of every output, the messages and this help. Without it the first of the user&apos;s interface languages that the program has (LANGUAGE, LC_ALL, LC_MESSAGES or LANG on Linux, the display language on Windows), else Russian. The decimal separator stays the regional one. The JSON keys, the item texts and the header row of --csv are the same in every language</source>
        <translation>язык текстов: подписей, заголовков, диагнозов и слов Blessed любого вывода, сообщений и этой справки. Без него — первый из языков интерфейса пользователя, который есть у программы (LANGUAGE, LC_ALL, LC_MESSAGES или LANG в Linux, язык интерфейса в Windows), иначе русский. Десятичный разделитель остаётся региональным. Ключи JSON, названия типов и строка заголовков --csv одинаковы на всех языках</translation>
    </message>
    <message>
        <source>this text, wherever it stands before &quot;--&quot;</source>
        <translation>эта справка, где бы он ни стоял до &quot;--&quot;</translation>
    </message>
    <message>
        <source>the program&apos;s name and version, wherever it stands before &quot;--&quot;</source>
        <translation>название и версия программы, где бы он ни стоял до &quot;--&quot;</translation>
    </message>
    <message>
        <source>compare shows every shot type; %1 are options of calc</source>
        <translation>compare показывает все типы таблеток; %1 — параметры calc</translation>
    </message>
    <message>
        <source>%1 is an option of compare</source>
        <translation>%1 — параметр compare</translation>
    </message>
    <message>
        <source>option %1 is given more than once</source>
        <translation>параметр %1 задан больше одного раза</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>параметру %1 нужно значение</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>параметр %1 не принимает значения</translation>
    </message>
    <message>
        <source>expected four values ORE CRYSTAL COUNT SELL, got %1</source>
        <translation>ожидались четыре значения ORE CRYSTAL COUNT SELL, получено %1</translation>
    </message>
    <message>
        <source>%1 cannot be combined</source>
        <translation>%1 нельзя сочетать</translation>
    </message>
    <message>
        <source>a plus or minus sign would read as part of the number</source>
        <translation>знак плюса или минуса читался бы как часть числа</translation>
    </message>
    <message>
        <source>the exponent&apos;s letter would read as part of the number</source>
        <translation>буква порядка читалась бы как часть числа</translation>
    </message>
    <message>
        <source>a noncharacter is no character to show</source>
        <translation>несимвол — не символ, его нечего показать</translation>
    </message>
    <message>
        <source>a digit would read as part of the number</source>
        <translation>цифра читалась бы как часть числа</translation>
    </message>
    <message>
        <source>a space would split the number in two</source>
        <translation>пробел разделил бы число надвое</translation>
    </message>
    <message>
        <source>a line or paragraph separator would break the number&apos;s line</source>
        <translation>разделитель строк или абзацев разорвал бы строку числа</translation>
    </message>
    <message>
        <source>a control character would hide the number or break its line</source>
        <translation>управляющий символ скрыл бы число или разорвал бы его строку</translation>
    </message>
    <message>
        <source>a format character cannot be seen</source>
        <translation>форматирующий символ не виден</translation>
    </message>
    <message>
        <source>a combining mark would join the digit before it</source>
        <translation>комбинируемый знак слился бы с цифрой перед ним</translation>
    </message>
    <message>
        <source>Unicode has not assigned this code point, so it has no character to show</source>
        <translation>Unicode не назначил этой кодовой позиции символа, показывать нечего</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>нет команды</translation>
    </message>
    <message>
        <source>option %1 follows the command: calc or compare, then the values and options</source>
        <translation>параметр %1 идёт после команды: calc или compare, затем значения и параметры</translation>
    </message>
    <message>
        <source>the command comes first, before %1, which is an option of the window</source>
        <translation>сначала идёт команда, перед %1, а это параметр окна</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>неизвестная команда %1</translation>
    </message>
    <message>
        <source>count Blessed Spiritshots (%1); no effect on Soulshots</source>
        <translation>считать Blessed Spiritshots (%1); на Soulshots не влияет</translation>
    </message>
    <message>
        <source>In the chosen language (--language): the captions of calc, the headings of the table and of --spreadsheet, the verdicts and the Blessed words (&quot;%1&quot;, &quot;%2&quot;) of every output, the JSON&apos;s &quot;Verdict&quot; too, the messages and this help. The same in every language, for scripts: the JSON keys, the item texts of the shot types, the numbers and the header row of --csv (the Russian headings). The decimal separator is the regional one, whatever the language.</source>
        <translation>На выбранном языке (--language): подписи calc, заголовки таблицы и --spreadsheet, диагнозы и слова Blessed (&quot;%1&quot;, &quot;%2&quot;) любого вывода, &quot;Verdict&quot; в JSON тоже, сообщения и эта справка. Одинаковы на всех языках, для сценариев: ключи JSON, названия типов таблеток, числа и строка заголовков --csv (русские заголовки). Десятичный разделитель — региональный, какой бы ни был язык.</translation>
    </message>
    <message>
        <source>Type morvane-tabletki without .exe so the shell waits and gets the exit status.</source>
        <translation>Наберите morvane-tabletki без .exe, и оболочка дождётся её кода возврата.</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Все типы таблеток при этих ценах, по навару: с какой цены продажи нет убытка</source>
        <translation>Все типы таблеток при этих ценах, по навару: с какой цены продажи нет убытка</translation>
    </message>
    <message>
        <source>Расчёт таблеток</source>
        <translation>Расчёт таблеток</translation>
    </message>
    <message>
        <source>Движок не завёлся: браузер не пустил ядро калькулятора, или файл потерялся по дороге. Считать пока нечем. Проверь связь и жми «Ещё раз».</source>
        <translation>Движок не завёлся: браузер не пустил ядро калькулятора, или файл потерялся по дороге. Считать пока нечем. Проверь связь и жми «Ещё раз».</translation>
    </message>
    <message>
        <source>Ещё раз</source>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <source>Поделиться ссылкой</source>
        <translation>Поделиться ссылкой</translation>
    </message>
    <message>
        <source>Ссылка скопирована</source>
        <translation>Ссылка скопирована</translation>
    </message>
    <message>
        <source>Скопировать не вышло: вот ссылка, забирай руками</source>
        <translation>Скопировать не вышло: вот ссылка, забирай руками</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Закрыть окно</translation>
    </message>
</context>
</TS>
