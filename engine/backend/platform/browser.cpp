// The browser (emscripten): the page's animation frames run the game, and the save folder is an IDBFS
// mount, copied in from IndexedDB before the game starts and out after each save.
#include <emscripten.h>

#include <utility>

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
// the other's progress. A reload waits a moment for the page it replaces to let go. A failed read
// leaves the folder empty and the store in memory (the game says so): writing that over an old save
// would lose it. Ready states: 0 kept, 1 in use elsewhere, 2 not kept.
EM_JS(void, tt_mount_persistent, (const char* dir), {
    const path = UTF8ToString(dir);
    let mounted = false;
    const mount = function(held) {
        if (mounted) return;
        mounted = true;
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
        Module.ttSave = {busy : false, again : false, count : 0, failed : 0};
        // A copy to IndexedDB takes a moment: leaving the page during it would lose the last save, so
        // the browser asks first.
        window.addEventListener(
            "beforeunload", function(e) {
                if (!Module.ttSave.busy) return;
                e.preventDefault();
                e.returnValue = "";
            });
        FS.syncfs(
            true, function(err) {
                if (err)
                    console.error("tiletrio: cannot read the saved game from the browser's storage", err);
                _tt_persistent_ready(err ? 2 : held ? 1 : 0);
            });
    };
    if (!navigator.locks) return mount(false);
    const waited = new AbortController();
    const timer = setTimeout(
        function() { waited.abort(); }, 2000);
    navigator.locks
        .request(
            "tiletrio-save:" + path, {signal : waited.signal},
            function() {
                clearTimeout(timer);
                setTimeout(mount, 0, false);      // the game's own errors are not the lock's
                return new Promise(function(){}); // held until the page goes
            })
        .catch(function() { mount(true); });
});

// One copy at a time; a save during a copy asks for one more when it ends, so the last save always
// reaches IndexedDB and overlapping copies never race.
EM_JS(void, tt_flush_persistent, (), {
    const s = Module.ttSave;
    if (!s) return;
    if (s.busy) {
        s.again = true;
        return;
    }
    s.busy = true;
    const run = function() {
        FS.syncfs(
            false, function(err) {
                if (err) {
                    s.failed++;
                    console.error("tiletrio: cannot write the saved game to the browser's storage", err);
                }
                s.count++;
                if (s.again) {
                    s.again = false;
                    run();
                } else {
                    s.busy = false;
                }
            });
    };
    run();
});

// With "noopener" the page learns nothing of the tab (nor of a popup blocker).
EM_JS(void, tt_open_tab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

// The saved files are in place (tt_mount_persistent).
extern "C" EMSCRIPTEN_KEEPALIVE void tt_persistent_ready(int state) {
    KeyValueStore::SetFolderAccess(state == 2   ? KeyValueStore::FolderAccess::NotKept
                                   : state == 1 ? KeyValueStore::FolderAccess::InUseElsewhere
                                                : KeyValueStore::FolderAccess::Kept);
    auto ready = std::move(Ready());
    Ready() = nullptr;
    if (ready) ready();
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

void SetPageQuery(std::function<std::string(const std::string&)> answer) {
    Query() = std::move(answer);
}

} // namespace eng::platform
