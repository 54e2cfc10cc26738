// Generates the game's pictures, font, sounds and music, or verifies a generated asset folder.
//   assetgen generate OUT_DIR EMOJI_FONT TEXT_FONT_DIR
//   assetgen verify OUT_DIR
#include "Audio.h"
#include "Pictures.h"
#include "Verify.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Returns 2, so a wrong command line can be told from a failed run, which returns 1.
int Usage() {
    std::fprintf(
        stderr,
        "usage: assetgen generate OUT_DIR EMOJI_FONT TEXT_FONT_DIR\n       assetgen verify OUT_DIR\n");
    return 2;
}

// The game ships the text font itself; copy the weights it uses.
bool CopyFonts(const std::string& fontDir, const std::string& outDir) {
    bool ok = true;
    for (const char* file : {"Quicksand-Bold.ttf", "Quicksand-Regular.ttf"}) {
        // With an error code the copy reports failure instead of throwing, so the second font is
        // still tried after the first fails.
        std::error_code ec;
        fs::copy_file(fs::path(fontDir) / file, fs::path(outDir) / "Font" / file,
                      fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "assetgen: cannot copy %s: %s\n", file, ec.message().c_str());
            ok = false;
        }
    }
    return ok;
}

// The folders come first because the later steps write into them. CopyFonts must run before the
// fonts are opened, since the bold weight is read from its copy in the output folder.
int Generate(const std::string& outDir, const std::string& emojiFont, const std::string& fontDir) {
    for (const char* sub : {"Sprite/fruits", "Sprite/test", "Sprite/ui", "Sprite/trophies", "Sprite/bg",
                            "Font", "Sound", "Music"})
        fs::create_directories(fs::path(outDir) / sub);
    bool ok = CopyFonts(fontDir, outDir);
    assetgen::Fonts fonts;
    // Leaving here is simple because the audio thread has not started; past that point it must be
    // joined before returning.
    if (!fonts.Open(emojiFont, outDir + "/Font/Quicksand-Bold.ttf")) return 1;
    // Sound needs no fonts: synthesise it while the pictures are drawn.
    bool soundOk = true;
    // The thread borrows soundOk and outDir by reference, so both must outlive it. Music is
    // skipped when the sounds fail.
    std::thread audio([&] { soundOk = assetgen::WriteSounds(outDir) && assetgen::WriteMusic(outDir); });
    // The call stands left of && so that each step runs even after an earlier one failed, while ok
    // stays false once it is false.
    ok = assetgen::WriteFruits(fonts, outDir) && ok;
    ok = assetgen::WriteTestPictures(fonts, outDir) && ok;
    ok = assetgen::WriteIcons(fonts, outDir) && ok;
    ok = assetgen::WriteTrophies(fonts, outDir) && ok;
    ok = assetgen::WriteAppIcons(outDir) && ok;
    ok = assetgen::WriteBackdrops(fonts, outDir) && ok;
    ok = assetgen::WriteSmallerCopies(outDir) && ok;
    ok = assetgen::WriteContactSheet(fonts, outDir) && ok;
    for (const char* theme : {"fruits", "test"})
        ok = assetgen::WriteBarSheet(theme, outDir) && ok;
    // Only after the join may soundOk be read, as the thread writes it until then.
    audio.join();
    ok = soundOk && ok;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    std::string command = argv[1], outDir = argv[2];
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    int rc = 2;
    // The counts include the program name and the command, so generate needs exactly three paths
    // and verify one.
    if (command == "generate" && argc == 5)
        rc = Generate(outDir, argv[3], argv[4]);
    else if (command == "verify" && argc == 3)
        rc = assetgen::Verify(outDir) ? 0 : 1;
    else
        rc = Usage();
    // Generate's Fonts object is local to that call, so it is already destroyed when SDL_ttf shuts
    // down here.
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return rc;
}
