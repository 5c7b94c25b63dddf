// The keyboard and up to two joysticks turned into one input byte per player.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/host.h"

// Bits of a player's input byte: screen directions, then buttons A to D.
enum : uint8_t {
  kInputRight = 0x01,
  kInputLeft = 0x02,
  kInputDown = 0x04,
  kInputUp = 0x08,
  kInputA = 0x10,
  kInputB = 0x20,
  kInputC = 0x40,
  kInputD = 0x80,
};

// A binding: the low byte is the code (a keyboard scan code, or for a
// joystick 0..15 a button, 16 up, 17 down, 18 left, 19 right), the high byte
// the device (0 keyboard, 1 and 2 the joysticks; others never fire).
constexpr uint16_t kJoystickUp = 16;
constexpr uint16_t kJoystickDown = 17;
constexpr uint16_t kJoystickLeft = 18;
constexpr uint16_t kJoystickRight = 19;
// An axis counts as pushed beyond this distance from the centre.
constexpr int32_t kJoystickThreshold = 500;
// key.ini: binding set n lies at n times this offset, 32 bytes long.
constexpr int kBindingSetStride = 39;
constexpr size_t kBindingSetSize = 32;

class Input {
 public:
  Input();

  // 1 on success. A failure to reach the input system at all is silent;
  // a keyboard or joystick set-up failure is reported and closes the window.
  int Init(host::WindowHandle hwnd);
  void Release();
  // Player 0 or 1; 0 for any other player. Polls every device.
  uint8_t Read(int player);
  void BindingsLoad();
  void BindingsLoadPreset(int n);

  // For the scenes' own keys: reads the keyboard into state, acquiring it
  // again when the read reports the input lost (state is then left as it
  // was). Failed without touching state when there is no keyboard.
  host::ReadResult KeyboardStateRead(uint8_t state[256]);

  uint8_t keyboardState[256] = {};
  host::JoystickState joystickState[2];
  // Per player: right, left, down, up, A, B, C, D.
  uint16_t binding[2][8] = {};
  host::WindowHandle hwnd = nullptr;
  bool directInput = false;
  bool keyboardDevice = false;
  bool joystickDevice[2] = {};
  // The system's index of each joystick in use.
  int joystickIndex[2] = {-1, -1};
  uint8_t joystickCount = 0;

 private:
  void BindingsLoadAt(size_t base);
};
