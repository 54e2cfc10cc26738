/*
 * Holds the fixed name lists, picture sizes and path rule that the generators and the contact
 * sheet share. The lists are static locals, built on first use and returned by const reference, so
 * callers may keep the reference while the program runs. Names carry no folder or extension; the
 * code that writes or reads a file adds them.
 */
#include "Catalog.h"

namespace assetgen {

// Position decides the file number, so reordering entries changes which fruit a numbered picture
// shows. The count must stay equal to kPicturesPerTheme, because the contact sheet indexes this
// list up to that number.
const std::vector<FruitEntry>& Fruits() {
    // Chosen to differ in colour and outline at tile size; greens kept apart by shape.
    static const std::vector<FruitEntry> list = {
        {"red apple", "\U0001F34E"},
        {"pear", "\U0001F350"},
        {"tangerine", "\U0001F34A"},
        {"lemon", "\U0001F34B"},
        {"banana", "\U0001F34C"},
        {"watermelon", "\U0001F349"},
        {"grapes", "\U0001F347"},
        {"strawberry", "\U0001F353"},
        {"cherries", "\U0001F352"},
        {"peach", "\U0001F351"},
        {"pineapple", "\U0001F34D"},
        {"mango", "\U0001F96D"},
        {"kiwi", "\U0001F95D"},
        {"coconut", "\U0001F965"},
        {"blueberries", "\U0001FAD0"},
        {"avocado", "\U0001F951"},
        {"hot pepper", "\U0001F336\uFE0F"},
        {"eggplant", "\U0001F346"},
        {"carrot", "\U0001F955"},
        {"corn", "\U0001F33D"},
    };
    return list;
}

const std::vector<std::string>& IconNames() {
    static const std::vector<std::string> list = {
        "star",    "star_empty",  "coin",     "coins",        "lock",        "undo",          "bulb",
        "shuffle", "pause",       "play",     "gift",         "wheel",       "wheel_board",   "wheel_pointer",
        "shop",    "gear",        "sound_on", "sound_off",    "music_on",    "music_off",     "hand",
        "heart",   "home",        "close",    "chest",        "chest_open",  "video",         "light_rays",
        "trophy",  "party",       "sparkles", "check",        "retry",       "plus",          "sad",
        "tile",    "tile_shadow", "slot_bar", "button_green", "button_blue", "button_orange", "panel",
        "snail",   "magnifier",   "globe",    "calendar",     "flame",
    };
    return list;
}

// Exact names are tested first, then the button prefix; any other name, even one not in IconNames,
// gets the 256-pixel square.
PictureSize IconSize(const std::string& name) {
    if (name == "wheel_board" || name == "light_rays" || name == "panel") return {512, 512};
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "button_green" passes.
    if (name.rfind("button_", 0) == 0) return {320, 128};
    if (name == "slot_bar") return {1000, 180};
    return {kIconSize, kIconSize};
}

const std::vector<std::string>& SoundNames() {
    static const std::vector<std::string> list = {
        "click2",    "block_click", "blockMoveFinish", "sfx_wind",  "free_block", "voice_1",
        "voice_2",   "voice_3",     "voice_4",         "voice_5",   "blockClear", "no_more_move",
        "showBoard", "showView",    "hideView",        "sfx_popup", "winstarPop", "win",
        "game_over", "blockCash",   "reward",          "phaogiay",  "spin",       "notification",
        "gold",      "horeo",       "combo_1",         "combo_2",   "combo_3",    "combo_4",
    };
    return list;
}

const std::vector<std::string>& MusicNames() {
    static const std::vector<std::string> list = {"bg_1", "bg_2"};
    return list;
}

// Does not check n. For example, "fruits" and 3 give "Sprite/fruits/3.png", to which callers
// prepend the output folder.
std::string ThemePicturePath(const std::string& theme, int n) {
    return "Sprite/" + theme + "/" + std::to_string(n) + ".png";
}

} // namespace assetgen
