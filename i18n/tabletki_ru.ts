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
