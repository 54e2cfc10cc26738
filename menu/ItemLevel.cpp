/*
 * Draws one cell of the level list and passes its tap to LevelPopup::SelectLevel. A cell is given
 * one level after another through SetInitItemLevel, so ShowInfoLevel works out the whole look
 * again from infoLevel and Config::currLevel.
 */
#include "menu/ItemLevel.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/LevelPopup.h"
#include "state/Config.h"
#include "ui/TalUIButton.h"

void ItemLevel::Awake() {
    // Attached once: cells are recycled, never rebuilt.
    if (btnLevel) btnLevel->OnPointerClickCallBack_Completed.AddListener(this, [this] { TouchLevel(); });
}

void ItemLevel::SetInitItemLevel(const InfoLevel& info) {
    infoLevel = info;
    ShowInfoLevel();
}

void ItemLevel::ShowInfoLevel() {
    // With currLevel at 5, level 6 is locked, 5 is current and 4 is passed.
    const bool locked = infoLevel.level > Config::currLevel;
    const bool current = infoLevel.level == Config::currLevel;
    if (btnLevel) btnLevel->SetInteractable(!locked);
    if (iconLock) iconLock->gameObject()->SetActive(locked);
    if (BG)
        BG->sprite =
            locked ? sprite_LockBG : (current && !sprite_CurrentBG.empty() ? sprite_CurrentBG : sprite_BG);
    if (txtLevel) {
        txtLevel->text = std::to_string(infoLevel.level);
        txtLevel->gameObject()->SetActive(!locked);
    }
    // All stars go dark first, since a recycled cell may still show those of its last level.
    for (eng::Image* s : listStars)
        if (s) s->sprite = spriteStar_Off;
    if (locked || current) return;
    infoLevel.star = std::min(infoLevel.star, 3);
    // Limited by the images too: 3 stars with two images light two, and a count of 0 or less
    // lights none.
    const int lit = std::min<int>(infoLevel.star, static_cast<int>(listStars.size()));
    for (int i = 0; i < lit; ++i)
        if (listStars[i]) listStars[i]->sprite = spriteStar_On;
}

void ItemLevel::TouchLevel() {
    if (LevelPopup::instance) LevelPopup::instance->SelectLevel(infoLevel);
}
