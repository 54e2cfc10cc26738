// The board reaches the play scene only through its host interface: with a recording host in place
// of the play controller, a game's calls upward arrive in order, and with no host the board still
// plays.
#include <string>
#include <vector>

#include "board/BoardHost.h"
#include "board_fixture.h"

namespace {
struct RecordingHost : eng::Component, BoardHost {
    std::vector<std::string> calls;
    void Awake() override { BoardHost::Register(this); }
    void OnDestroy() override { BoardHost::Unregister(this); }
    void SetStartPlayingGame() override {
        calls.push_back("start");
        Config::gameState = Config::GAME_STATE::PLAYING;
    }
    void SetGameWin() override { calls.push_back("win"); }
    void SetGameLose() override { calls.push_back("lose"); }
    void SetAddScore() override { calls.push_back("score"); }
    void SetSuggestSuccess() override { calls.push_back("hint"); }
    void HideTut1() override { calls.push_back("hideTut1"); }
    void ShowTut2() override { calls.push_back("tut2"); }
    void HideTut_HandGuide() override { calls.push_back("hand"); }
};

struct BoardHostTest : BoardTest {
    // The level copied straight into the scene, as the play controller would.
    void Build(const LevelDefinition& def, int level) {
        eng::Assets::RegisterTemplate("NewLevel/Level" + std::to_string(level),
                                      [def, level](eng::Transform* p) {
                                          return BuildLevelObject(def, p, "Level" + std::to_string(level));
                                      });
        eng::Template{"NewLevel/Level" + std::to_string(level)}.Instantiate();
        engine->StepFrames(2);
        board = GameLevelManager::instance;
        ASSERT_NE(board, nullptr);
    }
};
} // namespace

TEST_F(BoardHostTest, AGameCallsItsHostInOrder) {
    Config::SetTut_1_Finished();
    Config::SetTut_2_Finished();
    auto* host = eng::GameObject::Create("Host")->AddComponent<RecordingHost>();
    host->level = 2;
    Build(Level({Row(3)}, {1}), 2);
    Advance(1.2);
    ASSERT_EQ(host->calls, std::vector<std::string>{"start"});

    for (ItemTile* t : Tiles()) {
        Tap(t);
        Advance(0.1);
    }
    Advance(2);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start", "hand", "hand", "hand", "score", "win"}));
}

TEST_F(BoardHostTest, WithoutAHostTheBoardStillLandsAndTakesTaps) {
    ASSERT_EQ(BoardHost::instance, nullptr);
    Build(Level({Row(3)}, {1}), 2);
    Advance(1.2);
    Config::gameState = Config::GAME_STATE::PLAYING;
    for (ItemTile* t : Tiles()) {
        Tap(t);
        Advance(0.1);
    }
    Advance(2);
    EXPECT_TRUE(Tiles().empty());
    EXPECT_TRUE(board->listItemSlots.empty());
}
