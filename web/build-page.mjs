// SPDX-License-Identifier: MIT
// Assembles the browser edition from the page's sources and the built core:
//   OUT/site/   index.html, style.css, app.js, tabletki-core.js and .wasm
//               (these four with a digest of their content in their names),
//               the icons, manifest.webmanifest (one per language) and sw.js;
//   OUT/morvane-tabletki-VERSION.html, the same page in one file.
// The shot type list and the comparison's headings are written into the page
// from the core itself, and every other text from the catalogue (i18n/*.ts
// and the windows' .ui files, through catalogue.mjs), so the page holds no
// second copy of them. A text the catalogue lacks in any language stops the
// build.
//
// Usage: node build-page.mjs CORE_DIR OUT_DIR VERSION
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { languageName, pageCatalogue, readCatalogue, sourceLanguage } from "./catalogue.mjs";

const [coreDir, outDir, version] = process.argv.slice(2);
if (!coreDir || !outDir || !version) {
  throw new Error("usage: node build-page.mjs CORE_DIR OUT_DIR VERSION");
}
const here = dirname(fileURLToPath(import.meta.url));
const res = join(here, "..", "res");
const read = (/** @type {string} */ path) => readFileSync(path, "utf8");

const singleCore = read(join(coreDir, "tabletki-core-single.js"));
// The one-file core defines createCore; run it here for the texts it holds.
const createCore = new Function(`${singleCore}\nreturn createCore;`)();
const texts = (await createCore()).PageTexts();

const escape = (/** @type {string} */ text) =>
  text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
const shotItems = texts.ShotItems.map(
  (/** @type {string} */ item, /** @type {number} */ i) =>
    `<label><input type="radio" name="RadioGroup1" id="RadioGroup1Item${i}" value="${i}">${escape(item)}</label>`
).join("\n");
// Each heading says whether its column holds numbers or texts; the page aligns the cells by it.
const compareHead = texts.CompareHeadings.map(
  (/** @type {string} */ c, /** @type {number} */ i) =>
    `<th scope="col" data-kind="${texts.CompareNumbers[i] ? "number" : "text"}">${escape(c)}</th>`
).join("");

const catalogue = readCatalogue(join(here, ".."));
// The source language first, then the others; each link names its language in itself.
const languages = [sourceLanguage, ...catalogue.languages.filter((language) => language !== sourceLanguage)];
const languageSwitch = languages
  .map((l) => `<a href="?lang=${l}" lang="${l}" hreflang="${l}" data-language="${l}">${escape(languageName(l))}</a>`)
  .join(" | ");
// Data, not script: the page reads it with JSON.parse. "<" never ends the block early.
const catalogueScript = `<script type="application/json" id="Catalogue">${JSON.stringify(
  pageCatalogue(catalogue)
).replace(/</g, "\\u003c")}</script>`;
const page = read(join(here, "index.html"));
for (const [name, byLanguage] of catalogue.texts) {
  const text = /** @type {string} */ (byLanguage.get(sourceLanguage));
  if (text.length > 1 && page.includes(text)) {
    throw new Error(`index.html holds a copy of ${name}, "${text}"; name it as {{${name}}}`);
  }
}
const template = page
  .replace(/\{\{([\w.]+)\}\}/g, (_, /** @type {string} */ name) => {
    const text = catalogue.texts.get(name)?.get(sourceLanguage);
    if (text === undefined) {
      throw new Error(`index.html names the text ${name}, which is no window's and not in page-texts.js`);
    }
    return escape(text);
  })
  .replace("<!--@SHOT_ITEMS@-->", shotItems)
  .replace("<!--@COMPARE_HEAD@-->", compareHead)
  .replace("<!--@LANGUAGES@-->", () => languageSwitch)
  .replace("<!--@CATALOGUE@-->", () => catalogueScript);
// Each result the core names has its one label on the page, and no label a name the core lacks.
const labelNames = [...template.matchAll(/data-result="([^"]*)"/g)].map((m) => m[1]).sort();
if (JSON.stringify(labelNames) !== JSON.stringify([...texts.ResultNames].sort())) {
  throw new Error(`the page's result labels ${labelNames} are not the core's ${texts.ResultNames}`);
}

const icons = {
  "icon-32.png": join(res, "form1.png"),
  "er-16.png": join(res, "er-16.png"),
  "about-16.png": join(res, "about-16.png"),
  "icon-192.png": join(res, "web", "icon-192.png"),
  "icon-512.png": join(res, "web", "icon-512.png"),
};

// The site.
const site = join(outDir, "site");
rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });
const siteCsp = [
  "default-src 'none'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self'",
  "img-src 'self'",
  "connect-src 'self'",
  "manifest-src 'self'",
  "worker-src 'self'",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");
// The style sheet, the script and the core carry a digest of their content in
// their names, so a host may let browsers keep them for good (see serve.py):
// a new build has new names. Each is named once the names it holds are final.
const hashed = (/** @type {string} */ name, /** @type {string | Buffer} */ content) => {
  const dot = name.indexOf(".");
  const named = `${name.slice(0, dot)}.${createHash("sha256").update(content).digest("hex").slice(0, 12)}${name.slice(dot)}`;
  writeFileSync(join(site, named), content);
  return named;
};
/** @param {string} text @param {string} from @param {string} to */
const replaceAll = (text, from, to) => {
  if (!text.includes(from)) {
    throw new Error(`nothing refers to ${from} where build-page.mjs expects it`);
  }
  return text.replaceAll(from, to);
};
const wasmName = hashed("tabletki-core.wasm", readFileSync(join(coreDir, "tabletki-core.wasm")));
const coreName = hashed("tabletki-core.js", replaceAll(read(join(coreDir, "tabletki-core.js")), '"tabletki-core.wasm"', `"${wasmName}"`));
const appName = hashed("app.js", replaceAll(read(join(here, "app.js")), "./tabletki-core.js", `./${coreName}`));
const styleName = hashed("style.css", read(join(here, "style.css")));
// The script asks for the core only once it runs, and the core for its .wasm
// only once it runs in turn: the page names both up front, so that a slow
// network fetches all three at once rather than one after another.
const preloads =
  `<link rel="modulepreload" href="${coreName}">\n` +
  `<link rel="preload" href="${wasmName}" as="fetch" type="application/wasm" crossorigin>\n`;
writeFileSync(
  join(site, "index.html"),
  replaceAll(
    replaceAll(template.replace("@CSP@", siteCsp), '"style.css"', `"${styleName}"`),
    '<script type="module" src="app.js">',
    `${preloads}<script type="module" src="${appName}">`
  )
);
for (const [name, from] of Object.entries(icons)) {
  copyFileSync(from, join(site, name));
}
// One manifest per language, from the catalogue: manifest.webmanifest in
// Russian, manifest.en.webmanifest and so on; app.js links the page's own.
const manifestTemplate = read(join(here, "manifest.webmanifest"));
/** @param {string} language */
const manifestName = (language) =>
  language === sourceLanguage ? "manifest.webmanifest" : `manifest.${language}.webmanifest`;
for (const language of languages) {
  const manifest = manifestTemplate.replace(/\{\{([\w.]+)\}\}/g, (_, /** @type {string} */ name) => {
    const text = name === "lang" ? language : catalogue.texts.get(name)?.get(language);
    if (text === undefined) {
      throw new Error(`manifest.webmanifest names the text ${name}, which the catalogue lacks`);
    }
    return JSON.stringify(text).slice(1, -1);
  });
  writeFileSync(join(site, manifestName(language)), manifest);
}

// The service worker keeps every file the page loads; a new build is a new
// cache. The two large icons are for installing only, and are not sent before.
const cached = ["./", "index.html", styleName, appName, coreName, wasmName,
  ...languages.map(manifestName), "icon-32.png", "er-16.png", "about-16.png"];
const digest = createHash("sha256");
for (const name of cached.slice(1)) {
  digest.update(name).update(readFileSync(join(site, name)));
}
writeFileSync(
  join(site, "sw.js"),
  read(join(here, "sw.js"))
    .replace("@CACHE@", `tabletki-${version}-${digest.digest("hex").slice(0, 16)}`)
    .replace('["@FILES@"]', JSON.stringify(cached))
);

// The page in one file: style and script inline, each allowed by its hash,
// the icons as data, no manifest and no service worker (neither works from disk).
const hash = (/** @type {string} */ text) => `'sha256-${createHash("sha256").update(text).digest("base64")}'`;
const style = read(join(here, "style.css"));
// The core is part of the script there: loading it can fail only as its .wasm fails to compile.
const importLine = /^const loadCore = [^;]*;\n/m;
const app = read(join(here, "app.js"));
if (!importLine.test(app)) {
  throw new Error("app.js no longer imports the core the way this script replaces");
}
const script = app.replace(importLine, () => `${singleCore}\nconst loadCore = () => createCore();\n`);
const dataUrl = (/** @type {string} */ path) => `data:image/png;base64,${readFileSync(path).toString("base64")}`;
const singleCsp = [
  "default-src 'none'",
  `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  `style-src ${hash(style)}`,
  "img-src data:",
  // The core's loader tries to fetch its inline .wasm before it decodes it.
  "connect-src data:",
  "base-uri 'none'",
  "form-action 'none'",
].join("; ");
let single = template
  .replace("@CSP@", singleCsp)
  .replace('<link rel="manifest" href="manifest.webmanifest">\n', "")
  .replace('<link rel="stylesheet" href="style.css">', () => `<style>${style}</style>`)
  .replace('<script type="module" src="app.js"></script>', () => `<script type="module">${script}</script>`);
for (const [name, from] of Object.entries(icons)) {
  single = single.replaceAll(`"${name}"`, `"${dataUrl(from)}"`);
}
for (const [from, what] of [
  ['href="style.css"', "style sheet"],
  ['src="app.js"', "script"],
  ["manifest.webmanifest", "manifest"],
]) {
  if (single.includes(from)) {
    throw new Error(`the one-file page still refers to its ${what}`);
  }
}
writeFileSync(join(outDir, `morvane-tabletki-${version}.html`), single);
