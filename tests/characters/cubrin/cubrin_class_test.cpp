// Cubrin's class: its reset and the companion it spawns, the curse run
// before every action, the overlay of its stock and curse, and the
// companion's glide and cues.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "context/game_context.h"
#include "cubrin_rig.h"

namespace {

class CubrinClassTest : public CubrinRig {
 protected:
  void SetUp() override {
    CubrinRig::SetUp();
    Fighters(ProfileSequences());
  }
};

TEST_F(CubrinClassTest, TheFightsResetClearsItsFieldsAndSpawnsTheCompanion) {
  // Made, it holds the provisional grab points and no companion yet.
  FightersUnloaded();
  EXPECT_EQ(P1().grabPointX[0], -2);
  EXPECT_EQ(P1().grabPointY[4], -22);
  EXPECT_TRUE(LiveObjectIds().empty());
  Fighters(ProfileSequences());
  CharacterCubrin& d = P1();
  d.stockCount = 3;
  d.curseLevel = 4;
  d.curseTick = 9;
  d.curseTime = 100;
  d.companionBusy = 1;
  d.airTrapOutB = 1;
  d.groundTrapOutC = 1;
  d.launchCue = 1;
  SharedFieldsDirty(d);
  d.FightReset();
  ExpectSharedFieldsClean(d);
  EXPECT_EQ(d.stockCount, 0);
  EXPECT_EQ(d.curseLevel, 0);
  EXPECT_EQ(d.curseTick, 0);
  EXPECT_EQ(d.curseTime, 0);
  EXPECT_EQ(d.companionBusy, 0);
  EXPECT_EQ(d.airTrapOutB, 0);
  EXPECT_EQ(d.groundTrapOutC, 0);
  EXPECT_EQ(d.launchCue, 0);
  // The one live sub-object: the companion, protected, high over the middle
  // of the stage, facing as cubrin now faces, in front, with a shadow.
  ASSERT_EQ(LiveObjectIds(), std::vector<uint16_t>{400});
  const int slot = Objects(400)[0];
  EXPECT_EQ(d.objectProtect[slot], 1);
  EXPECT_EQ(Obj(slot).x, 320);
  EXPECT_EQ(Obj(slot).y, -320);
  EXPECT_EQ(Obj(slot).facing, 1);
  EXPECT_EQ(Obj(slot).layer, 1);
  EXPECT_EQ(Obj(slot).shadowOn, 1);
  // Its first glide, toward 45 behind and 100 above cubrin at (240, 0),
  // at the top speeds.
  ObjectStep(1);
  EXPECT_DOUBLE_EQ(Obj(slot).x, 319.2);
  EXPECT_DOUBLE_EQ(Obj(slot).y, -319.4);
  EXPECT_EQ(d.companionX, 320);
  EXPECT_EQ(d.companionY, -320);
  // Player 2's companion faces the way player 2 does.
  ASSERT_EQ(P2().objectActive[P2().objectOldest], 1);
  EXPECT_EQ(P2().objects[P2().objectOldest].facing, -1);
}

TEST_F(CubrinClassTest, TheCurseBitesByItsLevelNeverBelowOneAndEndsAsItShould) {
  CharacterCubrin& c = P1();
  CharacterBase& o = P2();
  Start(kActionStand);
  // 3000 ticks from a raise at each level, from full life.
  const std::pair<int, int32_t> levels[] = {{5, 4559}, {1, 8479}, {3, 7599}};
  for (const auto& [level, left] : levels) {
    SCOPED_TRACE(level);
    o.life = 9999;
    c.curseTick = 0;
    c.curseLevel = 0;
    c.CurseRaise(level);
    for (int t = 0; t < 3000; ++t) c.ActionPre();
    EXPECT_EQ(o.life, left);
    EXPECT_EQ(c.curseLevel, 0) << "ran out";
    EXPECT_EQ(c.curseTime, 0);
  }
  // 15 life goes to 1 and stays there; the curse alone never knocks out.
  o.life = 15;
  c.curseTick = 10;
  c.curseLevel = 0;
  c.CurseRaise(5);
  c.ActionPre();
  EXPECT_EQ(o.life, 1);
  for (int t = 0; t < 30; ++t) c.ActionPre();
  EXPECT_EQ(o.life, 1);
  EXPECT_EQ(c.curseLevel, 5);
  // Already at 0 on a biting tick: raised to 1, and the curse stays.
  o.life = 0;
  c.curseTick = 10;
  c.ActionPre();
  EXPECT_EQ(o.life, 1);
  EXPECT_EQ(c.curseLevel, 5);
  // A raise keeps the count toward the next bite; levels cap at 5.
  c.curseLevel = 4;
  c.curseTime = 10;
  c.curseTick = 7;
  c.CurseRaise(5);
  EXPECT_EQ(c.curseLevel, 5);
  EXPECT_EQ(c.curseTime, 3000);
  EXPECT_EQ(c.curseTick, 7);
  // Cubrin hit: the bite of that tick still comes, then the curse ends;
  // the count is kept for the next curse.
  o.life = 500;
  c.curseTick = 10;
  Enter(c, 55);
  c.ActionPre();
  EXPECT_EQ(o.life, 480);
  EXPECT_EQ(c.curseLevel, 0);
  EXPECT_EQ(c.curseTime, 0);
  c.curseTick = 4;
  c.ActionPre();
  EXPECT_EQ(c.curseTick, 4) << "no curse, no count";
  // A guard does not end it.
  Enter(c, 150);
  c.CurseRaise(1);
  c.ActionPre();
  EXPECT_EQ(c.curseLevel, 1);
  // The opponent's tint comes every tick of a curse.
  EXPECT_EQ(o.tintColour, 203);
}

class CubrinOverlayTest : public CubrinClassTest {
 protected:
  static constexpr uint8_t kPipColour = 90;
  void SetUp() override {
    CubrinClassTest::SetUp();
    ScreenOpen();
    const std::pair<uint16_t, uint16_t> meter[] = {{43, 44}};
    MeterPictures(meter);
    // A pip 8 wide anchored at (2, 4).
    for (CharacterBase* c : slots) {
      PictureMake(*c, 5, 8, 6, [](int, int) { return kPipColour; });
      SpriteFramesSet(*c, 42, {{1, 5, 2, 4, 8, 6}});
    }
  }
};

TEST_F(CubrinOverlayTest, PipsStepAwayFromEachSidesEdgeAndTheCurseBarShrinks) {
  struct Case {
    int side;
    int32_t stock;
    int left;
    int right;
  } cases[] = {
      // Player 1 from 32 - 2 rightward; player 2's three at 271, 261, 251.
      {0, 0, 0, 0},
      {0, 2, 30, 48},
      {1, 3, 251, 279},
      {1, 1, 271, 279},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " stock " << k.stock);
    CharacterCubrin& c = Fighter(k.side);
    c.stockCount = k.stock;
    c.curseLevel = 0;
    ScreenClear();
    c.DrawOverlay();
    const Area pips = ScreenArea(kPipColour);
    if (k.stock == 0) {
      EXPECT_EQ(pips, Area{});
      continue;
    }
    EXPECT_EQ(pips.left, k.left);
    EXPECT_EQ(pips.right, k.right);
    EXPECT_EQ(pips.top, 214);
    EXPECT_EQ(pips.count, 8 * 6 * k.stock);
    ExpectMeter(k.side, false, 0);
  }
  // The curse: half its time half the bar; below 3000 / 80 ticks none,
  // with the mark still shown; no curse, no mark.
  const struct {
    int side;
    int32_t level;
    int32_t time;
    bool drawn;
    int width;
  } curses[] = {{0, 2, 1500, true, 40}, {1, 5, 3000, true, 80}, {1, 1, 37, true, 0}, {0, 0, 2000, false, 0}};
  for (const auto& k : curses) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " time " << k.time);
    CharacterCubrin& c = Fighter(k.side);
    c.stockCount = 0;
    c.curseLevel = k.level;
    c.curseTime = k.time;
    ScreenClear();
    c.DrawOverlay();
    ExpectMeter(k.side, k.drawn, k.width);
  }
}

TEST_F(CubrinClassTest, TheCompanionSettlesBehindAndTakesItsCues) {
  CharacterCubrin& c = P1();
  Start(kActionStand);
  const int slot = ObjectPut(400, 320, -320, 1, 1);
  // Standing still, it settles inside its dead zones of the point 45
  // behind and 100 above.
  ObjectStep(1500);
  EXPECT_NEAR(Obj(slot).x, 195, 1.07);
  EXPECT_NEAR(Obj(slot).y, -100, 0.08);
  // Turned round, it crosses over no faster than 0.8 a tick.
  c.facing = -1;
  const double before = Obj(slot).x;
  ObjectStep(1);
  EXPECT_NEAR(Obj(slot).x - before, 0.8, 1e-9);

  struct Case {
    const char* what;
    uint16_t action;
    uint16_t frame;
    uint16_t frameTimer;
    uint16_t becomes;
  } cases[] = {
      {"256 at 5", 256, 5, 0, 409},     {"257 at 5", 257, 5, 3, 410},  {"258 at 5", 258, 5, 0, 411},
      {"256 before 5", 256, 4, 2, 400}, {"313 at 2", 313, 2, 0, 443},  {"313 into 2", 313, 2, 1, 400},
      {"313 at 1", 313, 1, 0, 400},     {"314 at once", 314, 0, 0, 444}, {"315 late", 315, 3, 4, 445},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    RingEmpty();
    const int s = ObjectPut(400, 200, -100, 1, 1);
    c.action = k.action;
    c.frame = k.frame;
    c.frameTimer = k.frameTimer;
    ObjectStep(1);
    EXPECT_EQ(Obj(s).action, k.becomes);
    EXPECT_EQ(Obj(s).frame, 0);
    EXPECT_EQ(Obj(s).movesInFreeze, k.becomes >= 443 ? 1 : 0);
  }
}

}  // namespace

namespace {

class CubrinComputerTest : public CubrinRig {};

// Dolvek's player on cubrin gives only the codes it gives any class: never
// the companion, the wisps, the stock supers, the air jump or the secret.
TEST_F(CubrinComputerTest, DolveksPlayerGivesOnlyItsOwnCodes) {
  PlaceholderFighters();
  const std::set<int> allowed = {0,   1,   10,  11,  12,  20,  21,  22,  30,  31,  32,  52,
                                 92,  99,  100, 101, 102, 110, 111, 112};
  const std::set<int> codes = ComputerFightCodes(4000);
  EXPECT_TRUE(codes.count(99) == 1);
  for (int code : codes) EXPECT_TRUE(allowed.count(code) == 1) << code;
}

}  // namespace
