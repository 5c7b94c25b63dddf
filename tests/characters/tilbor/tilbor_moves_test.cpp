// The first form's attacks: the normals and their cancels, the dash
// attacks, the throws and the command grab with its hold and follow-ups,
// the rushes, the leaps, the scatters and the supers. Hits come from a
// stand-in of the hit resolution, or are written into hitResult as a
// connecting attack box would.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "tilbor_rig.h"

namespace {

class TilborMovesTest : public TilborRig {
 protected:
  void SetUp() override {
    TilborRig::SetUp();
    BothForms();
  }
  // Ticks until player 1 steps into `frame`; what the opponent lost in that
  // tick, beside what DamageDeal takes for `amount` as the tick begins.
  std::pair<int32_t, int32_t> LossOnStepInto(uint16_t frame, int32_t amount) {
    for (int t = 0; t < 1000; ++t) {
      const int32_t life = P2().life;
      const int32_t expected = Damage(amount);
      Run(1);
      if (P1().frame == frame && P1().frameTimer == 0) return {life - P2().life, expected};
    }
    ADD_FAILURE() << "frame " << frame << " never came";
    return {0, 0};
  }
  // The opponent `ahead` pixels in front of player 1, at height y.
  void OpponentAt(double ahead, double y, uint16_t action = kActionStand) {
    CharacterBase& o = P2();
    o.x = P1().x + ahead * P1().facing;
    o.y = y;
    Enter(o, action);
  }
};

// Each ground normal arms one hit as its strike frame begins, with its
// power and swing; the jump cancel takes what its table says; the crouching
// ones end crouching with down held.
TEST_F(TilborMovesTest, TheGroundNormalsStrikeOnTheirFrameAndCancelAsTheirTableSays) {
  struct Row {
    uint16_t id;
    uint16_t strike;
    int16_t power;
    int sound;
    int cancelsOn;  // the lowest hit result the jump cancel takes (0: none)
    bool crouches;
  } rows[] = {
      {200, 1, 5, 21, 2, false}, {201, 1, 15, 20, 2, false}, {202, 2, 15, 20, 3, false}, {203, 3, 35, 20, 0, false},
      {204, 1, 5, 21, 2, true},  {205, 2, 13, 20, 3, true},  {206, 3, 25, 20, 0, true},
  };
  TilborUnderTest& c = P1();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    StartIn(0, r.id);
    ASSERT_TRUE(RunToFrame(r.strike));
    EXPECT_EQ(c.hitsLeft, 0);
    RequestsFromHere();
    Run(1);
    EXPECT_EQ(c.hitsLeft, 1);
    EXPECT_EQ(c.power, r.power);
    EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{1, r.sound}}));
    for (const int result : {2, 3}) {
      StartIn(0, r.id);
      ASSERT_TRUE(RunToFrame(1));
      c.hitResult = result;
      Run(1, kInputUp);
      const bool cancels = r.cancelsOn != 0 && result >= r.cancelsOn;
      EXPECT_EQ(c.action, cancels ? uint16_t{kActionJumpUp} : r.id) << "hit result " << result;
      if (cancels) {
        EXPECT_EQ(c.hitResult, 0);
      }
    }
    StartIn(0, r.id);
    RunWhile(r.id, 200, kInputDown);
    EXPECT_EQ(c.action, r.crouches ? kActionCrouch : kActionStand);
  }
}

// Out of the run a normal slides on, braking; standing it does not move.
// The crouching C steps forward as its frame 3 begins.
TEST_F(TilborMovesTest, ANormalOutOfTheRunSlidesOnAndTheCrouchingCStepsForward) {
  TilborUnderTest& c = P1();
  for (const uint16_t id : {uint16_t{200}, uint16_t{203}}) {
    StartIn(0, id);
    c.vx = 1.5;
    c.groundDashes = 1;
    Steps(1);
    EXPECT_DOUBLE_EQ(c.vx, id == 203 ? 1.44 : 1.47) << id;
    StartIn(0, id);
    c.vx = 1.5;
    Steps(1);
    EXPECT_EQ(c.vx, 0) << id;
  }
  StartIn(0, 206);
  ASSERT_TRUE(RunToFrame(2));
  Run(2);
  EXPECT_EQ(c.x, 240);
  Run(1);
  EXPECT_EQ(c.frame, 3);
  EXPECT_EQ(c.x, 290);
}

TEST_F(TilborMovesTest, TheAirNormalsStrikeLandAndEndInTheJumpsFall) {
  TilborUnderTest& c = P1();
  // The air C arms three hits on its frame 6.
  StartIn(0, 209, 240, -200);
  ASSERT_TRUE(RunToFrame(6));
  Run(1);
  EXPECT_EQ(c.hitsLeft, 3);
  EXPECT_EQ(c.power, 30);
  // Ended high up, the air B and C go on in the neutral jump's frame 7.
  for (const uint16_t id : {uint16_t{208}, uint16_t{209}}) {
    StartIn(0, id, 240, -300);
    RunWhile(id);
    EXPECT_EQ(c.action, kActionJumpUp) << id;
    EXPECT_EQ(c.frame, 7) << id;
  }
  StartIn(0, 207, 240, -300);
  RunWhile(207);
  EXPECT_EQ(c.action, kActionFall);
  // Touching down lands at once.
  StartIn(0, 207, 240, -1);
  c.vy = 2;
  Run(1);
  EXPECT_EQ(c.action, kActionLanding);
  EXPECT_EQ(c.y, 0);
  // Once connected, an air jump, once a jump.
  StartIn(0, 207, 240, -200);
  Run(3);
  c.hitResult = 2;
  Run(1, kInputUp);
  EXPECT_EQ(c.action, kActionAirJumpUp);
  EXPECT_EQ(c.airActions, 1);
  StartIn(0, 207, 240, -200);
  Run(3);
  c.hitResult = 2;
  c.airActions = 1;
  Run(1, kInputUp);
  EXPECT_EQ(c.action, 207);
}

// The ground throw takes only on the first tick of its frame 1, an opponent
// on the ground; away from the walls, it leaps with the opponent overhead
// and slams it down for 1200.
TEST_F(TilborMovesTest, TheGroundThrowTakesOnOneTickAndSlamsTheOpponent) {
  TilborUnderTest& c = P1();
  HitStandIn(tilbor::kHeldCaught);
  // Missed on that tick, it never takes.
  StartIn(0, 220);
  OpponentAt(20, -1);
  hitOutcome = 3;
  RunWhile(220);
  EXPECT_EQ(c.action, kActionStand);
  EXPECT_EQ(std::count_if(armed.begin(), armed.end(), [](int16_t h) { return h > 0; }), 0);

  armed.clear();
  StartIn(0, 220, 50);
  OpponentAt(20, 0);
  hitOutcome = 3;
  hitOnce = true;
  ASSERT_TRUE(RunToFrame(1));
  Run(1);
  EXPECT_EQ(std::count_if(armed.begin(), armed.end(), [](int16_t h) { return h > 0; }), 1);
  Run(1);
  EXPECT_EQ(c.action, 221);
  EXPECT_EQ(c.x, 60) << "moved off the wall";
  EXPECT_EQ(P2().action, tilbor::kHeldCaught);
  EXPECT_EQ(P2().x, 100);
  // Slammed down as frame 6 begins.
  const auto [loss, damage] = LossOnStepInto(6, 1200);
  EXPECT_EQ(loss, damage);
  EXPECT_EQ(P2().action, kActionGroundHit);
  EXPECT_EQ(P2().y, 0);
  EXPECT_EQ(P2().x, c.x + 40);
  RunWhile(221);
  EXPECT_EQ(c.action, kActionStand);
}

// The air throw takes in frame 2 and carries the opponent down; missed it
// goes on as the air C from frame 5.
TEST_F(TilborMovesTest, TheAirThrowCarriesTheOpponentDownOrGoesOnAsTheAirC) {
  TilborUnderTest& c = P1();
  StartIn(0, 248, 240, -100);
  OpponentAt(30, -100, kActionJumpUp);
  ASSERT_TRUE(RunToFrame(2));
  EXPECT_EQ(c.hitsLeft, 1) << "armed as frame 2 began";
  c.hitResult = 3;
  Run(1);
  EXPECT_EQ(c.action, 249);
  EXPECT_EQ(c.frame, 0);
  EXPECT_EQ(P2().action, tilbor::kHeldLifted);
  EXPECT_EQ(P2().juggleFree, 1);
  const auto [loss, damage] = LossOnStepInto(3, 1400);
  EXPECT_EQ(loss, damage);
  EXPECT_EQ(P2().action, kActionGroundHit);
  EXPECT_EQ(c.y, 0);

  StartIn(0, 248, 240, -300);
  RunWhile(248);
  EXPECT_EQ(c.action, 209);
  EXPECT_EQ(c.frame, 5);
}

// The command grab takes a standing free opponent in frame 2; the hold puts
// it round tilbor's back and tosses it up as frame 5 begins.
TEST_F(TilborMovesTest, TheGrabHoldsTheOpponentAndTossesItUp) {
  TilborUnderTest& c = P1();
  for (const uint16_t id : {uint16_t{250}, uint16_t{263}, uint16_t{264}}) {
    SCOPED_TRACE(id);
    StartIn(0, id);
    OpponentAt(20, 0);
    ASSERT_TRUE(RunToFrame(2));
    EXPECT_EQ(c.hitsLeft, 1);
    c.hitResult = 3;
    Run(1);
    EXPECT_EQ(c.action, 251);
    EXPECT_EQ(P2().action, tilbor::kHeldCaught);
    EXPECT_EQ(P2().x, 280);
  }
  struct Pose {
    uint16_t frame;
    double dx;
    double y;
    uint16_t action;
  } poses[] = {{1, 11, -62, 100}, {2, -11, -57, 100}, {3, -11, -52, 104}, {4, -25, -55, 104}, {5, -37, -54, 63}};
  for (const Pose& p : poses) {
    ASSERT_TRUE(RunToFrame(p.frame));
    EXPECT_EQ(P2().x, c.x + p.dx) << p.frame;
    EXPECT_EQ(P2().action, p.action) << p.frame;
    // Tossed, the opponent is already on its way up.
    if (p.action != 63) {
      EXPECT_EQ(P2().y, p.y) << p.frame;
    }
  }
  EXPECT_EQ(P2().knockbackX, 0.0);
  EXPECT_EQ(P2().knockbackY, -5.0);
  // Not reaching a standing free opponent, the grab is never armed.
  StartIn(0, 250);
  OpponentAt(20, 0, 52);
  ASSERT_TRUE(RunToFrame(2));
  EXPECT_EQ(c.hitsLeft, 0);
}

// The hold's follow-ups by the command of the tick: the strike from frame 6
// on, the uppercut and (with a full gauge and a third of life) its super
// only in frame 9.
TEST_F(TilborMovesTest, TheHoldsFollowUpsAnswerTheirCommandsInTheirFrames) {
  struct Case {
    const char* name;
    uint16_t frame;
    int16_t command;
    int16_t power;
    int32_t life;
    uint16_t started;
  } cases[] = {
      {"A from frame 6", 6, 10, 0, 9999, 262},
      {"A in frame 5", 5, 10, 0, 9999, 251},
      {"B in frame 9", 9, 11, 0, 9999, 252},
      {"B in frame 8", 8, 11, 0, 9999, 251},
      {"C with all it needs", 9, 12, 3000, 3333, 306},
      {"C with more life", 9, 12, 3000, 3334, 251},
      {"C without the power", 9, 12, 2999, 100, 251},
      {"C in frame 10", 10, 12, 3000, 100, 251},
  };
  TilborUnderTest& c = P1();
  for (const Case& k : cases) {
    StartIn(0, 251);
    c.frame = k.frame;
    c.command = k.command;
    c.power = k.power;
    c.life = k.life;
    Body();
    EXPECT_EQ(c.action, k.started) << k.name;
  }
}

// The uppercut and its super meet an opponent low in the air as frame 2
// begins, the lower the harder; on the ground or 80 up only the swing.
TEST_F(TilborMovesTest, TheUppercutStrikesHarderTheLowerTheOpponent) {
  struct Case {
    uint16_t id;
    double y;
    int32_t amount;  // passed to DamageDeal (0: no blow)
    int16_t stop;
    double shake;
    double pushX;
  } cases[] = {
      {252, -40, 2250, 60, 5, 4.0}, {306, -40, 3250, 60, 5, 5.0}, {252, -10, 3937, 105, 8, 7.0},
      {252, 0, 0, 0, 0, 0},         {252, -80, 0, 0, 0, 0},
  };
  TilborUnderTest& c = P1();
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.id << " at " << k.y);
    StartIn(0, k.id);
    c.power = 3000;
    ASSERT_TRUE(RunToFrame(2));
    OpponentAt(30, k.y, kActionJumpUp);
    P2().hitStop = 0;
    const int32_t life = P2().life;
    const int32_t damage = k.amount != 0 ? Damage(k.amount) : 0;
    Body();
    EXPECT_EQ(c.frame, 2);
    EXPECT_EQ(P2().life, life - damage);
    if (k.amount == 0) {
      EXPECT_EQ(c.soundEffectRequest, 20);
      EXPECT_EQ(P2().action, kActionJumpUp);
      continue;
    }
    EXPECT_EQ(c.soundEffectRequest, 36);
    EXPECT_EQ(P2().action, 71);
    EXPECT_EQ(c.hitStop, k.stop);
    EXPECT_EQ(P2().hitStop, k.stop);
    EXPECT_EQ(context->shakeAmplitude, k.shake);
    EXPECT_DOUBLE_EQ(P2().knockbackX, k.pushX);
    EXPECT_DOUBLE_EQ(P2().knockbackY, -(k.pushX - (k.id == 306 ? 1 : 0)));
    EXPECT_EQ(c.voiceRequest, k.y > -30 ? 4 : kRequestNone);
  }
}

// The rushes: a guard or armour sends them to their recoil, a hit on the
// ground to their follow-up; missed, the middle one rushes twice.
TEST_F(TilborMovesTest, TheRushesRecoilFollowUpOrRushAgain) {
  TilborUnderTest& c = P1();
  struct Count {
    uint16_t id;
    int rushes;
    uint16_t recovers;
  } counts[] = {{253, 1, 22}, {254, 2, 22}, {255, 1, 27}};
  for (const Count& k : counts) {
    SCOPED_TRACE(k.id);
    StartIn(0, k.id);
    c.heat = 500;
    int rushes = 0;
    bool whiffed = false;
    for (int t = 0; t < 400 && c.action == k.id; ++t) {
      RequestsFromHere();
      Run(1);
      for (const Request& r : SoundEffectsHere()) rushes += r.id == 20 ? 1 : 0;
      whiffed = whiffed || c.frame == k.recovers;
    }
    EXPECT_EQ(rushes, k.rushes);
    EXPECT_TRUE(whiffed);
    EXPECT_EQ(c.action, kActionStand);
  }
  // Guarded near its end, the rush still recoils.
  StartIn(0, 253);
  ASSERT_TRUE(RunToFrame(10));
  c.hitResult = 2;
  Run(1);
  EXPECT_EQ(c.frame, 19);
  EXPECT_EQ(c.ax, 0.025);
  RunWhile(253);
  EXPECT_EQ(c.action, kActionCrouch);
  // A hit on an opponent in the air does not start the follow-up.
  StartIn(0, 253);
  OpponentAt(40, -20, 60);
  ASSERT_TRUE(RunToFrame(5));
  c.hitResult = 3;
  Run(1);
  EXPECT_EQ(c.frame, 5);
  OpponentAt(40, 0, 50);
  c.hitResult = 3;
  Run(1);
  EXPECT_EQ(c.frame, 11);
  RunWhile(253);
  EXPECT_EQ(c.action, kActionStand);
}

// The light leap jumps as frame 4 begins; started in the air it begins at
// frame 9 with the gravity it had (out of a level air dash, the dash's exit
// gravity), changes form at 13 and lands in the second form.
TEST_F(TilborMovesTest, TheLeapJumpsOrStartedInTheAirFallsIntoTheSecondForm) {
  TilborUnderTest& c = P1();
  StartIn(0, 256);
  ASSERT_TRUE(RunToFrame(4));
  Run(1);
  EXPECT_DOUBLE_EQ(c.vy, -1.5 + 0.026);
  EXPECT_EQ(c.ay, 0.026);

  StartIn(0, kActionAirDashForward, 240, -100);
  SelectionTablesOpen();
  c.command = 20;
  c.ActionSelect();
  EXPECT_EQ(c.action, 256);
  EXPECT_EQ(c.frame, 9);
  EXPECT_EQ(c.ay, 0.03);
  const int ticks = RunWhile(256, 2000);
  EXPECT_LT(ticks, 2000);
  EXPECT_EQ(c.action, kActionCrouch);
  EXPECT_TRUE(c.Second());
  EXPECT_EQ(c.y, 0);
}

// The scatter throws its pieces as frame 5 begins: five drawn about the
// body (the id first, then the offset), the burst, five more at the burst;
// every piece is 409 whatever the words the draws read.
TEST_F(TilborMovesTest, TheScatterThrowsItsPiecesInTheOrderOfTheirDraws) {
  TilborUnderTest& c = P1();
  StartIn(0, 259);
  SpawnsRecord();
  Draws draws;
  for (int n = 0; n < 5; ++n) draws = draws + Draws{{0, 1}, {n * 10, 70}};
  for (int n = 0; n < 5; ++n) draws.push_back({0, 1});
  ASSERT_TRUE(RunToFrame(4));
  ASSERT_TRUE(RunToFrame(5));
  RandomScript(draws);
  spawns.clear();
  Body();
  ExpectAllDrawn();
  EXPECT_EQ(c.voiceRequest, 0);
  EXPECT_EQ(context->shakeAmplitude, 6);
  EXPECT_EQ(LiveObjectIds(), (std::vector<uint16_t>{409, 409, 409, 409, 409, 411, 409, 409, 409, 409, 409}));
  std::vector<double> xs;
  c.ForEachLiveObject([&](int i) { xs.push_back(Obj(i).x); });
  EXPECT_EQ(xs, (std::vector<double>{280, 270, 260, 250, 240, 251, 251, 251, 251, 251, 251}));

  // Played back from words that are all ones, the pieces are still 409.
  StartIn(0, 260);
  ASSERT_TRUE(RunToFrame(5));
  RandomWords(std::vector<uint16_t>(40, 0xFFFF));
  Body();
  for (const uint16_t id : LiveObjectIds()) EXPECT_TRUE(id == 409 || id == 411) << id;
  EXPECT_EQ(Objects(409).size(), 13u);
}

// The supers: the power on frame 2 (and kept when cut short), the shake as
// frame 6 begins; the strongest holds an opponent it hit there six seconds.
TEST_F(TilborMovesTest, TheBlowsTakeTheirPowerOnFrame2AndStrikeOnFrame6) {
  TilborUnderTest& c = P1();
  for (const uint16_t id : {uint16_t{300}, uint16_t{301}, uint16_t{302}}) {
    SCOPED_TRACE(id);
    const int level = id - 299;
    StartIn(0, id);
    c.power = 3000;
    Run(1);
    EXPECT_EQ(c.power, 3000);
    ASSERT_TRUE(RunToFrame(2));
    Run(1);
    ExpectSuperFlash(level, static_cast<int16_t>(3000 - 1000 * level), 240 - 13, -93,
                     static_cast<uint8_t>(level == 1 ? 19 : level == 2 ? 5 : 64));
    ASSERT_TRUE(RunToFrame(6, 600));
    c.hitResult = 3;
    RequestsFromHere();
    P2().hitStop = 0;
    Body();
    EXPECT_EQ(context->shakeAmplitude, 20);
    EXPECT_EQ(c.soundEffectRequest, 22);
    EXPECT_EQ(P2().hitStop, id == 302 ? 360 : 0);
  }
}

// The supers that change the form throw their object and its glow as frame
// 12 begins; the second form plays the rest of the super.
TEST_F(TilborMovesTest, TheThrowawaySupersChangeTheFormAsFrame12Begins) {
  TilborUnderTest& c = P1();
  const uint16_t thrown[] = {419, 420, 428};
  for (const uint16_t id : {uint16_t{308}, uint16_t{309}, uint16_t{310}}) {
    SCOPED_TRACE(id);
    c.FormPut(0);
    StartIn(0, id);
    c.power = 3000;
    Run(1);
    EXPECT_EQ(c.power, 3000 - 1000 * (id - 307));
    SpawnsRecord();
    ASSERT_TRUE(RunToFrame(12, 600));
    SpawnsFromHere();
    EXPECT_FALSE(c.Second());
    Run(1);
    EXPECT_TRUE(c.Second());
    EXPECT_EQ(c.inSecondForm, 1);
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[0].id, thrown[id - 308]);
    EXPECT_EQ(spawns[1].id, 423);
    for (const Spawn& s : spawns) {
      EXPECT_EQ(s.x, 280);
      EXPECT_EQ(s.y, -40);
      EXPECT_EQ(s.protect, 1);
      EXPECT_EQ(s.layer, 1);
    }
    EXPECT_EQ(spawns[1].blendMode, 2);
    RunWhile(id, 600);
    EXPECT_EQ(c.action, kActionStand);
    EXPECT_TRUE(c.Second());
  }
}

}  // namespace
