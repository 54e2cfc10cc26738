#pragma once
// The board's sound cues, played through SoundManager::instance when one lives (silent otherwise).
namespace BoardSound {
void PlaySound_ShowBoard();
void PlaySound_BlockClick();
void PlaySound_Wind();
void PlaySound_BlockMoveFinish();
void PlaySound_Voice(int index); // 1..5
void PlaySound_FreeBlock();
void PlaySound_NoMoreMove();
void PlaySound_Clear();
} // namespace BoardSound
