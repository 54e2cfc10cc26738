#pragma once
// Level templates "NewLevel/Level<N>": each builds its level object from the level file.
#include "board/LevelFile.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

// Registers "NewLevel/Level1" … "NewLevel/Level1000" (and the board's own templates).
void RegisterLevelTemplates();
// The level object of a loaded level: board controller, grid layers, floors and slot bar.
eng::GameObject* BuildLevelObject(const LevelDefinition& level, eng::Transform* parent,
                                  const std::string& name);
// Level N read from its file; a bad file gives a root without a board (the error is logged).
eng::GameObject* BuildLevelTemplate(int level, eng::Transform* parent, const std::string& assetRoot = "");
