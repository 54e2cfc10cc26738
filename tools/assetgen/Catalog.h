// Every file the tool writes, by name: the one list that generation and verification share.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// One tile picture of the "fruits" theme, drawn from a colour emoji.
struct FruitEntry {
    const char* label;
    const char* emoji; // UTF-8
};

// The twenty fruit pictures, in picture-number order (entry 0 is "Sprite/fruits/1.png").
const std::vector<FruitEntry>& Fruits();
// Names of the interface icons in "Sprite/ui/", without extension.
const std::vector<std::string>& IconNames();
// Size of an interface picture: most are square icons, frames and boards have their own sizes.
struct PictureSize {
    int w = 0, h = 0;
};
PictureSize IconSize(const std::string& name);
// Names of the effect clips in "Sound/", without extension.
const std::vector<std::string>& SoundNames();
// Names of the music tracks in "Music/", without extension.
const std::vector<std::string>& MusicNames();

constexpr int kPicturesPerTheme = 20;
constexpr int kTileSize = 256;
constexpr int kIconSize = 256;
constexpr int kBackgroundWidth = 1080;
constexpr int kBackgroundHeight = 1920;
constexpr int kSoundRate = 44100;
constexpr int kMusicRate = 22050;

// Picture path of theme picture n (1-based), relative to the asset folder.
std::string ThemePicturePath(const std::string& theme, int n);

} // namespace assetgen
