// key.ini: the flat byte file of key bindings and settings.
//
// Bytes 0..31 hold binding set 0 (player 1 at 0, player 2 at 16), the presets
// 1..3 lie at 39, 78 and 117; byte 32 is the screen mode, 33..38 the settings,
// 152 the preset-keys switch and 156 the start-up preset. A binding set holds
// per player eight (device, code) pairs in the order up, down, left, right,
// A, B, C, D; a joystick's code is stored plus 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace datakit {

// A binding as the input device keeps it: device x 256 + code, the device 0
// for the keyboard (code a scan code) and 1 or 2 for the first or second
// joystick (code 0..15 a button, 16 up, 17 down, 18 left, 19 right).
using Binding = uint16_t;

constexpr Binding KeyBinding(uint8_t scanCode) { return scanCode; }
constexpr Binding JoystickBinding(int joystick, uint8_t code) {
  return static_cast<Binding>(((joystick + 1) << 8) | code);
}

// Per player, in the input device's order: right, left, down, up, A, B, C, D.
using PlayerBindings = std::array<Binding, 8>;
using BindingSet = std::array<PlayerBindings, 2>;

// The game's built-in bindings.
BindingSet DefaultBindings();
// The 32 bytes of a binding set. Throws std::invalid_argument for a joystick
// code of 255 (stored plus 1 it would not fit its byte).
std::string BindingSetBytes(const BindingSet& set);

// The settings as the game keeps them; stored as the file holds them
// (drawEveryFrame and effectBursts plus 1). Defaults are the game's.
struct GameSettings {
  uint8_t cpuLevel = 2;
  uint8_t drawEveryFrame = 1;
  uint8_t effectBursts = 1;
  uint8_t damageLevel = 2;
  uint8_t roundsSetting = 2;
};

constexpr size_t kKeyIniSize = 160;

class KeyIniBuilder {
 public:
  // 160 bytes: the default bindings in set 0 and in the three presets, the
  // default settings, screen mode 0 (320x240), both switches 0.
  KeyIniBuilder();

  // set 0 .. 3 (0 the bindings, 1 .. 3 the presets).
  KeyIniBuilder& Bindings(int set, const BindingSet& bindings);
  KeyIniBuilder& ScreenMode(uint8_t mode);
  KeyIniBuilder& Settings(const GameSettings& settings);
  // Byte 152: the character select's F2 .. F4 load the presets when not 0.
  KeyIniBuilder& PresetKeys(uint8_t value);
  // Byte 156: the preset loaded at start-up when not 0.
  KeyIniBuilder& StartupPreset(uint8_t preset);
  // Any byte, for damaged or unusual files; the file grows to reach it.
  KeyIniBuilder& Byte(size_t index, uint8_t value);
  // Cuts or pads (with zeros) the file to a length.
  KeyIniBuilder& Resize(size_t size);

  const std::string& bytes() const { return bytes_; }
  bool Write(const std::string& root, const std::string& relative = "key.ini") const;

 private:
  std::string bytes_;
};

}  // namespace datakit
