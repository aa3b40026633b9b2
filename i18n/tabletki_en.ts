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
