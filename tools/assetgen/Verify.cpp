/*
 * Walks the catalogue's lists of expected files under one output folder and tests them by loading
 * them: pictures as decoded pixels, fonts by rendering a word, clips as parsed samples. Findings
 * go through one object that logs and counts them, so a bad file does not stop the walk and a
 * single run reports the faults of the whole folder. The verdict is whether that count stayed at
 * zero. SDL_ttf must already be initialised, since the font checks open and render with it.
 */
#include "Verify.h"

#include "Catalog.h"
#include "Image.h"
#include "Synth.h"
#include "Wav.h"

#include "engine/rgba_scale.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace assetgen {

namespace {

struct Checker {
    std::string dir;
    int files = 0, faults = 0;

    void Fault(const std::string& path, const std::string& why) {
        std::fprintf(stderr, "verify: %s: %s\n", path.c_str(), why.c_str());
        ++faults;
    }

    // A picture of the expected size with something visible in it; opaque when asked.
    void Picture(const std::string& rel, int w, int h, bool opaque = false) {
        ++files;
        Image img = LoadPng(dir + "/" + rel);
        // An empty image ends the checks here, which also keeps its zero area out of the division
        // below.
        if (img.w == 0) return Fault(rel, "missing or not a picture");
        // A width of 0 waives the size check, as for the logo and the contact sheet.
        if (w > 0 && (img.w != w || img.h != h))
            return Fault(rel, "size " + std::to_string(img.w) + "x" + std::to_string(img.h));
        double alpha = 0;
        // Pixels are four values each with alpha last, hence the start at 3. With alpha in 0..1, a
        // picture solid over 2% of its area and clear elsewhere averages 0.02 and counts as almost
        // empty.
        for (size_t i = 3; i < img.px.size(); i += 4)
            alpha += img.px[i];
        double cover = alpha / (static_cast<double>(img.w) * img.h);
        if (cover < 0.03) Fault(rel, "almost empty");
        if (opaque && cover < 0.999) Fault(rel, "not opaque");
    }

    // Every smaller copy a big picture should have, at its size (the drawer ignores one that is not).
    void SmallerCopies(const std::string& rel) {
        Image full = LoadPng(dir + "/" + rel);
        // A big picture that did not load asks for no copies here; Verify has already put it
        // through Picture, which logs it.
        for (int percent : eng::kBakedCopyPercents) {
            int w = 0, h = 0;
            if (full.w > 0 && eng::BakedCopySize(full.w, full.h, percent, w, h))
                Picture(eng::BakedCopyPath(rel, percent), w, h);
        }
    }

    void Text(const std::string& rel) {
        ++files;
        std::error_code ec;
        // On an error file_size returns the largest value rather than 0, so the error code has to
        // be tested as well.
        if (std::filesystem::file_size(dir + "/" + rel, ec) == 0 || ec) Fault(rel, "missing or empty");
    }

    void Font(const std::string& rel) {
        ++files;
        TTF_Font* f = TTF_OpenFont((dir + "/" + rel).c_str(), 40);
        if (!f) return Fault(rel, "does not load");
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, "Level 12", SDL_Color{255, 255, 255, 255});
        if (!s || s->w < 40) Fault(rel, "does not render");
        if (s) SDL_FreeSurface(s);
        TTF_CloseFont(f);
    }

    // A mono 16-bit clip of the expected rate and length range, audible and not clipped.
    void Sound(const std::string& rel, int rate, float minSeconds, float maxSeconds, bool loop) {
        ++files;
        WavInfo w;
        if (!ReadWav(dir + "/" + rel, w)) return Fault(rel, "missing or not 16-bit PCM");
        if (w.rate != rate || w.channels != 1) return Fault(rel, "format " + std::to_string(w.rate) + " Hz");
        float seconds = static_cast<float>(w.samples.size()) / w.rate;
        if (seconds < minSeconds || seconds > maxSeconds)
            Fault(rel, "length " + std::to_string(seconds) + " s");
        float peak = Peak(w.samples), rms = Rms(w.samples);
        if (peak < 0.1f || rms < 0.005f) Fault(rel, "too quiet");
        // WriteWav scales by 32767 and ReadWav divides by 32768, so a full-scale sample comes back
        // as 0.99997 and is caught by this limit.
        if (peak > 0.999f) Fault(rel, "clipped");
        // A loop must join its end to its start no harder than any two neighbouring samples inside it.
        if (loop && w.samples.size() > 1) {
            // With a steepest inner step of 0.2, an end at 0.3 and a start at -0.1 make a seam of
            // 0.4, which is a fault.
            float steepest = 0;
            for (size_t i = 1; i < w.samples.size(); ++i)
                steepest = std::max(steepest, std::fabs(w.samples[i] - w.samples[i - 1]));
            if (std::fabs(w.samples.back() - w.samples.front()) > steepest) Fault(rel, "loop seam jumps");
        }
    }
};

} // namespace

bool Verify(const std::string& outDir) {
    Checker c{outDir};
    for (const char* theme : {"fruits", "test"})
        for (int n = 1; n <= kPicturesPerTheme; ++n)
            c.Picture(ThemePicturePath(theme, n), kTileSize, kTileSize);
    for (const std::string& name : IconNames()) {
        PictureSize s = IconSize(name);
        c.Picture("Sprite/ui/" + name + ".png", s.w, s.h);
    }
    for (int m = 1; m <= 12; ++m)
        c.Picture("Sprite/trophies/" + std::to_string(m) + ".png", kIconSize, kIconSize);
    c.Picture("Sprite/bg/play_bg.png", kBackgroundWidth, kBackgroundHeight, true);
    c.Picture("Sprite/bg/menu_bg.png", kBackgroundWidth, kBackgroundHeight, true);
    c.Picture("Sprite/logo.png", 0, 0);
    for (const char* big : {"Sprite/bg/play_bg.png", "Sprite/bg/menu_bg.png", "Sprite/logo.png"})
        c.SmallerCopies(big);
    c.Picture("contact_sheet.png", 0, 0);
    c.Font("Font/Quicksand-Bold.ttf");
    c.Font("Font/Quicksand-Regular.ttf");
    for (const std::string& name : SoundNames())
        c.Sound("Sound/" + name + ".wav", kSoundRate, 0.03f, 3.2f, false);
    // Music is held to the loop test and to 30 to 60 seconds, unlike the one-shot sounds above.
    for (const std::string& name : MusicNames())
        c.Sound("Music/" + name + ".wav", kMusicRate, 30, 60, true);
    for (const char* licence : {"OFL-1.1-Quicksand.txt", "Apache-2.0.txt", "NOTICE-Noto-Emoji.txt"})
        c.Text(std::string("licences/") + licence);
    std::printf("verify: %d files checked, %d faults\n", c.files, c.faults);
    return c.faults == 0;
}

} // namespace assetgen
