#include "menu/PlayerStateLoad.h"

#include "state/Config.h"

void LoadSavedPlayerState() {
    Config::GetSound();
    Config::GetMusic();
    Config::currCoin = Config::GetCoin();
    Config::prizeCoinsHeld = 0; // the stored balance holds every prize: nothing left to show later
    Config::GetCurrLevel();
    Config::GetLevelStar();
    Config::GetTheme();
    Config::ApplyComfort();
    Config::ApplyLanguage();
    Config::OnChangeChestCount.Invoke(); // a count read from another save
}
