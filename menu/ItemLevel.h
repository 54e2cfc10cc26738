#pragma once
// One cell of the level list: the number, a padlock when locked, up to three stars when passed.
#include <string>
#include <vector>

#include "engine/component.h"
#include "menu/InfoLevel.h"

namespace eng {
class Image;
class Text;
} // namespace eng
class TalUIButton;

class ItemLevel : public eng::Component {
public:
    eng::Text* txtLevel = nullptr;
    eng::Image* iconLock = nullptr;
    std::vector<eng::Image*> listStars;
    std::string spriteStar_On, spriteStar_Off;
    std::string sprite_LockBG, sprite_BG;
    // The current level's background (the level to play next stands out).
    std::string sprite_CurrentBG;
    TalUIButton* btnLevel = nullptr;
    eng::Image* BG = nullptr;
    InfoLevel infoLevel;

    void Awake() override;

    // Stores the level and redraws the cell.
    void SetInitItemLevel(const InfoLevel& info);
    void ShowInfoLevel();
    void TouchLevel();
};

// Names the cell's child that carries ItemLevel.
inline constexpr const char* ITEM_LEVEL_VIEW = "itemLevelView";
