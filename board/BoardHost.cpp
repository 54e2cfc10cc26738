/*
 * Holds the per-thread host pointer, null until a host registers.
 */
#include "board/BoardHost.h"

thread_local BoardHost* BoardHost::instance = nullptr;
