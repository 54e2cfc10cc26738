#include "board/BoardHost.h"

BoardHost* BoardHost::instance = nullptr;
