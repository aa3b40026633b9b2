// SPDX-License-Identifier: MIT
// The page's own texts, beyond those of the windows. The page never loads
// this file: lupdate reads it for the catalogue (i18n/*.ts), and
// build-page.mjs writes each text where index.html names it
// ({{page.CompareCaption}}). Plain old JavaScript, as lupdate reads it.
/* global QT_TRANSLATE_NOOP */
var pageTexts = {
  // The installed app's name where there is little room, beside the window's caption.
  ShortName: QT_TRANSLATE_NOOP("page", "Расчёт таблеток"),
  CompareCaption: QT_TRANSLATE_NOOP(
    "page",
    "Все типы таблеток при этих ценах, по навару: с какой цены продажи нет убытка"
  ),
  // Where the results stand when the core cannot load, with the button that tries again.
  CoreFailureText: QT_TRANSLATE_NOOP(
    "page",
    "Движок не завёлся: браузер не пустил ядро калькулятора, или файл потерялся по дороге. Считать пока нечем. Проверь связь и жми «Ещё раз»."
  ),
  CoreRetry: QT_TRANSLATE_NOOP("page", "Ещё раз"),
  // The share button beside the comparison's caption, and what it says after.
  Share: QT_TRANSLATE_NOOP("page", "Поделиться ссылкой"),
  ShareCopied: QT_TRANSLATE_NOOP("page", "Ссылка скопирована"),
  ShareFailed: QT_TRANSLATE_NOOP("page", "Скопировать не вышло: вот ссылка, забирай руками"),
  // The small windows' close boxes, for a screen reader: the box itself shows a cross.
  CloseWindow: QT_TRANSLATE_NOOP("page", "Закрыть окно"),
};
