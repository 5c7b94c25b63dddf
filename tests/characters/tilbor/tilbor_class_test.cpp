// Tilbor's class: the change into the second form and back, what lasts
// from round to round and what a new fight resets, the release of both
// forms' tables, the buff and its bar, and the placeholder data's objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "character/fight_state.h"
#include "platform/input.h"
#include "tilbor_rig.h"

namespace {

class TilborClassTest : public TilborRig {
 protected:
  void SetUp() override {
    TilborRig::SetUp();
    BothForms();
  }
};

// The light leap on the ground: as its frame 13 begins it throws its object
// away and changes form; from the next tick the second form runs the same
// leap on from there, in the second file's sequence, until it lands.
TEST_F(TilborClassTest, TheLeapChangesFormAsItsFrame13BeginsAndTheSecondFormRunsItOn) {
  TilborUnderTest& c = P1();
  const SpriteTable* first = c.spriteTable;
  const RecordTable* firstRecords = c.frameTable;
  StartIn(0, 256);
  ASSERT_TRUE(RunToFrame(13));
  ASSERT_FALSE(c.Second());
  SpawnsRecord();
  RequestsFromHere();
  Run(1);
  EXPECT_TRUE(c.Second());
  EXPECT_EQ(c.formFlag, 1);
  EXPECT_EQ(c.inSecondForm, 1);
  EXPECT_NE(c.spriteTable, first);
  EXPECT_NE(c.frameTable, firstRecords);
  for (const SubObject& o : c.objects) ASSERT_EQ(o.spriteTable, c.spriteTable) << "every record, live or not";
  EXPECT_EQ(VoicesHere(), (std::vector<Request>{{1, 3}}));
  ASSERT_EQ(spawns.size(), 2u);
  EXPECT_EQ(spawns[0].id, 400);
  EXPECT_EQ(spawns[1].id, 401);
  for (const Spawn& s : spawns) {
    EXPECT_EQ(s.x, 240 + 75);
    EXPECT_LT(s.y, -44) << "thrown from the top of the leap";
    EXPECT_EQ(s.protect, 1);
  }
  EXPECT_EQ(spawns[0].layer, 0);
  EXPECT_EQ(spawns[1].blendMode, 2);
  // The second form's file gives the leap its landing frames.
  EXPECT_EQ(c.action, 256);
  EXPECT_EQ(c.frame, 13);
  EXPECT_EQ(c.FrameCount(256), 21);
  const int fell = RunWhile(256, 2000);
  EXPECT_LT(fell, 2000);
  EXPECT_EQ(c.action, kActionCrouch) << "it lands crouching";
  EXPECT_EQ(c.y, 0);
  EXPECT_TRUE(c.Second()) << "no action of the second form leaves it";
}

// The object at rest is picked up by D, standing or walking within 29
// pixels: the pickup pose starts (its input buffers kept) in the first
// form; the rest of that tick's objects still run the second form's
// bodies.
TEST_F(TilborClassTest, DBesideTheRestingObjectTakesTilborBackToItsFirstForm) {
  struct Case {
    const char* name;
    uint16_t action;
    double dx;
    uint8_t d;
    bool picked;
  } cases[] = {
      {"walking, 29 ahead", kActionWalkForward, 29, 1, true},
      {"standing, 29 behind", kActionStand, -29, 1, true},
      {"walking back", kActionWalkBack, 10, 1, true},
      {"30 ahead", kActionWalkForward, 30, 1, false},
      {"30 behind", kActionStand, -30, 1, false},
      {"crouching", kActionCrouch, 0, 1, false},
      {"jumping", kActionJumpUp, 0, 1, false},
      {"attacking", 200, 0, 1, false},
      {"D held, not pressed anew", kActionStand, 0, 2, false},
      {"no D", kActionStand, 0, 0, false},
  };
  TilborUnderTest& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StartIn(1, k.action);
    c.frame = 0;
    c.frameTimer = 2;
    c.bufferedAttack = 0x10;
    const int resting = ObjectPut(404, 240 + k.dx, 0);
    const int thrown = ObjectPut(400, 100, -40);
    c.pressed[3] = k.d;
    c.ObjectUpdate();
    EXPECT_EQ(!Live(resting), k.picked);
    EXPECT_EQ(c.action, k.picked ? 299 : k.action);
    EXPECT_EQ(c.Second(), !k.picked);
    EXPECT_EQ(c.inSecondForm, k.picked ? 0 : 1);
    if (k.picked) {
      EXPECT_EQ(c.frameTimer, 0) << "the pose starts from its beginning";
      EXPECT_EQ(c.bufferedAttack, 0x10);
    }
    EXPECT_EQ(Obj(thrown).vx, 3.0) << "the thrown object flew on the second form's body";
  }
  // The pose itself, in the first form.
  StartIn(1, kActionStand);
  ObjectPut(404, 250, 0);
  c.pressed[3] = 1;
  c.ObjectUpdate();
  Run(1);
  EXPECT_EQ(c.action, 299);
  EXPECT_EQ(soundEffects.back().id, 26);
}

// Between rounds nothing of tilbor's is reset; a new fight's reset puts it
// back in its first form with no buff, no thrown object and clean scratch,
// and reads the second file again.
TEST_F(TilborClassTest, ANewFightStartsInTheFirstFormWithNothingLeftOver) {
  TilborUnderTest& c = P1();
  const SpriteTable* first = c.spriteTable;
  c.FormPut(1);
  c.buffTimer = 500;
  c.thrownX = 300;
  c.thrownY = -20;
  SharedFieldsDirty(c);
  ObjectPut(404, 300, 0);
  ObjectPut(431, 240, -38, 1, 1);
  const uint64_t before = FightStateHash(c);
  c.inSecondForm = 0;
  EXPECT_NE(FightStateHash(c), before) << "the form decides the fight";
  c.inSecondForm = 1;

  c.DataLoad();
  EXPECT_FALSE(c.Second());
  EXPECT_EQ(c.spriteTable, first);
  for (const SubObject& o : c.objects) ASSERT_EQ(o.spriteTable, first);
  EXPECT_EQ(c.inSecondForm, 0);
  EXPECT_EQ(c.buffTimer, 0);
  EXPECT_EQ(c.thrownX, 0);
  EXPECT_EQ(c.thrownY, 0);
  EXPECT_TRUE(LiveObjectIds().empty());
  ExpectSharedFieldsClean(c);
  c.FormPut(1);
  EXPECT_EQ(c.FrameCount(256), 21) << "the second file read again";
  c.FormPut(0);
}

// Destroyed in either form, after several loads, the character releases
// each table once: the sanitizers see neither a leak nor a second free.
TEST_F(TilborClassTest, EitherFormIsReleasedOnceWhateverFormTheCharacterEndsIn) {
  for (const int form : {0, 1}) {
    SCOPED_TRACE(form);
    TilborUnderTest& c = P1();
    c.DataLoad();
    c.FormPut(1);
    c.DataLoad();
    c.DataLoad();
    c.FormPut(form);
    EXPECT_EQ(c.Second(), form == 1);
    Clear(0);
    BothForms();
  }
}

// The buff: 66 ticks of charge, the buff object on frame 9 with its whole
// time, which runs down (and keeps tilbor armoured and unguarded) once the
// super's freeze is over. A second buff sets the time back and counts it
// down with the first.
TEST_F(TilborClassTest, TheBuffChargesThenArmoursTilborForItsTime) {
  TilborUnderTest& c = P1();
  StartIn(0, 307);
  c.power = 3000;
  Run(1);
  EXPECT_EQ(c.power, 0);
  EXPECT_EQ(RunTo(4), 66) << "the charge, after the first tick";
  EXPECT_EQ(c.buffTimer, 0);
  ASSERT_TRUE(RunToFrame(9));
  EXPECT_EQ(c.buffTimer, 3000);
  ASSERT_EQ(Objects(431).size(), 1u);
  EXPECT_EQ(c.objectProtect[Objects(431)[0]], 1);
  // The object waits out tilbor's own freeze.
  while (c.freezeOpponent > 0) {
    ASSERT_EQ(c.buffTimer, 3000);
    Run(1);
  }
  const int32_t running = c.buffTimer;
  Run(10);
  EXPECT_EQ(c.buffTimer, running - 10);
  EXPECT_GE(c.armorTimer, 1);
  EXPECT_GE(c.noGuardTimer, 1);

  // The second buff at 1000 left.
  c.buffTimer = 1000;
  Enter(c, 307);
  c.power = 3000;
  ASSERT_TRUE(RunToFrame(9));
  EXPECT_EQ(c.buffTimer, 3000);
  EXPECT_EQ(Objects(431).size(), 2u);
  while (c.freezeOpponent > 0) Run(1);
  const int32_t doubled = c.buffTimer;
  Run(10);
  EXPECT_EQ(c.buffTimer, doubled - 20);
  // The later object's count takes the time to 0 and ends it; the earlier
  // one ends at its next count, which finds no time left. The armour goes
  // with them.
  c.buffTimer = 6;
  Run(3);
  EXPECT_EQ(c.buffTimer, 0);
  EXPECT_EQ(Objects(431).size(), 1u);
  Run(1);
  EXPECT_EQ(c.buffTimer, 0);
  EXPECT_TRUE(Objects(431).empty());
  Run(1);
  EXPECT_EQ(c.armorTimer, 0);
  EXPECT_EQ(c.noGuardTimer, 0);
}

class TilborBarTest : public TilborClassTest {
 protected:
  void SetUp() override {
    TilborClassTest::SetUp();
    ScreenOpen();
    const std::pair<uint16_t, uint16_t> bar[] = {{43, 44}};
    MeterPictures(bar);
  }
};

TEST_F(TilborBarTest, TheBarShowsTheBuffsTimeLeftBesideTheLifeBar) {
  struct Case {
    int side;
    int32_t time;
    bool drawn;
    int width;
  } cases[] = {
      {0, 3000, true, 80}, {0, 1500, true, 40}, {0, 24, true, 0},  {0, 1, true, 0},     {0, 0, false, 0},
      {1, 3000, true, 80}, {1, 1500, true, 40}, {1, 38, true, 1}, {1, -3, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " time " << k.time);
    CharacterTilbor& c = Fighter(k.side);
    c.buffTimer = k.time;
    ScreenClear();
    c.DrawOverlay();
    ExpectMeter(k.side, k.drawn, k.width);
    c.buffTimer = 0;
  }
}

// On the placeholder data, the blasts and columns a landing leaves end
// before the thrown object comes to rest: the first form has no body for
// them, and one still there at the pickup would never go.
TEST_F(TilborClassTest, OnThePlaceholderDataALandingsBlastsEndBeforeTheObjectRests) {
  PlaceholderFighters();
  TilborUnderTest& c = P1();
  for (const uint16_t move : {uint16_t{256}, uint16_t{258}, uint16_t{308}, uint16_t{309}, uint16_t{310}}) {
    SCOPED_TRACE(move);
    c.FormPut(0);
    StartIn(0, move, 100);
    c.power = 3000;
    c.heat = 1000;
    int t = 0;
    for (; t < 3000 && Objects(404).empty(); ++t) {
      Run(1);
      ExpectInside(t);
    }
    ASSERT_FALSE(Objects(404).empty());
    for (const uint16_t id : LiveObjectIds())
      EXPECT_TRUE(id == 404 || id == 427 || (id >= 495 && id <= 499)) << id << " is still there";
  }
}

}  // namespace
