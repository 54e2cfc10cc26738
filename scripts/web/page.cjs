// What the page scripts share (test.cjs, measure.cjs): starting headless chromium the same way, the
// game's dump through the page's query hook, waiting on it, taps where a player would, and the tile a
// player following the guide would take next.
"use strict";
const { chromium } = require("playwright-core");
const fs = require("fs");
const os = require("os");
const path = require("path");

const CHROMIUM = process.env.TT_CHROMIUM || "/usr/bin/chromium";
const FLAGS = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];
// Chromium's sandbox needs a user namespace that root in a container does not get.
if (process.getuid && process.getuid() === 0) FLAGS.push("--no-sandbox");

function fail(message) {
  throw new Error(message);
}

// A browser on a profile of its own (a fresh folder unless given one), so a test can close it and
// open the same profile again as a player reopens the browser. Options go to the context (viewport,
// deviceScaleFactor, hasTouch, offline).
async function openBrowser(options = {}, profile = null) {
  const dir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "tiletrio-chromium-"));
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: CHROMIUM, headless: options.headless !== false, args: [...FLAGS, ...(options.args || [])],
    viewport: options.viewport || { width: 390, height: 844 },
    deviceScaleFactor: options.deviceScaleFactor || 1, hasTouch: !!options.hasTouch, isMobile: !!options.isMobile,
  });
  return { context, profile: dir };
}

// The game's dump (docs/client-interface.md) through the page's query hook; null until the game runs.
async function dump(page) {
  const text = await page.evaluate(() =>
    typeof Module !== "undefined" && Module.calledRun && Module.ccall
      ? Module.ccall("tt_page_query", "string", ["string"], ["dump"]) : "").catch(() => "");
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
    await page.waitForTimeout(50);
  }
  fail(`timed out waiting for ${what}; last scene: ${last ? last.scene : "none"}`);
}

function activeObject(d, p) {
  return d.objects.find((o) => o.active && o.path === p && o.screen && o.interactable !== false);
}

// Where the game's screen point falls on the page.
async function pagePoint(page, d, o) {
  const box = await page.locator("#canvas").boundingBox();
  return { x: box.x + (o.screen[0] * box.width) / d.screen[0], y: box.y + (o.screen[1] * box.height) / d.screen[1] };
}

// A tap where the player would: a touch on a touch page, else a click after a move to it (a page's
// first synthetic click is only seen after a mouse move).
async function clickObject(page, d, o, touch = false) {
  const { x, y } = await pagePoint(page, d, o);
  if (touch) return touchAt(page, [{ x, y }]);
  await page.mouse.move(x - 3, y - 3);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.waitForTimeout(50);
  await page.mouse.up();
}

// One finger down at the first point, through the rest, up at the last (CDP touch events, as a phone's).
async function touchAt(page, points) {
  const cdp = await page.context().newCDPSession(page);
  const at = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(points[0]) });
  for (const p of points.slice(1)) {
    await page.waitForTimeout(30);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(p) });
  }
  await page.waitForTimeout(50);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

async function tap(page, what, objectPath, touch = false) {
  const d = await waitFor(page, what, (d) => activeObject(d, objectPath) && d);
  await clickObject(page, d, activeObject(d, objectPath), touch);
}

// A tap on the first active object of that name (paths differ between screens).
async function tapNamed(page, name, touch = false, seconds = 30) {
  const find = (d) => d.objects.find((o) => o.active && o.name === name && o.screen && o.interactable !== false);
  const d = await waitFor(page, name, (d) => find(d) && d, seconds);
  await clickObject(page, d, find(d), touch);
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

// Plays the running level to its win, a tile at a time; returns the taps it took.
async function playToWin(page, touch = false, maxTaps = 80) {
  let taps = 0;
  for (;;) {
    const d = await waitFor(page, "a tile to take or the win", (d) =>
      (d.values["play.gameState"] === "WIN" || nextTile(d)) && d);
    if (d.values["play.gameState"] === "WIN") return taps;
    const tile = nextTile(d);
    await clickObject(page, d, tile, touch);
    if (++taps > maxTaps) fail(`the level was not won after ${maxTaps} taps`);
    await waitFor(page, "the tile to leave the board", (d) => {
      const t = d.objects.find((o) => o.tileId === tile.tileId);
      return !t || t.tileState !== "FLOOR" || d.values["play.gameState"] === "WIN";
    });
  }
}

// WebAssembly memory of the page in bytes.
function wasmBytes(page) {
  return page.evaluate(() => (typeof Module !== "undefined" && Module.HEAPU8 ? Module.HEAPU8.length : 0));
}

module.exports = { openBrowser, dump, waitFor, activeObject, pagePoint, clickObject, touchAt, tap, tapNamed, nextTile,
  playToWin, wasmBytes, fail, CHROMIUM, FLAGS };
