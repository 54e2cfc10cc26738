// The browser (emscripten): the page's animation frames run the game, and the save folder is an IDBFS
// mount, read in from IndexedDB before the game starts; each save writes what changed straight back
// to IndexedDB in IDBFS's own records.
#include <emscripten.h>

#include <utility>

#include "engine/app_focus.h"
#include "engine/engine.h"
#include "engine/key_input.h"
#include "engine/late_files.h"
#include "engine/main_loop.h"
#include "engine/platform.h"
#include "engine/store.h"

namespace eng::platform {
namespace {

std::function<void()>& Ready() {
    static std::function<void()> ready;
    return ready;
}
std::function<bool()>& Frame() {
    static std::function<bool()> frame;
    return frame;
}
std::function<void()>& Done() {
    static std::function<void()> done;
    return done;
}
std::function<void()>& Freed() {
    static std::function<void()> freed;
    return freed;
}
std::function<std::string(const std::string&)>& Query() {
    static std::function<std::string(const std::string&)> query;
    return query;
}

void OneFrame() {
    if (Frame()()) return;
    emscripten_cancel_main_loop();
    if (Done()) Done()();
}

} // namespace

// Another tab of the game holds the save: it opens read-only here, or each tab's copy would overwrite
// the other's progress, and waits for that tab to close; then it reads the save again and takes it over
// (tt_save_freed). A reload waits a moment for the page it replaces to let go. A failed read leaves
// the folder empty and the store in memory (the game says so): writing that over an old save would
// lose it. Ready states: 0 kept, 1 in use elsewhere, 2 not kept.
EM_JS(void, tt_mount_persistent, (const char* dir), {
    const path = UTF8ToString(dir);
    const lockName = "tiletrio-save:" + path;
    let mounted = false;
    // written: the modification time of each file as IndexedDB has it; pending: writes on their way.
    const s = Module.ttSave = {
        path : path,
        db : null,
        held : false,
        written : {},
        lastWrite : 0,
        pending : 0,
        count : 0,
        failed : 0
    };
    // Leaving the page while a write is on its way makes the browser ask first.
    window.addEventListener(
        "beforeunload", function(e) {
            if (!s.pending) return;
            e.preventDefault();
            e.returnValue = "";
        });
    // The folder from IndexedDB (IDBFS's own records), and the database kept open for the writes.
    const read = function(done) {
        FS.syncfs(
            true, function(err) {
                if (err) return done(err);
                IDBFS.getDB(
                    path, function(err, db) {
                        if (err) return done(err);
                        s.db = db;
                        s.written = {};
                        IDBFS.getLocalSet(
                            {mountpoint : path}, function(err, local) {
                                if (err) return done(err);
                                for (const p in local.entries)
                                    s.written[p] = local.entries[p].timestamp.getTime();
                                done(null);
                            });
                    });
            });
    };
    const takeOverWhenFree = function() {
        navigator.locks.request(
            lockName, function() {
                read(function(err) {
                    if (err)
                        return console.error("tiletrio: cannot read the saved game to take it over", err);
                    s.held = false;
                    _tt_save_freed();
                });
                return new Promise(function(){}); // held until the page goes
            });
    };
    const mount = function(held) {
        if (mounted) return;
        mounted = true;
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
        s.held = held;
        read(function(err) {
            if (err) console.error("tiletrio: cannot read the saved game from the browser's storage", err);
            _tt_persistent_ready(err ? 2 : held ? 1 : 0);
            if (!err && held && navigator.locks) takeOverWhenFree();
        });
    };
    if (!navigator.locks) return mount(false);
    const waited = new AbortController();
    const timer = setTimeout(
        function() { waited.abort(); }, 2000);
    navigator.locks
        .request(
            lockName, {signal : waited.signal},
            function() {
                clearTimeout(timer);
                setTimeout(mount, 0, false);      // the game's own errors are not the lock's
                return new Promise(function(){}); // held until the page goes
            })
        .catch(function() { mount(true); });
});

// Writes what changed in the folder since the last write to IndexedDB at once, in one transaction
// committed before this returns to the game, so a tab or browser closed right after a save keeps it.
// A file is written when its time differs from what IndexedDB has, or when it is of the same
// millisecond as the last write (a second change within it keeps the time).
EM_JS(void, tt_flush_persistent, (), {
    const s = Module.ttSave;
    if (!s || !s.db || s.held) return;
    let local = null;
    IDBFS.getLocalSet(
        {mountpoint : s.path}, function(err, set) {
            if (err) return console.error("tiletrio: cannot list the save folder", err);
            local = set.entries;
        });
    if (!local) return;
    const since = s.lastWrite;
    const put = [], gone = [];
    for (const p in local) {
        const t = local[p].timestamp.getTime();
        if (s.written[p] != t || t >= since) put.push(p);
    }
    for (const p in s.written)
        if (!local[p]) gone.push(p);
    if (!put.length && !gone.length) return;
    s.lastWrite = Date.now();
    let tx;
    try {
        tx = s.db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
    } catch (e) {
        s.failed++;
        return console.error("tiletrio: cannot write the saved game to the browser's storage", e);
    }
    const store = tx.objectStore(IDBFS.DB_STORE_NAME);
    put.sort().forEach(function(p) {
        IDBFS.loadLocalEntry(
            p, function(err, entry) {
                if (err) return;
                store.put(entry, p);
                s.written[p] = local[p].timestamp.getTime();
            });
    });
    gone.sort().reverse().forEach(function(p) {
        store.delete(p);
        delete s.written[p];
    });
    s.pending++;
    tx.oncomplete = function() {
        s.pending--;
        s.count++;
    };
    tx.onabort = function() {
        s.pending--;
        s.failed++;
        s.written = {}; // the next save writes every file again
        console.error("tiletrio: cannot write the saved game to the browser's storage", tx.error);
    };
    if (tx.commit) tx.commit();
});

// The page hidden (another app, the screen locked, the tab left) or closing puts the game away at
// once, from the page's own event: a hidden page runs no animation frames to notice it in.
EM_JS(void, tt_watch_visibility, (), {
    document.addEventListener(
        "visibilitychange", function() { _tt_page_shown(document.visibilityState == "hidden" ? 0 : 1); });
    window.addEventListener(
        "pagehide", function() { _tt_page_shown(0); });
    window.addEventListener(
        "pageshow", function(e) {
            if (e.persisted) _tt_page_shown(1);
        });
});

// The browser's back button as the game's back: a history entry of our own sits on top, and back pops
// it (popstate) instead of leaving the page. It is put back only at the player's next tap or key (a
// browser skips entries pushed without one), so two backs in a row with nothing between still leave
// the page, as the player meant: the game never traps them.
EM_JS(void, tt_watch_history, (), {
    if (!window.history || !history.pushState) return;
    var armed = false;
    function arm() {
        if (armed) return;
        armed = true;
        history.pushState({tiletrio : 1}, "");
    }
    window.addEventListener("pointerdown", arm, true);
    window.addEventListener("keydown", arm, true);
    window.addEventListener(
        "popstate", function() {
            if (!armed) return;
            armed = false;
            _tt_page_back();
        });
});

// With "noopener" the page learns nothing of the tab (nor of a popup blocker).
EM_JS(void, tt_open_tab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

EM_JS(int, tt_prefers_reduced_motion, (),
      { return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0; });

// The page says whether it brings files after the first frame (scripts/web/shell.html).
EM_JS(int, tt_late_files_expected, (), { return Module.ttLater && !Module.ttLater.arrived ? 1 : 0; });

// The page's background package: the part of its bytes in, and once its files are in place, arrived.
// Taken up between frames, as the game's own work.
extern "C" EMSCRIPTEN_KEEPALIVE void tt_late_files(double part, int arrived) {
    MainLoop::RunNextFrame([part, arrived] {
        LateFiles::SetProgress(static_cast<float>(part));
        if (arrived) LateFiles::Arrive();
    });
}

// The saved files are in place (tt_mount_persistent).
extern "C" EMSCRIPTEN_KEEPALIVE void tt_persistent_ready(int state) {
    KeyValueStore::SetFolderAccess(state == 2   ? KeyValueStore::FolderAccess::NotKept
                                   : state == 1 ? KeyValueStore::FolderAccess::InUseElsewhere
                                                : KeyValueStore::FolderAccess::Kept);
    auto ready = std::move(Ready());
    Ready() = nullptr;
    if (ready) ready();
}

// The other tab let the save go and this one read it again (tt_mount_persistent).
extern "C" EMSCRIPTEN_KEEPALIVE void tt_save_freed() {
    KeyValueStore::SetFolderAccess(KeyValueStore::FolderAccess::Kept);
    if (Freed()) Freed()();
}

// The browser's back button (tt_watch_history): the same back as Escape or Android's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void tt_page_back() {
    if (Engine::Exists()) Engine::Get().keys().KeyDown(Key::Back);
}

// Put away or back (tt_watch_visibility). A hidden page draws nothing, so its loop stops too.
extern "C" EMSCRIPTEN_KEEPALIVE void tt_page_shown(int shown) {
    AppFocus::SetPutAway(!shown);
    tt_flush_persistent();
    if (shown)
        emscripten_resume_main_loop();
    else
        emscripten_pause_main_loop();
}

// The page's way in: Module.ccall("tt_page_query", "string", ["string"], ["dump"]).
extern "C" EMSCRIPTEN_KEEPALIVE const char* tt_page_query(const char* question) {
    static std::string answer;
    answer = Query() ? Query()(question ? question : "") : "";
    return answer.c_str();
}

bool IsBrowser() {
    return true;
}

bool PrefersReducedMotion() {
    return tt_prefers_reduced_motion() != 0;
}

bool LateFilesPending() {
    return tt_late_files_expected() != 0;
}

void PreparePersistentFolder(const std::string& dir, std::function<void()> ready) {
    if (dir.empty()) { // a store in memory keeps nothing
        ready();
        return;
    }
    Ready() = std::move(ready);
    tt_mount_persistent(dir.c_str());
}

void FlushPersistentFolder() {
    tt_flush_persistent();
}

void RunFrames(std::function<bool()> frame, std::function<void()> done) {
    Frame() = std::move(frame);
    Done() = std::move(done);
    // 0: the page's animation frames; false: return now (this may run inside a callback).
    emscripten_set_main_loop(OneFrame, 0, false);
    tt_watch_visibility();
    tt_watch_history();
}

bool FramesPacedByHost() {
    return true;
}

bool HasGraphicsCard() {
    return true; // WebGL: the page's
}

std::function<bool(const std::string&)> LinkOpener() {
    return [](const std::string& url) {
        tt_open_tab(url.c_str());
        return true;
    };
}

void OnFolderFreed(std::function<void()> freed) {
    Freed() = std::move(freed);
}

// navigator.languages, comma-separated ("de-DE,de,en-US"), into out; navigator.language without a list.
EM_JS(void, tt_navigator_languages, (char* out, int size), {
    const list =
        navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    stringToUTF8(list.join(","), out, size);
});

std::vector<std::string> LanguagePreferences() {
    char joined[512] = {0};
    tt_navigator_languages(joined, static_cast<int>(sizeof joined));
    const std::string all = joined;
    std::vector<std::string> out;
    for (std::size_t at = 0; at <= all.size();) {
        std::size_t end = all.find(',', at);
        if (end == std::string::npos) end = all.size();
        if (end > at) out.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

void SetPageQuery(std::function<std::string(const std::string&)> answer) {
    Query() = std::move(answer);
}

} // namespace eng::platform
