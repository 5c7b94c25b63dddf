#include "datakit/key_ini.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "host/dik.h"
#include "platform/config_file.h"
#include "support/temp_dir.h"

namespace {

using namespace datakit;

// The bindings the input device takes from a set, as it reads them: eight
// (device, code) pairs per player in the order up, down, left, right, A .. D,
// each device x 256 + code, less 1 for a joystick; up, down, left, right go to
// entries 3, 2, 1, 0.
BindingSet Decode(const std::string& file, size_t base) {
  BindingSet set{};
  for (int p = 0; p < 2; ++p) {
    for (int j = 0; j < 8; ++j) {
      size_t at = base + 16 * p + 2 * j;
      int device = static_cast<uint8_t>(file.at(at));
      int code = static_cast<uint8_t>(file.at(at + 1));
      int value = device * 256 + code - (device != 0 ? 1 : 0);
      int entry = j < 4 ? 3 - j : j;
      set[p][entry] = static_cast<Binding>(value);
    }
  }
  return set;
}

class KeyIni : public ::testing::Test, public HeadlessTest {};

TEST_F(KeyIni, DefaultFileReadsAsTheGameExpects) {
  ASSERT_TRUE(KeyIniBuilder().Write(dir.path()));
  std::string file;
  ASSERT_TRUE(ConfigFileLoad(file));
  ASSERT_EQ(file.size(), 160u);

  // The built-in bindings, written out in scan codes.
  const BindingSet expected = {{
      {0x24, 0x22, 0x31, 0x15, 0x10, 0x11, 0x12, 0x20},  // J G N Y Q W E D
      {0xCD, 0xCB, 0xD0, 0xC8, 0x19, 0x91, 0x1A, 0x1B},  // arrows, P @ [ ]
  }};
  EXPECT_EQ(DefaultBindings(), expected);
  for (size_t base : {0u, 39u, 78u, 117u}) EXPECT_EQ(Decode(file, base), expected) << base;
  // Player 1's up (Y) is the first pair.
  EXPECT_EQ(ConfigByteRead(0), 0);
  EXPECT_EQ(ConfigByteRead(1), DIK_Y);

  EXPECT_EQ(ConfigByteRead(32), 0);  // 320x240
  EXPECT_EQ(ConfigByteRead(33), 2);  // cpuLevel
  EXPECT_EQ(ConfigByteRead(34), 2);  // drawEveryFrame 1
  EXPECT_EQ(ConfigByteRead(35), 2);  // effectBursts 1
  EXPECT_EQ(ConfigByteRead(36), 2);  // damageLevel
  EXPECT_EQ(ConfigByteRead(37), 0);
  EXPECT_EQ(ConfigByteRead(38), 2);  // roundsSetting
  EXPECT_EQ(ConfigByteRead(152), 0);
  EXPECT_EQ(ConfigByteRead(156), 0);
  // Nothing between and after the sets but the bytes named above.
  for (size_t i : {71u, 77u, 110u, 116u, 149u, 151u, 153u, 155u, 157u, 159u}) EXPECT_EQ(file[i], 0) << i;
}

TEST_F(KeyIni, PresetsSettingsAndSwitches) {
  BindingSet pad = {{
      {JoystickBinding(0, 19), JoystickBinding(0, 18), JoystickBinding(0, 17), JoystickBinding(0, 16),
       JoystickBinding(0, 0), JoystickBinding(0, 1), JoystickBinding(0, 2), JoystickBinding(0, 15)},
      {JoystickBinding(1, 19), KeyBinding(DIK_A), JoystickBinding(1, 17), JoystickBinding(1, 16),
       JoystickBinding(1, 3), JoystickBinding(1, 4), JoystickBinding(1, 5), JoystickBinding(1, 6)},
  }};
  BindingSet swapped = {DefaultBindings()[1], DefaultBindings()[0]};
  KeyIniBuilder builder;
  builder.Bindings(2, pad).Bindings(3, swapped).ScreenMode(1).PresetKeys(1).StartupPreset(2);
  builder.Settings({3, 0, 1, 1, 3});
  ASSERT_TRUE(builder.Write(dir.path()));

  std::string file;
  ASSERT_TRUE(ConfigFileLoad(file));
  EXPECT_EQ(Decode(file, 0), DefaultBindings());
  EXPECT_EQ(Decode(file, 39), DefaultBindings());
  EXPECT_EQ(Decode(file, 78), pad);
  EXPECT_EQ(Decode(file, 117), swapped);
  // A joystick code is stored plus 1: player 1's up (joystick 0, code 16).
  EXPECT_EQ(ConfigByteRead(78), 1);
  EXPECT_EQ(ConfigByteRead(79), 17);

  EXPECT_EQ(ConfigByteRead(32), 1);
  EXPECT_EQ(ConfigByteRead(33), 3);
  EXPECT_EQ(ConfigByteRead(34), 1);
  EXPECT_EQ(ConfigByteRead(35), 2);
  EXPECT_EQ(ConfigByteRead(36), 1);
  EXPECT_EQ(ConfigByteRead(38), 3);
  EXPECT_EQ(ConfigByteRead(152), 1);
  EXPECT_EQ(ConfigByteRead(156), 2);
}

TEST_F(KeyIni, OddFilesForLoaderTests) {
  // A 32-byte file: bindings only, so the settings read 0.
  ASSERT_TRUE(KeyIniBuilder().Resize(32).Write(dir.path()));
  EXPECT_EQ(dir.Read("key.ini").size(), 32u);
  EXPECT_EQ(ConfigByteRead(33), 0);
  // Raw bytes reach past the end by growing the file.
  KeyIniBuilder big;
  big.Byte(199, 7);
  EXPECT_EQ(big.bytes().size(), 200u);
  EXPECT_THROW(KeyIniBuilder().Bindings(4, DefaultBindings()), std::invalid_argument);
  BindingSet bad = DefaultBindings();
  bad[0][4] = JoystickBinding(0, 255);
  EXPECT_THROW(BindingSetBytes(bad), std::invalid_argument);
}

}  // namespace
