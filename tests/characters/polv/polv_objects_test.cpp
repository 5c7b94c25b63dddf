// The figures of polv's secret super and its debris, driven through
// ObjectUpdate and Move directly so that a test sets polv's stomp counter
// itself: each id's life from spawn to removal, the stomps that never knock
// out, the pair's leaving order, and the figures giving up their stomps once
// polv has left the super.
#include <gtest/gtest.h>

#include <vector>

#include "support/polv_rig.h"

namespace {

using namespace polv;

class PolvObjectsTest : public PolvRig {
 protected:
  void SetUp() override {
    PolvRig::SetUp();
    Fighters();
    P1().x = 300;
    P1().facing = 1;
    P2().x = 200;  // the stomps need no distance
    P2().life = 9999;
  }
  // A sub-object of player 1 at (x, y); its slot.
  int FigurePut(uint16_t id, double x, double y) {
    return ObjectPut(id, x, y, 1, id == kFigureFront || id == kFigureBack ? 1 : 0);
  }
  // One tick of the sub-objects and their movement; the stomp counter runs
  // while polv stomps.
  void Step() {
    P1().ObjectUpdate();
    P1().Move();
    if (P1().action == kSecretStomps) ++P1().actionVarA;
  }
  const SubObject& Object(int slot) { return P1().objects[slot]; }
  bool Live(int slot) { return P1().objectActive[slot] != 0; }
};

// Each id from its spawn: what it turns into or when it goes.
TEST_F(PolvObjectsTest, EachFigureAndTheDebrisFromSpawnToRemoval) {
  CharacterPolv& c = P1();
  c.action = kSecretStomps;
  c.actionVarA = 80;

  // 401 drops in, stomps while the counter runs, waits, jumps off, lands and
  // turns into 403 in place; 402 follows 40 ticks later into 404.
  const int front = FigurePut(kFigureFront, 330, -320);
  int back = -1;
  int stomps = 0;
  bool waited = false;
  bool leapt = false;
  for (int i = 0; i < 4000 && Object(front).action == kFigureFront; ++i) {
    const uint16_t before = Object(front).frame;
    const int32_t life = P2().life;
    Step();
    if (c.actionVarA == 120) back = FigurePut(kFigureBack, 280, -320);
    if (Object(front).frame == 4 && before == 3) {
      ++stomps;
      EXPECT_LT(P2().life, life);
      EXPECT_EQ(P2().action, kActionGroundHit);
      EXPECT_EQ(Object(front).y, 0);
    }
    if (Object(front).frame == 5 && c.actionVarA > 730) waited = true;
    if (Object(front).frame == 6 && before == 5) {
      leapt = true;
      EXPECT_GT(c.actionVarA, 820) << "jumps off once the counter passes 820";
    }
  }
  EXPECT_GE(stomps, 5);
  EXPECT_TRUE(waited);
  EXPECT_TRUE(leapt);
  ASSERT_TRUE(Live(front));
  EXPECT_EQ(Object(front).action, kFigureFrontLeaving);
  EXPECT_EQ(Object(front).frame, 0);
  ASSERT_GE(back, 0);

  // 404 hops off, goes, and only then does 403 walk off the stage.
  for (int i = 0; i < 400 && Object(back).action == kFigureBack; ++i) Step();
  ASSERT_EQ(Object(back).action, kFigureBackLeaving);
  EXPECT_EQ(Object(front).frame, 0) << "403 waits";
  for (int i = 0; i < 200 && Live(back); ++i) Step();
  EXPECT_FALSE(Live(back)) << "404 plays once";
  EXPECT_EQ(c.actionVarC, 1);
  Step();
  EXPECT_EQ(Object(front).frame, 1);
  EXPECT_EQ(Object(front).vx, 1.0);
  for (int i = 0; i < 1000 && Live(front); ++i) Step();
  EXPECT_FALSE(Live(front)) << "403 walks off the stage";
  EXPECT_GT(Object(front).x, 740);

  // 405: plays once.
  const int debris = FigurePut(kDebris, 300, -20);
  int debrisTicks = 0;
  for (; debrisTicks < 100 && Live(debris); ++debrisTicks) Step();
  EXPECT_EQ(debrisTicks, 3 * 3);
}

TEST_F(PolvObjectsTest, AFigureStompNeverKnocksOut) {
  P1().action = kSecretStomps;
  P1().actionVarA = 200;
  P2().life = 5;
  const int figure = FigurePut(kFigureFront, 250, -1);
  P1().objects[figure].frame = 3;
  P1().objects[figure].vy = 2;
  Step();
  EXPECT_EQ(Object(figure).frame, 4);
  EXPECT_EQ(P2().life, 1);
  const std::vector<EffectSlot> dust = Effects(0);
  ASSERT_EQ(dust.size(), 1u);
  EXPECT_EQ(dust[0].x, 250);
  EXPECT_EQ(dust[0].y, 0);
  EXPECT_EQ(dust[0].blendMode, 2);
  EXPECT_EQ(dust[0].pendingSound, 2);
}

// Out of the stomps (hit out of them, say) the figures would go on putting
// the opponent down for the rest of the fight; they jump off instead.
TEST_F(PolvObjectsTest, TheFiguresJumpOffOncePolvHasLeftTheStomps) {
  CharacterPolv& c = P1();
  c.action = kSecretStomps;
  c.actionVarA = 300;
  const int figure = FigurePut(kFigureFront, 330, -320);
  int stomps = 0;
  for (int i = 0; i < 400; ++i) {
    const uint16_t before = Object(figure).frame;
    Step();
    if (before == 3 && Object(figure).frame == 4) ++stomps;
  }
  ASSERT_GE(stomps, 1);
  // Hit out of the super: a reaction, its counter back at 0.
  c.action = 50;
  c.actionVarA = 0;
  stomps = 0;
  for (int i = 0; i < 3000 && Object(figure).action == kFigureFront; ++i) {
    const uint16_t before = Object(figure).frame;
    Step();
    if (before == 3 && Object(figure).frame == 4) ++stomps;
  }
  EXPECT_LE(stomps, 1) << "at most the stomp already on its way";
  EXPECT_EQ(Object(figure).action, kFigureFrontLeaving);
}

}  // namespace
