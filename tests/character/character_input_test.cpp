/*
 * Drives CharacterBase::InputRead one step at a time for each side. Each step turns the device
 * byte for that side (or a replay word) into stickX and stickY, pressed and held buttons, and one
 * entry in a 180-slot history. It then calls the command reader. Around that, the tests check that
 * buttons are buffered during some actions, that the back timer works, that computer players and
 * the training dummy skip the device, and that replay files are recorded and played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/character_base.h"
#include "datakit/data_folder.h"
#include "host/headless.h"
#include "platform/input.h"
#include "support/fight_rig.h"

namespace {

using Op = TestCharacter::Op;

// SetUp puts the round in its fought state (phase 0, not over), because several paths below drop
// buttons or clear commands outside it.
class InputReadTest : public ::testing::Test, public FightRig {
 protected:
  void SetUp() override {
    p1 = &Make(0);
    p2 = &Make(1);
    p1->FightReset();
    p2->FightReset();
    context->roundPhase = 0;
    context->roundOver = 0;
  }

  // One input step of a character with the given raw byte on its side.
  void Read(TestCharacter& c, uint8_t raw) {
    // The key byte is set for the character's own side, so p1 and p2 read separate device bytes.
    InputKeysSet(input, c.side, raw);
    c.InputRead();
  }
  // The entry the last input step wrote.
  static uint8_t LastEntry(const CharacterBase& c) { return c.inputHistory[(c.inputHistoryPos + 179) % 180]; }

  // Builds little-endian 16-bit words from byte pairs: 0x11 then 0x00 gives 0x0011. A trailing odd
  // byte is dropped.
  std::vector<uint16_t> ReplayWords(const std::string& name) {
    std::string bytes = dir.Read(name);
    std::vector<uint16_t> words;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      words.push_back(
          static_cast<uint16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
    return words;
  }

  TestCharacter* p1 = nullptr;
  TestCharacter* p2 = nullptr;
};

// When left and right are both held, the one away from the facing wins: left when facing is 1,
// right when it is -1. When up and down are both held, up (stickY -1) wins. The history entry
// stores the resolved directions plus the buttons, not the raw byte.
TEST_F(InputReadTest, StickPriorityAndTheHistoryEntry) {
  struct Case {
    uint8_t raw;
    int8_t facing;
    int8_t stickX, stickY;
    uint8_t entry;
  } cases[] = {
      {kInputRight, 1, 1, 0, kInputRight},
      {kInputLeft, 1, -1, 0, kInputLeft},
      {kInputLeft | kInputRight, 1, -1, 0, kInputLeft},  // away from the way it faces
      {kInputLeft | kInputRight, -1, 1, 0, kInputRight},
      {kInputUp | kInputDown, 1, 0, -1, kInputUp},  // up wins
      {kInputDown, 1, 0, 1, kInputDown},
      {kInputDown | kInputRight | kInputLeft, -1, 1, 1, kInputDown | kInputRight},
      {kInputUp | kInputDown | kInputLeft | kInputRight, 1, -1, -1, kInputUp | kInputLeft},
      {0, 1, 0, 0, 0},
  };
  for (const Case& k : cases) {
    p1->facing = k.facing;
    // Held buttons are cleared so that A counts as newly pressed in each case.
    for (int& h : p1->held) h = 0;
    Read(*p1, static_cast<uint8_t>(k.raw | kInputA));
    EXPECT_EQ(p1->stickX, k.stickX) << int{k.raw};
    EXPECT_EQ(p1->stickY, k.stickY) << int{k.raw};
    EXPECT_EQ(LastEntry(*p1), k.entry | kInputA) << int{k.raw};
  }
}

// pressed is 1 only on the first tick a button is down, while held stays 1 throughout. The history
// stores only newly pressed buttons: on tick 1 both A and C are down, but only C is written. The
// command reader runs once per step.
TEST_F(InputReadTest, ButtonsAreNewlyPressedOnlyOnTheirFirstTick) {
  const uint8_t script[] = {kInputA, kInputA | kInputC, kInputC, 0, kInputA, kInputD};
  const uint8_t wantPressed[][4] = {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}};
  const int wantHeld[][4] = {{1, 0, 0, 0}, {1, 0, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}};
  const uint8_t wantEntry[] = {kInputA, kInputC, 0, 0, kInputA, kInputD};
  for (size_t t = 0; t < std::size(script); ++t) {
    Read(*p1, script[t]);
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(p1->pressed[b], wantPressed[t][b]) << "tick " << t << " button " << b;
      EXPECT_EQ(p1->held[b], wantHeld[t][b]) << "tick " << t << " button " << b;
    }
    EXPECT_EQ(LastEntry(*p1), wantEntry[t]) << "tick " << t;
  }
  EXPECT_EQ(p1->inputHistoryPos, 6);
  EXPECT_EQ(p1->Count(Op::CommandRead), 6);
}

// At position 179 the step writes the last slot and wraps the position to 0.
TEST_F(InputReadTest, TheHistoryWrapsAfter180Entries) {
  p1->inputHistoryPos = 179;
  Read(*p1, kInputDown);
  EXPECT_EQ(p1->inputHistory[179], kInputDown);
  EXPECT_EQ(p1->inputHistoryPos, 0);
}

// Covers both the announcement (roundPhase 1) and the round-over state. B still registers in held,
// but it is kept out of pressed and the history, so the quarter-circle motion cannot finish.
TEST_F(InputReadTest, NoButtonReachesTheHistoryWhileTheRoundIsNotFought) {
  for (int phase = 0; phase < 2; ++phase) {
    SCOPED_TRACE(phase == 0 ? "announcement" : "round over");
    context->roundPhase = phase == 0 ? 1 : 0;
    context->roundOver = phase == 0 ? 0 : 1;
    p1->InputHistoryClear();
    // The hook runs in place of the command reader. It checks that the command was cleared, then
    // hands over to the standard reader.
    p1->onCommandRead = [](TestCharacter& c) {
      EXPECT_EQ(c.command, CommandNone);  // cleared before the reader runs
      c.StandardCommandRead();
    };
    // A quarter circle with a button on the last direction: the button is
    // dropped, so no command.
    Read(*p1, 0);
    Read(*p1, kInputDown);
    Read(*p1, kInputDown | kInputRight);
    Read(*p1, kInputRight | kInputB);
    EXPECT_EQ(LastEntry(*p1), kInputRight);
    EXPECT_EQ(p1->pressed[1], 0);
    EXPECT_EQ(p1->held[1], 1);
    EXPECT_EQ(p1->command, CommandNone);
  }
  // Fought again: the same motion gives its code.
  context->roundPhase = 0;
  context->roundOver = 0;
  p1->InputHistoryClear();
  Read(*p1, 0);
  Read(*p1, kInputDown);
  Read(*p1, kInputDown | kInputRight);
  Read(*p1, kInputRight | kInputB);
  // The B press on the final direction now reaches the history, so the reader reports the motion's
  // code, offset by one.
  EXPECT_EQ(p1->command, CommandQuarterForward + 1);
}

// Whether a button is buffered depends on the current action. 210 keeps an attack, including the
// held direction. 163 and 166 keep a dash with a 15-tick timer. 199 and 167 keep nothing. A byte
// with no button is never kept.
TEST_F(InputReadTest, ButtonsAreBufferedDuringAttacksAndDashes) {
  struct Case {
    uint16_t action;
    uint8_t raw;
    uint8_t attack, dash, dashTimer;
  } cases[] = {
      {210, kInputB | kInputDown, kInputB | kInputDown, 0, 0},
      {199, kInputB, 0, 0, 0},
      {163, kInputA | kInputRight, 0, kInputA | kInputRight, 15},
      {166, kInputC, 0, kInputC, 15},
      {167, kInputC, 0, 0, 0},
      {210, kInputDown, 0, 0, 0},  // no button, nothing kept
  };
  for (const Case& k : cases) {
    p1->bufferedAttack = p1->bufferedDash = p1->bufferedDashTimer = 0;
    for (int& h : p1->held) h = 0;
    p1->action = k.action;
    Read(*p1, k.raw);
    EXPECT_EQ(p1->bufferedAttack, k.attack) << k.action;
    EXPECT_EQ(p1->bufferedDash, k.dash) << k.action;
    EXPECT_EQ(p1->bufferedDashTimer, k.dashTimer) << k.action;
  }
  p1->InputBufferClear();
  EXPECT_EQ(p1->bufferedAttack + p1->bufferedDash, 0);
}

// A fresh back press sets the timer to 59, and every later step counts it down, whether back is
// held or released. The timer pauses while the opponent is in hit-stop and stops at 0. A press
// while it runs, a press straight from forward, or holding back does not restart it. A press after
// a neutral step does.
TEST_F(InputReadTest, BackTimerStartsOnAFreshBackPressAndPausesDuringTheOpponentsHitStop) {
  // Player 1 at 240 faces player 2 at 400: back is left.
  std::vector<int> timer;
  for (int t = 0; t < 3; ++t) {
    Read(*p1, kInputLeft);
    timer.push_back(p1->backTimer);
  }
  EXPECT_EQ(timer, (std::vector<int>{59, 58, 57}));
  p2->hitStop = 5;
  Read(*p1, kInputLeft);
  EXPECT_EQ(p1->backTimer, 57);
  p2->hitStop = 0;
  // Released and pressed again while it runs: no restart.
  Read(*p1, 0);
  Read(*p1, kInputLeft);
  EXPECT_EQ(p1->backTimer, 55);
  for (int t = 0; t < 60; ++t) Read(*p1, kInputLeft);
  EXPECT_EQ(p1->backTimer, 0);  // runs out while still held
  Read(*p1, kInputLeft);
  EXPECT_EQ(p1->backTimer, 0);
  // From forward straight to back is not a fresh press.
  Read(*p1, kInputRight);
  Read(*p1, kInputLeft);
  EXPECT_EQ(p1->backTimer, 0);
  Read(*p1, 0);
  Read(*p1, kInputLeft);
  EXPECT_EQ(p1->backTimer, 59);
  // Away is judged by position: with the opponent on the left, right is back.
  p1->backTimer = 0;
  p1->x = 500;
  Read(*p1, 0);
  Read(*p1, kInputRight);
  EXPECT_EQ(p1->backTimer, 59);
  // At the same x, right counts as back.
  p1->backTimer = 0;
  p1->x = p2->x;
  Read(*p1, 0);
  Read(*p1, kInputRight);
  EXPECT_EQ(p1->backTimer, 59);
}

// For the computer-controlled dummy in training, stickY comes only from the stance: 1 gives -1, 2
// gives 1, and anything else gives 0. stickX and pressed are cleared, while the command and the
// history are left alone.
TEST_F(InputReadTest, TheTrainingDummyOnlyTakesItsStance) {
  context->gameMode = GameMode::Training;
  p2->cpuControlled = 1;
  for (int stance = 0; stance < 4; ++stance) {
    context->dummyStance = static_cast<uint8_t>(stance);
    p2->pressed[2] = 1;
    p2->stickX = 1;
    p2->command = 21;
    p2->ClearCalls();
    Read(*p2, kInputC | kInputRight | kInputDown);
    EXPECT_EQ(p2->stickY, stance == 1 ? -1 : stance == 2 ? 1 : 0) << stance;
    EXPECT_EQ(p2->stickX, 0);
    EXPECT_EQ(p2->pressed[2], 0);
    EXPECT_EQ(p2->command, 21);
    EXPECT_EQ(p2->inputHistoryPos, 0);
    EXPECT_TRUE(p2->calls.empty());  // neither CpuThink nor CommandRead
  }
}

// In a versus-CPU game the computer side takes its input from CpuThink, not the device byte, and
// writes no history. Outside a fought round (phase 2), its pressed buttons and command are cleared
// but its stick is kept.
TEST_F(InputReadTest, AComputerPlayerThinksInsteadOfReadingAndIsClearedWhileTheRoundIsNotFought) {
  context->gameMode = GameMode::VersusCpu;
  p2->cpuControlled = 1;
  p2->onCpuThink = [](TestCharacter& c) {
    c.stickX = -1;
    c.pressed[0] = 1;
    c.command = 10;
  };
  p2->ClearCalls();
  Read(*p2, kInputB);
  EXPECT_EQ(p2->Ops(), (std::vector<Op>{Op::CpuThink}));
  EXPECT_EQ(p2->pressed[0], 1);
  EXPECT_EQ(p2->pressed[1], 0);
  EXPECT_EQ(p2->command, 10);
  EXPECT_EQ(p2->inputHistoryPos, 0);
  context->roundPhase = 2;
  Read(*p2, 0);
  EXPECT_EQ(p2->pressed[0], 0);
  EXPECT_EQ(p2->command, CommandNone);
  EXPECT_EQ(p2->stickX, -1);  // the stick stays
}

// TickDriver steps both slots with one device byte each. Each human side's byte is written as a
// 16-bit word in side order, so from the third tick only p1's byte is written. The file is opened
// with a backslash path and read back through a forward-slash one.
TEST_F(InputReadTest, RecordingWritesEachHumanByteInPlayerOrder) {
  datakit::DataFolderMake(dir.path(), "replay");
  context->gameMode = GameMode::Versus;
  context->replayMode = ReplayMode::Record;
  ASSERT_EQ(context->replayFile.OpenWrite("replay\\t.rep"), 1);
  TickDriver driver(slots, input);
  driver.Tick({0x11, 0x82});
  driver.Tick({0x00, 0x0C});
  // Player 2 handed to the computer: only player 1's bytes follow.
  p2->cpuControlled = 1;
  driver.Tick({0x24, 0x41});
  // In training the dummy writes nothing either.
  context->gameMode = GameMode::Training;
  driver.Tick({0x08, 0x41});
  context->replayFile.Close();
  EXPECT_EQ(ReplayWords("replay/t.rep"), (std::vector<uint16_t>{0x11, 0x82, 0x00, 0x0C, 0x24, 0x08}));
  EXPECT_EQ(p2->Count(Op::CpuThink), 1);
}

// Each read takes the next recorded word and uses only its low byte in place of the device byte.
// The six bytes give three words: p1, then p2, then p1.
TEST_F(InputReadTest, PlaybackReplacesTheDeviceByteWithTheRecordedWord) {
  datakit::DataFileWrite(dir.path(), "replay\\p.rep", std::string("\x10\xAA\x02\x00\x20\x00", 6));
  context->replayMode = ReplayMode::Play;
  ASSERT_EQ(context->replayFile.OpenRead("replay\\p.rep"), 6u);
  Read(*p1, kInputRight);        // the keys are read but not used
  EXPECT_EQ(p1->pressed[0], 1);  // 0xAA10: the low byte
  EXPECT_EQ(p1->stickX, 0);
  Read(*p2, kInputA);
  EXPECT_EQ(p2->stickX, -1);
  EXPECT_EQ(p2->pressed[0], 0);
  Read(*p1, 0);
  EXPECT_EQ(p1->pressed[1], 1);
  // The stream has ended: 0 from now on, and the end is flagged.
  Read(*p1, kInputA | kInputLeft);
  EXPECT_EQ(p1->stickX, 0);
  EXPECT_EQ(p1->held[0], 0);
  EXPECT_EQ(context->replayFile.endFlag, 1);
}

// Clearing the history zeroes every entry and the command but keeps the write position, which is 1
// after the single read.
TEST_F(InputReadTest, HistoryClearEmptiesTheHistoryAndTheCommand) {
  Read(*p1, kInputA | kInputDown);
  p1->command = 12;
  p1->InputHistoryClear();
  for (uint8_t entry : p1->inputHistory) EXPECT_EQ(entry, 0);
  EXPECT_EQ(p1->command, CommandNone);
  EXPECT_EQ(p1->inputHistoryPos, 1);
}

}  // namespace
