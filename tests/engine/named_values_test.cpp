/*
 * Checks a registry that maps names to callbacks giving JSON values. It stores the callback and
 * not a value, so each read asks for the current state, and one failing callback costs only its
 * own entry.
 */
#include "engine/named_values.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/engine.h"
#include "engine/log.h"

using eng::NamedValues;

TEST(NamedValuesTest, SnapshotReadsEveryValueNow) {
    eng::Engine engine;
    int coins = 100;
    NamedValues::Register("config.currCoin", [&] { return nlohmann::json(coins); });
    NamedValues::Register("config.gameState", [] { return nlohmann::json("PLAYING"); });
    // Changed after registration: the callback holds a reference to coins, so the snapshot must
    // give 150 and not 100.
    coins = 150;
    EXPECT_EQ(NamedValues::Snapshot(),
              nlohmann::json({{"config.currCoin", 150}, {"config.gameState", "PLAYING"}}));
    EXPECT_EQ(NamedValues::Read("config.currCoin"), 150);

    NamedValues::Register("config.currCoin", [] { return nlohmann::json(1); });
    EXPECT_EQ(NamedValues::Read("config.currCoin"), 1) << "registering again replaces";

    NamedValues::Unregister("config.currCoin");
    EXPECT_FALSE(NamedValues::IsRegistered("config.currCoin"));
    EXPECT_EQ(NamedValues::Snapshot().size(), 1u);
    NamedValues::Clear();
    EXPECT_EQ(NamedValues::Snapshot(), nlohmann::json::object());
}

TEST(NamedValuesTest, FailingOrUnknownReadGivesNullAndALogLine) {
    eng::Engine engine;
    // The exception must not leave Snapshot: it becomes a null entry, and its message goes to the
    // log.
    NamedValues::Register("broken", []() -> nlohmann::json { throw std::runtime_error("gone"); });
    eng::LogCapture log;
    EXPECT_TRUE(NamedValues::Snapshot()["broken"].is_null());
    EXPECT_TRUE(log.Contains("gone"));
    // An unknown name also reads as null, so only the log tells it apart from a value that is
    // null.
    EXPECT_TRUE(NamedValues::Read("unknown").is_null());
    EXPECT_TRUE(log.Contains("unknown"));
}
