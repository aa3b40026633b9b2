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
};
