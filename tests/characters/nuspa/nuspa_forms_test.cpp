// Nuspa's stock and two forms: the whole cycle from a caught drop to the
// second form and back, what ActionPre does every tick (the transformation's
// trigger, the second form's upkeep, the hit sparks), the overlay on both
// sides, and what a new fight clears.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "characters/nuspa/nuspa_rig.h"

namespace nuspa_test {
namespace {

// The second pattern file: the first form's sequences, the stand's first
// frame seven file frames long, so that the installed table shows.
SequenceDurations SecondSequences() {
  SequenceDurations s = NuspaSequences();
  // The stand's first frame is 7 file frames long here. FrameGet reports it as 21, which is how
  // TablesOf tells the second file's table from the first.
  s[0][0] = 7;
  return s;
}

class NuspaFormsTest : public NuspaRig {
 protected:
  void SetUp() override {
    // This is filled before NuspaRig::SetUp, so the rig's setup already has the second file.
    second = SecondSequences();
    NuspaRig::SetUp();
  }
  // Which form's tables player 1 and all its sub-object records read.
  int TablesOf(const CharacterNuspa& c) const {
    // As a side check, every sub-object must share player 1's sprite table.
    for (const SubObject& o : c.objects) EXPECT_EQ(o.spriteTable, c.spriteTable);
    return c.FrameGet(kActionStand, 0).sprite.duration == 21 ? 2 : 1;
  }
  // A falling drop of `id` just above player 1's feet, launched already.
  int FallingDrop(uint16_t id) {
    // The drop is put 3 to the right of player 1 and 30 above its feet. objectVarA[slot] = 1 marks
    // it launched, and frame 1 with vy 0.5 lets the next ObjectStep catch it falling.
    const int slot = ObjectPut(id, P1().x + 3, P1().y - 30);
    P1().objectVarA[slot] = 1;
    Obj(slot).frame = 1;
    Obj(slot).vy = 0.5;
    return slot;
  }
};

TEST_F(NuspaFormsTest, TheWholeStockCycle) {
  CharacterNuspa& c = P1();
  Start(kActionStand);
  c.stockCount = 7;
  c.stockCharge = 95;
  // A small drop adds 10 charge: 95 + 10 = 105 makes the eighth stock, and the 5 over 100 is lost.
  const int slot = FallingDrop(CharacterNuspa::kDropSmall);
  ObjectStep();
  EXPECT_EQ(Obj(slot).action, CharacterNuspa::kDropCaught);
  EXPECT_EQ(c.stockCount, 8);
  EXPECT_EQ(c.stockCharge, 0) << "the charge over 100 is lost";

  // The next tick on the ground in a basic state transforms; the opponent
  // stands still for 120 ticks.
  Run(1);
  EXPECT_EQ(c.action, CharacterNuspa::kTransformation);
  // freezeOpponent is set to 120 when the transformation starts.
  EXPECT_GT(c.freezeOpponent, 100);
  EXPECT_EQ(TablesOf(c), 1);
  RunWhile(CharacterNuspa::kTransformation);
  EXPECT_EQ(c.action, kActionStand);
  EXPECT_EQ(c.formFlag, 1);
  // The finished transformation sets the form's full 1260 ticks and a stock of 10.
  EXPECT_EQ(c.formTime, 1260);
  EXPECT_EQ(c.stockCount, 10);
  EXPECT_EQ(TablesOf(c), 2);

  // The strongest special for nothing.
  SelectionTablesOpen();
  c.command = 11;
  c.ActionSelect();
  EXPECT_EQ(c.action, 269);
  EXPECT_EQ(c.stockCount, 10);
  Start(kActionStand);
  SecondFormPut(1250);

  // Armour and no guarding every tick; a caught drop lengthens the form up
  // to 1260.
  c.ActionPre();
  EXPECT_EQ(c.armorTimer, 2);
  EXPECT_EQ(c.noGuardTimer, 2);
  EXPECT_EQ(c.formTime, 1249);
  c.formTime = 1250;
  FallingDrop(CharacterNuspa::kDropLarge);
  ObjectStep();
  // In the second form the large drop adds time, capped at 1260, and leaves stock and charge
  // alone.
  EXPECT_EQ(c.formTime, 1260);
  EXPECT_EQ(c.stockCount, 10);
  EXPECT_EQ(c.stockCharge, 0);

  // 1260 ticks later the first form is back, with an empty stock.
  Run(1259);
  EXPECT_EQ(c.formFlag, 1);
  EXPECT_EQ(c.formTime, 1);
  Run(1);
  EXPECT_EQ(c.formFlag, 0);
  EXPECT_EQ(c.formTime, 0);
  EXPECT_EQ(c.stockCount, 0);
  EXPECT_EQ(c.stockCharge, 0);
  EXPECT_EQ(TablesOf(c), 1);
  EXPECT_EQ(c.action, kActionStand);
  // The timers set on its last tick run out two ticks after it.
  EXPECT_EQ(c.armorTimer, 1);
  Run(1);
  EXPECT_EQ(c.armorTimer, 0);
  EXPECT_EQ(c.noGuardTimer, 0);
}

TEST_F(NuspaFormsTest, RewardsByForm) {
  struct Case {
    const char* name;
    uint16_t drop;
    int32_t stock;
    int32_t charge;
    int32_t time;  // 0: the first form
    int32_t stockAfter;
    int32_t chargeAfter;
    int32_t timeAfter;
  } cases[] = {
      {"a small drop", CharacterNuspa::kDropSmall, 0, 0, 0, 0, 10, 0},
      {"a middle drop", CharacterNuspa::kDropMiddle, 2, 60, 0, 2, 90, 0},
      {"a large drop at 90 makes a stock, the rest lost", CharacterNuspa::kDropLarge, 3, 90, 0, 4, 0, 0},
      {"nothing at eight stocks", CharacterNuspa::kDropLarge, 8, 0, 0, 8, 0, 0},
      {"time in the second form", CharacterNuspa::kDropMiddle, 10, 0, 600, 10, 0, 630},
      {"never past 1260", CharacterNuspa::kDropSmall, 10, 0, 1255, 10, 0, 1260},
  };
  CharacterNuspa& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(kActionStand);
    // A time of 0 stands for the first form, so SecondFormPut is skipped.
    if (k.time > 0) SecondFormPut(k.time);
    c.stockCount = k.stock;
    c.stockCharge = k.charge;
    FallingDrop(k.drop);
    ObjectStep();
    EXPECT_EQ(c.stockCount, k.stockAfter);
    EXPECT_EQ(c.stockCharge, k.chargeAfter);
    EXPECT_EQ(c.formTime, k.timeAfter);
  }
  {
    SCOPED_TRACE("a drop on the ground is picked up on its frame 4 by a character standing over it");
    // Standing on the ground, player 1 takes 8 charge and sends the drop on to frame 7. Lifted by
    // 1, player 1 leaves the drop on frame 4.
    for (double y : {0.0, -1.0}) {
      Start(kActionStand);
      const int slot = ObjectPut(CharacterNuspa::kDropLying, c.x - 14, 0);
      c.y = y;
      while (Live(slot) && Obj(slot).frame < 4) ObjectStep();
      ObjectStep();
      EXPECT_EQ(c.stockCharge, y == 0 ? 8 : 0);
      EXPECT_EQ(Obj(slot).frame, y == 0 ? 7 : 4);
    }
    Start(kActionStand);
    SecondFormPut(100);
    const int slot = ObjectPut(CharacterNuspa::kDropLying, c.x, 0);
    while (Live(slot) && Obj(slot).frame < 4) ObjectStep();
    ObjectStep();
    // In the second form a lying drop adds 5 ticks, from 100 to 105; ActionPre does not run here
    // to count them down.
    EXPECT_EQ(c.formTime, 105);
  }
}

TEST_F(NuspaFormsTest, TheTransformationTrigger) {
  struct Case {
    const char* name;
    int32_t stock;
    uint16_t action;
    double y;
    bool transforms;
  } cases[] = {
      {"standing with eight", 8, kActionStand, 0, true},
      {"walking", 8, kActionWalkForward, 0, true},
      {"a jump still on the ground", 8, kActionJumpUp, 0, true},
      {"standing up", 8, kActionStandUp, 0, true},
      {"crouching down", 8, kActionCrouchDown, 0, false},
      {"in the air", 8, kActionFall, -1, false},
      {"in a jump off the ground", 8, kActionJumpUp, -0.5, false},
      {"in an attack", 8, 200, 0, false},
      {"guarding", 8, 150, 0, false},
      {"with seven", 7, kActionStand, 0, false},
  };
  CharacterNuspa& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start(k.action, 240, k.y);
    c.stockCount = k.stock;
    c.vx = 1;
    // vx and a buffered button are set to show the transformation zeroes the first and keeps the
    // second.
    c.bufferedAttack = kButtonA;
    c.ActionPre();
    EXPECT_EQ(c.action, k.transforms ? uint16_t{CharacterNuspa::kTransformation} : k.action);
    if (k.transforms) {
      EXPECT_EQ(c.vx, 0);
      EXPECT_EQ(c.bufferedAttack, kButtonA) << "the input is kept";
    }
  }
  {
    SCOPED_TRACE("through nuspa's own hit stop, and interrupted it starts again");
    Start(kActionStand);
    c.stockCount = 8;
    // Player 1's own hit stop does not hold the trigger back.
    c.hitStop = 5;
    Run(1);
    EXPECT_EQ(c.action, CharacterNuspa::kTransformation);
    c.hitStop = 0;
    RunTo(3);
    // Interrupted on frame 3, the transformation has spent nothing. With eight stocks still there,
    // it starts again the tick after the stand returns.
    Enter(c, 50);
    RunWhile(50);
    ASSERT_EQ(c.action, kActionStand);
    Run(1);
    EXPECT_EQ(c.action, CharacterNuspa::kTransformation);
    EXPECT_EQ(c.stockCount, 8);
  }
  {
    SCOPED_TRACE("the second form counts down through the opponent's freeze");
    Start(kActionStand);
    SecondFormPut(500);
    // The opponent's freeze does not pause the count: 10 ticks take 500 down to 490.
    N(1).freezeOpponent = 50;
    Run(10);
    EXPECT_EQ(c.formTime, 490);
  }
}

TEST_F(NuspaFormsTest, HitSparksAtTheOpponent) {
  struct Case {
    uint16_t action;
    uint16_t spark;  // 0: none
  } cases[] = {
      {201, 470}, {202, 470}, {205, 470}, {208, 470}, {231, 478}, {234, 478}, {253, 471}, {254, 471},
      {256, 471}, {257, 471}, {255, 479}, {258, 479}, {266, 479}, {267, 479}, {272, 479}, {273, 479},
      {269, 480}, {270, 480}, {276, 480}, {277, 480}, {200, 0},   {203, 0},   {250, 0},   {264, 0},
  };
  CharacterNuspa& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.action);
    Start(k.action);
    // The spark lands at the opponent's whole-pixel x (300.7 gives 300) and 40 above its y (-10.25
    // gives -50.25).
    N(1).x = 300.7;
    N(1).y = -10.25;
    c.hitResult = kHitHit;
    c.ActionPre();
    // The second ActionPre must add nothing: hitSparkLatch holds the attack to one spark.
    c.ActionPre();
    const std::vector<uint16_t> ids = LiveObjectIds();
    if (k.spark == 0) {
      EXPECT_TRUE(ids.empty());
      EXPECT_EQ(c.hitSparkLatch, 0);
      continue;
    }
    ASSERT_EQ(ids, std::vector<uint16_t>{k.spark}) << "one spark an attack";
    const SubObject& spark = OneObject(k.spark);
    EXPECT_EQ(spark.x, 300);
    EXPECT_EQ(spark.y, -50.25);
    EXPECT_EQ(spark.facing, 1);
    EXPECT_EQ(spark.layer, 1);
  }
  {
    SCOPED_TRACE("a guarded or absorbed attack throws none; an action change frees the latch");
    for (int32_t result : {kHitContact, kHitAbsorbed, kHitGuardPoint}) {
      Start(201);
      c.hitResult = result;
      c.ActionPre();
      EXPECT_TRUE(LiveObjectIds().empty()) << result;
    }
    Start(201);
    c.hitResult = kHitHit;
    c.ActionPre();
    // Entering a new action frees the latch, so a hit in 205 throws a second spark.
    Enter(c, 205);
    c.hitResult = kHitHit;
    c.ActionPre();
    EXPECT_EQ(LiveObjectIds().size(), 2u);
  }
  {
    SCOPED_TRACE("the spark throws its drops from its own whole-pixel place, in size order");
    Start(kActionStand);
    N(1).x = 300.7;
    // A spark placed at x 300.9, facing -1, throws its drops from x 300.
    const int slot = ObjectPut(CharacterNuspa::kSparkStrongest, 300.9, -50.25, -1);
    while (Obj(slot).frame < 2) ObjectStep();
    // Fixed draws keep the scatter of the drops repeatable.
    Script(Draws(20, Draw{0, 7}));
    P1().ObjectUpdate();
    Unscript();
    std::vector<uint16_t> ids;
    // The drops fill slots after the spark's slot up to objectNext, wrapping at kSubObjectCount.
    for (int i = slot + 1; i != P1().objectNext; i = (i + 1) % kSubObjectCount) {
      ids.push_back(Obj(i).action);
      EXPECT_EQ(Obj(i).facing, -1);
      EXPECT_EQ(Obj(i).layer, 1);
    }
    // The drops come in size order: five 472s, three 473s, then two 474s.
    EXPECT_EQ(ids, (std::vector<uint16_t>{472, 472, 472, 472, 472, 473, 473, 473, 474, 474}));
  }
}

// --- The overlay ---

class NuspaOverlayTest : public NuspaFormsTest {
 protected:
  static constexpr uint8_t kPipColour = 200;  // + 0, 1, 2 for 39, 40, 41

  void SetUp() override {
    NuspaFormsTest::SetUp();
    ScreenOpen();
  }
  // The meter's pictures, and 6x6 pips, in the installed tables.
  void Pictures() {
    const std::pair<uint16_t, uint16_t> meters[] = {{CharacterNuspa::kTimeFrame, CharacterNuspa::kTimeBar},
                                                   {CharacterNuspa::kStockFrame, CharacterNuspa::kChargeBar}};
    MeterPictures(meters);
    for (CharacterBase* c : slots) {
      for (int k = 0; k < 3; ++k) {
        // Pip picture k is filled with kPipColour + k, so the screen shows which pip picture was
        // drawn.
        PictureMake(*c, 2 + k, 6, 6, [k](int, int) { return static_cast<uint8_t>(kPipColour + k); });
        SpriteFramesSet(*c, CharacterNuspa::kPipLow + k, {{1, static_cast<uint16_t>(2 + k), 0, 0, 6, 6}});
      }
    }
  }
  // The bar's columns on row 31: the screen columns and the picture
  // columns they show.
  std::vector<int> BarRow() const {
    int left = -1, right = -1, first = -1, last = -1;
    for (int x = 0; x < kScreenWidth; ++x) {
      // A bar pixel's value minus kMeterBarColour is the bar picture's column it shows. The right
      // edge is kept exclusive.
      const uint8_t v = graphics.backBuffer->Row(31)[x];
      if (v < kMeterBarColour || v >= kMeterBarColour + 80) continue;
      if (left < 0) {
        left = x;
        first = v - kMeterBarColour;
      }
      right = x + 1;
      last = v - kMeterBarColour;
    }
    return {left, right, first, last};
  }
  Area Pips() const {
    Area all{};
    for (int k = 0; k < 3; ++k) {
      const Area a = ScreenArea(static_cast<uint8_t>(kPipColour + k));
      // k rises, so the area kept is that of the highest pip colour drawn.
      if (a.count > 0) all = a;
    }
    return all;
  }
};

TEST_F(NuspaOverlayTest, PipsAndTheChargeBarOnBothSides) {
  Pictures();
  struct Case {
    int side;
    int32_t stock;
    int32_t charge;
    int pip;  // -1: none
    Area pips;
    std::vector<int> bar;
  } cases[] = {
      {0, 0, 0, -1, {}, {-1, -1, -1, -1}},
      {0, 3, 50, 1, {50, 31, 72, 37, 108}, {72, 112, 0, 39}},
      {0, 8, 99, 2, {50, 31, 112, 37, 288}, {112, 191, 0, 78}},
      {1, 1, 10, 0, {264, 31, 270, 37, 36}, {256, 264, 0, 7}},
      {1, 6, 0, 2, {224, 31, 270, 37, 216}, {-1, -1, -1, -1}},
      {1, 2, 100, 0, {256, 31, 270, 37, 72}, {176, 256, 0, 79}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " stock " << k.stock << " charge " << k.charge);
    CharacterNuspa& c = N(k.side);
    c.stockCount = k.stock;
    c.stockCharge = k.charge;
    ScreenClear();
    c.DrawOverlay();
    EXPECT_EQ(Pips(), k.pips);
    if (k.pip >= 0) {
      EXPECT_EQ(ScreenArea(static_cast<uint8_t>(kPipColour + k.pip)).count, k.pips.count);
    }
    EXPECT_EQ(BarRow(), k.bar);
    // The stock's frame hangs from the meters' anchor.
    EXPECT_EQ(ScreenArea(kMeterFrameColour).left, k.side == 0 ? 45 : 175);
  }
}

TEST_F(NuspaOverlayTest, TheTimeBarInTheSecondFormAndEmptyPipsAfterIt) {
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    Start(kActionStand);
    CharacterNuspa& c = N(side);
    SecondFormPut(1260, side);
    Pictures();
    // The time bar is formTime × 80 / 1260 wide: 1260 gives 80 and 630 gives 40.
    for (const auto& [time, width] : {std::pair{1260, 80}, std::pair{630, 40}}) {
      c.formTime = time;
      c.stockCharge = 50;
      ScreenClear();
      c.DrawOverlay();
      ExpectMeter(side, true, width);
      EXPECT_EQ(Pips(), Area{}) << "no pips in the second form";
    }
    c.formTime = 1;
    // With formTime 1, one ActionPre ends the form. Afterwards the empty stock draws no pips and
    // no bar, but the frame is still drawn.
    c.ActionPre();
    ASSERT_EQ(c.formFlag, 0);
    Pictures();
    ScreenClear();
    c.DrawOverlay();
    EXPECT_EQ(Pips(), Area{});
    EXPECT_EQ(BarRow(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(ScreenArea(kMeterFrameColour).left, side == 0 ? 45 : 175);
  }
}

// Every sequence may be running as the form changes: the placeholder data
// gives each the same frames in both files, and every one the code
// addresses is there.
TEST_F(NuspaFormsTest, ThePlaceholderFormsHoldTheSameSequences) {
  PlaceholderFighters();
  CharacterNuspa& c = P1();
  std::vector<int> first(kSequenceIdCount);
  for (int id = 0; id < kSequenceIdCount; ++id) first[id] = c.FrameCount(id);
  Start(kActionStand);
  SecondFormPut();
  // Each sequence must have the same frame count in both forms' files. Each sequence the profile
  // names must have at least the frames it needs.
  for (int id = 0; id < kSequenceIdCount; ++id) EXPECT_EQ(c.FrameCount(id), first[id]) << id;
  for (const SequenceNeed& need : kNuspaProfile.sequences) EXPECT_GE(c.FrameCount(need.id), need.frames) << need.id;
}

// --- A new fight ---

TEST_F(NuspaFormsTest, OnlyANewFightClearsTheStockTheFormAndTheLevel) {
  CharacterNuspa& c = P1();
  Start(kActionStand);
  SecondFormPut(700);
  c.superLevel = 2;
  c.stockCharge = 40;
  c.paletteCycle = 77;
  c.hitSparkLatch = 1;
  // Shared fields are dirtied first so that DataLoad is seen clearing them too.
  SharedFieldsDirty(c);
  c.DataLoad();
  EXPECT_EQ(c.formFlag, 0);
  EXPECT_EQ(TablesOf(c), 1);
  EXPECT_EQ(c.stockCount, 0);
  EXPECT_EQ(c.stockCharge, 0);
  EXPECT_EQ(c.formTime, 0);
  EXPECT_EQ(c.superLevel, 0);
  EXPECT_EQ(c.paletteCycle, 0);
  EXPECT_EQ(c.hitSparkLatch, 0);
  ExpectSharedFieldsClean(c);
  // The second file is read again on the load: still the second form's
  // tables once it comes back.
  SecondFormPut(100);
  // The second file is read again on load, so the second form still installs its own table.
  EXPECT_EQ(TablesOf(c), 2);
}

}  // namespace
}  // namespace nuspa_test
