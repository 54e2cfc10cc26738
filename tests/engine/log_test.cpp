/*
 * Checks that a capture keeps the module and text of lines logged during its life, and that
 * nothing arrives while logging is off.
 */
#include "engine/log.h"

#include <gtest/gtest.h>

using eng::Log;
using eng::LogCapture;

TEST(Log, CapturesLinesWithModuleAndHonoursTheOffSwitch) {
    LogCapture cap;
    Log::Info("board", "GenerateItemData: 27");
    Log::SetEnabled(false);
    Log::Error("board", "not seen");
    // Switched back on before the first assertion, which could otherwise leave logging off for
    // later tests.
    Log::SetEnabled(true);
    ASSERT_EQ(cap.lines().size(), 1u);
    EXPECT_EQ(cap.lines()[0].module, "board");
    EXPECT_TRUE(cap.Contains("27"));
    EXPECT_FALSE(cap.Contains("not seen"));
}
