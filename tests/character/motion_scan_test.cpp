#include "character/motion_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fight_rig.h"
#include "support/motion_entries.h"

namespace {

class CommandReadTest : public ::testing::Test, public FightRig {
 protected:
  // Writes the entries as the newest of the history, ending at `end`.
  void History(TestCharacter& c, const std::vector<uint8_t>& entries, int end = 37) {
    HistoryWrite(c.inputHistory, c.inputHistoryPos, entries, end);
  }
};

TEST_F(CommandReadTest, HistoriesAndTheCodesTheyGive) {
  struct Case {
    const char* motion;
    int8_t facing;
    int16_t power;
    uint16_t action;
    int16_t code;
  } cases[] = {
      {"d df f+A", 1, 0, 0, 10},
      {"d df f+B", -1, 0, 0, 11},       // read by the facing
      {"d df f n n+C", 1, 0, 0, 12},    // the button may come later
      {"d n df n f n+D", 1, 0, 0, 13},  // other entries between the steps are skipped
      {"d df+A f", 1, 0, 0, 99},        // the button before the last direction
      {"d DR f+A", -1, 0, 0, 99},       // down-right is down-back when facing left
      {"d f+A", 1, 0, 0, 99},
      {"d df f+A n*42", 1, 0, 0, 10},  // the motion's first step is the oldest of the 45
      {"d df f+A n*43", 1, 0, 0, 99},
      {"d df f n*41 n+A", 1, 0, 0, 10},
      {"d df f n*42 n+A", 1, 0, 0, 99},
      {"f d df+A", 1, 0, 0, 20},
      {"f d df f+A", 1, 0, 0, 20},  // the dragon motion is scanned first
      {"d db b+C", 1, 0, 0, 32},
      {"d db b+C", -1, 0, 0, 32},
      {"d df f d df f+A", 1, 1000, 0, 100},
      {"d df f d df f+A", 1, 999, 0, 20},  // without the power: its tail is a dragon motion
      {"d db b d db b+D", 1, 1000, 0, 113},
      {"d df f d df f+AC", 1, 3000, 0, 102},  // the highest button counts
      {"n u", 1, 0, 0, 6},
      {"n uf", 1, 0, 0, 6},
      {"n u n n n n", 1, 0, 0, 99},  // the entry without up has left the window of 5
      {"u u u u u u", 1, 0, 0, 99},
      {"n d n d n+A", 1, 0, 0, 50},
      {"n d n d+A", 1, 0, 0, 99},  // the button must come after the second down
      {"n d n d n+B", 1, 0, 0, 51},
      {"n d n d n+C", 1, 0, 0, 52},
      {"n d n d n+D", 1, 0, 96, 53},
      {"n d n d n+D", 1, 0, 0, 99},  // only while getting up
      {"n R n R", 1, 0, 0, 1},
      {"n R n R", -1, 0, 0, 1},  // screen directions
      {"n L n L", 1, 0, 0, 0},
      {"n R R", 1, 0, 0, 99},
      {"n DR n R", 1, 0, 0, 99},
      {"", 1, 0, 0, 99},
  };
  Make(1);
  TestCharacter& c = Make(0);
  for (const Case& k : cases) {
    for (int end : {37, 3}) {  // also across the ring's wrap
      c.facing = k.facing;
      c.power = k.power;
      c.action = k.action;
      c.command = 42;
      History(c, Entries(k.motion, k.facing), end);
      c.StandardCommandRead();
      EXPECT_EQ(c.command, k.code) << "'" << k.motion << "' facing " << int{k.facing} << " end " << end;
    }
  }
}

TEST(MotionScan, SameEntryAbortAndWindowRules) {
  const std::vector<uint8_t> qcf = Entries("n d df f+A", 1);
  MotionMatch m = MotionScan(qcf, 0, 180, 1, motion::kQuarterForward);
  ASSERT_TRUE(m);
  EXPECT_TRUE(m.onSameEntry);
  EXPECT_EQ(m.entry, Entry("f+A", 1));
  EXPECT_EQ(m.Button(), 0);

  const std::vector<uint8_t> later = Entries("d df f n+BD", 1);
  m = MotionScan(later, 0, 4, 1, motion::kQuarterForward);
  ASSERT_TRUE(m);
  EXPECT_FALSE(m.onSameEntry);
  EXPECT_EQ(m.Button(), 3);

  // A window larger than the ring is the whole ring; a position outside it
  // counts as 0; a window below 1 is 1.
  EXPECT_TRUE(MotionScan(later, 99, 500, 1, motion::kQuarterForward));
  EXPECT_FALSE(MotionScan(later, 0, -5, 1, motion::kQuarterForward));

  // A secret-like motion: A, then an empty entry; B, C or D before the empty
  // entry abandons it, while A again does not.
  const MotionStep secret[] = {StepPress(kButtonA), StepEmpty().AbortOn(kButtonB | kButtonC | kButtonD),
                               StepPress(kButtonA)};
  EXPECT_TRUE(MotionScan(Entries("n+A n n+A", 1), 0, 180, 1, secret));
  EXPECT_TRUE(MotionScan(Entries("n+A n+A n n+A", 1), 0, 180, 1, secret));
  EXPECT_FALSE(MotionScan(Entries("n+A d+B n n+A", 1), 0, 180, 1, secret));
  // An entry with a direction is not empty but does not abandon either.
  EXPECT_TRUE(MotionScan(Entries("n+A d n n+A", 1), 0, 180, 1, secret));

  // Abandoning buttons that win over the step: A with C is no A.
  const MotionStep strict[] = {StepPress(kButtonA), StepEmpty(),
                               StepPress(kButtonA).AbortEvenOnStep(kButtonB | kButtonC | kButtonD)};
  EXPECT_TRUE(MotionScan(Entries("n+A n n+A", 1), 0, 180, 1, strict));
  EXPECT_FALSE(MotionScan(Entries("n+A n n+AC n+A", 1), 0, 180, 1, strict));
  EXPECT_TRUE(MotionScan(Entries("n+A n n+AC", 1), 0, 180, 1, secret)) << "the plain abort lets the step go first";

  // One entry takes one step: a single A does not take both A steps.
  EXPECT_FALSE(MotionScan(Entries("n+A", 1), 0, 180, 1, secret));
  const MotionStep twoPresses[] = {StepPress(kButtonB), StepPress(kButtonC)};
  EXPECT_FALSE(MotionScan(Entries("n+BC", 1), 0, 180, 1, twoPresses));
  EXPECT_TRUE(MotionScan(Entries("n+BC n+C", 1), 0, 180, 1, twoPresses));

  // A first step that wants no button.
  const MotionStep cleanDown[] = {StepDir(MotionDir::Down).NoButton(), StepDir(MotionDir::DownForward),
                                  StepFinish(kButtonA | kButtonB | kButtonC)};
  EXPECT_FALSE(MotionScan(Entries("d+A df+B", 1), 0, 180, 1, cleanDown));
  EXPECT_TRUE(MotionScan(Entries("d df+B", 1), 0, 180, 1, cleanDown));
  EXPECT_FALSE(MotionScan(Entries("d df+D", 1), 0, 180, 1, cleanDown));
}

TEST(MotionScan, CommandFindTakesTheFirstOpenScanThatCompletes) {
  const std::vector<uint8_t> history = Entries("f d df f+C", 1);
  const CommandScan scans[] = {
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, false},  // closed
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
  };
  EXPECT_EQ(CommandFind(history, 0, 1, scans), 12);
  const CommandScan open[] = {
      {CommandForwardDownForward, 60, motion::kForwardDownForward, false, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
  };
  EXPECT_EQ(CommandFind(history, 0, 1, open), CommandForwardDownForward);  // no button added
  EXPECT_EQ(CommandFind(history, 0, -1, open), CommandNone);
  EXPECT_EQ(CommandFind(history, 0, 1, std::span<const CommandScan>{}), CommandNone);
}

TEST(MotionScan, EntryButtonsAndDirections) {
  EXPECT_EQ(EntryButton(0x0F), -1);
  EXPECT_EQ(EntryButton(0x10), 0);
  EXPECT_EQ(EntryButton(0x30), 1);
  EXPECT_EQ(EntryButton(0x94), 3);
  EXPECT_TRUE(EntryDirIs(0x05, MotionDir::DownForward, 1));
  EXPECT_TRUE(EntryDirIs(0x05, MotionDir::DownBack, -1));
  EXPECT_TRUE(EntryDirIs(0xF0, MotionDir::Neutral, 1));
  EXPECT_FALSE(EntryDirIs(0x04, MotionDir::DownForward, 1));
}

}  // namespace
