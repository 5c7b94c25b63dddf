#include "platform/input.h"

#include <string>

#include "host/dik.h"
#include "platform/config_file.h"

namespace {

constexpr uint16_t kDefaultBindings[2][8] = {
    {DIK_J, DIK_G, DIK_N, DIK_Y, DIK_Q, DIK_W, DIK_E, DIK_D},
    {DIK_RIGHT, DIK_LEFT, DIK_DOWN, DIK_UP, DIK_P, DIK_AT, DIK_LBRACKET, DIK_RBRACKET},
};

bool JoystickFires(const host::JoystickState& state, uint8_t code) {
  switch (code) {
    case kJoystickUp: return state.y < -kJoystickThreshold;
    case kJoystickDown: return state.y > kJoystickThreshold;
    case kJoystickLeft: return state.x < -kJoystickThreshold;
    case kJoystickRight: return state.x > kJoystickThreshold;
    default: return code < 16 && (state.buttons[code] & 0x80) != 0;
  }
}

}  // namespace

Input::Input() {
  for (int p = 0; p < 2; ++p)
    for (int i = 0; i < 8; ++i) binding[p][i] = kDefaultBindings[p][i];
}

int Input::Init(host::WindowHandle window) {
  hwnd = window;
  if (!host::InputCreate()) return 0;
  directInput = true;
  bool ok = host::KeyboardCreate();
  if (ok) keyboardDevice = true;
  ok = ok && host::KeyboardAcquire();
  if (ok) {
    int attached = host::JoystickEnumerate();
    for (int i = 0; i < attached && joystickCount < 2; ++i) {
      // A joystick that fails its set-up is skipped and does not count.
      if (host::JoystickOpen(i) && host::JoystickAcquire(i)) {
        joystickDevice[joystickCount] = true;
        joystickIndex[joystickCount] = i;
        ++joystickCount;
      } else {
        host::JoystickClose(i);
      }
    }
  }
  if (!ok) {
    host::MessageBox(nullptr, "DirectInputの初期化に失敗", "ERROR");
    host::MessagePost(hwnd, host::kMsgClose);
    return 0;
  }
  return 1;
}

void Input::Release() {
  if (!directInput) return;
  if (keyboardDevice) host::KeyboardRelease();
  keyboardDevice = false;
  for (int n = 0; n < 2; ++n) {
    if (joystickDevice[n]) host::JoystickClose(joystickIndex[n]);
    joystickDevice[n] = false;
    joystickIndex[n] = -1;
  }
  joystickCount = 0;
  host::InputRelease();
  directInput = false;
}

host::ReadResult Input::KeyboardStateRead(uint8_t state[256]) {
  if (!keyboardDevice) return host::ReadResult::Failed;
  host::ReadResult result = host::KeyboardRead(state);
  if (result == host::ReadResult::Lost) host::KeyboardAcquire();
  return result;
}

uint8_t Input::Read(int player) {
  if (player < 0 || player > 1) return 0;
  // A lost keyboard is acquired again; this read then uses the state as it
  // stands.
  KeyboardStateRead(keyboardState);
  for (int n = 0; n < 2; ++n) {
    if (!joystickDevice[n]) continue;
    // When the poll fails the last state read stays in use.
    if (!host::JoystickPoll(joystickIndex[n])) continue;
    host::JoystickState state;
    host::ReadResult result = host::JoystickRead(joystickIndex[n], state);
    if (result == host::ReadResult::Ok) joystickState[n] = state;
    if (result == host::ReadResult::Lost) host::JoystickAcquire(joystickIndex[n]);
  }

  uint8_t bits = 0;
  for (int i = 0; i < 8; ++i) {
    uint16_t b = binding[player][i];
    uint8_t code = static_cast<uint8_t>(b & 0xFF);
    unsigned device = b >> 8;
    bool fires = false;
    if (device == 0) {
      fires = keyboardDevice && (keyboardState[code] & 0x80) != 0;
    } else if (device <= 2) {
      // Any other device value names no joystick and never fires.
      fires = joystickDevice[device - 1] && JoystickFires(joystickState[device - 1], code);
    }
    if (fires) bits |= static_cast<uint8_t>(1u << i);
  }
  return bits;
}

void Input::BindingsLoad() { BindingsLoadAt(0); }

void Input::BindingsLoadPreset(int n) {
  // A negative preset names no binding set.
  if (n < 0) return;
  BindingsLoadAt(static_cast<size_t>(kBindingSetStride) * static_cast<size_t>(n));
}

void Input::BindingsLoadAt(size_t base) {
  std::string bytes;
  // A missing, read-only or short file leaves the bindings as they are.
  if (!ConfigFileLoad(bytes)) return;
  if (bytes.size() < kBindingSetSize || bytes.size() - kBindingSetSize < base) return;
  for (int p = 0; p < 2; ++p) {
    for (int j = 0; j < 8; ++j) {
      size_t at = base + 16 * static_cast<size_t>(p) + 2 * static_cast<size_t>(j);
      unsigned device = static_cast<uint8_t>(bytes[at]);
      unsigned code = static_cast<uint8_t>(bytes[at + 1]);
      // A joystick's code is stored plus one; a stored 0 borrows from the
      // device byte (device 1, code 0 is keyboard scan code 255).
      uint16_t value = static_cast<uint16_t>(device * 256 + code - (device != 0 ? 1 : 0));
      // The file lists up, down, left, right; the table right, left, down, up.
      binding[p][j < 4 ? 3 - j : j] = value;
    }
  }
}
