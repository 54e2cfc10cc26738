#pragma once
// Internal: every piece of engine state outside the object world, in one object that the current
// Engine owns, so destroying the engine forgets it all and the next one starts clean.
//
// One per thread: each thread reaches the context of its own current engine (the level tool plays one
// engine per worker thread). Code that runs on a thread with no engine (tools, the player-state tests,
// a program setting up before it makes its engine) writes to the thread's standby context, which the
// next Engine made on that thread takes over; whatever was set up before is then the engine's.
//
// Kept process-wide on purpose, outside this object:
// - the log (engine/log.h): one stderr and the sinks that watch it, for code with or without an engine;
// - immutable tables (preset names, the PNG signature) and the stateless silent audio device;
// - counters whose numbers must never repeat within a run (tween generations, screen and generated
//   sprite versions), so a handle or a backend cache from an earlier engine never matches a new one;
// - program settings set once at start (UIPointer::dragThreshold, UIAnimator::ignoreTimeScale);
// - the SDL backends' state: SDL is one per process;
// - the main-loop hand-over queue (engine/main_loop.h): it is filled by threads that have no engine of
//   their own (an SDK's worker) for the game's one engine.
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/audio_clip.h"
#include "engine/audio_device.h"
#include "engine/draw_list.h"
#include "engine/event.h"
#include "engine/lang_catalogue.h"
#include "engine/math.h"
#include "engine/named_values.h"
#include "engine/sprite.h"
#include "engine/store.h"
#include "engine/ui/sprite_size.h"
#include "engine/ui/ui_pointer.h"
#include "engine/uianim/ui_animation_data.h"

namespace eng {

class Camera;
class Canvas;
class Component;
class WorldDrawable;

struct ClockState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    long long frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = 60;
};

struct ScreenState {
    int width = 540, height = 960;
    float dpi = 96;
    Rect safe{0, 0, 540, 960};
    float bottomInset = 0;
    unsigned version;
    ScreenState();
};

struct AssetState {
    std::vector<std::string> roots; // $TILETRIO_ASSETS, the source assets, the generated assets
    std::map<std::string, TemplateBuilder> templates;
    AssetState();
};

struct SpriteCache {
    std::map<std::string, std::shared_ptr<const Sprite>> loaded;
    std::map<std::string, std::shared_ptr<const Sprite>> generated;
    std::set<std::string> reportedMissing;
    std::map<std::string, std::string> decodeFaults; // file -> fault ("" when it decodes), Sprites::Decodes
    unsigned generatedChanges = 0;                   // Sprites::GeneratedChanges()
};

struct SortingLayerState {
    std::vector<std::string> names{"Default"};
    std::set<std::string> reported; // unknown names already logged
};

struct DrawPassState {
    struct Entry {
        int order;
        int id;
        DrawPasses::Pass pass;
    };
    std::vector<Entry> passes; // ascending order; equal orders in the order they were added
    int nextId = 1;
};

struct WorldDrawableState {
    std::vector<WorldDrawable*> all; // creation order
    unsigned long long nextSerial = 1;
};

struct CanvasState {
    struct Registered {
        std::weak_ptr<Component> canvas;
        Canvas* raw;
    };
    std::vector<Registered> list;
    long long enableSerial = 0;
};

// engine/app_focus.h
struct FocusState {
    bool putAway = false;
    Event<bool> onChange;
};

// engine/late_files.h
struct LateFilesState {
    bool pending = false;
    float progress = 0;
    std::set<std::string> neededBy; // scenes
    Event<> onArrive;
};

// The player's comfort settings the toolkit applies (ui/text_fit.h, motion.h).
struct ComfortState {
    float textSizeStep = 1;
    bool reducedMotion = false;
};

// engine/lang.h: the language, its catalogue, and how each put-together English text was made.
struct LangRecipe {
    enum class Kind { Format, Plural, Number, Duration };
    Kind kind = Kind::Format;
    std::string one, many; // the format (Plural: its two English forms)
    long long n = 0;
    std::vector<std::string> args;
};
struct LangState {
    std::string code = "en";
    std::shared_ptr<const Catalogue> catalogue; // null: English, the pseudo-language or a bad file
    std::shared_ptr<const Catalogue> english;   // the template's messages (Locale/en.mo)
    bool englishTried = false;
    std::set<std::string> reportedMissing;                 // logged once per run
    std::unordered_map<std::string, LangRecipe> recipes;   // by English text
    std::unordered_map<std::string, std::string> rendered; // English text -> the language's, this language
    std::unordered_map<std::string, std::string> pseudo;
};

struct EngineContext {
    ClockState clock;
    ScreenState screen;
    std::mt19937 random{std::random_device{}()};
    AssetState assets;
    SpriteCache sprites;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips; // nullptr = known missing
    std::map<std::string, UIAnimationData> presets;
    UISpriteSizes::Lookup spriteSizes; // empty: ask Sprites
    SortingLayerState sortingLayers;
    std::map<std::string, NamedValues::Reader> namedValues;
    std::vector<Camera*> cameras; // in the order they were enabled
    DrawPassState drawPasses;
    WorldDrawableState worldDrawables;
    CanvasState canvases;
    std::map<int, UIPointer::State> pointers;
    std::shared_ptr<AudioDevice> audio; // nullptr: silent
    std::unique_ptr<KeyValueStore> store;
    FocusState focus;
    LateFilesState lateFiles;
    ComfortState comfort;
    LangState lang;
};

// The context of this thread's current engine, or the thread's standby context when it has none.
EngineContext& Context();

// For Engine only: the standby context (made now if there is none) handed over to a new engine, and
// the pointer of the current engine's context on this thread (nullptr when it is gone).
std::unique_ptr<EngineContext> TakeStandbyContext();
void SetCurrentContext(EngineContext* context);

// Numbers that never repeat within a run, shared by every thread.
unsigned NextScreenVersion();
unsigned NextSpriteVersion();

} // namespace eng
