#pragma once
// Reader of maps saved by the Tiled editor in its JSON format (.tmj/.json): finite, uncompressed tile layers.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// One custom property of a map or layer, kept with the type Tiled gave it.
struct TiledProperty {
    enum class Type { String, Int, Float, Bool, Color, File, Object, Class };
    std::string name;
    Type type = Type::String;
    std::string text;  // String, Color, File, Class (class values are kept as their JSON text)
    double number = 0; // Int, Float, Object
    bool flag = false; // Bool
};

// The custom properties of a map or a layer, in file order.
struct TiledProperties {
    std::vector<TiledProperty> items;

    // The property of that name, or nullptr.
    const TiledProperty* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    // Typed reads; `fallback` when absent or of another type (Int and Float read as each other).
    std::string GetString(const std::string& name, const std::string& fallback = "") const;
    int GetInt(const std::string& name, int fallback = 0) const;
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool GetBool(const std::string& name, bool fallback = false) const;
};

// One tile layer; `data` holds width × height global tile ids, row by row from the top-left cell.
struct TiledLayer {
    std::string name;
    int width = 0;
    int height = 0;
    float offsetX = 0; // pixels, rightwards
    float offsetY = 0; // pixels, downwards
    bool visible = true;
    std::vector<std::uint32_t> data;
    TiledProperties properties;

    // Global tile id at a cell without the flip flags; 0 when empty or outside the layer.
    std::uint32_t GidAt(int col, int row) const;
    bool IsPainted(int col, int row) const { return GidAt(col, row) != 0; }
};

struct TiledMap {
    std::string orientation;        // "orthogonal", "isometric", ...
    int width = 0;                  // cells
    int height = 0;                 // cells
    int tileWidth = 0;              // pixels
    int tileHeight = 0;             // pixels
    std::vector<TiledLayer> layers; // tile layers only, bottom first; groups flattened
    TiledProperties properties;
};

struct TiledMapResult {
    TiledMap map;
    std::string error; // "<file>: <reason>" when reading failed
    bool ok() const { return error.empty(); }
};

// Strips Tiled's flip and rotation flags from a raw global tile id.
std::uint32_t TiledGid(std::uint32_t raw);

// Parses map JSON text; `fileName` only names the source in error messages.
TiledMapResult ParseTiledMap(const std::string& jsonText, const std::string& fileName);

// Reads and parses a map file.
TiledMapResult ReadTiledMap(const std::string& path);

} // namespace eng
