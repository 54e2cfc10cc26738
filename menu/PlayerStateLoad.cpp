#include "menu/PlayerStateLoad.h"

#include "state/Config.h"

void LoadSavedPlayerState() {
    Config::GetSound();
    Config::GetMusic();
    Config::currCoin = Config::GetCoin();
    Config::GetCurrLevel();
    Config::GetLevelStar();
    Config::GetTheme();
}
