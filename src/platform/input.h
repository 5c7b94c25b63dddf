// The keyboard and up to two joysticks turned into one input byte per player.
#pragma once

#include <cstdint>

#include "host/host.h"

class Input {
 public:
  Input();

  int Init(host::WindowHandle hwnd);
  void Release();

  uint8_t keyboardState[256] = {};
  host::JoystickState joystickState[2];
  uint16_t binding[2][8] = {};
  host::WindowHandle hwnd = nullptr;
  bool directInput = false;
  bool keyboardDevice = false;
  bool joystickDevice[2] = {};
  uint8_t joystickCount = 0;
};
