// Dov's sub-objects id by id: what each keeps the mode at while it lives,
// how it ends and what it leaves behind; the placed object's orders; the
// breaking apart of a mode object and the tick it holds the rest of the
// ring; the shots' hits and their leaving.
#include <gtest/gtest.h>

#include "characters/dov/dov_rig.h"

namespace dov_test {
namespace {

// Fixture whose Spawn puts a player 1 object at (300, -20) by default, facing right.
class DovObjectsTest : public DovRig {
 protected:
  // A sub-object of player 1 at (x, y) facing right; its slot.
  int Spawn(uint16_t id, double x = 300, double y = -20) { return ObjectPut(id, x, y, 1, 1); }
};

// Each row spawns one object with power 3000 and placedObjectOut at 1, then counts ticks until the
// object is gone or changes id, capped at 2000. kRiser's count, for instance, is 36 + 8 * 6 = 84.
TEST_F(DovObjectsTest, LifeCyclesById) {
  enum class End { Removed, Placed };
  struct Case {
    uint16_t id;
    int32_t modeWhileAlive;  // -1: the object leaves the mode alone
    int ticks;               // until it ends
    End end;
    int32_t mode;
    int32_t timer;
    int32_t rate;
    int32_t placedOut;
  } cases[] = {
      {CharacterDov::kBreaking, 2, 39, End::Removed, 3, 1200, 0, 0},
      {CharacterDov::kFading, 2, 12, End::Removed, 3, 1200, 0, 0},
      {CharacterDov::kSetOffObject, 2, 12, End::Removed, 3, 1200, 3, 1},
      {CharacterDov::kRiser, 2, 36 + 8 * 6, End::Removed, 3, 1200, 1, 0},
      {CharacterDov::kPlacedRiser, 2, 24 + 12 * 6, End::Removed, 3, 1200, 0, 0},
      {CharacterDov::kRollerA, 2, 36 + 2 * 12 + 3 * 6, End::Placed, 1, 10000, 0, 1},
      {CharacterDov::kRollerEx, 2, 36 + 7 * 12 + 5 * 6, End::Placed, 1, 10000, 0, 1},
      {CharacterDov::kPlacedRoller, 2, 36 + 3 * 12 + 2 * 6, End::Removed, 3, 1200, 0, 1},
      {CharacterDov::kSender, 2, 24 + 3 * 6, End::Placed, 1, 10000, 0, 1},
      {CharacterDov::kPlacedDasher, 2, 36 + 3 * 6, End::Removed, 3, 1200, 0, 1},
      {CharacterDov::kPlacedLauncher, 2, 30 + 6 * 6, End::Removed, 3, 1200, 0, 1},
      {CharacterDov::kLauncher1, 2, 36 + 10 * 6, End::Removed, 3, 1200, 0, 1},
      {CharacterDov::kPlacedLauncher3, 2, 36 + 2 * 21 + 10 * 6, End::Removed, 3, 1200, 0, 1},
      {CharacterDov::kForwardAObject, -1, 12, End::Removed, 0, 0, 0, 1},
      {CharacterDov::kBurstObject, -1, 12, End::Removed, 0, 0, 0, 1},
      {CharacterDov::kFinishScreen, -1, 12, End::Removed, 0, 0, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(0);
    CharacterDov& c = P1();
    c.placedObjectOut = 1;
    c.power = 3000;
    const int slot = Spawn(k.id);
    int ticks = 0;
    while (c.objectActive[slot] && c.objects[slot].action == k.id && ticks < 2000) {
      Run(1);
      ++ticks;
      // A row with modeWhileAlive of -1 skips this per-tick check and the final mode checks.
      if (k.modeWhileAlive >= 0 && c.objectActive[slot] && c.objects[slot].action == k.id) {
        ASSERT_EQ(c.mode, k.modeWhileAlive) << "tick " << ticks;
      }
      // The recovery's clock would run on; hold it still for the check.
      if (c.mode == CharacterDov::kModeFree) c.modeTimer = 0;
    }
    // Every ending clears both object variables. A Placed ending turns the slot into the placed
    // object rather than freeing it, as the rollers and the sender do, leaving mode 1 at 10000.
    EXPECT_EQ(ticks, k.ticks);
    if (k.end == End::Removed) {
      EXPECT_FALSE(c.objectActive[slot]);
    } else {
      EXPECT_EQ(c.objects[slot].action, CharacterDov::kPlaced);
    }
    EXPECT_EQ(c.objectVarA[slot], 0);
    EXPECT_EQ(c.objectVarB[slot], 0);
    if (k.modeWhileAlive < 0) continue;
    // The ends differ: set off leaves rate 3 and placedObjectOut 1, the riser rate 1 with
    // placedObjectOut cleared, and breaking and fading clear placedObjectOut as well.
    EXPECT_EQ(c.mode, k.mode);
    EXPECT_EQ(c.modeTimer, k.timer);
    EXPECT_EQ(c.modeTimerRate, k.rate);
    EXPECT_EQ(c.placedObjectOut, k.placedOut);
  }
}

// One ObjectUpdate decides the placed object's next id from its owner's action, frame, command and
// timer. Guarding (150) or placing keeps it waiting despite a command, owner action 50 breaks it,
// and a timer of 0 fades it even with a command.
TEST_F(DovObjectsTest, ThePlacedObjectTakesItsOrdersFromItsOwner) {
  struct Case {
    const char* name;
    uint16_t ownerAction;
    uint16_t ownerFrame;
    int16_t command;
    int32_t timer;
    uint16_t becomes;
  } cases[] = {
      {"waits", 0, 0, CommandNone, 500, CharacterDov::kPlaced},
      {"D command dashes", 0, 0, 33, 500, CharacterDov::kPlacedDasher},
      {"launches", 0, 0, 43, 500, CharacterDov::kPlacedLauncher},
      {"rolls", 0, 0, 13, 500, CharacterDov::kPlacedRoller},
      {"rises", 0, 0, 53, 500, CharacterDov::kPlacedRiser},
      {"a guard keeps it waiting", 150, 0, 33, 500, CharacterDov::kPlaced},
      {"placing keeps it waiting", CharacterDov::kPlace, 0, 53, 500, CharacterDov::kPlaced},
      {"set off", CharacterDov::kSetOff, 0, CommandNone, 500, CharacterDov::kSetOffObject},
      {"the level 2 pose at frame 3", CharacterDov::kLauncherPose2, 3, CommandNone, 500,
       CharacterDov::kPlacedLauncher2},
      {"the pose before frame 3", CharacterDov::kLauncherPose2, 2, CommandNone, 500, CharacterDov::kPlaced},
      {"owner hit", 50, 0, CommandNone, 500, CharacterDov::kBreaking},
      {"time out", 0, 0, 33, 0, CharacterDov::kFading},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.ownerAction);
    CharacterDov& c = P1();
    c.frame = k.ownerFrame;
    c.command = k.command;
    c.modeTimer = k.timer;
    const int slot = Spawn(CharacterDov::kPlaced);
    c.ObjectUpdate();
    EXPECT_EQ(c.objects[slot].action, k.becomes);
    const bool waits = k.becomes == CharacterDov::kPlaced;
    // Only waiting and setting off keep the placed mode. Every other outcome, breaking and fading
    // included, puts the mode at work.
    EXPECT_EQ(c.mode, waits ? CharacterDov::kModePlaced
                      : k.becomes == CharacterDov::kSetOffObject ? CharacterDov::kModePlaced
                                                                  : CharacterDov::kModeAtWork);
  }
}

TEST_F(DovObjectsTest, AJustPlacedObjectGlidesBackAndFacesTheOpponent) {
  Start(0);
  CharacterDov& c = P1();
  c.modeTimer = 500;
  c.modeTimerRate = CharacterDov::kRateFast;
  P2().x = 100;
  const int slot = Spawn(CharacterDov::kPlaced, 300);
  // With the opponent to the left, the first update clears the fast rate and sends the object off
  // at vx -1.0, facing left.
  c.ObjectUpdate();
  EXPECT_EQ(c.modeTimerRate, 0);
  EXPECT_EQ(c.objects[slot].vx, -1.0);
  EXPECT_EQ(c.objects[slot].facing, -1);
  // It slows by 0.02 a tick and stops below 0.1.
  for (int i = 0; i < 44; ++i) c.ObjectUpdate();
  // After 44 more updates it has slowed by 0.02 each: -1.0 + 0.88 = -0.12. The next update stops
  // it outright.
  EXPECT_NEAR(c.objects[slot].vx, -0.12, 1e-9);
  c.ObjectUpdate();
  EXPECT_EQ(c.objects[slot].vx, 0);
}

TEST_F(DovObjectsTest, ABrokenModeObjectBreaksApartAndHoldsTheRestOfTheRing) {
  Start(0);
  CharacterDov& c = P1();
  const int riser = Spawn(CharacterDov::kRiser);
  const int shot = Spawn(CharacterDov::kShot1);
  // The first update gives the shot a frame timer to compare against.
  c.ObjectUpdate();
  const uint16_t shotFrameTimer = c.objects[shot].frameTimer;
  // A destroying clash on the riser turns it into the breaking object during the next update. The
  // shot's timer stands still that update and moves again the one after.
  c.objects[riser].hitResult = kHitClashDestroyed;
  c.ObjectUpdate();
  EXPECT_EQ(c.objects[riser].action, CharacterDov::kBreaking);
  EXPECT_EQ(c.objects[shot].frameTimer, shotFrameTimer) << "the shot waits for the next tick";
  c.ObjectUpdate();
  EXPECT_NE(c.objects[shot].frameTimer, shotFrameTimer);
  // By then the breaking object's burst speed of -2.0 has eased by 0.05.
  EXPECT_EQ(c.objects[riser].vx, -2.0 + 0.05) << "it bursts back and up";
}

TEST_F(DovObjectsTest, ShotsSpendTheirHitsAndLeaveTheStage) {
  Start(0);
  CharacterDov& c = P1();
  // A shot whose hits are spent plays its ending from frame 11.
  int slot = Spawn(CharacterDov::kShot2);
  // A fresh slow-shot-free kShot2 starts with 5 hits at vx 3.5. Once its hits are spent and it has
  // hit, one update moves it to frame 11 and stops it.
  c.ObjectUpdate();
  EXPECT_EQ(c.objects[slot].hitsLeft, 5);
  EXPECT_EQ(c.objects[slot].vx, 3.5);
  c.objects[slot].hitsLeft = 0;
  c.objects[slot].hitResult = kHitHit;
  c.ObjectUpdate();
  EXPECT_EQ(c.objects[slot].frame, 11);
  EXPECT_EQ(c.objects[slot].vx, 0);
  // One out past x 740 is removed at once.
  slot = Spawn(CharacterDov::kShot1, 741);
  c.ObjectUpdate();
  EXPECT_FALSE(c.objectActive[slot]);
  // The slow shot replays frames 18 to 39 for each hit to spare.
  slot = Spawn(CharacterDov::kSlowShot);
  int passes = 0;
  // Arrivals at frame 18 with the timer at 0 are counted until the slow shot leaves or 3000
  // updates pass, giving 3 passes.
  for (int t = 0; t < 3000 && c.objectActive[slot]; ++t) {
    if (c.objects[slot].frame == 18 && c.objects[slot].frameTimer == 0) ++passes;
    c.ObjectUpdate();
  }
  EXPECT_EQ(passes, 3);
}

}  // namespace
}  // namespace dov_test
