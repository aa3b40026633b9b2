// SPDX-License-Identifier: MIT
// The catalogue for the page's build: the desktop windows' texts from their
// Qt Designer files, the page's own from page-texts.js, and their translations
// from the Qt Linguist files in i18n/, the files the desktop program is built
// from. A text is named as index.html names it: "TForm1.Label1" (the window's
// class and the widget's object name; the window's caption under the window's
// own name) or "page.CompareCaption".
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

// The language of the source texts, and of the page as built.
export const sourceLanguage = "ru";

const xmlText = (/** @type {string} */ text) =>
  text.replace(/&(lt|gt|amp|apos|quot|#(\d+)|#x([0-9a-fA-F]+));/g, (_, name, dec, hex) =>
    dec ? String.fromCodePoint(Number(dec))
      : hex ? String.fromCodePoint(parseInt(hex, 16))
      : /** @type {Record<string, string>} */ ({ lt: "<", gt: ">", amp: "&", apos: "'", quot: '"' })[name]
  );

/**
 * @typedef {{context: string, source: string}} Text where a text comes from: its
 *   translation context and its source (Russian) text; context "" for a text
 *   that is the same in every language
 */

/**
 * The texts of one Qt Designer file by name. A text marked notr is one the
 * window takes from the core (context "calc"), or one that no language
 * changes, such as a result's "0".
 * @param {string} path @returns {Map<string, Text>}
 */
function uiTexts(path) {
  const xml = readFileSync(path, "utf8");
  const windowClass = /<class>(\w+)<\/class>/.exec(xml)?.[1];
  if (!windowClass) {
    throw new Error(`${path} names no window class`);
  }
  /** @type {Map<string, Text>} */
  const texts = new Map();
  /** @type {string[]} */
  const open = [];
  let property = "";
  const tags = /<(\/?)(widget|property|string)\b([^>]*)>(?:([^<]*)<\/string>)?/g;
  for (const [, closing, tag, attributes, content] of xml.matchAll(tags)) {
    const attribute = (/** @type {string} */ name) => new RegExp(`${name}="([^"]*)"`).exec(attributes)?.[1];
    if (tag === "widget") {
      if (closing) {
        open.pop();
      } else {
        open.push(attribute("name") ?? "");
      }
    } else if (tag === "property" && !closing) {
      property = attribute("name") ?? "";
    } else if (tag === "string" && open.length > 0 && ["text", "title", "windowTitle"].includes(property)) {
      const source = xmlText(content ?? "");
      const context = attribute("notr") === "true" ? "calc" : windowClass;
      texts.set(`${windowClass}.${open[open.length - 1]}`, { context, source });
    }
  }
  return texts;
}

/** @param {string} path @returns {Map<string, Text>} */
function pageTexts(path) {
  /** @type {Map<string, Text>} */
  const texts = new Map();
  const marked = /(\w+):\s*QT_TRANSLATE_NOOP\(\s*"(\w+)",\s*"((?:[^"\\]|\\.)*)"\s*\)/g;
  for (const [, name, context, source] of readFileSync(path, "utf8").matchAll(marked)) {
    texts.set(`${context}.${name}`, { context, source: JSON.parse(`"${source}"`) });
  }
  return texts;
}

/**
 * One language's translations: context -> source -> translation, only the
 * finished ones.
 * @param {string} path @returns {Map<string, Map<string, string>>}
 */
function translations(path) {
  /** @type {Map<string, Map<string, string>>} */
  const contexts = new Map();
  const xml = readFileSync(path, "utf8");
  for (const [, name, body] of xml.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
    /** @type {Map<string, string>} */
    const messages = new Map();
    const message = /<message>\s*<source>([^<]*)<\/source>\s*<translation([^>]*)>([^<]*)<\/translation>/g;
    for (const [, source, attributes, translation] of body.matchAll(message)) {
      if (!/type="/.test(attributes) && translation !== "") {
        messages.set(xmlText(source), xmlText(translation));
      }
    }
    contexts.set(xmlText(name), messages);
  }
  return contexts;
}

/**
 * The whole catalogue: every named text in every language, each language by
 * its code (tabletki_<code>.ts). Throws when a language lacks a text.
 * @param {string} root the source tree
 * @returns {{languages: string[], texts: Map<string, Map<string, string>>, calc: Map<string, Map<string, string>>}}
 *   texts: name -> language -> text; calc: language -> the core's source text -> its translation
 */
export function readCatalogue(root) {
  /** @type {Map<string, Text>} */
  const named = new Map([
    ...uiTexts(join(root, "ui", "tabletki.ui")),
    ...uiTexts(join(root, "ui", "Error.ui")),
    ...uiTexts(join(root, "ui", "Info.ui")),
    ...pageTexts(join(root, "web", "page-texts.js")),
  ]);
  const i18n = join(root, "i18n");
  const files = readdirSync(i18n).filter((file) => /^tabletki_\w+\.ts$/.test(file)).sort();
  const languages = files.map((file) => file.slice("tabletki_".length, -".ts".length));
  const catalogues = files.map((file) => translations(join(i18n, file)));
  /** @type {string[]} */
  const missing = [];
  /** @type {Map<string, Map<string, string>>} */
  const texts = new Map();
  for (const [name, { context, source }] of named) {
    /** @type {Map<string, string>} */
    const byLanguage = new Map();
    languages.forEach((language, i) => {
      const translated = catalogues[i].get(context)?.get(source);
      // A notr text the core does not give is the same in every language.
      const same = context === "calc" && !catalogues.some((c) => c.get("calc")?.has(source));
      if (translated === undefined && !same) {
        missing.push(`${language}: ${name} (${context}) "${source}"`);
      }
      byLanguage.set(language, translated ?? source);
    });
    texts.set(name, byLanguage);
  }
  if (missing.length > 0) {
    throw new Error(`texts missing from the catalogue (i18n/*.ts):\n  ${missing.join("\n  ")}`);
  }
  const calc = new Map(languages.map((language, i) => [language, catalogues[i].get("calc") ?? new Map()]));
  return { languages, texts, calc };
}

/**
 * What the page needs to show itself in any language: for each language, each
 * Russian text the page may show (a named text, or one of the core's) with its
 * text in that language. Throws when one Russian text would have two.
 * @param {ReturnType<typeof readCatalogue>} catalogue
 * @returns {Record<string, Record<string, string>>}
 */
export function pageCatalogue(catalogue) {
  /** @type {Record<string, Record<string, string>>} */
  const page = {};
  for (const language of catalogue.languages) {
    /** @type {Record<string, string>} */
    const texts = {};
    const add = (/** @type {string} */ source, /** @type {string} */ text) => {
      if (source in texts && texts[source] !== text) {
        throw new Error(`"${source}" has two texts in ${language}: "${texts[source]}" and "${text}"`);
      }
      texts[source] = text;
    };
    for (const byLanguage of catalogue.texts.values()) {
      const source = /** @type {string} */ (byLanguage.get(sourceLanguage));
      const text = /** @type {string} */ (byLanguage.get(language));
      if (source !== text || language === sourceLanguage) {
        add(source, text);
      }
    }
    for (const [source, text] of catalogue.calc.get(language) ?? []) {
      add(source, text);
    }
    page[language] = texts;
  }
  return page;
}

/**
 * Each language's name in itself, with a capital: "Русский", "English".
 * @param {string} language @returns {string}
 */
export function languageName(language) {
  const name = new Intl.DisplayNames([language], { type: "language" }).of(language) ?? language;
  return name.charAt(0).toLocaleUpperCase(language) + name.slice(1);
}
