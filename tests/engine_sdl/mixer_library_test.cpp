// The mixer is loaded on the first sound: a missing or wrong library is said plainly, and the game stays
// silent.
#include <gtest/gtest.h>

#include <string>

#include "../../engine/backend/src/mixer_library.h"
#include "engine/log.h"

using namespace eng;

TEST(MixerLibrary, LoadsTheMixerAndNamesWhyAnotherFileFails) {
    struct Case {
        const char* file;
        bool loads;
        const char* said; // in the warning when it does not load
    };
    const Case cases[] = {
        {"libSDL2_mixer-2.0.so.0", true, ""},
        {"libtt-no-such-mixer.so.0", false, "libtt-no-such-mixer.so.0"}, // missing: the loader's reason
        {"libSDL2-2.0.so.0", false, "lacks a function"},                 // a library, but not the mixer
    };
    for (const Case& c : cases) {
        LogCapture log;
        MixerLibrary mixer{};
        EXPECT_EQ(MixerLibrary::LoadFrom(c.file, mixer), c.loads) << c.file;
        if (c.loads) {
            EXPECT_NE(mixer.Volume, nullptr);
            continue;
        }
        EXPECT_TRUE(log.Contains(c.said)) << c.file;
        EXPECT_TRUE(log.Contains("staying silent")) << c.file;
    }
}
