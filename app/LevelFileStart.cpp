/*
 * Checks a level map and, if it passes, registers a template that builds it under the name of the
 * chosen level.
 */
#include "app/LevelFileStart.h"

#include "board/LevelCheck.h"
#include "board/LevelTemplate.h"
#include "engine/assets.h"

bool UseLevelFile(const std::string& path, int level, std::string* error) {
    const LevelCheckReport report = CheckLevelFile(path, level);
    if (!report.problems.empty() || report.loaded.empty()) {
        std::string text = path + ":";
        // Two problems read "map.tmj: first; second".
        for (std::size_t i = 0; i < report.problems.size(); ++i)
            text += (i ? "; " : " ") + report.problems[i].reason;
        if (report.problems.empty()) text += " not a level";
        if (error) *error = text;
        return false;
    }
    const LevelDefinition def = report.loaded.front().level;
    const std::string name = "Level" + std::to_string(level);
    // The builder can run long after this call has returned, so it holds its own copies of the
    // level and name.
    eng::Assets::RegisterTemplate("NewLevel/" + name, [def, name](eng::Transform* parent) {
        return BuildLevelObject(def, parent, name);
    });
    return true;
}
