#include "host/sdl/sdl_keymap.h"

#include <SDL.h>

namespace host::detail {

uint8_t DikFromSdlScancode(int sdlScancode) {
  switch (sdlScancode) {
    case SDL_SCANCODE_ESCAPE: return 0x01;
    default: return 0;
  }
}

}  // namespace host::detail
