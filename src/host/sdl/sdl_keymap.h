// SDL scan codes to the DirectInput scan codes the game's bindings use.
#pragma once

#include <cstdint>

namespace host::detail {

// 0 when the key has no counterpart.
uint8_t DikFromSdlScancode(int sdlScancode);

}  // namespace host::detail
