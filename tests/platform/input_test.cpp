/*
 * Tests the Input class against the headless host's keyboard and joysticks. Start attaches a
 * number of joysticks and initialises Input on a dummy window. After that, Read(player) polls the
 * devices and returns the bits of that player's eight held bindings. Each binding is a 16-bit
 * value with a device in the high byte (0 for the keyboard, 1 and 2 for the joysticks) and a code
 * in the low byte. Tests either set input.binding directly or load it from key.ini through
 * BindingsLoad and BindingsLoadPreset. The failure tests use hl::FailSet to break set-up and then
 * check the message box and what Release leaves behind.
 */
#include "platform/input.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/dik.h"
#include "host/headless.h"
#include "support/temp_dir.h"

namespace {

namespace hl = host::headless;

// Init only needs a handle value; the address of a function-local static gives one that is the
// same on every call and never null.
host::WindowHandle Window() {
  static int tag;
  return reinterpret_cast<host::WindowHandle>(&tag);
}

class InputTest : public ::testing::Test, public HeadlessTest {
 protected:
  // Joysticks are attached before Init because Input opens its joysticks during Init.
  void Start(int joysticks = 0) {
    hl::JoystickAttach(joysticks);
    ASSERT_EQ(input.Init(Window()), 1);
  }

  static host::JoystickState Stick(int x, int y, int pressedButton = -1) {
    host::JoystickState s;
    s.x = x;
    s.y = y;
    // A button counts as pressed with 0x80, the same value the keyboard state holds for a held
    // key.
    if (pressedButton >= 0) s.buttons[pressedButton] = 0x80;
    return s;
  }

  // A key.ini of `size` bytes whose binding set at `offset` binds player p's
  // pair j to (device, code) as given; every other byte 0.
  static std::string Ini(size_t size) { return std::string(size, '\0'); }
  static void Pair(std::string& ini, size_t offset, int player, int pair, uint8_t device, uint8_t code) {
    // Each player takes 16 bytes from the offset and each pair two bytes, device then code; player
    // index 1, pair 4 at offset 0 writes bytes 24 and 25.
    ini[offset + 16 * static_cast<size_t>(player) + 2 * static_cast<size_t>(pair)] = static_cast<char>(device);
    ini[offset + 16 * static_cast<size_t>(player) + 2 * static_cast<size_t>(pair) + 1] = static_cast<char>(code);
  }

  Input input;
};

// The file order is up, down, left, right, A..D; the table's right, left,
// down, up, A..D.
std::string DistinctSet() {
  std::string set(32, '\0');
  // Pair i gets keyboard code 0x40 + i, so player 1's eight pairs hold 0x40 to 0x47 and player 2's
  // hold 0x48 to 0x4F.
  for (int i = 0; i < 32; i += 2) set[static_cast<size_t>(i) + 1] = static_cast<char>(0x40 + i / 2);
  return set;
}

TEST_F(InputTest, DefaultBindingsFireFromTheirKeys) {
  Start();
  struct Case {
    uint8_t key;
    int player;
    uint8_t bit;
  };
  const Case cases[] = {
      {DIK_J, 0, kInputRight}, {DIK_G, 0, kInputLeft},   {DIK_N, 0, kInputDown},  {DIK_Y, 0, kInputUp},
      {DIK_Q, 0, kInputA},     {DIK_W, 0, kInputB},      {DIK_E, 0, kInputC},     {DIK_D, 0, kInputD},
      {DIK_RIGHT, 1, kInputRight}, {DIK_LEFT, 1, kInputLeft}, {DIK_DOWN, 1, kInputDown}, {DIK_UP, 1, kInputUp},
      {DIK_P, 1, kInputA},     {DIK_AT, 1, kInputB},     {DIK_LBRACKET, 1, kInputC}, {DIK_RBRACKET, 1, kInputD},
  };
  for (const Case& c : cases) {
    // Clearing first leaves only one key held per case, so each key's own bit can be seen.
    hl::KeysClear();
    hl::KeySet(c.key, true);
    EXPECT_EQ(input.Read(c.player), c.bit) << int(c.key);
    // The other player reads 0, so no default key is bound for both players.
    EXPECT_EQ(input.Read(1 - c.player), 0) << int(c.key);
  }
  // Both ways held at once: both bits, left for the reader to resolve.
  hl::KeysClear();
  hl::KeySet(DIK_J, true);
  hl::KeySet(DIK_G, true);
  hl::KeySet(DIK_Q, true);
  // Right and left are both reported when both are held.
  EXPECT_EQ(input.Read(0), kInputRight | kInputLeft | kInputA);
}

TEST_F(InputTest, ReadOfAnotherPlayerIsZeroWithoutPolling) {
  Start(1);
  hl::KeySet(DIK_J, true);
  hl::JoystickSet(0, Stick(1000, 0, 3));
  // Players outside 0 and 1 return 0 before any device is polled, so the stored keyboard and
  // joystick states stay zero until Read(0).
  for (int player : {2, 3, 255, -1}) EXPECT_EQ(input.Read(player), 0) << player;
  // Nothing was read from the devices.
  EXPECT_EQ(input.keyboardState[DIK_J], 0);
  EXPECT_EQ(input.joystickState[0].x, 0);
  EXPECT_EQ(input.Read(0), kInputRight);
  EXPECT_EQ(input.joystickState[0].x, 1000);
}

TEST_F(InputTest, JoystickDirectionsFireBeyondFiveHundred) {
  Start(2);
  struct Case {
    uint16_t code;
    int x, y;
    bool fires;
  };
  const Case cases[] = {
      {kJoystickLeft, -500, 0, false},  {kJoystickLeft, -501, 0, true},   {kJoystickLeft, -1000, 0, true},
      {kJoystickRight, 500, 0, false},  {kJoystickRight, 501, 0, true},   {kJoystickUp, 0, -500, false},
      {kJoystickUp, 0, -501, true},     {kJoystickDown, 0, 500, false},   {kJoystickDown, 0, 501, true},
      {kJoystickLeft, 1000, 1000, false}, {kJoystickUp, -1000, 1000, false},
  };
  for (int stick = 0; stick < 2; ++stick) {
    for (const Case& c : cases) {
      // Player 1's right slot is bound to joystick stick + 1 with the case's direction code; the
      // other stick is centred so only the chosen one can fire.
      input.binding[0][0] = static_cast<uint16_t>((stick + 1) << 8 | c.code);
      hl::JoystickSet(stick, Stick(c.x, c.y));
      hl::JoystickSet(1 - stick, Stick(0, 0));
      EXPECT_EQ(input.Read(0) == kInputRight, c.fires)
          << "stick " << stick << " code " << c.code << " at " << c.x << "," << c.y;
    }
  }
}

TEST_F(InputTest, JoystickButtonsAndCodesThatNeverFire) {
  Start(2);
  host::JoystickState everything = Stick(-1000, -1000);
  for (uint8_t& b : everything.buttons) b = 0x80;
  hl::JoystickSet(0, everything);
  hl::JoystickSet(1, everything);
  struct Case {
    uint16_t binding;
    bool fires;
  };
  const Case cases[] = {
      {0x0100, true},   {0x010F, true},  {0x0200, true},  {0x020F, true},  {0x0110, true}, {0x0112, true},
      {0x0114, false},  {0x01FF, false}, {0x0210, true},  {0x0214, false},
      // Devices other than 1 and 2 name no joystick.
      {0x0300, false},  {0x0310, false}, {0xFF00, false}, {0x1100, false}, {0x1200, false},
  };
  for (const Case& c : cases) {
    // Slot 4 of player 2 is the A bit, so a firing binding reads as exactly kInputA.
    input.binding[1][4] = c.binding;
    EXPECT_EQ(input.Read(1) == kInputA, c.fires) << std::hex << c.binding;
  }
  // Buttons 16 to 31 exist on the device but a binding cannot reach them.
  hl::JoystickSet(0, Stick(0, 0, 20));
  input.binding[1][4] = 0x0100 | 20;
  EXPECT_EQ(input.Read(1), 0);
}

TEST_F(InputTest, WithoutJoysticksOnlyTheKeyboardFires) {
  Start(0);
  EXPECT_EQ(input.joystickCount, 0);
  input.binding[0][4] = 0x0100;       // joystick 1 button 0
  input.binding[0][5] = 0x0200 | 16;  // joystick 2 up
  hl::KeySet(DIK_E, true);
  // The two joystick bindings are ignored with no joystick opened, while the default E key for C
  // still fires.
  EXPECT_EQ(input.Read(0), kInputC);
}

TEST_F(InputTest, OneJoystickIsTheFirstAndAThirdIsNotOpened) {
  Start(3);
  // Three are attached but only two are opened.
  EXPECT_EQ(input.joystickCount, 2);
  EXPECT_TRUE(input.joystickDevice[0]);
  EXPECT_TRUE(input.joystickDevice[1]);
  hl::JoystickSet(2, Stick(0, 0, 0));
  input.binding[0][4] = 0x0100;
  input.binding[0][5] = 0x0200;
  // Joystick 3's held button reaches no binding, so nothing fires until joystick 2's button 0 is
  // pressed for slot 5.
  EXPECT_EQ(input.Read(0), 0);
  hl::JoystickSet(1, Stick(0, 0, 0));
  EXPECT_EQ(input.Read(0), kInputB);
}

TEST_F(InputTest, LostKeyboardIsAcquiredAgainAndTheOldStateServesOnce) {
  Start();
  hl::KeySet(DIK_Q, true);
  EXPECT_EQ(input.Read(0), kInputA);
  hl::KeySet(DIK_Q, false);
  hl::KeySet(DIK_W, true);
  hl::KeyboardLose();
  // The read that finds the keyboard lost still reports A from the state held before, though Q is
  // now released and W held; the next read sees W.
  EXPECT_EQ(input.Read(0), kInputA);
  EXPECT_TRUE(hl::KeyboardAcquired());
  EXPECT_EQ(input.Read(0), kInputB);

  uint8_t state[256] = {};
  hl::KeyboardLose();
  EXPECT_EQ(input.KeyboardStateRead(state), host::ReadResult::Lost);
  // A Lost result leaves the caller's array as it was, here all zero.
  EXPECT_EQ(state[DIK_W], 0);
  EXPECT_EQ(input.KeyboardStateRead(state), host::ReadResult::Ok);
  EXPECT_EQ(state[DIK_W], 0x80);
}

TEST_F(InputTest, NoInputSystemIsSilentAndReadsNothing) {
  hl::FailSet(hl::Fail::InputCreate);
  EXPECT_EQ(input.Init(Window()), 0);
  // Failing to create the input system shows no message box, unlike the keyboard failures below.
  EXPECT_TRUE(hl::MessageBoxes().empty());
  hl::KeySet(DIK_J, true);
  EXPECT_EQ(input.Read(0), 0);
  EXPECT_EQ(input.Read(1), 0);
  uint8_t state[256] = {};
  EXPECT_EQ(input.KeyboardStateRead(state), host::ReadResult::Failed);
  input.Release();
}

TEST_F(InputTest, KeyboardSetUpFailureIsReportedAndClosesTheWindow) {
  for (hl::Fail point : {hl::Fail::KeyboardCreate, hl::Fail::KeyboardAcquire}) {
    hl::Use();
    // Each failure point gets a fresh headless host pointed at the test's temporary directory.
    host::DataRootSet(dir.path());
    Input in;
    hl::FailSet(point);
    EXPECT_EQ(in.Init(Window()), 0);
    ASSERT_EQ(hl::MessageBoxes().size(), 1u);
    EXPECT_EQ(hl::MessageBoxes()[0].text, "DirectInputの初期化に失敗");
    EXPECT_EQ(hl::MessageBoxes()[0].caption, "ERROR");
    // The box is not owned by the window.
    EXPECT_FALSE(hl::MessageBoxes()[0].owned);
    in.Release();
    // Release is called twice after a failed Init.
    in.Release();
  }
}

TEST_F(InputTest, ReleaseTwiceIsSafe) {
  Start(2);
  input.Release();
  EXPECT_FALSE(input.directInput);
  EXPECT_FALSE(input.keyboardDevice);
  // Release empties the devices and the joystick count, so a second Release and a later Read find
  // nothing to use.
  EXPECT_EQ(input.joystickCount, 0);
  input.Release();
  EXPECT_EQ(input.Read(0), 0);
}

// ---------------------------------------------------------------------------
// key.ini

TEST_F(InputTest, BindingSetPairsMapToTheTableInItsOrder) {
  Start();
  // 40 bytes: the 32-byte set at offset 0 plus padding; BindingsLoad reads this first set.
  std::string ini = DistinctSet() + Ini(8);
  dir.Write("key.ini", ini);
  input.BindingsLoad();
  // Player 1's pairs 0..7 hold codes 0x40..0x47: up, down, left, right, A..D.
  EXPECT_EQ(input.binding[0][3], 0x40);
  EXPECT_EQ(input.binding[0][2], 0x41);
  EXPECT_EQ(input.binding[0][1], 0x42);
  EXPECT_EQ(input.binding[0][0], 0x43);
  for (int i = 4; i < 8; ++i) EXPECT_EQ(input.binding[0][i], 0x40 + i);
  // Player 2's file pairs hold 0x48 to 0x4F: up (0x48) goes to slot 3, right (0x4B) to slot 0 and
  // D (0x4F) to slot 7.
  EXPECT_EQ(input.binding[1][3], 0x48);
  EXPECT_EQ(input.binding[1][0], 0x4B);
  EXPECT_EQ(input.binding[1][7], 0x4F);
}

TEST_F(InputTest, DevicePairsFromTheFile) {
  Start(1);
  std::string ini = Ini(40);
  Pair(ini, 0, 0, 4, 1, 1);    // A: joystick 1, button 0
  Pair(ini, 0, 0, 5, 1, 21);   // B: joystick 1, code 20: never fires
  Pair(ini, 0, 0, 6, 1, 0);    // C: borrows: keyboard scan code 255
  Pair(ini, 0, 0, 0, 1, 17);   // up: joystick 1, code 16
  Pair(ini, 0, 0, 7, 0, DIK_Z);
  dir.Write("key.ini", ini);
  input.BindingsLoad();
  // A file code c becomes c - 1 in the low byte, and code 0 borrows from the device byte: 0x0100 +
  // 0 - 1 = 0x00FF, keyboard scan code 255.
  EXPECT_EQ(input.binding[0][4], 0x0100);
  EXPECT_EQ(input.binding[0][5], 0x0114);
  EXPECT_EQ(input.binding[0][6], 0x00FF);
  EXPECT_EQ(input.binding[0][3], 0x0110);
  EXPECT_EQ(input.binding[0][7], DIK_Z);

  host::JoystickState everything = Stick(0, -1000);
  for (uint8_t& b : everything.buttons) b = 0x80;
  hl::JoystickSet(0, everything);
  hl::KeySet(255, true);
  hl::KeySet(DIK_Z, true);
  // With the stick at (0, -1000), A, C (key 255), up and D (Z) fire, while B's code 0x14 does not.
  EXPECT_EQ(input.Read(0), kInputA | kInputC | kInputUp | kInputD);
}

TEST_F(InputTest, ShortOrMissingFilesLeaveTheBindingsAlone) {
  Start();
  uint16_t defaults[2][8];
  std::memcpy(defaults, input.binding, sizeof defaults);
  auto unchanged = [&] { return std::memcmp(defaults, input.binding, sizeof defaults) == 0; };

  input.BindingsLoad();  // no file
  EXPECT_TRUE(unchanged());
  dir.Write("key.ini", DistinctSet().substr(0, 31));
  input.BindingsLoad();
  EXPECT_TRUE(unchanged());

  // Preset n needs 39 n + 32 bytes.
  struct Case {
    int preset;
    size_t size;
    bool loads;
  };
  const Case cases[] = {{1, 70, false}, {1, 71, true},   {2, 109, false}, {2, 110, true},
                        {3, 148, false}, {3, 149, true}, {255, 160, false}, {-1, 160, false},
                        {1000000000, 200, false}, {0, 32, true}};
  for (const Case& c : cases) {
    std::memcpy(input.binding, defaults, sizeof defaults);
    std::string ini = Ini(c.size);
    // The set is written at offset 39 n only when it fits; presets 255, -1 and 1000000000 never
    // fit and must not load.
    if (c.preset >= 0 && static_cast<size_t>(c.preset) * 39 + 32 <= c.size)
      ini.replace(static_cast<size_t>(c.preset) * 39, 32, DistinctSet());
    dir.Write("key.ini", ini);
    input.BindingsLoadPreset(c.preset);
    EXPECT_EQ(!unchanged(), c.loads) << "preset " << c.preset << ", " << c.size << " bytes";
    if (c.loads) {
      // Slot 0 holds file pair 3, code 0x43, when a set loads.
      EXPECT_EQ(input.binding[0][0], 0x43);
    }
  }

  // A read-only file counts as missing.
  std::memcpy(input.binding, defaults, sizeof defaults);
  dir.Write("key.ini", DistinctSet() + Ini(8));
  ASSERT_EQ(::chmod(dir.File("key.ini").c_str(), 0444), 0);
  input.BindingsLoad();
  EXPECT_TRUE(unchanged());
}

TEST_F(InputTest, PresetsAreReadFromTheirOwnOffsets) {
  Start();
  std::string ini = Ini(160);
  // Each preset n at offset 39 n binds player 2's A to keyboard code 0x10 + n, so the loaded value
  // shows which offset was read.
  for (int n = 0; n <= 3; ++n) Pair(ini, 39 * static_cast<size_t>(n), 1, 4, 0, static_cast<uint8_t>(0x10 + n));
  dir.Write("key.ini", ini);
  for (int n = 1; n <= 3; ++n) {
    input.BindingsLoadPreset(n);
    EXPECT_EQ(input.binding[1][4], 0x10 + n);
  }
  input.BindingsLoad();
  // BindingsLoad reads preset 0's offset.
  EXPECT_EQ(input.binding[1][4], 0x10);
}

}  // namespace
