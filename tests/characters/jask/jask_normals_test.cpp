// Jask's normals, throws and dash attacks: where each arms its hits and
// with which swing, the cancels a connection opens, the dash's slide, the
// repeated frames, the dives and the throws' holds and releases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/jask/jask_rig.h"

namespace jask_test {
namespace {

class JaskNormalsTest : public JaskRig {};

// The test takes each frame as three ticks, so a move armed on frame 2 first shows hits on tick 7.
// The sound and the end action are then checked for that same tick.
TEST_F(JaskNormalsTest, EachNormalArmsItsHitsOnItsFrameWithItsSwingAndEndsAsItSays) {
  struct Case {
    uint16_t id;
    int frame;  // armed on the first tick of this frame
    uint8_t sound;
    int16_t hits;
    uint16_t end;
    double y = 0;
  } cases[] = {
      {200, 2, 21, 1, 0},       {201, 1, 20, 1, 0},       {202, 4, 20, 1, 0},       {203, 4, 20, 1, 0},
      {204, 1, 21, 1, 0},       {205, 2, 20, 1, 0},       {206, 1, 21, 3, 0},       {207, 2, 21, 1, 9, -200},
      {208, 3, 20, 2, 9, -200}, {230, 1, 21, 1, 0},       {231, 4, 20, 1, 0},       {232, 2, 20, 1, 0},
      {233, 1, 21, 1, 3},       {234, 2, 21, 1, 3},       {235, 2, 21, 6, 3},       {212, 1, 20, 1, 7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 240, k.y);
    // armed is cleared so that ArmedTick and the per-tick counts start from this Start.
    armed.clear();
    HitStandIn();
    RunWhile(k.id, 400);
    // tick is counted from 1, so frame 2 gives tick 7, which reads armed[6].
    const int tick = 3 * k.frame + 1;
    EXPECT_EQ(ArmedTick(), tick);
    ASSERT_GE(armed.size(), static_cast<size_t>(tick));
    EXPECT_EQ(armed[tick - 1], k.hits);
    EXPECT_TRUE(Sounded(tick, k.sound));
    EXPECT_EQ(P1().action, k.end);
  }
  // The air C arms five hits on frame 2 and swings on frames 7 and 10.
  Start(CharacterJask::kAirC, 240, -400);
  armed.clear();
  HitStandIn();
  RunWhile(CharacterJask::kAirC, 400);
  // By the same 3 × frame + 1, kAirC's frame 2 arms on tick 7, with five hits.
  EXPECT_EQ(ArmedTick(), 7);
  EXPECT_EQ(armed[6], 5);
  // The swing ticks follow the same rule, 22 for frame 7 and 31 for frame 10. The replay of frames
  // 7 to 13, seven frames or 21 ticks, adds 43 and 52.
  EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{22, 20}, {31, 20}, {43, 20}, {52, 20}}))
      << "frames 7 to 13 play twice";
}

// Each row sets frame 1, timer 1, a hitResult and stickX 1, stickY -1, then makes one Body call.
// The move gives way to 5 on the ground or 15 in the air only for the listed hitResults, and a
// cancel clears hitResult.
TEST_F(JaskNormalsTest, TheJumpCancelsOpenOnTheirConnections) {
  struct Case {
    uint16_t id;
    int32_t hitResult;
    uint16_t after;
    double y = 0;
    // One used air action keeps 208 in place even after a connection.
    uint8_t airActions = 0;
  } cases[] = {
      {200, 2, 5},   {200, 1, 200},  {201, 1, 5},   {201, 2, 5},   {201, 6, 201},
      {202, 3, 202}, {203, 2, 203},  {203, 3, 5},   {205, 6, 5},   {206, 3, 206},
      {230, 3, 230}, {231, 3, 5},    {232, 2, 232}, {232, 3, 5},   {233, 3, 233},
      {207, 2, 15, -200},            {209, 3, 15, -200},           {208, 2, 208, -200, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " hit result " << k.hitResult);
    Start(k.id, 240, k.y);
    // Frame 1, because on frame 0 the cancel does not open, as the last check shows.
    P1().frame = 1;
    P1().frameTimer = 1;
    P1().hitResult = k.hitResult;
    P1().airActions = k.airActions;
    P1().stickX = 1;
    P1().stickY = -1;
    Body();
    EXPECT_EQ(P1().action, k.after);
    if (k.after != k.id) {
      EXPECT_EQ(P1().hitResult, 0);
    }
  }
  // Not on the first frame.
  Start(200);
  P1().hitResult = 3;
  P1().stickY = -1;
  Body();
  EXPECT_EQ(P1().action, 200);
}

TEST_F(JaskNormalsTest, GroundMovesKeepTheDashsSlideAndTheSlideCRepeats) {
  {
    SCOPED_TRACE("out of the dash a normal slides on 0.03 slower every tick; from a standstill it stands");
    // With groundDashes 1, one Body call takes vx 1.5 to 1.47 and keeps the dash count; without a
    // dash, vx is zeroed.
    Start(201);
    P1().groundDashes = 1;
    P1().vx = 1.5;
    Body();
    EXPECT_DOUBLE_EQ(P1().vx, 1.47);
    EXPECT_EQ(P1().groundDashes, 1);
    Start(201);
    P1().vx = 1.5;
    Body();
    EXPECT_EQ(P1().vx, 0);
  }
  {
    SCOPED_TRACE("the slide C kicks off at 2.6 and plays frames 2 and 3 four times");
    Start(CharacterJask::kSlideC);
    RunTo(1);
    Run(1);
    // The kick-off at 2.6 already loses 0.03 on its first running tick.
    EXPECT_DOUBLE_EQ(P1().vx, 2.6 - 0.03);
    // Counts returns from frame 3 to frame 2. Three returns mean four plays of the pair, and Now()
    // < 200 bounds the loop.
    int repeats = 0;
    while (P1().action == CharacterJask::kSlideC && Now() < 200) {
      const uint16_t before = P1().frame;
      Run(1);
      if (before == 3 && P1().frame == 2) ++repeats;
    }
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(P1().action, kActionStandUp);
  }
  {
    SCOPED_TRACE("the dash attacks start at 1.2 and lose 0.01 a tick");
    Start(231);
    P1().vx = 1.5;
    Run(1);
    // The first tick replaces the carried 1.5 with 1.2, and each tick after takes 0.01.
    EXPECT_EQ(P1().vx, 1.2);
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vx, 1.19);
    EXPECT_EQ(P1().afterimageLength, 3);
  }
}

TEST_F(JaskNormalsTest, TheDivesHangThenDiveAtTheirAnglesAndTheForwardCsPieceLendsItsHits) {
  struct Case {
    uint16_t id;
    double angle;
    double speed;
  } cases[] = {{213, 0.5235986666666668, 2.0}, {214, 0.785398, 1.7}, {215, 1.0471973333333335, 1.4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 240, -300);
    P1().vx = 1;
    P1().vy = -2;
    Run(1);
    // Frame 0 cancels the carried vx and vy, holding y at -300.
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().y, -300) << "it hangs";
    RunTo(3);
    // From frame 3, vx and vy are the row's speed times the cosine and sine of its angle, compared
    // exactly.
    EXPECT_EQ(P1().vx, k.speed * std::cos(k.angle));
    EXPECT_EQ(P1().vy, k.speed * std::sin(k.angle));
    // It loops its last two frames down to the ground and lands.
    RunWhile(k.id, 600);
    EXPECT_EQ(P1().action, kActionLanding);
  }

  Start(CharacterJask::kForwardC, 300.5);
  SpawnsRecord();
  RunTo(8);
  Run(1);
  ASSERT_EQ(SpawnsOf(CharacterJask::kForwardPiece).size(), 1u);
  const Spawn piece = SpawnsOf(CharacterJask::kForwardPiece)[0];
  // For jask at 300.5, the piece spawns at 450 on frame 8's first tick.
  EXPECT_EQ(piece.x, 450);
  EXPECT_EQ(piece.y, -40);
  EXPECT_EQ(piece.blendMode, 2);
  EXPECT_TRUE(Voiced(Now(), CharacterJask::kVoiceForwardC));
  // The piece's hits count for the move's cancels while the move lasts.
  SubObject& o = OneObject(CharacterJask::kForwardPiece);
  EXPECT_EQ(o.hitsLeft, 1);
  // A connection recorded on the piece shows on jask's hitResult one tick later.
  o.hitResult = 3;
  Run(1);
  EXPECT_EQ(P1().hitResult, 3);
}

TEST_F(JaskNormalsTest, TheGroundThrowHoldsThenThrowsForAThousand) {
  Start(CharacterJask::kGroundThrow);
  P2().x = 260;
  HitStandIn(0);
  // Armed on one tick only, and only for an opponent on the ground.
  RunWhile(CharacterJask::kGroundThrow, 100);
  // The throw arms on tick 7 only, and with no hit it ends in kActionStandUp.
  EXPECT_EQ(ArmedTick(), 7);
  EXPECT_EQ(std::count_if(armed.begin(), armed.end(), [](int16_t h) { return h > 0; }), 1);
  EXPECT_EQ(P1().action, kActionStandUp);

  Start(CharacterJask::kGroundThrow);
  P2().x = 260;
  P2().vx = 1;
  // hitOutcome 3 makes the catch connect. The hold sets the opponent to 107, stops its vx of 1 and
  // puts a spark at 275.
  hitOutcome = 3;
  RunTo(2);
  Run(2);
  ASSERT_EQ(P1().action, CharacterJask::kGroundThrowHold);
  EXPECT_EQ(P2().action, 107);
  EXPECT_EQ(P2().vx, 0);
  EXPECT_EQ(OneEffect(sfx::kSpark).x, 275);
  hitOutcome = 0;
  const int32_t life = P2().life;
  RunTo(2);
  // The expected loss comes from the rig's Damage for 1000 rather than a fixed number.
  const int32_t damage = Damage(1000);
  Run(1);
  EXPECT_EQ(P2().life, life - damage);
  EXPECT_EQ(P2().action, 63);
  EXPECT_EQ(P2().knockbackX, -2.0);
  EXPECT_EQ(P2().knockbackY, -1.5);
  EXPECT_EQ(P1().hitResult, 3) << "the throw counts as connected";
}

TEST_F(JaskNormalsTest, TheAirThrowTurnsItsCatchCarriesItAndLetsItGoAtFrameFive) {
  {
    SCOPED_TRACE("missed, it goes on as the air C from frame 2");
    Start(CharacterJask::kAirThrow, 240, -300);
    HitStandIn(0);
    RunWhile(CharacterJask::kAirThrow, 100);
    // Missed, it goes on as kAirC at frame 2, the frame the air C arms on.
    EXPECT_EQ(ArmedTick(), 0) << "no hit for an opponent on the ground";
    EXPECT_EQ(P1().action, CharacterJask::kAirC);
    EXPECT_EQ(P1().frame, 2);
  }
  Start(CharacterJask::kAirThrow, 240, -300);
  CharacterBase& o = P2();
  o.x = 260;
  o.y = -280;
  Enter(o, kActionJumpUp);
  HitStandIn(0);
  hitOutcome = 3;
  hitOnce = true;
  RunTo(1);
  Run(2);
  ASSERT_EQ(P1().action, CharacterJask::kAirThrowHold);
  EXPECT_EQ(o.action, 100);
  // The catch places the opponent 29 ahead of and 62 above jask's 240, -300.
  EXPECT_EQ(o.x, 240 + 29);
  EXPECT_EQ(o.y, -300 - 62);
  // Facing is forced to 1 so that the next tick's turn to -1 shows.
  o.facing = 1;
  Run(1);
  EXPECT_EQ(o.facing, -1) << "turned to the thrower";
  RunTo(3);
  Run(1);
  EXPECT_EQ(o.action, 101);
  EXPECT_EQ(o.facing, 1) << "then facing the thrower's way";
  // At frame 3 the held opponent switches to 101 and is carried 20 ahead of jask.
  EXPECT_EQ(o.x, P1().x + 20);
  const int32_t life = o.life;
  RunTo(5);
  const int32_t damage = Damage(1200);
  Run(1);
  EXPECT_EQ(o.life, life - damage);
  EXPECT_EQ(o.action, 63);
  EXPECT_EQ(o.knockbackX, -1.0);
  EXPECT_EQ(o.knockbackY, -2.3);
  // After the release at frame 5, the hold plays out and jask lands.
  RunWhile(CharacterJask::kAirThrowHold, 1000);
  EXPECT_EQ(P1().action, kActionLanding);
}

}  // namespace
}  // namespace jask_test
