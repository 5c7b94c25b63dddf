// A device using the SDL backend's key map, and a header of the context.
#include "host/sdl/keymap.h"
#include "context/game_context.h"
