// The real program with --autoplay: the bot plays three levels headless, the run ends with its summary
// and exit 0, the progress is in the save, and the store journal's last acknowledged commit is the save.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store.h"

TEST(Autoplay, PlaysThreeLevelsSavesTheProgressAndEndsWithASummary) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tt-autoplay";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string store = (dir / "save.db").string(), journal = (dir / "journal.txt").string();
    const std::string command =
        std::string(TILETRIO_BINARY) +
        " --headless --fast --autoplay-levels 3 --ads off --seed 4 --quit-after 900 --store " + store +
        " --store-journal " + journal + " 2>&1";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, out))
        text += buffer;
    const int status = pclose(out);
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_NE(text.find("autoplay: 3 levels played, 3 won, 0 lost, next level 4"), std::string::npos) << text;

    nlohmann::json acknowledged;
    std::ifstream lines(journal);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry.contains("commit")) acknowledged["pending"] = entry["values"];
        if (entry.contains("done")) acknowledged["values"] = acknowledged["pending"];
    }
    ASSERT_TRUE(acknowledged.contains("values")) << "no commit acknowledged";
    {
        eng::KeyValueStore save(store);
        EXPECT_EQ(save.GetInt("CURR_LEVEL"), 4);
        // Level 3's tutorial has the player tap the hint button: one hint of the four is gone.
        EXPECT_EQ(save.GetInt("SUGGEST"), 3);
        nlohmann::json held = nlohmann::json::object();
        for (const std::string& key : save.Keys())
            if (save.TypeOf(key) == eng::KeyValueStore::ValueType::Integer)
                held[key] = save.GetInt64(key);
            else
                held[key] = save.GetString(key);
        EXPECT_EQ(held, acknowledged["values"]);
    }
    std::filesystem::remove_all(dir);
}
