/*
 * Forwards each board cue to the method of the same name on the live sound manager. The forwarding
 * macro has two bodies, chosen at compile time by whether the manager's header can be found, so
 * callers need no check of their own.
 */
#include "board/BoardSound.h"

// The sound manager lives in the menu folder; until it is part of the build the board plays nothing.
#if __has_include("menu/SoundManager.h")
#include "menu/SoundManager.h"
// The do/while wrapper makes the macro a single statement, so it stays whole under an unbraced if.
#define TT_BOARD_SOUND(call)                                                                           \
    do {                                                                                               \
        if (SoundManager::instance) SoundManager::instance->call;                                      \
    } while (0)
#else
#define TT_BOARD_SOUND(call)                                                                           \
    do {                                                                                               \
    } while (0)
#endif

namespace BoardSound {
void PlaySound_ShowBoard() { TT_BOARD_SOUND(PlaySound_ShowBoard()); }
void PlaySound_BlockClick() { TT_BOARD_SOUND(PlaySound_BlockClick()); }
void PlaySound_Wind() { TT_BOARD_SOUND(PlaySound_Wind()); }
void PlaySound_BlockMoveFinish() { TT_BOARD_SOUND(PlaySound_BlockMoveFinish()); }
// The empty macro drops its argument, which leaves index unused.
void PlaySound_Voice([[maybe_unused]] int index) { TT_BOARD_SOUND(PlaySound_Voice(index)); }
void PlaySound_FreeBlock() { TT_BOARD_SOUND(PlaySound_FreeBlock()); }
void PlaySound_NoMoreMove() { TT_BOARD_SOUND(PlaySound_NoMoreMove()); }
void PlaySound_Clear() { TT_BOARD_SOUND(PlaySound_Clear()); }
} // namespace BoardSound
