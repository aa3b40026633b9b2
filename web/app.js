// SPDX-License-Identifier: MIT
// The main window's behaviour. Every number, verdict and message comes from
// the core (tabletki-core.js and its .wasm); this module only reads the
// controls, writes what the core returns as plain text, and runs the windows.

// The core is imported when the page runs, not with it, so that a core that
// cannot load leaves a page that says so. A failed import stays failed for
// its address, so a new attempt asks under a new one.
/** @param {number} attempt */
const loadCore = (attempt) =>
  import(`./tabletki-core.js${attempt > 0 ? `?${attempt}` : ""}`).then((module) => module.default());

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
// And the labels a screen reader says for a control that shows no text of its own, such as a close box.
const labelled = /** @type {HTMLElement[]} */ ([...document.querySelectorAll("[aria-label]")]).map((element) => ({
  element,
  source: element.getAttribute("aria-label") ?? "",
}));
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
  for (const { element, source } of labelled) {
    element.setAttribute("aria-label", translated(source));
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
const failure = byId("CoreFailure");
const results = byId("Bevel1");
let attempts = 0;
/** @type {Promise<Core> | null} */
let corePromise = null;

// The core, loading it (again, after a failure) if need be. A failure shows
// in the results' place, with a button to try again.
function core() {
  if (corePromise === null) {
    const attempt = attempts++;
    delete document.documentElement.dataset.coreFailed;
    corePromise = /** @type {Promise<Core>} */ (loadCore(attempt)).then(
      (loaded) => {
        if (attempt === 0) {
          performance.mark("tabletki-ready");
        }
        document.documentElement.dataset.ready = "";
        delete document.documentElement.dataset.coreFailed;
        failure.hidden = true;
        results.hidden = false;
        return loaded;
      },
      (error) => {
        corePromise = null;
        results.hidden = true;
        // Shown anew, so that the alert is heard again.
        failure.hidden = true;
        failure.hidden = false;
        document.documentElement.dataset.coreFailed = "";
        throw error;
      }
    );
  }
  return corePromise;
}
core().catch(() => {});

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

// A press that finds no core has already said so in the results' place.
async function press() {
  let loaded;
  try {
    loaded = await core();
  } catch {
    return;
  }
  try {
    show(loaded);
  } catch (error) {
    reportError(error);
  }
}

/** @param {Core} loaded */
function show(loaded) {
  const [ore, crystal, count, sell] = edits.map((edit) => utf8(edit.value));
  const answer = loaded.Press(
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
    shareSays(null);
    announce();
    bringResultsIntoView();
  } else if (answer.Outcome === "conversion") {
    showMessage(answer.Message);
  } else {
    showWindow(errorWindow);
  }
}

// On a phone the results lie below the button: bring them up, leaving the focus where it is.
function bringResultsIntoView() {
  const motion = matchMedia("(prefers-reduced-motion: reduce)").matches ? "instant" : "smooth";
  results.scrollIntoView({ block: "nearest", behavior: motion });
}

// What a sighted player sees change, said once per press: each caption with its result.
const announcer = byId("Announce");
function announce() {
  const said = [...results.querySelectorAll("dt")]
    .map((caption) => `${caption.textContent} ${caption.nextElementSibling?.textContent?.replace(/\s+/g, " ").trim()}`)
    .join(". ");
  // A new text node each time, so that the same results twice are heard twice.
  announcer.replaceChildren();
  setTimeout(() => announcer.replaceChildren(document.createTextNode(said)), 100);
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
  syncTypeList();
  blessed.checked = values[5] === "1";
  press();
}

// The two small windows: not modal, each brought to the front when shown,
// and moved by its title bar. Closed, each hands the focus back to the
// control of the main window that had it last.
let front = 10;
/** @type {HTMLElement | null} */
let lastInWindow = null;
byId("Form1").addEventListener("focusin", (event) => {
  lastInWindow = /** @type {HTMLElement} */ (event.target);
});

/** Where a window may not lie: over the fields, their captions and the calculate button, which the player needs next. */
const keepClear = () => {
  const captions = ["Label1", "Label2", "Label3", "Label4"].map(byId);
  const boxes = [...captions, ...edits, calculate].map((control) => control.getBoundingClientRect());
  return {
    left: Math.min(...boxes.map((box) => box.left)),
    top: Math.min(...boxes.map((box) => box.top)),
    right: Math.max(...boxes.map((box) => box.right)),
    bottom: Math.max(...boxes.map((box) => box.bottom)),
  };
};
const gap = 8;
const viewport = () => ({ width: document.documentElement.clientWidth, height: document.documentElement.clientHeight });

/** @param {HTMLDialogElement} dialog @param {number} left @param {number} top */
function moveTo(dialog, left, top) {
  const { width, height } = viewport();
  const box = dialog.getBoundingClientRect();
  dialog.style.left = `${Math.max(0, Math.min(left, width - box.width))}px`;
  dialog.style.top = `${Math.max(0, Math.min(top, height - box.height))}px`;
}

/** @param {HTMLDialogElement} dialog */
function keepOnScreen(dialog) {
  const box = dialog.getBoundingClientRect();
  moveTo(dialog, box.left, box.top);
}

/**
 * The first place, in the viewport, that leaves the fields and the button
 * clear: beside the window, below the button, above the fields. Where none
 * is (a phone's short screen), the page scrolls to make room below.
 * @param {HTMLDialogElement} dialog @param {boolean} scroll
 */
function place(dialog, scroll) {
  const { width, height } = viewport();
  const box = dialog.getBoundingClientRect();
  // The second window opens a little apart from the first, as desktop windows cascade.
  const step = dialog === aboutWindow ? 28 : 0;
  const main = byId("Form1").getBoundingClientRect();
  const clear = keepClear();
  const centre = Math.max(0, Math.min((main.left + main.right - box.width) / 2 + step, width - box.width));
  const below = clear.bottom + gap + step;
  const above = clear.top - gap - box.height;
  /** @type {[number, number][]} */
  const candidates = [
    [centre, below],
    [centre, below - step],
    [centre, above - step],
    [centre, above],
  ];
  // Beside the window only where there is room: pulled onto the screen, it would lie over the results.
  if (main.right + gap + box.width <= width) {
    candidates.unshift([main.right + gap, Math.max(gap, clear.bottom - box.height) - step]);
  }
  // Each place pulled onto the screen, where the window must still leave the fields clear.
  const onScreen = candidates.map(([left, top]) => /** @type {[number, number]} */ ([
    Math.max(0, Math.min(left, width - box.width)),
    Math.max(0, Math.min(top, height - box.height)),
  ]));
  const clearOf = (/** @type {[number, number]} */ [left, top]) =>
    left >= clear.right || left + box.width <= clear.left || top >= clear.bottom || top + box.height <= clear.top;
  let spot = onScreen.find(clearOf);
  if (spot === undefined && scroll) {
    const by = below + box.height + gap - height;
    const before = scrollY;
    scrollBy({ top: by, behavior: "instant" });
    spot = [centre, below - (scrollY - before)];
  }
  spot ??= onScreen[onScreen.length - 4];
  moveTo(dialog, spot[0], spot[1]);
}

/** @type {Set<HTMLDialogElement>} windows the player has moved, which stay where they were put */
const moved = new Set();

/** @param {HTMLDialogElement} dialog */
function raise(dialog) {
  dialog.style.zIndex = String(++front);
}

/** @param {HTMLDialogElement} dialog */
function showWindow(dialog) {
  if (!dialog.open) {
    dialog.show();
    if (!moved.has(dialog)) {
      place(dialog, true);
    } else {
      // Kept where it was moved to, but never off a screen that has since shrunk.
      keepOnScreen(dialog);
    }
  }
  raise(dialog);
  /** @type {HTMLElement} */ (dialog.querySelector(".client .button")).focus();
}

/** @param {HTMLDialogElement} dialog */
function hideWindow(dialog) {
  const active = document.activeElement;
  const hadFocus = active === null || active === document.body || dialog.contains(active);
  // Closing a dialog focuses what had the focus before it opened: the button that opened it.
  const back = lastInWindow;
  dialog.close();
  if (hadFocus && back?.isConnected) {
    back.focus();
  }
}

/** @param {HTMLDialogElement} dialog */
function makeMovable(dialog) {
  const bar = /** @type {HTMLElement} */ (dialog.querySelector(".titlebar"));
  /** @type {{id: number, x: number, y: number} | null} */
  let drag = null;
  bar.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || /** @type {HTMLElement} */ (event.target).closest(".closebox")) {
      return;
    }
    const box = dialog.getBoundingClientRect();
    drag = { id: event.pointerId, x: event.clientX - box.left, y: event.clientY - box.top };
    bar.setPointerCapture(event.pointerId);
    event.preventDefault();
  });
  bar.addEventListener("pointermove", (event) => {
    if (drag?.id === event.pointerId) {
      moved.add(dialog);
      moveTo(dialog, event.clientX - drag.x, event.clientY - drag.y);
    }
  });
  const stop = (/** @type {PointerEvent} */ event) => {
    if (drag?.id === event.pointerId) {
      drag = null;
    }
  };
  bar.addEventListener("pointerup", stop);
  bar.addEventListener("pointercancel", stop);
}

for (const dialog of [errorWindow, aboutWindow]) {
  for (const button of dialog.querySelectorAll(".client .button, .closebox")) {
    button.addEventListener("click", () => hideWindow(dialog));
  }
  dialog.addEventListener("keydown", (event) => {
    if (event.key === "Escape") {
      event.preventDefault();
      hideWindow(dialog);
    }
  });
  dialog.addEventListener("pointerdown", () => raise(dialog));
  dialog.addEventListener("focusin", () => raise(dialog));
  makeMovable(dialog);
}

// A window the player has not moved keeps out of the way as the page scrolls
// or the screen turns; one that was moved stays on the screen.
for (const type of ["scroll", "resize"]) {
  addEventListener(type, () => {
    for (const dialog of [errorWindow, aboutWindow]) {
      if (dialog.open) {
        moved.has(dialog) ? keepOnScreen(dialog) : place(dialog, false);
      }
    }
  });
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

// The type list takes part in the tab order only through its selected item.
function syncTypeList() {
  const none = itemIndex() < 0;
  for (const radio of radios) {
    radio.tabIndex = none ? -1 : 0;
  }
}
for (const radio of radios) {
  radio.addEventListener("change", syncTypeList);
}
syncTypeList();

// The page's tab stops go round: the window's, then what the page adds
// outside its order (the button that loads the core again, the share button
// and the link it shows, while they show), then the language switch above
// the window, and from there the first field again; Shift+Tab the other way.
// Each step is taken here, as the page's stops lie apart in the document.
const share = byId("Share");
const retry = byId("CoreRetry");
const tabCycle = () => [
  ...tabOrder(),
  ...[retry, share, shownLink].filter((control) => control.offsetParent !== null),
  ...switchLinks,
];

document.addEventListener("keydown", (event) => {
  if (event.key !== "Tab" || event.altKey || event.ctrlKey || event.metaKey) {
    return;
  }
  const cycle = tabCycle();
  const at = cycle.indexOf(/** @type {HTMLElement} */ (document.activeElement));
  if (at < 0) {
    return;
  }
  event.preventDefault();
  const target = cycle[(at + (event.shiftKey ? -1 : 1) + cycle.length) % cycle.length];
  target.focus();
  if (target instanceof HTMLInputElement && target.type === "text") {
    target.select();
  }
});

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
retry.addEventListener("click", () => {
  core().then(
    () => {
      (lastInWindow?.isConnected && lastInWindow !== retry ? lastInWindow : edits[0]).focus();
      openLink();
    },
    () => {}
  );
});

// Share the link the address holds: through the system's own sharing where
// there is one, else to the clipboard, and where even that is refused, shown
// for the player to copy.
const [copied, notCopied] = ["ShareCopied", "ShareFailed"].map(byId);
const shownLink = /** @type {HTMLInputElement} */ (byId("ShareLink"));
/** @param {HTMLElement | null} word */
function shareSays(word) {
  copied.hidden = word !== copied;
  notCopied.hidden = word !== notCopied;
  shownLink.hidden = word !== notCopied;
}
share.addEventListener("click", async () => {
  const link = location.href;
  shareSays(null);
  if (typeof navigator.share === "function") {
    try {
      await navigator.share({ title: document.title, url: link });
      return;
    } catch (error) {
      if (error instanceof DOMException && error.name === "AbortError") {
        return; // the player changed their mind
      }
    }
  }
  try {
    await navigator.clipboard.writeText(link);
    shareSays(copied);
  } catch {
    shownLink.value = link;
    shareSays(notCopied);
    shownLink.select();
  }
});
// Clearing puts back each field's text of the window's description: empty, and "0" for the selling price.
clear.addEventListener("click", () => {
  edits.forEach((edit) => (edit.value = edit.defaultValue));
  blessed.checked = false;
  radios.forEach((radio) => (radio.checked = false));
  syncTypeList();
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
