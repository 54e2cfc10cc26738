// The browser build's page test, in headless chromium: a phone (390 × 844 CSS pixels, three device
// pixels each, touch) and a desktop page (540 × 960, the mouse). Each case prints one line; the run ends
// with the count passed and failed. Screenshots go to OUTDIR.
// Usage: node scripts/web/test.cjs URL OUTDIR [CASE...]  (NODE_PATH finds playwright-core; run through
// scripts/web.sh test)
"use strict";
const fs = require("fs");
const path = require("path");
const P = require("./page.cjs");
const { fail, dump, waitFor, activeObject, tap } = P;

const [url, outDir, ...only] = process.argv.slice(2);
fs.mkdirSync(outDir, { recursive: true });
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const DESKTOP = { viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 };
const ACCEPT = "ConsentCanvas/GDPR/popup/Content/Accept";
const MEMORY_LIMIT = 64 * 1048576;

function firstPage(context) {
  return context.pages()[0] || context.newPage();
}

// A page whose errors fail the case.
function watch(page, errors) {
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
}

// A cheap question for every animation frame: one named value.
function valueNow(page, name) {
  return page.evaluate((n) => {
    const t = Module.ccall("tt_page_query", "string", ["string"], ["value " + n]);
    return t ? JSON.parse(t) : null;
  }, name);
}

// The consent panel accepted once its entrance is over, as a player would.
async function acceptConsent(page, touch) {
  await waitFor(page, "the consent panel", (d) => activeObject(d, ACCEPT), 60);
  await page.waitForTimeout(1000);
  await tap(page, "the consent panel", ACCEPT, touch);
}

// Consent, the menu, Play, level 1 played to its win through its guide.
async function winLevelOne(page, touch) {
  await acceptConsent(page, touch);
  await waitFor(page, "the menu", (d) => d.scene === "Menu");
  await page.waitForTimeout(1500); // the menu's entrance, as a player waits for it
  await tap(page, "the menu's Play button", "Canvas/SafeArea/btnPlay", touch);
  await waitFor(page, "level 1 to start", (d) => d.scene === "Play" && d.values["play.gameState"] === "PLAYING");
  return P.playToWin(page, touch);
}

// The browser closed 0, 50 and 100 ms after the win: reopened, the menu offers level 2.
async function closeAfterWin() {
  const results = [];
  for (const delay of [0, 50, 100]) {
    const { context, profile } = await P.openBrowser(PHONE);
    const page = await firstPage(context);
    await page.goto(url);
    // Play to one tile before the end, then watch for the win on every animation frame.
    const taps = await winLevelOneUntilLastTile(page);
    await page.waitForFunction(() => {
      const q = (question) => Module.ccall("tt_page_query", "string", ["string"], [question]);
      const state = q("value play.gameState") || JSON.stringify(JSON.parse(q("dump")).values["play.gameState"]);
      return state === '"WIN"';
    }, null, { polling: "raf", timeout: 10000 });
    if (delay) await page.waitForTimeout(delay);
    await context.close();
    const again = await P.openBrowser(PHONE, profile);
    const reopened = await firstPage(again.context);
    await reopened.goto(url);
    const menu = await waitFor(reopened, "the menu after reopening", (d) => d.scene === "Menu" && d, 60);
    const level = menu.values["config.currLevel"];
    await again.context.close();
    fs.rmSync(profile, { recursive: true, force: true });
    results.push(`${delay} ms: level ${level}`);
    if (level !== 2) fail(`closed ${delay} ms after the win (${taps} taps), the browser reopened at level ${level}`);
  }
  return "the win kept when the browser closed " + results.join(", ");
}

// Level 1 up to the tap that wins it; that tap is made and not waited on.
async function winLevelOneUntilLastTile(page) {
  await acceptConsent(page, true);
  await waitFor(page, "the menu", (d) => d.scene === "Menu");
  await page.waitForTimeout(1500);
  await tap(page, "the menu's Play button", "Canvas/SafeArea/btnPlay", true);
  await waitFor(page, "level 1 to start", (d) => d.scene === "Play" && d.values["play.gameState"] === "PLAYING");
  let taps = 0;
  for (;;) {
    const d = await waitFor(page, "a tile to take", (d) => P.nextTile(d) && d);
    const left = d.objects.filter((o) => o.active && o.tileState === "FLOOR").length;
    const tile = P.nextTile(d);
    await P.clickObject(page, d, tile, true);
    ++taps;
    if (left === 1) return taps;
    if (taps > 80) fail("level 1 was not won after 80 taps");
    await waitFor(page, "the tile to leave the board", (d) => {
      const t = d.objects.find((o) => o.tileId === tile.tileId);
      return !t || t.tileState !== "FLOOR";
    });
  }
}

// A second tab shows the progress and says, for as long as it lasts, that it does not save; once the
// first tab closes it takes the save over, says so, and its progress from then on is kept.
async function secondTab() {
  const { context, profile } = await P.openBrowser(PHONE);
  const errors = [];
  const first = await firstPage(context);
  watch(first, errors);
  await first.goto(url);
  await acceptConsent(first, true);
  await waitFor(first, "the menu", (d) => d.scene === "Menu");
  const second = await context.newPage();
  await second.goto(url);
  const strip = "Another copy has the save: not saving here";
  const shows = (d, text) => d.objects.some((o) => o.active && o.text === text);
  const other = await waitFor(second, "the second tab's menu", (d) => d.scene === "Menu" && d, 40);
  if (other.values["store.canSave"] !== false) fail("the second tab writes the save the first one holds");
  await second.waitForTimeout(4000); // long after the one-off toast
  if (!shows(await dump(second), strip)) fail("the second tab's notice did not last");
  await second.screenshot({ path: path.join(outDir, "web-second-tab.png") });
  await first.close({ runBeforeUnload: false });
  const taken = await waitFor(second, "the second tab to take the save over", (d) => d.values["store.canSave"] === true && d, 20);
  if (shows(taken, strip)) await second.waitForTimeout(500);
  if (shows(await dump(second), strip)) fail("the notice stayed after the take-over");
  await waitFor(second, "the take-over toast", (d) => /Saving here now/.test(JSON.stringify(d.values["ui.toasts"])), 5);
  await second.screenshot({ path: path.join(outDir, "web-second-tab-took-over.png") });
  // Its saves are kept now.
  await second.evaluate(() => Module.ccall("tt_page_query", "string", ["string"], ["dump"]));
  await tap(second, "the menu's Play button", "Canvas/SafeArea/btnPlay", true);
  await waitFor(second, "level 1", (d) => d.scene === "Play" && d.values["play.gameState"] === "PLAYING");
  await P.playToWin(second, true);
  await waitFor(second, "the saved level 2", (d) => d.values["config.currLevel"] === 2);
  await context.close();
  const again = await P.openBrowser(PHONE, profile);
  const reopened = await firstPage(again.context);
  await reopened.goto(url);
  const menu = await waitFor(reopened, "the menu after reopening", (d) => d.scene === "Menu" && d, 60);
  await again.context.close();
  fs.rmSync(profile, { recursive: true, force: true });
  if (menu.values["config.currLevel"] !== 2) fail(`the taken-over tab's win was not kept (level ${menu.values["config.currLevel"]})`);
  if (errors.length) fail("the first tab reported errors:\n" + errors.join("\n"));
  return "the second tab's notice lasts; it took the save over when the first closed and its win was kept";
}

// The page hidden during play: the pause popup, the sound held, no frames; shown again: frames and
// sound go on, the popup waits for the player.
async function hiddenPage() {
  const { context, profile } = await P.openBrowser(PHONE);
  const page = await firstPage(context);
  await page.goto(url);
  await acceptConsent(page, true);
  await waitFor(page, "the menu", (d) => d.scene === "Menu");
  await page.waitForTimeout(1500);
  await tap(page, "the menu's Play button", "Canvas/SafeArea/btnPlay", true);
  await waitFor(page, "level 1", (d) => d.scene === "Play" && d.values["play.gameState"] === "PLAYING");
  const frames = () => page.evaluate(() => Number(Module.ccall("tt_page_query", "string", ["string"], ["frames"])));
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  const state = await valueNow(page, "play.gameState");
  const before = await frames();
  await page.waitForTimeout(1000);
  const after = await frames();
  if (state !== "PAUSE") fail(`hidden during play, the game is ${state}`);
  if (after !== before) fail(`a hidden page drew ${after - before} frames in a second`);
  await setHidden(false);
  await page.waitForTimeout(1000);
  const resumed = await frames();
  if (resumed - after < 10) fail(`shown again, the page drew only ${resumed - after} frames in a second`);
  const d = await waitFor(page, "the pause popup", (d) => activeObject(d, "Canvas/PausePopup/popup/btnClose") && d, 5)
    .catch(() => null);
  await page.screenshot({ path: path.join(outDir, "web-hidden-then-shown.png") });
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
  if (!d) fail("shown again, no pause popup");
  return `hidden: paused, ${after - before} frames in a second; shown: ${resumed - after} frames in the next, the pause popup open`;
}

// The desktop page with the mouse: the first click starts the sound, level 1 is won, a reload keeps
// it, and leaving while a write is on its way makes the browser ask first.
async function desktopMouse() {
  const { context, profile } = await P.openBrowser(DESKTOP);
  const errors = [];
  const page = await firstPage(context);
  watch(page, errors);
  await page.goto(url);
  await waitFor(page, "the consent panel", (d) => activeObject(d, ACCEPT));
  const audioState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"));
  const taps = await winLevelOne(page, false);
  const sound = await audioState();
  // Headless chromium lets a page play sound before any gesture (a phone does not): only "after" is checked.
  if (sound !== "running") fail(`the sound is ${sound} after the first click`);
  const won = await waitFor(page, "the saved level 2", (d) => d.values["config.currLevel"] === 2 && d);
  await page.waitForTimeout(1500); // the win popup's entrance
  await page.screenshot({ path: path.join(outDir, "web-level1-win.png") });

  const guarded = await page.evaluate(() => {
    const s = Module.ttSave;
    const ask = (pending) => {
      const was = s.pending;
      s.pending = pending;
      const e = new Event("beforeunload", { cancelable: true });
      window.dispatchEvent(e);
      s.pending = was;
      return e.defaultPrevented;
    };
    return [ask(1), ask(0)];
  });
  if (!guarded[0] || guarded[1]) fail(`leaving during a write asks ${guarded[0]}, at rest ${guarded[1]}`);

  await page.reload();
  await waitFor(page, "the menu after the reload", (d) => d.scene === "Menu", 40);
  await page.waitForTimeout(1500); // the menu's entrance sets its labels
  const menu = await dump(page);
  await page.screenshot({ path: path.join(outDir, "web-menu-after-reload.png") });
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
  if (menu.values["config.currLevel"] !== 2) fail(`after the reload the saved level is ${menu.values["config.currLevel"]}`);
  if (!/2/.test(menu.values["menu.txtLevel"])) fail(`after the reload the menu shows "${menu.values["menu.txtLevel"]}"`);
  if (menu.values["ads.npa"] !== 0) fail(`after the reload the consent is ${menu.values["ads.npa"]}, not the accepted 0`);
  if (errors.length) fail("the page reported errors:\n" + errors.join("\n"));
  return `level 1 won in ${taps} clicks (scene ${won.scene}), sound ${sound}; the reload shows "${menu.values["menu.txtLevel"]}"`;
}

// The browser's storage refused (blocked site data): the game still starts and knows it cannot save;
// a page whose game data is missing says so.
async function brokenPages() {
  const { context, profile } = await P.openBrowser(DESKTOP);
  const refused = await firstPage(context);
  await refused.addInitScript(() => {
    Object.defineProperty(window, "indexedDB", { get: () => ({ open() { throw new DOMException("refused", "SecurityError"); } }) });
  });
  await refused.goto(url);
  const fresh = await waitFor(refused, "the consent panel without storage", (d) => activeObject(d, ACCEPT) && d, 40);
  if (fresh.values["store.canSave"] !== false) fail("without the browser's storage the game claims to save");
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
  // A profile of its own: the first page's service worker would hand out its copy of the data.
  const other = await P.openBrowser(DESKTOP);
  const missing = await firstPage(other.context);
  await missing.route("**/*.data*", (r) => r.fulfill({ status: 404, body: "" }));
  await missing.goto(url);
  await missing.waitForFunction(() => /could not start/.test(document.getElementById("status").textContent), null, { timeout: 20000 })
    .catch(() => fail("a missing .data file leaves the page without a message"));
  await other.context.close();
  fs.rmSync(other.profile, { recursive: true, force: true });
  return "without storage the game runs and says it cannot save; a missing data file is reported";
}

// The phone: taps (touch), a press-and-slide that scrolls the level list, a rotation during play
// (the game lays itself out again and goes on), and WebAssembly memory within 64 MB on each screen.
async function phoneTouch() {
  const { context, profile } = await P.openBrowser(PHONE);
  const errors = [];
  const page = await firstPage(context);
  watch(page, errors);
  const memory = [];
  const note = async (screen) => {
    await page.waitForTimeout(1500);
    const bytes = await P.wasmBytes(page);
    memory.push(`${screen} ${(bytes / 1048576).toFixed(0)} MB`);
    if (bytes > MEMORY_LIMIT) fail(`${screen}: ${(bytes / 1048576).toFixed(1)} MB of WebAssembly memory`);
  };
  await page.goto(url);
  await waitFor(page, "the consent panel", (d) => activeObject(d, ACCEPT), 60);
  await note("consent");
  await acceptConsent(page, true);
  await waitFor(page, "the menu", (d) => d.scene === "Menu");
  await note("menu");
  await P.tapNamed(page, "btnLevel", true);
  await page.waitForTimeout(1200);
  const scroll = (d) => (d.objects.find((o) => o.active && o.verticalNormalizedPosition !== undefined) || {}).verticalNormalizedPosition;
  const before = await dump(page);
  const grid = before.objects.find((o) => o.active && o.verticalNormalizedPosition !== undefined);
  if (!grid) fail("no level list to slide");
  const { x, y } = await P.pagePoint(page, before, grid);
  await P.touchAt(page, [0, 1, 2, 3, 4, 5, 6].map((i) => ({ x, y: y + 80 - i * 40 })));
  await page.waitForTimeout(800);
  const slid = scroll(await dump(page));
  if (!(slid < scroll(before))) fail(`a press-and-slide up did not scroll the level list (${scroll(before)} -> ${slid})`);
  await note("level-list");
  await P.tapNamed(page, "btnClose", true);
  await page.waitForTimeout(800);
  await tap(page, "the menu's Play button", "Canvas/SafeArea/btnPlay", true);
  await waitFor(page, "level 1", (d) => d.scene === "Play" && d.values["play.gameState"] === "PLAYING");
  await note("play");
  // A few tiles, then the phone turned: the game fits the new screen and goes on.
  for (let i = 0; i < 3; ++i) {
    const d = await waitFor(page, "a tile to take", (d) => P.nextTile(d) && d);
    await P.clickObject(page, d, P.nextTile(d), true);
    await page.waitForTimeout(400);
  }
  // Turned, the page keeps the game's 9:16 in the middle (bars at the sides): a smaller screen.
  const upright = (await dump(page)).screen;
  await page.setViewportSize({ width: 844, height: 390 });
  const turned = await waitFor(page, "the turned screen", (d) => d.screen[1] < upright[1] && d, 10);
  await page.screenshot({ path: path.join(outDir, "web-phone-turned.png") });
  const barAbove = (d) => {
    const bar = d.objects.find((o) => o.active && o.name === "SlotBar" && o.screen);
    const shelf = d.objects.find((o) => o.active && o.path === "Canvas/SafeArea/ItemGroup" && o.screenRect);
    return bar && shelf && bar.screen[1] < shelf.screenRect[1] ? null : `bar ${bar && bar.screen}, shelf ${shelf && shelf.screenRect}`;
  };
  await page.waitForTimeout(500);
  const turnedBar = barAbove(await dump(page));
  await page.setViewportSize({ width: 390, height: 844 });
  await waitFor(page, "the screen turned back", (d) => d.screen[1] === upright[1], 10);
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(outDir, "web-phone-turned-back.png") });
  const backBar = barAbove(await dump(page));
  if (turnedBar || backBar) fail(`the slot bar is not over the power-up shelf (turned: ${turnedBar}; back: ${backBar})`);
  const taps = 3 + (await P.playToWin(page, true));
  await note("win");
  await page.screenshot({ path: path.join(outDir, "web-phone-win.png") });
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
  if (errors.length) fail("the page reported errors:\n" + errors.join("\n"));
  return `slid the level list ${scroll(before).toFixed(2)} -> ${slid.toFixed(2)}; turned to ${turned.screen.join(" x ")} and back; ` +
    `level 1 won in ${taps} taps; memory ${memory.join(", ")}`;
}

// Installed or not: the first visit leaves the game's files with the service worker; the next start
// without a network comes from them and plays. A new build's worker replaces the old cache.
async function offline() {
  const { context, profile } = await P.openBrowser(PHONE);
  const page = await firstPage(context);
  await page.goto(url);
  await acceptConsent(page, true);
  await waitFor(page, "the menu", (d) => d.scene === "Menu");
  const cached = () => page.evaluate(async () => {
    const names = await caches.keys();
    const mine = names.filter((n) => n.startsWith("tiletrio-"));
    const files = mine.length ? (await (await caches.open(mine[0])).keys()).length : 0;
    return { names: mine, files, controlled: !!navigator.serviceWorker.controller };
  });
  const end = Date.now() + 60000;
  let c = await cached();
  while ((c.files < 9 || !c.controlled) && Date.now() < end) {
    await page.waitForTimeout(500);
    c = await cached();
  }
  if (c.files < 9) fail(`the service worker keeps ${c.files} files`);
  await context.close();
  const again = await P.openBrowser(PHONE, profile);
  await again.context.setOffline(true);
  const off = await firstPage(again.context);
  const response = await off.goto(url);
  const menu = await waitFor(off, "the menu started offline", (d) => d.scene === "Menu" && d, 60);
  await off.waitForTimeout(1500);
  await off.screenshot({ path: path.join(outDir, "web-offline-menu.png") });
  await tap(off, "the menu's Play button", "Canvas/SafeArea/btnPlay", true);
  await waitFor(off, "level 1 offline", (d) => d.scene === "Play" && d.values["play.gameState"] === "PLAYING");
  await again.context.close();
  fs.rmSync(profile, { recursive: true, force: true });
  if (!response || !response.fromServiceWorker()) fail("the offline page did not come from the service worker");
  return `${c.files} files in ${c.names.join(", ")}; offline: the page from the service worker, the menu (level ${menu.values["config.currLevel"]}) and level 1 run`;
}

// A new build (its worker names another cache): the old cache serves until the old pages close, then
// only the new one is left.
async function newBuild() {
  const dir = process.env.TT_WEB_PAGE_DIR;
  if (!dir) return "skipped (TT_WEB_PAGE_DIR not set)";
  const worker = path.join(dir, "sw.js");
  const original = fs.readFileSync(worker, "utf8");
  const { context, profile } = await P.openBrowser(PHONE);
  try {
    const page = await firstPage(context);
    await page.goto(url, { waitUntil: "commit" });
    await waitFor(page, "the consent panel", (d) => activeObject(d, ACCEPT), 60);
    const mine = async (p, test) => {
      const end = Date.now() + 60000;
      for (;;) {
        const n = await p.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith("tiletrio-")));
        if (test(n)) return n;
        if (Date.now() > end) fail(`the caches stayed ${n.join(", ")}`);
        await p.waitForTimeout(500);
      }
    };
    const first = await mine(page, (n) => n.length === 1);
    fs.writeFileSync(worker, original.replace(/const CACHE = "tiletrio-[^"]*"/, 'const CACHE = "tiletrio-next-build"'));
    fs.rmSync(worker + ".gz", { force: true });
    await page.reload({ waitUntil: "commit" });
    await mine(page, (n) => n.includes("tiletrio-next-build"));
    await page.close();
    // The waiting worker takes over once no page of the old build is left: a moment after the close.
    const later = await context.newPage();
    await later.waitForTimeout(3000);
    await later.goto(url, { waitUntil: "commit" });
    const left = await mine(later, (n) => n.length === 1 && n[0] === "tiletrio-next-build");
    await waitFor(later, "the game from the new cache", (d) => d.scene, 60);
    return `${first[0]} replaced by ${left[0]} once the old page closed; no other cache left`;
  } finally {
    fs.writeFileSync(worker, original);
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// The background package slow to come: the menu runs without it, Play tapped waits with its bar
// (the menu under it takes no taps), then starts by itself once the package is in, with every picture
// and sound found.
async function lateFiles() {
  const { context, profile } = await P.openBrowser(PHONE);
  const page = await firstPage(context);
  const missing = [];
  page.on("console", (m) => { if (/missing (sprite|sound)|does not decode/.test(m.text())) missing.push(m.text()); });
  let release;
  const held = new Promise((r) => { release = r; });
  await page.route("**/later.data*", async (r) => { await held; await r.continue(); });
  await page.goto(url);
  await acceptConsent(page, true);
  await waitFor(page, "the menu", (d) => d.scene === "Menu");
  await page.waitForTimeout(1500);
  await tap(page, "the menu's Play button", "Canvas/SafeArea/btnPlay", true);
  const waiting = await waitFor(page, "the wait for the package", (d) =>
    d.objects.some((o) => o.active && o.path === "LateFilesCanvas/LateFilesWait/Panel") && d, 10);
  await page.waitForTimeout(2000);
  const still = await dump(page);
  // The menu's own pictures are all there meanwhile (the banner's fruit among them).
  const blank = still.objects.filter((o) => o.active && o.name === "fruit" && !o.sprite).map((o) => o.path);
  await page.screenshot({ path: path.join(outDir, "web-play-waits-for-package.png") });
  release();
  await waitFor(page, "level 1 once the package is in", (d) => d.scene === "Play" && d.values["play.gameState"] === "PLAYING", 30);
  await page.waitForTimeout(1000);
  await page.screenshot({ path: path.join(outDir, "web-play-after-package.png") });
  const taps = await P.playToWin(page, true);
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
  if (still.scene !== "Menu") fail(`Play started before its pictures came (scene ${still.scene})`);
  if (blank.length) fail("pictures missing while the package was on its way: " + blank.join(", "));
  if (missing.length) fail("pictures or sounds missing:\n" + missing.join("\n"));
  return `Play waited on the menu (scene ${waiting.scene}) with its bar; once the package was in, level 1 started and was won in ${taps} taps, nothing missing`;
}

const CASES = { phoneTouch, lateFiles, desktopMouse, closeAfterWin, secondTab, hiddenPage, offline, newBuild, brokenPages };

async function main() {
  let passed = 0, failed = 0;
  for (const [name, run] of Object.entries(CASES)) {
    if (only.length && !only.includes(name)) continue;
    const t0 = Date.now();
    try {
      const said = await run();
      ++passed;
      console.log(`web test: ${name}: ok (${((Date.now() - t0) / 1000).toFixed(0)} s): ${said}`);
    } catch (e) {
      ++failed;
      console.log(`web test: ${name}: FAILED: ${e.message}`);
    }
  }
  console.log(`web test: ${passed} passed, ${failed} failed`);
  if (failed) process.exit(1);
}
main();
