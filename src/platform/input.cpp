#include "platform/input.h"

Input::Input() = default;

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
  keyboardDevice = false;
  joystickDevice[0] = joystickDevice[1] = false;
  joystickCount = 0;
  host::InputRelease();
  directInput = false;
}
