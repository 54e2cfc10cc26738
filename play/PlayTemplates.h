#pragma once
// Templates of the play scene's heads-up display: the pointing hand "HandGuide2".

// Registers "HandGuide2": a UI hand whose fingertip is at the element's centre, bobbing.
void RegisterPlayTemplates();
