/*
 * Turns the JSON text of a Tiled map into a flat TiledMap and answers typed questions about its
 * properties and cells. ReadTiledMap loads the file and hands the text to ParseTiledMap, which
 * checks the nesting, parses, and lets ReadMap fill the map. The readers below it share one Reader
 * and return false at the first problem, so the failure runs straight back up and its reason lands
 * in the result's error. Groups are dissolved on the way: their tile layers come out in file order
 * with offsets and visibility already combined. The property getters and GidAt then work on the
 * finished data without failing.
 */
#include "engine/tiled_map.h"

#include "engine/file_read.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>

namespace eng {
namespace {

using nlohmann::json;

// Parsing stops at the first problem; the reason ends up in the result's error.
// (No exceptions: the browser build runs without them.)
struct Reader {
    // Empty until something fails; ParseTiledMap puts the file name in front of it.
    std::string error;
    // Returns false so a reader can refuse and leave in one statement. The first reason stays,
    // because it lies closest to the cause.
    bool Fail(const std::string& reason) {
        if (error.empty()) error = reason;
        return false;
    }
};

// A type name not listed here counts as a string, so ReadProperties then insists on a string
// value.
TiledProperty::Type PropertyType(const std::string& name) {
    if (name == "int") return TiledProperty::Type::Int;
    if (name == "float") return TiledProperty::Type::Float;
    if (name == "bool") return TiledProperty::Type::Bool;
    if (name == "color") return TiledProperty::Type::Color;
    if (name == "file") return TiledProperty::Type::File;
    if (name == "object") return TiledProperty::Type::Object;
    if (name == "class") return TiledProperty::Type::Class;
    return TiledProperty::Type::String;
}

// A missing field and one of the wrong type both give the fallback without an error. Use it only
// where the default is acceptable; sizes go through RequiredInt instead.
std::string StringField(const json& owner, const char* key, const std::string& fallback) {
    auto it = owner.find(key);
    return it != owner.end() && it->is_string() ? it->get<std::string>() : fallback;
}
// Offsets beyond this many pixels are no map anyone drew; they would also lose float precision.
constexpr double kMaxOffsetPixels = 1000000;

// An optional pixel offset: finite and within ±kMaxOffsetPixels, else refused with its field.
bool OffsetField(Reader& r, const json& owner, const char* key, const std::string& where, float& out) {
    // Set before the lookup, so an absent offset succeeds as 0.
    out = 0;
    auto it = owner.find(key);
    if (it == owner.end()) return true;
    // Anything that is not a number becomes NaN, which lets the finite test below refuse wrong
    // types and bad values together.
    const double v = it->is_number() ? it->get<double>() : std::nan("");
    if (!std::isfinite(v) || std::fabs(v) > kMaxOffsetPixels)
        return r.Fail(where + " has \"" + key + "\" that is not a number of pixels from -1000000 to 1000000");
    out = static_cast<float>(v);
    return true;
}
bool BoolField(const json& owner, const char* key, bool fallback) {
    auto it = owner.find(key);
    return it != owner.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Appends one item per entry, and the type decides whether its number, flag or text is filled.
// Duplicate names are all kept; Find later returns the first. An absent list is fine, but one bad
// entry fails the whole map.
bool ReadProperties(Reader& r, const json& owner, TiledProperties& props) {
    auto list = owner.find("properties");
    if (list == owner.end()) return true;
    if (!list->is_array()) return r.Fail("\"properties\" is not an array");
    for (const json& p : *list) {
        if (!p.is_object() || StringField(p, "name", "").empty()) return r.Fail("a property without a name");
        TiledProperty prop;
        prop.name = StringField(p, "name", "");
        // An entry that names no type is read as a string.
        prop.type = PropertyType(StringField(p, "type", "string"));
        auto value = p.find("value");
        if (value == p.end()) return r.Fail("property \"" + prop.name + "\" has no value");
        switch (prop.type) {
        // Object references are numbers too and pass the same whole-number test as ints: 2.5 is
        // accepted for a float but refused for an int or an object.
        case TiledProperty::Type::Int:
        case TiledProperty::Type::Float:
        case TiledProperty::Type::Object:
            if (!value->is_number()) return r.Fail("property \"" + prop.name + "\" is not a number");
            prop.number = value->get<double>();
            if (!std::isfinite(prop.number)) return r.Fail("property \"" + prop.name + "\" is not finite");
            // Tiled's ints are 32-bit; anything wider would be cut when read.
            if (prop.type != TiledProperty::Type::Float &&
                (prop.number != std::trunc(prop.number) || prop.number < std::numeric_limits<int>::min() ||
                 prop.number > std::numeric_limits<int>::max()))
                return r.Fail("property \"" + prop.name + "\" is not a 32-bit whole number");
            break;
        case TiledProperty::Type::Bool:
            if (!value->is_boolean()) return r.Fail("property \"" + prop.name + "\" is not a bool");
            prop.flag = value->get<bool>();
            break;
        case TiledProperty::Type::Class:
            // A class value of any shape is kept as JSON text, which GetString hands out
            // unchanged.
            prop.text = value->dump();
            break;
        // Strings, colours and files all hold text; a colour is not checked or converted here.
        default:
            if (!value->is_string()) return r.Fail("property \"" + prop.name + "\" is not a string");
            prop.text = value->get<std::string>();
        }
        props.items.push_back(std::move(prop));
    }
    return true;
}

// Accepts whole numbers from 0 to 1000000, both ends included. The kind is tested before the value
// is fetched, because fetching from a wrong kind is an error in the JSON library and could not be
// caught in a build without exceptions. A value written as 10.0 is refused, since the library
// holds it as a float.
bool RequiredInt(Reader& r, const json& owner, const char* key, const std::string& where, int& out) {
    auto it = owner.find(key);
    if (it == owner.end() || !it->is_number_integer() || it->get<long long>() < 0 ||
        it->get<long long>() > 1000000)
        return r.Fail(where + " has no valid \"" + key + "\"");
    out = it->get<int>();
    return true;
}

// Gives the six bits a base64 character carries, such as 0 for 'A', 26 for 'a' and 52 for '0', or
// -1 for a character outside the alphabet.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Uncompressed base64 layer data: little-endian 32-bit ids.
bool DecodeBase64Ids(Reader& r, const std::string& text, const std::string& where,
                     std::vector<std::uint32_t>& ids) {
    // Each character adds six bits, and a byte is taken off the top as soon as eight are waiting.
    // For "AQAAAA==" the first 'A' leaves 6 bits, 'Q' (16) makes 12, and 16 >> 4 gives byte 1 with
    // 4 bits left. The rest yields three zero bytes, so the result is the single id 1.
    std::vector<unsigned char> bytes;
    unsigned int bits = 0;
    int bitCount = 0;
    for (char c : text) {
        // Padding and line breaks carry no bits. Fewer than eight bits left at the end are
        // dropped.
        if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
        int v = Base64Value(c);
        if (v < 0) return r.Fail(where + " has malformed base64 data");
        // At most twelve bits are waiting at any time, so trimming to 24 loses none of them and
        // keeps old bits from piling up.
        bits = ((bits << 6) | static_cast<unsigned int>(v)) & 0xFFFFFFu;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<unsigned char>((bits >> bitCount) & 0xFFu));
        }
    }
    if (bytes.size() % 4 != 0) return r.Fail(where + " has base64 data that is not whole 32-bit ids");
    ids.resize(bytes.size() / 4);
    // The first byte is the lowest: 1, 2, 0, 0 gives 1 + 512 = 513. The top byte is made unsigned
    // before its shift, because 128 or more shifted by 24 does not fit a signed int.
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = bytes[4 * i] | (bytes[4 * i + 1] << 8) | (bytes[4 * i + 2] << 16) |
                 (static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24);
    return true;
}

// Stores the ids raw, with their high bits still set, and leaves the cell count for ReadTileLayer
// to check. Compression is refused first, since the base64 decoder would otherwise take packed
// bytes for ids.
bool ReadLayerData(Reader& r, const json& j, const std::string& where, TiledLayer& layer) {
    const std::string compression = StringField(j, "compression", "");
    if (!compression.empty())
        return r.Fail(where + " uses compression \"" + compression + "\" (save the map with CSV layer data)");
    // With no encoding named, the data is a plain JSON array of numbers.
    const std::string encoding = StringField(j, "encoding", "csv");
    auto data = j.find("data");
    if (data == j.end()) return r.Fail(where + " has no data");
    if (encoding == "csv") {
        if (!data->is_array()) return r.Fail(where + " data is not an array");
        layer.data.reserve(data->size());
        // The full unsigned 32-bit range is allowed, because the bits that TiledGid clears are
        // still part of the value.
        for (const json& id : *data) {
            if (!id.is_number_integer() || id.get<long long>() < 0 || id.get<long long>() > 0xFFFFFFFFll)
                return r.Fail(where + " data holds a value that is not a tile id");
            layer.data.push_back(static_cast<std::uint32_t>(id.get<long long>()));
        }
        return true;
    }
    if (encoding == "base64") {
        if (!data->is_string()) return r.Fail(where + " base64 data is not a string");
        return DecodeBase64Ids(r, data->get<std::string>(), where, layer.data);
    }
    return r.Fail(where + " uses unsupported encoding \"" + encoding + "\"");
}

// Builds the layer in a local and appends it only once every check has passed, so a refused layer
// never reaches the list.
bool ReadTileLayer(Reader& r, const json& j, float baseX, float baseY, bool baseVisible,
                   std::vector<TiledLayer>& out) {
    TiledLayer layer;
    layer.name = StringField(j, "name", "");
    const std::string where = "layer \"" + layer.name + "\"";
    if (j.contains("chunks")) return r.Fail(where + " is chunked (infinite maps are not supported)");
    if (!RequiredInt(r, j, "width", where, layer.width) || !RequiredInt(r, j, "height", where, layer.height))
        return false;
    float offsetX = 0, offsetY = 0;
    if (!OffsetField(r, j, "offsetx", where, offsetX) || !OffsetField(r, j, "offsety", where, offsetY))
        return false;
    // The sum of the enclosing groups' offsets plus the layer's own: 32 from a group and 8 here
    // give 40.
    layer.offsetX = baseX + offsetX;
    layer.offsetY = baseY + offsetY;
    // A hidden group hides its layers even when they are marked visible themselves.
    layer.visible = baseVisible && BoolField(j, "visible", true);
    if (!ReadProperties(r, j, layer.properties) || !ReadLayerData(r, j, where, layer)) return false;
    // Widened before multiplying, as 1000000 x 1000000 is beyond an int. GidAt indexes without
    // looking at the data's size, so it relies on this exact match.
    const std::size_t expected =
        static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height);
    if (layer.data.size() != expected)
        return r.Fail(where + " has " + std::to_string(layer.data.size()) + " cells, expected " +
                      std::to_string(layer.width) + " x " + std::to_string(layer.height));
    out.push_back(std::move(layer));
    return true;
}

// Group layers add their offset and visibility to their children.
bool CollectLayers(Reader& r, const json& list, float baseX, float baseY, bool baseVisible,
                   std::vector<TiledLayer>& out) {
    // Goes depth first and appends to one shared list, so the layers keep their file order across
    // groups.
    if (!list.is_array()) return r.Fail("\"layers\" is not an array");
    for (const json& j : list) {
        if (!j.is_object()) return r.Fail("a layer is not an object");
        const std::string type = StringField(j, "type", "");
        // Stays true for types not handled below, so such layers are skipped without an error.
        bool ok = true;
        if (type == "tilelayer") {
            ok = ReadTileLayer(r, j, baseX, baseY, baseVisible, out);
        } else if (type == "group" && j.contains("layers")) {
            const std::string where = "group \"" + StringField(j, "name", "") + "\"";
            float offsetX = 0, offsetY = 0;
            // The order matters: both offsets must be read before they are added to the base for
            // the children, and a failure stops the chain.
            ok = OffsetField(r, j, "offsetx", where, offsetX) &&
                 OffsetField(r, j, "offsety", where, offsetY) &&
                 CollectLayers(r, j["layers"], baseX + offsetX, baseY + offsetY,
                               baseVisible && BoolField(j, "visible", true), out);
        }
        if (!ok) return false;
    }
    return true;
}

// No map Tiled saves nests arrays and objects this deep; the readers here (and the library's dump of a
// class value) recurse once per level, so a file nested a hundred thousand deep would overflow the stack.
constexpr int kMaxNesting = 64;

// True when arrays and objects nest deeper than `limit` (strings skipped). One pass, no recursion.
bool NestedDeeperThan(const std::string& text, int limit) {
    // Counts open brackets as it goes. With a limit of 2, "[[[" returns true at the third bracket,
    // while "[[],[]]" never passes 2.
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is used up here, so an escaped quote does not end
            // the string and the brackets after it are still skipped.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Fills the map in place and may leave it half filled on failure; ParseTiledMap clears it then. An
// orientation other than orthogonal is stored as it stands, not refused.
bool ReadMap(Reader& r, const json& j, TiledMap& map) {
    if (!j.is_object()) return r.Fail("not a map object");
    if (BoolField(j, "infinite", false)) return r.Fail("infinite maps are not supported");
    map.orientation = StringField(j, "orientation", "orthogonal");
    if (!RequiredInt(r, j, "width", "the map", map.width) ||
        !RequiredInt(r, j, "height", "the map", map.height) ||
        !RequiredInt(r, j, "tilewidth", "the map", map.tileWidth) ||
        !RequiredInt(r, j, "tileheight", "the map", map.tileHeight) || !ReadProperties(r, j, map.properties))
        return false;
    auto layers = j.find("layers");
    if (layers != j.end() && !CollectLayers(r, *layers, 0, 0, true, map.layers)) return false;
    // Also reached when the file has only layers of other types, so a map returned without an
    // error has at least one tile layer.
    if (map.layers.empty()) return r.Fail("the map has no tile layers");
    return true;
}

} // namespace

// The first item of that name wins. The pointer leads into items, so it is good only until that
// list changes.
const TiledProperty* TiledProperties::Find(const std::string& name) const {
    for (const TiledProperty& p : items)
        if (p.name == name) return &p;
    return nullptr;
}

// Serves strings, colours, files and class text. Numbers and bools are not converted; they give
// the fallback, as a missing name does.
std::string TiledProperties::GetString(const std::string& name, const std::string& fallback) const {
    const TiledProperty* p = Find(name);
    if (!p || p->type == TiledProperty::Type::Int || p->type == TiledProperty::Type::Float ||
        p->type == TiledProperty::Type::Bool || p->type == TiledProperty::Type::Object)
        return fallback;
    return p->text;
}

// Takes ints and floats and cuts toward zero: 2.9 gives 2 and -2.9 gives -2. An object reference
// gives the fallback although it is stored as a number.
int TiledProperties::GetInt(const std::string& name, int fallback) const {
    const TiledProperty* p = Find(name);
    if (!p || (p->type != TiledProperty::Type::Int && p->type != TiledProperty::Type::Float)) return fallback;
    // A float property may hold any finite value: one beyond int's range gives the fallback, never a wrap.
    const double whole = std::trunc(p->number);
    if (!std::isfinite(whole) || whole < std::numeric_limits<int>::min() ||
        whole > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(whole);
}

float TiledProperties::GetFloat(const std::string& name, float fallback) const {
    const TiledProperty* p = Find(name);
    if (!p || (p->type != TiledProperty::Type::Int && p->type != TiledProperty::Type::Float)) return fallback;
    // Tested before the cast, because converting a double beyond float's range is undefined. A
    // value of 1e300 gives the fallback.
    if (!std::isfinite(p->number) || std::fabs(p->number) > std::numeric_limits<float>::max())
        return fallback;
    return static_cast<float>(p->number);
}

bool TiledProperties::GetBool(const std::string& name, bool fallback) const {
    const TiledProperty* p = Find(name);
    if (!p || p->type != TiledProperty::Type::Bool) return fallback;
    return p->flag;
}

// Clears the top four bits, where Tiled keeps its flip and rotation flags: 0x80000005 becomes 5.
std::uint32_t TiledGid(std::uint32_t raw) {
    return raw & 0x0FFFFFFFu;
}

// Cells are stored row by row: in a layer 10 wide, column 3 of row 2 is entry 23. Outside the
// layer the answer is 0, the same as for an empty cell.
std::uint32_t TiledLayer::GidAt(int col, int row) const {
    if (col < 0 || row < 0 || col >= width || row >= height) return 0;
    return TiledGid(data[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + col]);
}

// An empty error means success. The nesting is checked on the raw text first, before anything that
// recurses gets to see it.
TiledMapResult ParseTiledMap(const std::string& jsonText, const std::string& fileName) {
    TiledMapResult result;
    if (NestedDeeperThan(jsonText, kMaxNesting)) {
        result.error =
            fileName + ": arrays and objects nested deeper than " + std::to_string(kMaxNesting) + " levels";
        return result;
    }
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    json j = json::parse(jsonText, nullptr, false);
    if (j.is_discarded()) {
        result.error = fileName + ": not valid JSON";
        return result;
    }
    Reader reader;
    if (!ReadMap(reader, j, result.map)) {
        // Drops whatever was read before the failure, so a caller never sees part of a map.
        result.map = TiledMap();
        result.error = fileName + ": " + reader.error;
    }
    return result;
}

TiledMapResult ReadTiledMap(const std::string& path) {
    TiledMapResult result;
    std::string text, error;
    if (!ReadRegularFile(path, kTextFileMaxBytes, text, error)) {
        // Matches the file reader's exact wording; if that text changes, the general message is
        // shown instead.
        result.error =
            path + ": " + (error == "is a directory, not a file" ? "is a directory, not a map file" : error);
        return result;
    }
    return ParseTiledMap(text, path);
}

} // namespace eng
