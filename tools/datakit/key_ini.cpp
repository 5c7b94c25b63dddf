/*
 * Builds key.ini as a byte string: the constructor fills a zeroed 160-byte file with the default
 * bindings in all four sets and the default settings. Every setter of a value goes through Byte,
 * so later calls overwrite earlier ones and the file grows only when an index lies past its end.
 */
#include "datakit/key_ini.h"

#include <stdexcept>

#include "datakit/data_folder.h"
#include "host/dik.h"

namespace datakit {
namespace {

constexpr size_t kBindingSetSize = 32;
// Set n starts at 39 * n, so sets 0..3 start at 0, 39, 78 and 117; each writes 32 bytes, the last
// ending at 148 inside the 160-byte file.
constexpr size_t kPresetStride = 39;
constexpr size_t kScreenModeByte = 32;
constexpr size_t kPresetKeysByte = 152;
constexpr size_t kStartupPresetByte = 156;
// File pair j (up, down, left, right, A .. D) holds the device's binding
// entry kPairEntry[j] (the device keeps right, left, down, up, A .. D).
constexpr int kPairEntry[8] = {3, 2, 1, 0, 4, 5, 6, 7};

}  // namespace

BindingSet DefaultBindings() {
  return {{
      {KeyBinding(DIK_J), KeyBinding(DIK_G), KeyBinding(DIK_N), KeyBinding(DIK_Y), KeyBinding(DIK_Q),
       KeyBinding(DIK_W), KeyBinding(DIK_E), KeyBinding(DIK_D)},
      {KeyBinding(DIK_RIGHT), KeyBinding(DIK_LEFT), KeyBinding(DIK_DOWN), KeyBinding(DIK_UP), KeyBinding(DIK_P),
       KeyBinding(DIK_AT), KeyBinding(DIK_LBRACKET), KeyBinding(DIK_RBRACKET)},
  }};
}

std::string BindingSetBytes(const BindingSet& set) {
  std::string bytes;
  for (const PlayerBindings& player : set) {
    for (int entry : kPairEntry) {
      // Each player gives 8 pairs of 2 bytes, so player 2 starts at byte 16. Code 16 on the first
      // joystick, 0x0110, is stored as device 1, code 17; keyboard codes go in unchanged.
      Binding b = player[entry];
      auto device = static_cast<uint8_t>(b >> 8);
      auto code = static_cast<uint8_t>(b & 0xFF);
      if (device != 0) {
        if (code == 0xFF) throw std::invalid_argument("joystick code 255 cannot be stored");
        ++code;
      }
      bytes.push_back(static_cast<char>(device));
      bytes.push_back(static_cast<char>(code));
    }
  }
  return bytes;
}

KeyIniBuilder::KeyIniBuilder() : bytes_(kKeyIniSize, '\0') {
  BindingSet defaults = DefaultBindings();
  for (int set = 0; set <= 3; ++set) Bindings(set, defaults);
  Settings(GameSettings{});
}

KeyIniBuilder& KeyIniBuilder::Bindings(int set, const BindingSet& bindings) {
  // Checked before any byte is written, so a bad set number leaves the file unchanged, as does a
  // throw from BindingSetBytes.
  if (set < 0 || set > 3) throw std::invalid_argument("binding set 0 to 3");
  std::string b = BindingSetBytes(bindings);
  size_t base = kPresetStride * static_cast<size_t>(set);
  for (size_t i = 0; i < kBindingSetSize; ++i) Byte(base + i, static_cast<uint8_t>(b[i]));
  return *this;
}

KeyIniBuilder& KeyIniBuilder::ScreenMode(uint8_t mode) { return Byte(kScreenModeByte, mode); }

KeyIniBuilder& KeyIniBuilder::Settings(const GameSettings& s) {
  Byte(33, s.cpuLevel);
  // The default drawEveryFrame of 1 is stored as 2.
  Byte(34, static_cast<uint8_t>(s.drawEveryFrame + 1));
  Byte(35, static_cast<uint8_t>(s.effectBursts + 1));
  Byte(36, s.damageLevel);
  Byte(38, s.roundsSetting);
  return *this;
}

KeyIniBuilder& KeyIniBuilder::PresetKeys(uint8_t value) { return Byte(kPresetKeysByte, value); }

KeyIniBuilder& KeyIniBuilder::StartupPreset(uint8_t preset) { return Byte(kStartupPresetByte, preset); }

KeyIniBuilder& KeyIniBuilder::Byte(size_t index, uint8_t value) {
  if (index >= bytes_.size()) bytes_.resize(index + 1, '\0');
  bytes_[index] = static_cast<char>(value);
  return *this;
}

KeyIniBuilder& KeyIniBuilder::Resize(size_t size) {
  bytes_.resize(size, '\0');
  return *this;
}

bool KeyIniBuilder::Write(const std::string& root, const std::string& relative) const {
  return DataFileWrite(root, relative, bytes_);
}

}  // namespace datakit
