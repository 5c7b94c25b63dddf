// Quenda's supers on the tick driver: the flashes, the pillars and their
// chance to connect again, the wave makers, the shards and their draws, and
// the secret super from its seal through the grab, the shake, the carry and
// the flight to the blow and its slow motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/quenda/quenda_rig.h"

namespace quenda_test {
namespace {

// Supers fixture: Begin gives enough power for any level, and ExpectFlash checks everything a
// super flash of a given level sets at once.
class QuendaSupersTest : public QuendaRig {
 protected:
  // The frame-3 lengths of 304 and 305 are edited before the base SetUp runs, so they are already
  // in place when that setup runs.
  void SetUp() override {
    // The column of five outlasts the pillar supers' first frames.
    sequences[304][3] = sequences[305][3] = 20;
    QuendaRig::SetUp();
  }
  // Begin gives 3000 power, enough for a level 3 super at 1000 a level, and zeroes backdropTimer
  // so a test can see whether a super set it.
  void Begin(uint16_t id, double x = 240.7, double y = 0, int8_t facing = 1) {
    Start(id, x, y, facing);
    P1().power = 3000;
    context->drawEveryFrame = 1;
    context->backdropTimer = 0;
  }
  // The one flash effect of a level at (x, y), with its sound.
  void ExpectFlash(int level, double x, double y) {
    // Levels 1 to 3 use flash effects 68, 69 and 70; the secret super's extra effect 71 is checked
    // on its own.
    const std::vector<EffectSlot> flash = Effects(static_cast<uint16_t>(67 + level));
    ASSERT_EQ(flash.size(), 1u) << "level " << level;
    EXPECT_EQ(flash[0].x, x);
    EXPECT_EQ(flash[0].y, y);
    EXPECT_EQ(flash[0].blendMode, 2);
    EXPECT_EQ(flash[0].layer, 1);
    // Indexed by level - 1: level 1 sounds 19, level 2 sounds 5, level 3 sounds 64.
    const int sounds[3] = {19, 5, 64};
    EXPECT_EQ(flash[0].pendingSound, sounds[level - 1]);
    EXPECT_EQ(P1().freezeOpponent, 120);
    // Each level costs 1000 from the 3000 Begin gave, so level 2 leaves 1000.
    EXPECT_EQ(P1().power, 3000 - 1000 * level);
    EXPECT_EQ(P1().darkenColour, 176);
    EXPECT_EQ(P1().darkenFrames, 3);
    // Only level 3 asks for sound 37; the lower levels leave the request at kRequestNone.
    EXPECT_EQ(P1().soundEffectRequest, level == 3 ? 37 : kRequestNone);
  }
};

// --- The pillars ---

TEST_F(QuendaSupersTest, ThePillars) {
  {
    SCOPED_TRACE("the pillars flash at once and rise behind quenda");
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(level);
      const uint16_t id = static_cast<uint16_t>(302 + level);
      // From 300.7 facing left the flash sits at the whole pixel 300, 42 above the feet.
      Begin(id, 300.7, 0, -1);
      P1().vx = 1;
      Body();
      ExpectFlash(level, 300, -42);
      // The pillars' hit budget grows with the level: 5, 15, then 30.
      EXPECT_EQ(P1().hitsLeft, level == 1 ? 5 : level == 2 ? 15 : 30);
      EXPECT_EQ(P1().vx, 0);
      // Only level 3 starts the backdrop, at 15.
      EXPECT_EQ(context->backdropTimer, level == 3 ? 15 : 0);
      // The first pillars come up as frame 2 starts, behind quenda.
      std::vector<uint16_t> first;
      // A fresh start, so the hook below sees the pillars from the move's first tick.
      Begin(id, 300.7, 0, -1);
      driver.afterActionRun = [&] {
        for (int i : FreshObjects(CharacterQuenda::kPillar, CharacterQuenda::kPillarBack)) {
          const SubObject& o = Object(i);
          // Frames of three ticks put the step to frame 2 on the seventh tick, Now() + 1 turning
          // the ticks already run into that tick's number.
          EXPECT_EQ(Now() + 1, 7);
          // Facing left at 300, the pillars rise 15 behind, at 315.
          EXPECT_EQ(o.x, 315);
          EXPECT_EQ(o.y, 0);
          EXPECT_EQ(o.blendMode, 2);
          EXPECT_EQ(P1().objectProtect[i], 1);
          first.push_back(o.action);
        }
      };
      RunTo(3);
      driver.afterActionRun = nullptr;
      // Pillars 429 and 430 come at every level, in that order, and 431 only at level 3.
      std::vector<uint16_t> expected = {429, 430};
      if (level == 3) expected.push_back(431);
      EXPECT_EQ(first, expected);
    }
  }

  {
    SCOPED_TRACE("the column of five comes every fifteen ticks from frame two");
    Reset();
    struct Pillar {
      int tick;
      uint16_t id;
      double y;
      // Defaulted comparison lets EXPECT_EQ compare the whole recorded list with the expected one.
      bool operator==(const Pillar&) const = default;
    };
    for (int level : {2, 3}) {
      SCOPED_TRACE(level);
      Begin(static_cast<uint16_t>(302 + level));
      std::vector<Pillar> pillars;
      driver.afterActionRun = [&] {
        for (int i : FreshObjects(CharacterQuenda::kPillar, CharacterQuenda::kPillarBack)) {
          const SubObject& o = Object(i);
          pillars.push_back({Now() + 1, o.action, o.y});
        }
      };
      // 75 ticks reach tick 67, the last of the column at 7 + 15 * 4.
      Run(75);
      driver.afterActionRun = nullptr;
      std::vector<Pillar> expected = {{7, 429, 0}, {7, 430, 0}};
      if (level == 3) expected.push_back({7, 431, 0});
      // Four more 429s follow the first, each 80 higher: tick 22 at -80, then 37, 52 and 67 at
      // -320, five in the column with the first.
      for (int k = 1; k < 5; ++k) expected.push_back({7 + 15 * k, 429, -80.0 * k});
      EXPECT_EQ(pillars, expected);
    }
  }

  {
    SCOPED_TRACE("the pillars voices lengths and ends");
    Reset();
    struct Row {
      uint16_t id;
      int frames;
    } rows[] = {{303, 12}, {304, 18 + 19}, {305, 30 + 19}};
    for (const Row& r : rows) {
      SCOPED_TRACE(r.id);
      Begin(r.id);
      P2().x = 100;
      // Every frame unit is three ticks, e.g. 303 runs 36 ticks and 304 runs 111.
      EXPECT_EQ(RunWhile(r.id), 3 * r.frames);
      EXPECT_EQ(P1().action, kActionCrouch);
      EXPECT_EQ(P1().facing, -1);
      // Both pillar levels' voices are the same pair: voice 4 seven ticks past `start`, then voice
      // 3 three ticks later.
      EXPECT_EQ(voices, (std::vector<Request>{{start + 7, 4}, {start + 10, 3}}));
    }
  }

  {
    // Each new frame of the pillars may connect again only by a draw above 240,
    // or on frame 1, and only with hits left; the draw is made at every step.
    SCOPED_TRACE("the pillars draw at every frame step");
    Reset();
    Begin(303);
    struct Step {
      int draw;
      int16_t hits;
      bool clears;
    } steps[] = {{0, 5, true}, {241, 5, true}, {240, 5, false}, {479, 0, false}, {479, 2, true}};
    for (const Step& k : steps) {
      // Each pass moves three ticks, one frame, with the draw scripted just before the tick that
      // makes the step.
      Run(2);
      Script({{k.draw, 480}});
      P1().hitsLeft = k.hits;
      P1().hitResult = 3;
      Run(1);
      // The scripted draw is used even on the steps that do not clear, so a draw is made at every
      // step.
      ExpectAllDrawn();
      EXPECT_EQ(P1().hitResult, k.clears ? 0 : 3) << "frame " << P1().frame << " draw " << k.draw;
    }
  }
}

// --- The waves ---

TEST_F(QuendaSupersTest, TheWaveSupersFlashAtFrameThreeAndSetDownOneMakerAtFrameSix) {
  struct Row {
    int level;
    int frames;
  } rows[] = {{1, 22}, {2, 22}, {3, 19}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    // The wave supers are 306 to 308, one per level.
    const uint16_t id = static_cast<uint16_t>(305 + r.level);
    Begin(id, 300.7, 0, -1);
    P1().vx = 1;
    P1().groundDashes = 1;
    Body();
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().groundDashes, 0);
    RunTo(3);
    // No power is taken before frame 3.
    EXPECT_EQ(P1().power, 3000);
    Body();
    // Facing left at 300, the wave flash sits two pixels behind, at 302, and 67 up.
    ExpectFlash(r.level, 302, -67);
    Begin(id, 300.7, 0, -1);
    RunTo(6);
    EXPECT_TRUE(Objects(437, 439).empty());
    Body();
    // The maker's id is 436 + level, 437 to 439, set down 50 ahead of quenda at 250.
    const SubObject& maker = OneObject(static_cast<uint16_t>(436 + r.level));
    EXPECT_EQ(maker.x, 250);
    EXPECT_EQ(maker.y, 0);
    EXPECT_EQ(maker.blendMode, 2);
    Begin(id, 300.7, 0, -1);
    // With the opponent at 500 the end turns quenda to face right.
    P2().x = 500;
    int makers = 0;
    driver.afterActionRun = [&] {
      makers += static_cast<int>(FreshObjects(437, 439).size());
    };
    // E.g. level 3 runs 19 frames of three ticks, 57 ticks.
    EXPECT_EQ(RunWhile(id), 3 * r.frames);
    driver.afterActionRun = nullptr;
    EXPECT_EQ(makers, 1) << "once, whatever the repeats";
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().facing, 1);
  }
}

// --- The shards ---

TEST_F(QuendaSupersTest, TheShardsByLevelAndPlace) {
  {
    SCOPED_TRACE("a shards place is drawn and its glow follows it");
    struct Case {
      bool air;
      Draws draws;
      int dx;
      int dy;
    } cases[] = {
        {false, {{0, 2}}, -31, -22},
        {false, {{1, 2}}, 17, -22},
        {true, {{4, 5}, {0, 2}}, -18, -28},
        {true, {{0, 5}, {1, 2}}, 30, -32},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << (k.air ? "air " : "ground ") << k.dx);
      // 312 is the level 1 air shard super and 315 the level 1 ground one.
      const uint16_t id = k.air ? 312 : 315;
      Begin(id, 300.7, k.air ? -100.4 : 0, -1);
      RunTo(5);
      // The position and vy are set again after running to frame 5, so the body places the shard
      // from an exact height.
      P1().y = k.air ? -100.4 : 0;
      P1().vy = 0;
      Script(k.draws);
      Body();
      ExpectAllDrawn();
      Unscript();
      const SubObject& shard = OneObject(CharacterQuenda::kShard);
      const SubObject& glow = OneObject(CharacterQuenda::kShardGlow);
      // Facing left, an offset along the facing subtracts from x: dx -31 puts the shard at 331.
      EXPECT_EQ(shard.x, 300 - k.dx);
      EXPECT_EQ(shard.y, (k.air ? -100 : 0) + k.dy);
      EXPECT_EQ(shard.blendMode, 0);
      EXPECT_EQ(glow.x, shard.x);
      EXPECT_EQ(glow.y, shard.y);
      // The glow shares the shard's place but draws with blend 2 where the shard uses 0.
      EXPECT_EQ(glow.blendMode, 2);
    }
  }

  {
    SCOPED_TRACE("the shards come every six ticks of frames five to seven up to the levels limit");
    Reset();
    // Frame 5 long enough for every level's limit.
    Sequences s = QuendaSequences();
    // Frame 5 lasts 120 frame units, 360 ticks, for all six shard supers.
    for (int id = 312; id <= 317; ++id) s[id] = {1, 1, 1, 1, 1, 120, 1, 1, 1, 1};
    Fighters(s);
    const int limits[3] = {15, 27, 50};
    for (int level = 1; level <= 3; ++level) {
      for (bool air : {false, true}) {
        SCOPED_TRACE(testing::Message() << "level " << level << (air ? " air" : ""));
        // Air levels are 312 to 314, ground levels 315 to 317.
        const uint16_t id = static_cast<uint16_t>((air ? 311 : 314) + level);
        Begin(id, 300.7, air ? -200.6 : 0);
        P1().y = air ? -200.6 : 0;
        RunTo(5);
        // The shards as the move counts them (the ring reuses the slots of
        // the first ones before the last come out).
        std::vector<int> ticks;
        int t = 0;
        // actionVarC is the move's own shard count; a change in it marks a release even when a
        // ring slot is reused.
        int32_t count = P1().actionVarC;
        driver.afterActionRun = [&] {
          if (P1().actionVarC != count) ticks.push_back(t);
          count = P1().actionVarC;
        };
        // t counts the ticks since frame 5 began, so the recorded ticks are relative to it.
        for (; t < 360; ++t) Run(1);
        driver.afterActionRun = nullptr;
        ASSERT_EQ(static_cast<int>(ticks.size()), limits[level - 1]);
        // The i-th shard comes 6 * i ticks in, so level 3's fiftieth comes at 294, inside the 360
        // ticks.
        for (size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i], 6 * static_cast<int>(i));
      }
    }
  }
}

TEST_F(QuendaSupersTest, TheAirShardsHoldTheMotionThroughTheFlashThenFallIntoTheLanding) {
  Begin(313, 300, -100);
  P1().vx = 1.0;
  P1().vy = -0.6;
  Body();
  // The first body halves the 1.0 of vx.
  EXPECT_EQ(P1().vx, 0.5);
  EXPECT_DOUBLE_EQ(P1().vy, -0.29);
  RunTo(1);
  const double vx = P1().vx;
  const double vy = P1().vy;
  Body();
  ExpectFlash(2, std::trunc(P1().x), std::trunc(P1().y) - 42);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().vy, 0);
  EXPECT_EQ(P1().ay, 0);
  // The flash keeps the motion as whole hundredths in actionVarB and actionVarC while quenda
  // stands still.
  EXPECT_EQ(P1().actionVarB, static_cast<int32_t>(vx * 100));
  EXPECT_EQ(P1().actionVarC, static_cast<int32_t>(vy * 100));
  RunTo(2);
  Body();
  // Frame 2 restores the truncated hundredths, e.g. 0.5 stored as 50 comes back as 0.5; anything
  // finer is lost.
  EXPECT_EQ(P1().vx, static_cast<int32_t>(vx * 100) / 100.0);
  EXPECT_EQ(P1().vy, static_cast<int32_t>(vy * 100) / 100.0) << "no gravity after the flash";
  RunTo(8);
  Body();
  // From frame 8 on, the fall's gravity of 0.035 applies.
  EXPECT_EQ(P1().ay, 0.035);
  // Just above the ground and moving down, the next body turns the move into the landing.
  P1().y = -1;
  P1().vy = 2;
  Body();
  EXPECT_EQ(P1().action, kActionLanding);
}

// --- The secret super ---

TEST_F(QuendaSupersTest, TheSecretSuperRaisesItsSealFlashesAndReachesOut) {
  Begin(318, 300.7, 0, -1);
  P1().vx = 1;
  P1().ay = 0.4;
  P1().groundDashes = 1;
  Body();
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().ay, 0);
  EXPECT_EQ(P1().groundDashes, 0);
  RunTo(3);
  // Nothing starts the backdrop before frame 3.
  EXPECT_EQ(context->backdropTimer, 0);
  Body();
  const SubObject& seal = OneObject(CharacterQuenda::kSeal);
  // Facing left at 300, the seal sits 6 ahead at 294.
  EXPECT_EQ(seal.x, 294);
  EXPECT_EQ(seal.y, -52);
  EXPECT_EQ(seal.facing, 1) << "facing away from quenda's facing";
  EXPECT_EQ(seal.movesInFreeze, 1);
  EXPECT_EQ(seal.blendMode, 0);
  EXPECT_EQ(P1().objectProtect[Objects(CharacterQuenda::kSeal)[0]], 1);
  // The seal's frame starts the backdrop at 3 and darkens for 6 frames.
  EXPECT_EQ(context->backdropTimer, 3);
  EXPECT_EQ(P1().darkenFrames, 6);
  RunTo(4);
  Body();
  // Frame 4 gives the level 3 flash at 272 together with a second effect, 71, at the same place.
  ExpectFlash(3, 272, -51);
  const std::vector<EffectSlot> second = Effects(71);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].x, 272);
  EXPECT_EQ(second[0].y, -51);
  EXPECT_EQ(second[0].blendMode, 2);
  EXPECT_EQ(second[0].pendingSound, 64);
  RunTo(11);
  Body();
  const SubObject& reach = OneObject(CharacterQuenda::kGrabReach);
  // The reach comes out on frame 11, 20 ahead at 280.
  EXPECT_EQ(reach.x, 280);
  EXPECT_EQ(reach.y, -52);
  EXPECT_EQ(reach.blendMode, 2);
  EXPECT_EQ(P1().objectProtect[Objects(CharacterQuenda::kGrabReach)[0]], 1);
  // The flash's freeze is cleared so the rest of the move runs to its end.
  P1().freezeOpponent = 0;
  RunWhile(318);
  EXPECT_EQ(P1().action, kActionStand);
}

class QuendaSecretTest : public QuendaSupersTest {
 protected:
  // Quenda at x 300 facing right runs the secret super until its grab is
  // out; the opponent stands at `opponentX`.
  void UpToTheGrab(double opponentX) {
    // Facing right at 300.5, so the grab appears 20 ahead at 320.5.
    Begin(318, 300.5, 0, 1);
    P1().life = 2000;
    P2().x = opponentX;
    // The flash's freeze would hold the reach still.
    RunTo(5);
    P1().freezeOpponent = 0;
    // After the freeze is cleared, at most 6 * 3 + 9 = 27 more ticks; the move must still be 318
    // with one grab out.
    RunWhile(318, 6 * 3 + 9);
    ASSERT_EQ(P1().action, 318);
    ASSERT_EQ(Objects(CharacterQuenda::kGrab).size(), 1u);
  }
  // The chain is whichever single object stands in the range from kGrabReach to kShake; with none,
  // the expectation fails and slot 0 is returned so the reference stays valid.
  SubObject& Chain() {
    std::vector<int> found = Objects(CharacterQuenda::kGrabReach, CharacterQuenda::kShake);
    EXPECT_EQ(found.size(), 1u);
    return Object(found.empty() ? 0 : found[0]);
  }
};

TEST_F(QuendaSecretTest, TheGrabMissesTwiceThroughItsFramesOrLetsGoWhenQuendaIsHit) {
  UpToTheGrab(500);
  SubObject& grab = Chain();
  EXPECT_EQ(grab.hitsLeft, 99);
  EXPECT_EQ(grab.x, 320.5);
  EXPECT_EQ(grab.y, -52);
  // Two passes of three frames, then it becomes 443 for its last frames.
  Run(17);
  EXPECT_EQ(grab.action, CharacterQuenda::kGrab);
  Run(1);
  EXPECT_EQ(grab.action, CharacterQuenda::kGrabMiss);
  UpToTheGrab(500);
  // Putting quenda into action 50 turns the grab into its miss on the next tick.
  Enter(P1(), 50);
  Run(1);
  EXPECT_EQ(Chain().action, CharacterQuenda::kGrabMiss);
}

TEST_F(QuendaSecretTest, TheCaughtOpponentIsShakenCarriedStruckAndTheFightSlowsDownUntilTheFall) {
  UpToTheGrab(40);
  P2().x = 25.9;
  P2().y = -3.5;
  // hitResult 3 on the chain, with the opponent in kHeldThrown, makes the next tick a catch.
  Chain().hitResult = 3;
  Enter(P2(), CharacterQuenda::kHeldThrown);
  // The shake: two passes of three frames; the carry: two passes of
  // fourteen, shaking on the steps to frames 1 to 6.
  Draws draws;
  const int shakeX[6] = {0, 79, 40, 10, 20, 30};
  // Each shake step draws x out of 80 and then y between 10 and 60, scripted as 10 + x % 50; e.g.
  // x 79 gives y 39.
  for (int x : shakeX) draws = draws + Draws{{x, 80}, RandomIn(10, 60, 10 + x % 50)};
  for (int pass = 0; pass < 2; ++pass)
    for (int f = 1; f <= 6; ++f) draws = draws + Draws{{f, 80}, RandomIn(10, 60, 59)};
  Script(draws);
  Run(1);
  SubObject& chain = Chain();
  EXPECT_EQ(chain.action, CharacterQuenda::kShake);
  // The anchor is the opponent's whole-pixel place, 25 and -3.
  EXPECT_EQ(P1().grabAnchorX, 25);
  EXPECT_EQ(P1().grabAnchorY, -3);
  EXPECT_EQ(P1().action, CharacterQuenda::kSecretFlight);
  // The shake's steps: x about the anchor, kept off the wall; nothing else
  // reaches the opponent meanwhile.
  for (int i = 0; i < 6; ++i) {
    Run(3);
    EXPECT_EQ(P2().invulnTimer, 29);
    // x is anchor + draw - 40, kept at 20 or more: draw 0 gives -15, raised to 20; draw 79 gives
    // 64.
    EXPECT_EQ(P2().x, std::max(20, 25 + shakeX[i] - 40)) << i;
    EXPECT_EQ(P2().y, -3 - (10 + shakeX[i] % 50)) << i;
  }
  EXPECT_EQ(chain.action, CharacterQuenda::kCarry);
  // The carry flings the opponent up on frame 7 and places it from frame 9.
  int ticks = 0;
  // The chain's slot is its offset in P1().objects; the loop stops when that slot goes inactive,
  // or after 200 ticks.
  while (chain.action == CharacterQuenda::kCarry && P1().objectActive[&chain - P1().objects] && ticks < 200) {
    const uint16_t before = chain.frame;
    Run(1);
    ++ticks;
    if (chain.frame == 7 && before == 6) {
      EXPECT_EQ(P2().vy, -10.5);
      EXPECT_EQ(P2().vx, 0.5);
      EXPECT_EQ(P2().ay, 0.035);
    }
    if (chain.frame == 9 && before == 8) {
      EXPECT_EQ(P2().x, chain.x + 221);
    }
    if (chain.frame == 12 && before == 11) {
      EXPECT_EQ(chain.vy, -3.0);
    }
  }
  // All 18 scripted draws were used by the end of the carry.
  ExpectAllDrawn();
  Unscript();
  EXPECT_EQ(P1().objectActive[&chain - P1().objects], 0) << "the carry ended";
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P1().frameTimer, 570);
  // Frame 0 runs out from 570 of its 600 ticks; the leap.
  EXPECT_EQ(RunTo(1), 30);
  Run(1);
  EXPECT_EQ(P1().x, P2().x);
  EXPECT_EQ(P1().vy, -6.5);
  EXPECT_EQ(P1().hitsLeft, 2);
  P1().hitResult = 3;
  P1().x = 200.5;
  Run(1);
  EXPECT_EQ(P1().frame, 2);
  // Caught at 200.5, the opponent is placed one pixel ahead at 201.5.
  EXPECT_EQ(P2().x, 201.5);
  EXPECT_EQ(P2().action, CharacterQuenda::kHeldCarried);
  const SubObject& blow = OneObject(CharacterQuenda::kBlow);
  EXPECT_EQ(blow.x, P2().x);
  EXPECT_EQ(blow.layer, 0);
  // The rise: a pixel every 24 ticks, quenda and the opponent together.
  const double y = P1().y;
  const double opponentY = P2().y;
  // At a pixel per 24 ticks, 358 ticks rise 14 pixels (336 ticks) and stay under the fifteenth at
  // 360.
  Run(358);
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(P1().y, y - 14);
  EXPECT_EQ(P2().y, opponentY - 14);
  EXPECT_EQ(context->ticksPerFrameRequested, 0);
  const int life = P2().life;
  Run(1);
  // The blow, in the tick the flight enters frame 3.
  EXPECT_EQ(P1().frame, 3);
  EXPECT_LT(P2().life, life);
  // The blow asks for a pace of 1 tick per frame, the slow motion.
  EXPECT_EQ(context->ticksPerFrameRequested, 1);
  EXPECT_EQ(context->ticksPerFrameRequest, 1);
  EXPECT_EQ(P2().action, CharacterQuenda::kReactionBlown);
  EXPECT_EQ(P2().facing, -1);
  EXPECT_EQ(P2().juggleFree, 1);
  EXPECT_TRUE(Objects(CharacterQuenda::kBlow).empty());
  EXPECT_EQ(Objects(CharacterQuenda::kBlowPieceFirst, CharacterQuenda::kBlowPieceLast).size(), 4u);
  EXPECT_EQ(Effects(52).size(), 1u);
  // The flag is cleared so only a later request can set it again.
  context->ticksPerFrameRequested = 0;
  // Past the top of the flight: the normal pace again, then the landing.
  int top = 0;
  while (P1().frame == 3 && top < 400) {
    Run(1);
    ++top;
  }
  EXPECT_EQ(P1().frame, 4);
  EXPECT_EQ(context->ticksPerFrameRequested, 1);
  // The top of the flight asks for the normal pace of 3.
  EXPECT_EQ(context->ticksPerFrameRequest, 3);
  EXPECT_NEAR(top, 100, 2);
  EXPECT_GT(RunWhile(CharacterQuenda::kSecretFlight), 0);
  EXPECT_EQ(P1().action, kActionLanding);
}

TEST_F(QuendaSecretTest, AFlightLeftBeforeTheBlowAsksForNothingAndLeftAfterItAsksForTheNormalPace) {
  // Before the blow: the waiting blow goes with the flight.
  Start(CharacterQuenda::kSecretFlight, 300);
  P1().frame = 1;
  P1().hitResult = 3;
  Run(1);
  ASSERT_EQ(Objects(CharacterQuenda::kBlow).size(), 1u);
  ASSERT_EQ(P2().action, CharacterQuenda::kHeldCarried);
  Enter(P1(), 50);
  Run(1);
  EXPECT_TRUE(Objects(CharacterQuenda::kBlow).empty());
  EXPECT_EQ(context->ticksPerFrameRequested, 0);
  EXPECT_EQ(P2().action, CharacterQuenda::kReactionBlown) << "let go, not left held";
  // After it: knocked out of the flight in slow motion.
  Start(CharacterQuenda::kSecretFlight, 300);
  P1().frame = 1;
  P1().hitResult = 3;
  Run(1);
  // Setting actionVarB to 359 makes the next tick bring the pace request of 1 without the long
  // rise.
  P1().actionVarB = 359;
  Run(1);
  ASSERT_EQ(context->ticksPerFrameRequest, 1);
  context->ticksPerFrameRequested = 0;
  Run(5);
  EXPECT_EQ(context->ticksPerFrameRequested, 0) << "still in the flight";
  Enter(P1(), 50);
  // Knocked out after the blow, the flight asks for the normal pace and lets go of slowMotionHeld.
  Run(1);
  EXPECT_EQ(context->ticksPerFrameRequested, 1);
  EXPECT_EQ(context->ticksPerFrameRequest, 3);
  EXPECT_EQ(P1().slowMotionHeld, 0);
  context->ticksPerFrameRequested = 0;
  // The request is made once; the next tick leaves the cleared flag alone.
  Run(1);
  EXPECT_EQ(context->ticksPerFrameRequested, 0) << "once";
}

}  // namespace
}  // namespace quenda_test
