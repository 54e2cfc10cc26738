// Names of Config's enumeration values, as store keys, asset paths and dumps use them.
#include <iterator>

#include "state/Config.h"

namespace {

// The name at the value's place in names, or the decimal number when the value has no name.
template <class E, size_t N> std::string Lookup(E value, const char* const (&names)[N], int first = 0) {
    // The tables rely on position: each must list its names in enumerator order without gaps,
    // starting at the value first. SHOPITEM value 2 gives names[2], "SUGGEST"; value 9 is past the
    // end and gives "9", and a negative index is refused too.
    const int i = static_cast<int>(value) - first;
    if (i >= 0 && i < static_cast<int>(N)) return names[i];
    return std::to_string(static_cast<int>(value));
}

} // namespace

std::string Config::NameOf(THEME_TYPE value) {
    static const char* const names[] = {"fruits", "test"};
    return Lookup(value, names);
}

std::string Config::NameOf(ITEM_TYPE value) {
    // These values start at 1 and the name carries the number, so no table is needed: 7 gives
    // "ITEM_7", 21 gives "21". The bound 20 must grow with the enumeration.
    const int n = static_cast<int>(value);
    return n >= 1 && n <= 20 ? "ITEM_" + std::to_string(n) : std::to_string(n);
}

std::string Config::NameOf(START_MOVE_TYPE value) {
    static const char* const names[] = {"TOP", "LEFT", "RIGHT", "BOTTOM"};
    return Lookup(value, names);
}

std::string Config::NameOf(ITEMTILE_STATE value) {
    static const char* const names[] = {"START", "START_TO_FLOOR", "FLOOR", "HOVER", "MOVE_TO_SLOT", "SLOT"};
    return Lookup(value, names);
}

std::string Config::NameOf(GAME_STATE value) {
    static const char* const names[] = {"START", "PLAYING", "SHOP", "PAUSE", "END", "WIN", "LOSE", "REWARD"};
    return Lookup(value, names);
}

std::string Config::NameOf(ITEMHELP_TYPE value) {
    // Power-up counts are stored under these names, so changing one makes a saved count read as
    // its default.
    static const char* const names[] = {"UNDO", "SUGGEST", "SHUFFLE"};
    return Lookup(value, names);
}

std::string Config::NameOf(SHOPITEM value) {
    // Shares three names with ITEMHELP_TYPE, but one place later: UNDO is 1 here and 0 there.
    static const char* const names[] = {"COIN", "UNDO", "SUGGEST", "SHUFFLE"};
    return Lookup(value, names);
}

std::string Config::NameOf(COUNTDOWN_TIME_TYPE value) {
    static const char* const names[] = {"END"};
    return Lookup(value, names);
}

std::string Config::NameOf(TUT value) {
    // Finished guides are stored under these names; a renamed guide would read as not finished.
    static const char* const names[] = {"TUT_NEXTLEVEL_LEVEL1", "TUT_TOUCHSPIN_LEVEL5"};
    return Lookup(value, names);
}
