#pragma once
// Every Config test starts from a freshly started program (its engine) with an empty in-memory store.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/engine.h"
#include "engine/store.h"
#include "state/Config.h"

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Store::UseInMemory();
        Config::ResetForTests();
    }
    void TearDown() override { Config::ResetForTests(); }

    eng::Engine engine; // owns the store and the named values, so both go with the test
    eng::KeyValueStore& store() { return eng::Store::Current(); }

    // Puts the clock at unixSeconds in a zone utcOffsetSeconds east of UTC.
    static void StandAt(std::int64_t unixSeconds, int utcOffsetSeconds = 0) {
        Config::wallClock = WallClock::Fixed(unixSeconds, utcOffsetSeconds);
    }
    // 2020-01-01 00:00:00 UTC, where time stamps start.
    static constexpr std::int64_t kEpoch2020 = 1577836800;
};
