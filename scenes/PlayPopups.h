#pragma once
// The play scene's popups (win, lose, pause, buy item, free item), built under the canvas and wired
// into the controller.
namespace eng {
class Transform;
}
class GamePlayManager;

void BuildPlayPopups(eng::Transform* canvas, GamePlayManager* gpm);
