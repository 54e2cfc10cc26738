// Figures of the browser build: the first frame and the consent panel on a slow phone line (1.6 Mbit/s,
// 150 ms latency, Chromium's network emulation), WebAssembly memory on each screen at three device
// pixels per CSS pixel, and the frame rate while playing at one and three.
// Then the game started offline from its home-screen install (standalone). TT_MEASURE picks some of
// screens, frame, standalone.
// Usage: node scripts/web/measure.cjs URL OUTDIR   (NODE_PATH finds playwright-core; scripts/web.sh measure)
"use strict";
const fs = require("fs");
const path = require("path");
const P = require("./page.cjs");

const [url, outDir] = process.argv.slice(2);
fs.mkdirSync(outDir, { recursive: true });
const MB = (b) => (b / 1048576).toFixed(1) + " MB";

async function firstFrame() {
  const { context } = await P.openBrowser();
  const page = context.pages()[0] || (await context.newPage());
  // A page of the same site first: the emulation holds across a navigation within it.
  await page.goto(new URL("no-such-page", url).href);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  await cdp.send("Network.emulateNetworkConditions",
    { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.8e6 / 8 });
  let bytes = 0;
  cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
  const t0 = Date.now();
  await page.goto(url, { waitUntil: "commit" });
  const limit = 300;
  let frameAt = null, consentAt = null;
  const end = t0 + limit * 1000;
  let shot = false;
  while (Date.now() < end && consentAt === null) {
    const d = await P.dump(page);
    if (!d && !shot && Date.now() - t0 > 8000) {
      shot = true;
      await page.screenshot({ path: path.join(outDir, "slow-line-loading.png") });
    }
    if (d && frameAt === null) frameAt = (Date.now() - t0) / 1000;
    if (d && P.activeObject(d, "ConsentCanvas/GDPR/popup/Content/Accept")) consentAt = (Date.now() - t0) / 1000;
    await page.waitForTimeout(100);
  }
  await page.screenshot({ path: path.join(outDir, "slow-line-consent.png") });
  await context.close();
  console.log(`measure: 1.6 Mbit/s, 150 ms: first frame ${frameAt === null ? `none in ${limit} s` : frameAt.toFixed(1) + " s"}, ` +
    `consent ${consentAt === null ? "not shown" : consentAt.toFixed(1) + " s"}, ${MB(bytes)} over the line before it`);
}

// The page's animation frames while a level is played: mean rate and the longest gap.
async function startFrameWatch(page) {
  await page.evaluate(() => {
    window.ttFrames = [];
    const tick = (t) => { window.ttFrames.push(t); requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
}
async function frameFigures(page) {
  const t = await page.evaluate(() => window.ttFrames.splice(0));
  if (t.length < 2) return "no frames";
  let gap = 0;
  for (let i = 1; i < t.length; ++i) gap = Math.max(gap, t[i] - t[i - 1]);
  const fps = ((t.length - 1) * 1000) / (t[t.length - 1] - t[0]);
  return `${fps.toFixed(0)} fps, longest gap ${gap.toFixed(0)} ms`;
}

async function screens(dpr) {
  const { context } = await P.openBrowser({ deviceScaleFactor: dpr, hasTouch: true, isMobile: true });
  const page = context.pages()[0] || (await context.newPage());
  const rows = [];
  let peak = 0;
  const note = async (screen, wait = 2000) => {
    await page.waitForTimeout(wait);
    const b = await P.wasmBytes(page);
    peak = Math.max(peak, b);
    rows.push(`${screen} ${MB(b)}`);
    console.log(`measure: ${dpr} device px: ${screen} ${MB(b)}`);
    if (dpr === 3) await page.screenshot({ path: path.join(outDir, `dpr3-${screen}.png`) });
  };
  await page.goto(url);
  await P.waitFor(page, "the splash", (d) => d.scene === "Splash" || d.scene === "PreLoad" || d.scene === "LoadScene", 60);
  await note("splash", 300);
  await P.waitFor(page, "the consent panel", (d) => P.activeObject(d, "ConsentCanvas/GDPR/popup/Content/Accept"));
  await note("consent");
  await P.tap(page, "accept", "ConsentCanvas/GDPR/popup/Content/Accept", true);
  await P.waitFor(page, "the menu", (d) => d.scene === "Menu");
  await note("menu");
  await page.waitForTimeout(1500);
  await P.tapNamed(page, "btnLevel", true);
  await note("level-list");
  await P.tapNamed(page, "btnClose", true);
  await page.waitForTimeout(800);
  await P.tapNamed(page, "btnSetting", true);
  await note("settings");
  await P.tapNamed(page, "btnClose", true);
  await page.waitForTimeout(800);
  await P.tapNamed(page, "btnShop", true);
  await note("shop");
  await page.reload();
  await P.waitFor(page, "the menu", (d) => d.scene === "Menu", 60);
  await page.waitForTimeout(1500);
  await P.tap(page, "play", "Canvas/SafeArea/btnPlay", true);
  await P.waitFor(page, "level 1", (d) => d.scene === "Play" && d.values["play.gameState"] === "PLAYING");
  await note("play-level1-guide");
  await startFrameWatch(page);
  await P.playToWin(page, true);
  const fps = await frameFigures(page);
  await note("win");
  // Claim, then whatever stands between the win and level 2 (an advert, the next-level card).
  await P.tapNamed(page, "btnClaim", true).catch(() => {});
  for (let i = 0; i < 40; ++i) {
    const d = await P.dump(page);
    if (d.values["play.gameState"] === "PLAYING" && d.values["play.level"] === 2) break;
    const next = d.objects.find((o) => o.active && o.screen && o.interactable !== false &&
      (o.name === "btnCloseAd" || o.name === "btnNextLevel"));
    if (next) await P.clickObject(page, d, next, true);
    await page.waitForTimeout(500);
  }
  await note("play-level2");
  // The frame rate with nothing asking the page anything: six free tiles tapped from one look.
  const look = await P.dump(page);
  const free = look.objects.filter((o) => o.active && o.touchable && o.tileState === "FLOOR" && o.screen).slice(0, 6);
  await startFrameWatch(page);
  for (const tile of free) {
    await P.clickObject(page, look, tile, true);
    await page.waitForTimeout(600);
  }
  const quietFps = await frameFigures(page);
  await P.tapNamed(page, "btnPause", true);
  await note("pause");
  await P.tapNamed(page, "btnClose", true);
  await page.waitForTimeout(800);
  await P.tapNamed(page, "btnWatchVideo", true);
  await note("prize-wheel");
  await context.close();
  console.log(`measure: ${dpr} device px: WebAssembly memory ${rows.join(", ")}; peak ${MB(peak)}`);
  console.log(`measure: ${dpr} device px: while playing level 1 (its dump read between taps) ${fps}; ` +
    `six taps on level 2 with nothing read ${quietFps}`);
}

// The game started from its home-screen install, offline: chromium (headless) installs the page from
// its manifest (DevTools' PWA.install, as "Install app" does), the first visit leaving the files with
// the service worker; then the page's own server is stopped and the installed app launched (PWA.launch),
// and the page is asked for its display mode. What it shows: the installed app's window starts from the
// cache with no server at all and is told it is standalone. Not shown: a phone's home screen, its
// splash or its window chrome (headless has none).
async function standalone() {
  const { chromium } = require("playwright-core");
  const { spawn } = require("child_process");
  // A server of its own (the test's one stays up), stopped before the app starts.
  const port = 9300 + Math.floor(Math.random() * 500);
  const appUrl = `http://127.0.0.1:${port + 500}/index.html`;
  const server = spawn("python3", [path.join(__dirname, "serve.py"), process.env.TT_WEB_PAGE_DIR, String(port + 500)], { stdio: "ignore" });
  await new Promise((r) => setTimeout(r, 1000));
  // One browser, two clients: Playwright's own (DevTools' PWA calls) and one over the debugging port,
  // which also sees the app's window.
  const own = await chromium.launch({ executablePath: P.CHROMIUM, headless: !process.env.DISPLAY, args: [...P.FLAGS, `--remote-debugging-port=${port}`] });
  try {
    let browser = null;
    for (let i = 0; i < 50 && !browser; ++i) {
      browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`).catch(() => null);
      if (!browser) await new Promise((r) => setTimeout(r, 200));
    }
    if (!browser) throw new Error("chromium did not start");
    const context = browser.contexts()[0];
    const first = await context.newPage();
    await first.goto(appUrl);
    await P.waitFor(first, "the consent panel", (d) => P.activeObject(d, "ConsentCanvas/GDPR/popup/Content/Accept"), 60);
    await P.tap(first, "accept", "ConsentCanvas/GDPR/popup/Content/Accept");
    await P.waitFor(first, "the menu", (d) => d.scene === "Menu");
    const end = Date.now() + 60000;
    while (Date.now() < end && !(await first.evaluate(async () => !!navigator.serviceWorker.controller && (await caches.keys()).length > 0)))
      await first.waitForTimeout(500);
    const cdp = await own.newBrowserCDPSession();
    const manifestId = appUrl;
    await cdp.send("PWA.install", { manifestId, installUrlOrBundleUrl: appUrl });
    // Opened in a window of its own, as the manifest asks (an app installed this way may open as a tab).
    await cdp.send("PWA.changeAppUserSettings", { manifestId, displayMode: "standalone" }).catch((e) => console.log("measure: " + e.message));
    await first.close();
    server.kill();
    await new Promise((r) => setTimeout(r, 500));
    const opened = context.waitForEvent("page", { timeout: 30000 });
    await cdp.send("PWA.launch", { manifestId });
    const win = await opened;
    await win.setViewportSize({ width: 390, height: 844 });
    const menu = await P.waitFor(win, "the installed app's menu", (d) => d.scene === "Menu" && d, 60);
    await win.waitForTimeout(1500);
    const mode = await win.evaluate(() => ["standalone", "minimal-ui", "fullscreen", "browser"].find((m) => matchMedia(`(display-mode: ${m})`).matches) || "none");
    const reachable = await win.evaluate(() => fetch("sw.js?" + Date.now(), { cache: "no-store" }).then(() => true, () => false));
    await win.screenshot({ path: path.join(outDir, "offline-installed-app.png") });
    await P.tap(win, "the menu's Play button", "Canvas/SafeArea/btnPlay");
    await P.waitFor(win, "level 1 in the app", (d) => d.scene === "Play" && d.values["play.gameState"] === "PLAYING", 60);
    await win.waitForTimeout(1000);
    await win.screenshot({ path: path.join(outDir, "offline-installed-app-level1.png") });
    await browser.close().catch(() => {});
    console.log(`measure: the installed app launched with its server stopped (a fresh request ${reachable ? "reached a server" : "failed"}): ` +
      `the menu at level ${menu.values["config.currLevel"]} and level 1 played, display-mode ${mode} ` +
      `(${process.env.DISPLAY ? "a window on a display" : "headless"}); ${path.join(outDir, "offline-installed-app*.png")}`);
  } finally {
    server.kill();
    await own.close();
  }
}

async function main() {
  const which = process.env.TT_MEASURE || "screens,frame,standalone";
  if (which.includes("standalone")) await standalone();
  if (which.includes("screens")) {
    await screens(3);
    await screens(1);
  }
  if (which.includes("frame")) await firstFrame();
}

main().catch((e) => {
  console.error("measure: " + e.message);
  process.exit(1);
});
