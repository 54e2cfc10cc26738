#pragma once
// What differs between the desktop and the browser, in one place. The desktop runs frames in a loop
// and its files are on disk; in the browser the page calls each frame and the save folder is a copy of
// the page's lasting storage (IndexedDB), read in before the game starts and written out after saves.
// One implementation per platform (engine/backend/platform/), picked by the build.
#include <functional>
#include <string>
#include <vector>

namespace eng::platform {

// True in the browser build.
bool IsBrowser();

// The system asks for less motion: the browser's prefers-reduced-motion: reduce; desktop: false.
bool PrefersReducedMotion();

// Whether some of the game's files come after the first frame (the browser page's background package;
// the page reports their progress and arrival to eng::LateFiles); desktop: false, all on disk.
bool LateFilesPending();

// Makes dir keep its files across runs, then calls ready() once the files saved there are in place
// (browser: later, from the page's event loop; desktop: at once).
void PreparePersistentFolder(const std::string& dir, std::function<void()> ready);

// Writes what changed in the prepared folder to lasting storage (browser: the changed files straight
// to IndexedDB, committed before it returns; again when the page is hidden or closed; desktop:
// nothing, the files are on disk).
void FlushPersistentFolder();

// Called once when the folder another copy of the game held (PreparePersistentFolder found it in
// use) is this copy's, its files read again: a second browser tab whose first one closed. Desktop:
// never (a second copy stays read-only for its run).
void OnFolderFreed(std::function<void()> freed);

// Calls frame() once a display frame until it returns false, then done(). Desktop: returns after
// done(); browser: returns at once and the page calls the frames, none while it is hidden (the game is
// put away then: engine/app_focus.h).
void RunFrames(std::function<bool()> frame, std::function<void()> done);

// Whether frames must wait out their own pace (the desktop); the browser calls them at its own.
bool FramesPacedByHost();

// Whether OpenGL here can draw on a graphics card, told without opening it: on Linux a DRM device
// (/dev/dri) or NVIDIA's own, unless LIBGL_ALWAYS_SOFTWARE asks for Mesa's rasteriser; elsewhere yes.
// Without one OpenGL is a software rasteriser (llvmpipe), slower than SDL's own software renderer.
bool HasGraphicsCard();

// The platform's own way to open a checked http(s) link, for eng::SetUrlOpener: a new tab in the
// browser; empty on the desktop, where the engine starts the desktop's opener itself.
std::function<bool(const std::string& url)> LinkOpener();

// The languages the player prefers, most wanted first, as the system states them: the browser's
// navigator.languages; the desktop's LANGUAGE, LC_ALL, LC_MESSAGES and LANG (eng::Lang::Match picks).
std::vector<std::string> LanguagePreferences();

// Answers the page's questions (the browser test reads the dump through it); desktop: unused.
void SetPageQuery(std::function<std::string(const std::string& question)> answer);

} // namespace eng::platform
