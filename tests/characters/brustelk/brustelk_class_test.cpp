// Brustelk's class frame: what its constructor and a fight reset leave,
// what freeing a slot clears, the marking box, the knock-out guard a grab
// hold leaves behind, and the barrage meter beside the life bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "characters/brustelk/brustelk_rig.h"
#include "host/host.h"
#include "support/screen_area.h"

namespace brustelk_test::frame {
namespace {

class BrustelkClassTest : public BrustelkRig {};

TEST_F(BrustelkClassTest, IdentityAndFightReset) {
  {
    SCOPED_TRACE("ConstructorWritesItsIdentityAndClearsItsOwnFields");
    CharacterBrustelk b(&slots[1], context.get(), &graphics, &input, &sound, 0);
    EXPECT_STREQ(b.dataName, "brustelk");
    EXPECT_EQ(b.pictureMax, 716);
    EXPECT_EQ(b.winQuoteCount, 5);
    // Quote 10 + k for the k-th opponent listed; the rest name none.
    for (int k = 0; k < kWinQuoteOpponentCount; ++k) {
      SCOPED_TRACE(k);
      const uint8_t expected = k == 0 ? 0 : k == 1 ? 5 : k == 2 ? 10 : k == 3 ? 1 : k == 10 ? 6 : 0xFF;
      EXPECT_EQ(b.winQuoteOpponents[k], expected);
    }
    const int16_t points[5][2] = {{-2, -61}, {21, 0}, {12, -5}, {22, -18}, {25, -23}};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(b.grabPointX[i], points[i][0]);
      EXPECT_EQ(b.grabPointY[i], points[i][1]);
    }
    EXPECT_EQ(b.orbCommand, 0);
    EXPECT_EQ(b.orbState + b.minesPersist + b.barrageTime + b.trailStep + b.cometOut, 0);
    EXPECT_TRUE(std::all_of(std::begin(b.objectMarked), std::end(b.objectMarked), [](uint8_t m) { return m == 0; }));
  }
  {
    SCOPED_TRACE("FightResetClearsEverythingButTheOrdersToTheOrb");
    CharacterBrustelk& b = P1();
    b.actionVarA = b.actionVarB = b.actionVarC = 7;
    b.debrisActive = 1;
    b.orbState = 5;
    b.minesPersist = 1;
    b.barrageTime = 600;
    b.orbCommand = -1;
    b.trailStep = 2;
    b.cometOut = 1;
    b.grabPointX[1] = 99;
    std::fill(std::begin(b.objectMarked), std::end(b.objectMarked), uint8_t{1});
    std::fill(std::begin(b.objectVarA), std::end(b.objectVarA), 3);
    std::fill(std::begin(b.objectVarC), std::end(b.objectVarC), 4);
    b.winQuoteCount = 9;

    b.FightReset();

    EXPECT_EQ(b.actionVarA + b.actionVarB + b.actionVarC + b.debrisActive, 0);
    EXPECT_EQ(b.orbState + b.minesPersist + b.barrageTime + b.trailStep + b.cometOut, 0);
    // A pending order to the orb outlives the fight.
    EXPECT_EQ(b.orbCommand, -1);
    EXPECT_EQ(b.grabPointX[1], 21);
    EXPECT_EQ(b.winQuoteCount, 9);
    for (int i = 0; i < kSubObjectCount; ++i) {
      EXPECT_EQ(b.objectMarked[i], 0);
      EXPECT_EQ(b.objectVarA[i], 0);
      EXPECT_EQ(b.objectVarC[i], 0);
    }
  }
}


TEST_F(BrustelkClassTest, FreeingASlotClearsWhatItHeld) {
  {
    SCOPED_TRACE("FreeingASlotClearsItsMarkAndScratch");
    CharacterBrustelk& b = P1();
    const int slot = ObjectPut(400, 100, -30);
    b.objectMarked[slot] = 1;
    b.objectVarA[slot] = b.objectVarB[slot] = b.objectVarC[slot] = 5;
    b.ObjectRemove(static_cast<int16_t>(slot));
    EXPECT_EQ(b.objectActive[slot], 0);
    EXPECT_EQ(b.objectMarked[slot] + b.objectVarA[slot] + b.objectVarB[slot] + b.objectVarC[slot], 0);
  }
  // The comet and the blast are unprotected: the ring may hand their slot to
  // a new object, and the flags they hold must go with them.
  {
    SCOPED_TRACE("AnOverwrittenCometOrBlastTakesItsFlagAlong");
    struct Case {
      uint16_t id;
      int32_t CharacterBrustelk::*flag;
      bool clears;
    } cases[] = {
        {401, &CharacterBrustelk::cometOut, true},
        {416, &CharacterBrustelk::minesPersist, true},
        {400, &CharacterBrustelk::cometOut, false},
        {400, &CharacterBrustelk::minesPersist, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.id);
      Place();
      CharacterBrustelk& b = P1();
      b.cometOut = b.minesPersist = 1;
      const int slot = ObjectPut(c.id, 300, -60);
      // Fill the rest of the ring until the next spawn lands on that slot.
      for (int i = 1; i < kSubObjectCount; ++i) ObjectPut(409, 10, -10);
      ASSERT_EQ(b.objectNext, slot);
      ObjectPut(409, 10, -10);
      EXPECT_EQ(b.objects[slot].action, 409);
      EXPECT_EQ(b.*c.flag, c.clears ? 0 : 1);
    }
  }
}


TEST_F(BrustelkClassTest, MarkingTakesLiveObjectsStrictlyInsideTheBox) {
  CharacterBrustelk& b = P1();
  // Nothing live: nothing to mark.
  b.ObjectsMarkInBox(100, -50, 1000, 1000);
  EXPECT_TRUE(std::all_of(std::begin(b.objectMarked), std::end(b.objectMarked), [](uint8_t m) { return m == 0; }));

  struct Case {
    double x, y;
    bool marked;
  } cases[] = {
      {100, -50, true},   {129.5, -50, true},  {130, -50, false}, {70, -50, false},  {70.5, -50, true},
      {100, -30.5, true}, {100, -30, false},   {100, -70, false}, {129.9, -69.9, true}, {200, -50, false},
  };
  std::vector<int> slotOf;
  for (const Case& c : cases) slotOf.push_back(ObjectPut(400, c.x, c.y));
  // A freed slot inside the walked range is not marked.
  const int freed = ObjectPut(400, 100, -50);
  b.ObjectRemove(static_cast<int16_t>(freed));

  b.ObjectsMarkInBox(100, -50, 30, 20);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << cases[i].x << ", " << cases[i].y);
    EXPECT_EQ(b.objectMarked[slotOf[i]], cases[i].marked ? 1 : 0);
  }
  EXPECT_EQ(b.objectMarked[freed], 0);
}

// A grab hold keeps the opponent beyond a knock-out until its final blow;
// knocked out of the hold before it, brustelk lifts the guard itself.
TEST_F(BrustelkClassTest, AGrabHoldsKnockOutGuardDoesNotOutliveTheHold) {
  struct Case {
    uint16_t own;
    int16_t before;
    int16_t after;
  } cases[] = {
      {kActionStand, CharacterBrustelk::kHoldNoKo, 0},
      {51, CharacterBrustelk::kHoldNoKo, 0},
      {303, CharacterBrustelk::kHoldNoKo, CharacterBrustelk::kHoldNoKo},
      {305, CharacterBrustelk::kHoldNoKo, CharacterBrustelk::kHoldNoKo},
      // Guards that run out by themselves are left to do so.
      {kActionStand, 10000, 10000},
      {kActionStand, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.own << " " << c.before);
    P1().action = c.own;
    P2().noKoTimer = c.before;
    P1().ActionPre();
    EXPECT_EQ(P2().noKoTimer, c.after);
  }
}

// --- The barrage meter ---

class BrustelkMeterTest : public BrustelkRig {
 protected:
  static constexpr uint8_t kKey = 1;
  static constexpr uint8_t kFrameColour = 60;
  static constexpr uint8_t kBarColour = 61;
  static constexpr uint8_t kBarEdge = 62;

  void SetUp() override {
    BrustelkRig::SetUp();
    ASSERT_TRUE(host::WindowClassRegister("K", host::DefaultWindowProc));
    graphics.Init(host::WindowCreate("K", "KORVANTIS"), 0);
    ASSERT_TRUE(graphics.backBuffer);
    for (int side = 0; side < 2; ++side) {
      CharacterBrustelk& b = side == 0 ? P1() : P2();
      b.colourKey = kKey;
      // The frame: 40 x 8 anchored at (3, 2); the bar: 30 x 4 anchored at
      // (-2, -1), its last column marked.
      b.pictures[10] = Filled(40, 8, [](int, int) { return kFrameColour; });
      b.pictures[11] = Filled(30, 4, [](int x, int) { return x == 29 ? kBarEdge : kBarColour; });
      Sequence(b, 43, {0, 10, 3, 2, 40, 8});
      Sequence(b, 44, {0, 11, -2, -1, 30, 4});
    }
  }
  static std::unique_ptr<Surface> Filled(int w, int h, uint8_t (*fn)(int, int)) {
    std::unique_ptr<Surface> s = SurfaceCreate(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->Row(y)[x] = fn(x, y);
    return s;
  }
  static void Sequence(CharacterBrustelk& b, int id, SpriteFrame frame) {
    FrameList<SpriteFrame>* list = b.spriteTable->Find(id);
    list->frameCount = 1;
    list->frames = {frame};
  }
  void Draw(CharacterBrustelk& b, int32_t time) {
    std::fill(graphics.backBuffer->pixels.begin(), graphics.backBuffer->pixels.end(), uint8_t{0});
    b.barrageTime = time;
    b.DrawOverlay();
  }
  Area Find(uint8_t colour) const { return AreaFind(*graphics.backBuffer, colour); }
};

TEST_F(BrustelkMeterTest, TheMeterBesideTheLifeBar) {
  {
    SCOPED_TRACE("TheMeterSitsBesideEachLifeBarAndShrinksOutward");
    struct Case {
      int side;
      int32_t time;
      Area frame;
      Area bar;  // the bar's body and its marked last column together
      bool edge;  // the last column shows
    } cases[] = {
        // Player 1: frame at 49 - 3 = 46, y 31 - 2 = 29; bar at 49 + 2 = 51, y 32.
        {0, 1200, {46, 29, 86, 37, 0}, {51, 32, 81, 36, 0}, true},
        {0, 600, {46, 29, 86, 37, 0}, {51, 32, 66, 36, 0}, false},
        {0, 41, {46, 29, 86, 37, 0}, {51, 32, 52, 36, 0}, false},
        // Player 2: frame at 271 + 3 - 40 = 234; the bar keeps its right edge
        // at 271 - 2 = 269 and shows the picture's left columns.
        {1, 1200, {234, 29, 274, 37, 0}, {239, 32, 269, 36, 0}, true},
        {1, 600, {234, 29, 274, 37, 0}, {254, 32, 269, 36, 0}, false},
        {1, 41, {234, 29, 274, 37, 0}, {268, 32, 269, 36, 0}, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "side " << c.side << " time " << c.time);
      CharacterBrustelk& b = c.side == 0 ? P1() : P2();
      Draw(b, c.time);
      Area frame = Find(kFrameColour);
      Area bar = Find(kBarColour);
      const Area edge = Find(kBarEdge);
      // The bar covers the frame where they overlap: count the frame's box.
      frame.count = bar.count = 0;
      if (edge.count) {
        bar.right = std::max(bar.right, edge.right);
        bar.left = std::min(bar.left, edge.left);
      }
      EXPECT_EQ(frame, c.frame);
      EXPECT_EQ(bar, c.bar);
      EXPECT_EQ(edge.count > 0, c.edge);
    }
  }
  {
    SCOPED_TRACE("NoBarrageNoMeterAndAThinBarrageShowsOnlyTheFrame");
    Draw(P1(), 0);
    EXPECT_EQ(Find(kFrameColour).count, 0);
    Draw(P1(), -40);
    EXPECT_EQ(Find(kFrameColour).count, 0);
    // 30 columns x 1 / 1200 is none.
    Draw(P1(), 1);
    EXPECT_GT(Find(kFrameColour).count, 0);
    EXPECT_EQ(Find(kBarColour).count + Find(kBarEdge).count, 0);
  }
}


}  // namespace
}  // namespace brustelk_test::frame
