#pragma once
// The board's state published for the dump (an outside client reads it): the bar left to right, the
// undo order and the tiles the first level's guide points at, each tile by its stable id.
void RegisterBoardValues();
