// The browser build's test: headless chromium opens the page, accepts the advert consent, plays level 1
// through its guide by clicks on the canvas, saves a screenshot of the win, reloads, and checks that the
// menu offers level 2; a second tab and a page without storage must run without saving.
// Usage: node scripts/web/test.cjs URL OUTDIR  (NODE_PATH finds playwright-core)
"use strict";
const { chromium } = require("playwright-core");
const fs = require("fs");
const path = require("path");

const [url, outDir] = process.argv.slice(2);
const CHROMIUM = process.env.TT_CHROMIUM || "/usr/bin/chromium";
fs.mkdirSync(outDir, { recursive: true });

function fail(message) {
  throw new Error(message);
}

// The game's dump (docs/client-interface.md) through the page's query hook; null until the game runs.
async function dump(page) {
  const text = await page.evaluate(() =>
    typeof Module !== "undefined" && Module.calledRun ? Module.ccall("tt_page_query", "string", ["string"], ["dump"]) : "");
  return text ? JSON.parse(text) : null;
}

// Polls the dump until test(dump) gives a truthy value, which is returned.
async function waitFor(page, what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await dump(page);
    const found = last && test(last);
    if (found) return found;
    await page.waitForTimeout(100);
  }
  fail(`timed out waiting for ${what}; last scene: ${last ? last.scene : "none"}`);
}

function activeObject(d, p) {
  return d.objects.find((o) => o.active && o.path === p && o.screen && o.interactable !== false);
}

// A click where the player would: the object's centre on the canvas, after a move to it (a page's
// first synthetic click is only seen after a mouse move).
async function clickObject(page, d, o) {
  const box = await page.locator("#canvas").boundingBox();
  const x = box.x + (o.screen[0] * box.width) / d.screen[0];
  const y = box.y + (o.screen[1] * box.height) / d.screen[1];
  await page.mouse.move(x - 3, y - 3);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.waitForTimeout(50);
  await page.mouse.up();
}

async function tap(page, what, objectPath) {
  const d = await waitFor(page, what, (d) => activeObject(d, objectPath) && d);
  await clickObject(page, d, activeObject(d, objectPath));
}

// The tile a player following the guide would take next; null while none can be taken.
function nextTile(d) {
  if (d.values["play.gameState"] !== "PLAYING") return null;
  const free = d.objects.filter((o) => o.active && o.touchable && o.tileState === "FLOOR" && o.screen);
  const guided = d.values["play.guidedTiles"] || [];
  if (guided.length) return free.find((o) => o.guided && guided.includes(o.tileId)) || null;
  const inBar = {};
  for (const slot of d.values["play.bar"] || []) inBar[slot.kind] = (inBar[slot.kind] || 0) + 1;
  const freeOfKind = {};
  for (const o of free) freeOfKind[o.itemType] = (freeOfKind[o.itemType] || 0) + 1;
  const score = (o) => (inBar[o.itemType] || 0) * 100 + freeOfKind[o.itemType];
  return free.sort((a, b) => score(b) - score(a))[0] || null;
}

async function main() {
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true, args: ["--no-sandbox"] });
  const errors = [];
  const log = [];
  const page = await (await browser.newContext({ viewport: { width: 540, height: 960 } })).newPage();
  try {
    page.on("pageerror", (e) => errors.push(String(e)));
    page.on("console", (m) => {
      log.push(m.text());
      if (m.type() === "error") errors.push(m.text());
    });
    await page.goto(url);

    // A fresh store: the consent panel comes first. Its tap is the page's first, which starts the sound
    // (emscripten's autoResumeAudioContext, which SDL's audio asks for).
    await waitFor(page, "the consent panel", (d) => activeObject(d, "ConsentCanvas/GDPR/popup/Content/Accept"));
    const audioState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"));
    const soundBefore = await audioState();
    await tap(page, "the consent panel", "ConsentCanvas/GDPR/popup/Content/Accept");
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === "running",
      null, { timeout: 5000 }).catch(() => {});
    const soundAfter = await audioState();
    console.log(`web test: sound ${soundBefore} before the first tap, ${soundAfter} after it`);
    // Headless chromium lets a page play sound before any gesture (a phone does not): only "after" is checked.
    if (soundAfter !== "running") fail(`the sound is ${soundAfter} after the first tap`);
    await waitFor(page, "the menu", (d) => d.scene === "Menu");
    await page.waitForTimeout(1500); // the menu's entrance, as a player waits for it
    await tap(page, "the menu's Play button", "Canvas/SafeArea/btnPlay");
    await waitFor(page, "level 1 to start", (d) => d.scene === "Play" && d.values["play.gameState"] === "PLAYING");

    // The guide points at the first tiles to take; then the rest, a kind at a time: the kind the bar
    // holds most of, else the one with most tiles free to take.
    let taps = 0;
    for (;;) {
      const d = await waitFor(page, "a tile to take or the win", (d) =>
        (d.values["play.gameState"] === "WIN" || nextTile(d)) && d);
      if (d.values["play.gameState"] === "WIN") break;
      const tile = nextTile(d);
      await clickObject(page, d, tile);
      if (++taps > 60) fail("level 1 was not won after 60 taps");
      await waitFor(page, "the tile to leave the board", (d) => {
        const t = d.objects.find((o) => o.tileId === tile.tileId);
        return !t || t.tileState !== "FLOOR" || d.values["play.gameState"] === "WIN";
      });
    }
    const won = await waitFor(page, "the saved level 2", (d) => d.values["config.currLevel"] === 2 && d);
    await page.waitForTimeout(1500); // the win popup's entrance
    const winShot = path.join(outDir, "web-level1-win.png");
    await page.screenshot({ path: winShot });
    console.log(`web test: level 1 won in ${taps} taps (scene ${won.scene}); screenshot ${winShot}`);

    // Leaving while a copy to storage runs makes the browser ask first.
    const guarded = await page.evaluate(() => {
      const s = Module.ttSave;
      const ask = (busy) => {
        const was = s.busy;
        s.busy = busy;
        const e = new Event("beforeunload", { cancelable: true });
        window.dispatchEvent(e);
        s.busy = was;
        return e.defaultPrevented;
      };
      return [ask(true), ask(false)];
    });
    if (!guarded[0] || guarded[1]) fail(`leaving during a save asks ${guarded[0]}, at rest ${guarded[1]}`);

    // The save must already be in the browser's storage: reload at once.
    await page.reload();
    await waitFor(page, "the menu after the reload", (d) => d.scene === "Menu", 40);
    await page.waitForTimeout(1500); // the menu's entrance sets its labels
    const menu = await dump(page);
    if (menu.values["config.currLevel"] !== 2) fail(`after the reload the saved level is ${menu.values["config.currLevel"]}`);
    if (!/2/.test(menu.values["menu.txtLevel"])) fail(`after the reload the menu shows "${menu.values["menu.txtLevel"]}"`);
    if (menu.values["ads.npa"] !== 0) fail(`after the reload the consent is ${menu.values["ads.npa"]}, not the accepted 0`);
    const menuShot = path.join(outDir, "web-menu-after-reload.png");
    await page.screenshot({ path: menuShot });
    console.log(`web test: after the reload the menu shows "${menu.values["menu.txtLevel"]}"; screenshot ${menuShot}`);

    // A second tab of the game must not write over the first one's save: it shows the progress,
    // keeps its own changes for its run only and says so; the first tab still saves.
    const second = await page.context().newPage();
    await second.goto(url);
    const other = await waitFor(second, "the second tab's menu", (d) => d.scene === "Menu" && d, 40);
    if (other.values["config.currLevel"] !== 2) fail(`the second tab shows level ${other.values["config.currLevel"]}`);
    if (other.values["store.canSave"] !== false) fail("the second tab writes the save the first one holds");
    await waitFor(second, "the second tab's notice", (d) => /another copy/.test(JSON.stringify(d.values["ui.toasts"])));
    await second.waitForTimeout(1000); // the notice's entrance
    await second.screenshot({ path: path.join(outDir, "web-second-tab.png") });
    await second.close();
    if ((await dump(page)).values["store.canSave"] !== true) fail("the first tab no longer saves");

    if (errors.length) fail("the page reported errors:\n" + errors.join("\n"));

    // The browser's storage refused (blocked site data): the game still starts and knows it cannot save.
    const blocked = await browser.newContext();
    await blocked.addInitScript(() => {
      Object.defineProperty(window, "indexedDB", { get: () => ({ open() { throw new DOMException("refused", "SecurityError"); } }) });
    });
    const refused = await blocked.newPage();
    await refused.goto(url);
    const fresh = await waitFor(refused, "the consent panel without storage", (d) => activeObject(d, "ConsentCanvas/GDPR/popup/Content/Accept") && d, 40);
    if (fresh.values["store.canSave"] !== false) fail("without the browser's storage the game claims to save");
    await blocked.close();
    console.log("web test: a second tab and a page without storage run without saving");

    // A page whose game data is missing says so.
    const broken = await browser.newContext();
    await broken.route("**/*.data", (r) => r.fulfill({ status: 404, body: "" }));
    const missing = await broken.newPage();
    await missing.goto(url);
    await missing.waitForFunction(() => /could not start/.test(document.getElementById("status").textContent), null, { timeout: 20000 })
      .catch(() => fail("a missing .data file leaves the page without a message"));
    await broken.close();
  } catch (e) {
    // What the page showed and said, for the one who reads the failure.
    await page.screenshot({ path: path.join(outDir, "web-failure.png") }).catch(() => {});
    fs.writeFileSync(path.join(outDir, "web-console.log"), log.join("\n") + "\n");
    throw e;
  } finally {
    await browser.close();
  }
}

main().then(
  () => console.log("web test: 1 passed, 0 failed"),
  (e) => {
    console.error("web test: " + e.message);
    console.log("web test: 0 passed, 1 failed");
    process.exit(1);
  });
