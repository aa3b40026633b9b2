// SPDX-License-Identifier: MIT
// The main window's behaviour. Every number, verdict and message comes from
// the core (tabletki-core.js and its .wasm); this module only reads the
// controls, writes what the core returns as plain text, and runs the windows.
import createCore from "./tabletki-core.js";

/** @param {string} id */
const byId = (id) => /** @type {HTMLElement} */ (document.getElementById(id));
const edits = /** @type {HTMLInputElement[]} */ (["Edit1", "Edit2", "Edit3", "Edit4"].map(byId));
const blessed = /** @type {HTMLInputElement} */ (byId("CheckBox1"));
const radios = /** @type {HTMLInputElement[]} */ ([
  ...document.querySelectorAll('#RadioGroup1 input[type="radio"]'),
]);
const [calculate, quit, about, clear] = ["Button1", "Button2", "Button3", "Button4"].map(byId);
const errorWindow = /** @type {HTMLDialogElement} */ (byId("Er"));
const aboutWindow = /** @type {HTMLDialogElement} */ (byId("About"));
const messageBox = /** @type {HTMLDialogElement} */ (byId("MessageBox"));

// The interface language: the link's (?lang=en), else the first of the
// browser's preferred languages that the catalogue has, else Russian. The
// page is built in Russian; build-page.mjs wrote in each language's text for
// every Russian text the page may show, the core's included.
const sourceLanguage = "ru";
/** @type {Record<string, Record<string, string>>} */
const catalogue = JSON.parse(byId("Catalogue").textContent ?? "{}");
/** @param {string | null} tag @returns {string | null} the catalogue's language it names */
const known = (tag) => {
  const code = (tag ?? "").split("-")[0].toLowerCase();
  return Object.hasOwn(catalogue, code) ? code : null;
};
const chosenLanguage = () =>
  known(new URLSearchParams(location.search).get("lang")) ??
  navigator.languages.map(known).find((code) => code !== null) ??
  sourceLanguage;
let language = sourceLanguage;
/** @param {string} text a Russian text, or any other, which stays as it is */
const translated = (text) => (Object.hasOwn(catalogue[language] ?? {}, text) ? catalogue[language][text] : text);

// The page's own text nodes that the catalogue knows, with their Russian.
const textNodes = (() => {
  /** @type {{node: Text, source: string}[]} */
  const found = [];
  const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
    const text = /** @type {Text} */ (node);
    const source = text.data.trim();
    if (Object.hasOwn(catalogue[sourceLanguage] ?? {}, source) && !text.parentElement?.closest("script")) {
      found.push({ node: text, source });
    }
  }
  return found;
})();
const switchLinks = /** @type {HTMLAnchorElement[]} */ ([...document.querySelectorAll("#Languages a")]);

const manifestLink = /** @type {HTMLLinkElement | null} */ (document.querySelector('link[rel="manifest"]'));
// The source language's; build-page.mjs names the others' after it (x.en.webmanifest).
const manifestHref = manifestLink?.getAttribute("href") ?? "";

/** @param {string} chosen */
function showLanguage(chosen) {
  language = chosen;
  document.documentElement.lang = chosen;
  // The installed app's name in this language; the page in one file has no manifest.
  manifestLink?.setAttribute(
    "href",
    chosen === sourceLanguage ? manifestHref : manifestHref.replace(/\.webmanifest$/, `.${chosen}.webmanifest`)
  );
  for (const { node, source } of textNodes) {
    node.data = node.data.replace(node.data.trim(), translated(source));
  }
  for (const link of switchLinks) {
    if (link.dataset.language === chosen) {
      link.setAttribute("aria-current", "true");
    } else {
      link.removeAttribute("aria-current");
    }
  }
}

// Each language's link keeps the values the address holds.
function updateSwitch() {
  for (const link of switchLinks) {
    link.href = `?lang=${link.dataset.language}${location.hash}`;
  }
}

/**
 * @typedef {{Outcome: "result", Lines: Record<string, string>, Rows: string}
 *   | {Outcome: "conversion", Message: string} | {Outcome: "range"}} Answer
 * @typedef {{Press(ore: Uint8Array, crystal: Uint8Array, count: Uint8Array, sell: Uint8Array,
 *   index: number, blessed: boolean, separator: string): Answer}} Core
 */
const corePromise = /** @type {Promise<Core>} */ (createCore()).then((core) => {
  performance.mark("tabletki-ready");
  document.documentElement.dataset.ready = "";
  return core;
});

// A field's text as its UTF-8 bytes, exactly as a desktop field hands them
// over: a NUL stays in, and an unpaired surrogate, which UTF-8 cannot hold,
// becomes "?".
const encoder = new TextEncoder();
/** @param {string} text */
const utf8 = (text) => encoder.encode(text.replace(/[\uD800-\uDFFF]/gu, "?"));

// The regional decimal separator: that of the languages the user prefers
// (the browser's language settings), read on every press so that a change
// counts from the next calculation on. Intl's own default follows the
// browser's interface language instead, which a Russian player's English
// browser would get wrong.
const regionalSeparator = () =>
  new Intl.NumberFormat(navigator.languages).formatToParts(1.5).find((part) => part.type === "decimal")?.value ??
  "";

const itemIndex = () => radios.findIndex((radio) => radio.checked);

/** @type {Answer | null} the result on screen, shown again in another language */
let shown = null;

/** @param {Answer & {Outcome: "result"}} answer */
function showResult(answer) {
  for (const label of document.querySelectorAll("[data-result]")) {
    label.textContent = translated(answer.Lines[/** @type {HTMLElement} */ (label).dataset.result ?? ""]);
  }
  // Cells end in U+001F, rows in U+001E.
  showComparison(answer.Rows.split("\x1e").slice(0, -1).map((row) => row.split("\x1f").slice(0, -1)));
}

async function press() {
  const core = await corePromise;
  const [ore, crystal, count, sell] = edits.map((edit) => utf8(edit.value));
  const answer = core.Press(
    ore,
    crystal,
    count,
    sell,
    itemIndex(),
    blessed.checked,
    regionalSeparator()
  );
  if (answer.Outcome === "result") {
    shown = answer;
    showResult(answer);
    writeLink();
  } else if (answer.Outcome === "conversion") {
    showMessage(answer.Message);
  } else {
    showWindow(errorWindow);
  }
}

/** @param {string[][]} rows the cells of each row, the type first */
function showComparison(rows) {
  // The column headings in the page's language, and which columns hold texts
  // rather than numbers, as the core made them.
  const headings = /** @type {HTMLElement[]} */ ([...document.querySelectorAll("#Compare thead th")]);
  const headers = headings.map((th) => th.textContent ?? "");
  const textColumns = headings.map((th) => th.dataset.kind === "text");
  const body = byId("CompareRows");
  body.replaceChildren(
    ...rows.map((cells) => {
      const row = document.createElement("tr");
      cells.forEach((text, column) => {
        const cell = document.createElement(column === 0 ? "th" : "td");
        if (column === 0) {
          cell.setAttribute("scope", "row");
        } else {
          cell.dataset.label = headers[column];
        }
        // The type is the row's header, aligned as one.
        if (column > 0 && textColumns[column]) {
          cell.className = "text";
        }
        cell.textContent = translated(text);
        row.append(cell);
      });
      return row;
    })
  );
  byId("Compare").hidden = false;
}

// The link: the four texts, the type and the Blessed flag in the fragment,
// nothing else. A fragment that is not exactly that is ignored whole.
const linkKeys = ["ore", "crystal", "count", "sell", "type", "blessed"];
const fieldLimit = edits[0].maxLength;

function writeLink() {
  const values = [...edits.map((edit) => edit.value), String(itemIndex()), blessed.checked ? "1" : "0"];
  try {
    const fragment = linkKeys.map((key, i) => `${key}=${encodeURIComponent(values[i])}`).join("&");
    history.replaceState(null, "", `?lang=${language}#${fragment}`);
    updateSwitch();
  } catch {
    // An unpaired surrogate cannot be written into an address; no such text calculates anyway.
  }
}

/** @param {string} hash @returns {string[] | null} the six values, or null */
function readLink(hash) {
  // Each value may be a full field of characters that take nine bytes of address each.
  if (hash.length < 2 || hash.length > 1 + linkKeys.length * (fieldLimit * 9 + 16)) {
    return null;
  }
  const pairs = hash.slice(1).split("&");
  if (pairs.length !== linkKeys.length) {
    return null;
  }
  /** @type {Map<string, string>} */
  const values = new Map();
  for (const pair of pairs) {
    const equals = pair.indexOf("=");
    const key = pair.slice(0, equals);
    if (equals < 0 || !linkKeys.includes(key) || values.has(key)) {
      return null;
    }
    let value;
    try {
      value = decodeURIComponent(pair.slice(equals + 1));
    } catch {
      return null;
    }
    if (value.length > fieldLimit) {
      return null;
    }
    values.set(key, value);
  }
  const result = linkKeys.map((key) => /** @type {string} */ (values.get(key)));
  if (!/^(-1|[0-9])$/.test(result[4]) || Number(result[4]) >= radios.length || !/^[01]$/.test(result[5])) {
    return null;
  }
  return result;
}

function openLink() {
  const values = readLink(location.hash);
  if (values === null) {
    return;
  }
  edits.forEach((edit, i) => (edit.value = values[i]));
  const index = Number(values[4]);
  radios.forEach((radio, i) => (radio.checked = i === index));
  blessed.checked = values[5] === "1";
  press();
}

// The two small windows: not modal, each brought to the front when shown,
// handing the focus back to the control that opened it when closed.
let front = 10;
/** @type {Map<HTMLDialogElement, HTMLElement | null>} */
const openers = new Map();

/** @param {HTMLDialogElement} dialog */
function raise(dialog) {
  dialog.style.zIndex = String(++front);
}

/** @param {HTMLDialogElement} dialog */
function showWindow(dialog) {
  const opener = document.activeElement;
  if (!dialog.contains(opener)) {
    openers.set(dialog, opener instanceof HTMLElement ? opener : null);
  }
  if (!dialog.open) {
    dialog.show();
  }
  raise(dialog);
  /** @type {HTMLElement} */ (dialog.querySelector(".button")).focus();
}

/** @param {HTMLDialogElement} dialog */
function hideWindow(dialog) {
  const hadFocus = dialog.contains(document.activeElement);
  dialog.close();
  const opener = openers.get(dialog);
  if (hadFocus && opener?.isConnected) {
    opener.focus();
  }
}

for (const dialog of [errorWindow, aboutWindow]) {
  /** @type {HTMLElement} */ (dialog.querySelector(".button")).addEventListener("click", () =>
    hideWindow(dialog)
  );
  dialog.addEventListener("pointerdown", () => raise(dialog));
  dialog.addEventListener("focusin", () => raise(dialog));
}

// The message box: modal, closed by its button, Enter, Space or Escape.
/** @type {HTMLElement | null} */
let beforeMessage = null;

/** @param {string} text */
function showMessage(text) {
  const active = document.activeElement;
  beforeMessage = active instanceof HTMLElement ? active : null;
  byId("MessageBoxText").textContent = text;
  messageBox.showModal();
  byId("MessageBoxOK").focus();
}

byId("MessageBoxOK").addEventListener("click", () => messageBox.close());
messageBox.addEventListener("close", () => {
  if (beforeMessage?.isConnected) {
    beforeMessage.focus();
  }
});

// The window's keyboard rule beyond what the browser does: the arrow keys
// move between the buttons and the check box in tab order, as on the
// desktop. (Enter presses a focused button and, with no form, does nothing
// in a field; Space presses or toggles; arrows in the type list select.)
const tabOrder = () =>
  /** @type {HTMLElement[]} */ (
    [...edits, calculate, quit, blessed, about, clear, radios.find((radio) => radio.checked)].filter(
      (control) => control !== undefined && !control.hidden
    )
  );

document.addEventListener("keydown", (event) => {
  const target = /** @type {HTMLElement} */ (event.target);
  const arrows = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 };
  if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) {
    return;
  }
  if (event.key in arrows && (target === blessed || target instanceof HTMLButtonElement)) {
    const order = tabOrder();
    const at = order.indexOf(target);
    if (at >= 0) {
      event.preventDefault();
      const step = arrows[/** @type {keyof typeof arrows} */ (event.key)];
      order[(at + step + order.length) % order.length].focus();
    }
  }
});

calculate.addEventListener("click", press);
// Clearing puts back each field's text of the window's description: empty, and "0" for the selling price.
clear.addEventListener("click", () => {
  edits.forEach((edit) => (edit.value = edit.defaultValue));
  blessed.checked = false;
  radios.forEach((radio) => (radio.checked = false));
});
about.addEventListener("click", () => showWindow(aboutWindow));

// A page may close itself only in a window of its own, such as an installed
// app's; elsewhere the quit button would do nothing, so it is not shown.
if (matchMedia("(display-mode: standalone), (display-mode: minimal-ui)").matches) {
  quit.hidden = false;
  quit.addEventListener("click", () => window.close());
}

// The switch keeps no setting: the choice goes into the address, with the values.
for (const link of switchLinks) {
  link.addEventListener("click", (event) => {
    event.preventDefault();
    showLanguage(link.dataset.language ?? sourceLanguage);
    try {
      history.replaceState(null, "", `?lang=${language}${location.hash}`);
    } catch {
      // As in writeLink: an address that cannot be written keeps the old one.
    }
    updateSwitch();
    if (shown?.Outcome === "result") {
      showResult(shown);
    }
  });
}

showLanguage(chosenLanguage());
updateSwitch();
addEventListener("hashchange", () => {
  updateSwitch();
  openLink();
});
openLink();

// Only the site has a service worker; the page in one file has no manifest either.
if ("serviceWorker" in navigator && manifestLink) {
  // Where it cannot register (a server that is neither HTTPS nor localhost) the page works online only.
  navigator.serviceWorker.register("sw.js").catch(() => {});
}
