// Quenda's normals, run attacks and throws on the tick driver: when each
// strikes and what it gains, which frames may connect again, how each is
// left by jumping, the run's slide, the repeats and the ends; the throws'
// catch, hold, damage and release.
#include <gtest/gtest.h>

#include <vector>

#include "characters/quenda/quenda_rig.h"

namespace quenda_test {
namespace {

class QuendaNormalsTest : public QuendaRig {};

constexpr double kHigh = -150;

// Each row runs one normal from its start up to the frame named in the row, checks that nothing
// has struck yet, then runs a single tick and expects the strike's power, hits and one sound
// request to appear on that tick.
TEST_F(QuendaNormalsTest, EachNormalStrikesOnItsFrameWithItsPowerSoundAndHits) {
  struct Row {
    uint16_t id;
    uint16_t frame;
    // The power gained at the strike; it starts from 0 because the check before the strike expects
    // 0.
    int16_t power;
    int sound;
    int16_t hits;
    // -1 for a row that expects no voice request at all; only 209 calls one.
    int voice;
  } rows[] = {
      {200, 2, 5, 21, 1, -1},  {201, 1, 15, 20, 1, -1}, {202, 4, 15, 20, 1, -1}, {203, 5, 35, 20, 1, -1},
      {204, 1, 5, 21, 1, -1},  {205, 2, 13, 20, 1, -1}, {206, 3, 25, 20, 1, -1}, {207, 2, 5, 21, 1, -1},
      {208, 1, 13, 20, 1, -1}, {209, 2, 30, 20, 3, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    // Ids 207 and up are started at kHigh because they are the air normals, as the jump rows below
    // mark them.
    Start(r.id, 240.6, r.id >= 207 ? kHigh : 0);
    RunTo(r.frame);
    EXPECT_EQ(P1().hitsLeft, 0);
    EXPECT_EQ(P1().power, 0);
    // This one tick is the strike: power, hits and the sound all come from it, so start + Now()
    // afterwards is the tick the sound was asked for.
    Run(1);
    EXPECT_EQ(P1().power, r.power);
    EXPECT_EQ(P1().hitsLeft, r.hits);
    EXPECT_EQ(soundEffects, (std::vector<Request>{{start + Now(), r.sound}}));
    if (r.voice >= 0) {
      EXPECT_EQ(voices, (std::vector<Request>{{start + Now(), r.voice}}));
    } else {
      EXPECT_TRUE(voices.empty());
    }
  }
  // Stand C throws its spark in front at its strike.
  Start(203, 240.6, 0, -1);
  RunTo(5);
  Body();
  const SubObject& spark = OneObject(CharacterQuenda::kSpark);
  EXPECT_EQ(spark.x, 210);
  EXPECT_EQ(spark.y, 0);
  EXPECT_EQ(spark.facing, -1);
  EXPECT_EQ(spark.blendMode, 2);
  EXPECT_EQ(spark.layer, 1);
  EXPECT_EQ(spark.pendingSound, 1);
}

TEST_F(QuendaNormalsTest, WhichFramesConnectAgainAndWhenANormalMayBeLeftByJumping) {
  {
    SCOPED_TRACE("the frames that may connect again");
    struct Row {
      uint16_t id;
      int clearBelow;  // a new frame below this one clears the result
    } rows[] = {{200, 3}, {201, 4}, {202, 6}, {203, 6}, {204, 3}, {205, 4}, {206, 4}, {207, 3}, {208, 3}};
    for (const Row& r : rows) {
      SCOPED_TRACE(r.id);
      Start(r.id, 240, r.id >= 207 ? kHigh : 0);
      // For frames 1 to 6, hitResult is set to 3 before each run. Frames below clearBelow reset it
      // to 0, so the move may connect again; later frames keep 3. For 200 (clearBelow 3), frames 1
      // and 2 clear it and frames 3 to 6 keep it.
      for (int f = 1; f <= 6; ++f) {
        P1().hitResult = 3;
        RunTo(static_cast<uint16_t>(f));
        EXPECT_EQ(P1().hitResult, f < r.clearBelow ? 0 : 3) << "frame " << f;
      }
    }
    // The air C clears at any new frame while it has hits left.
    Start(209, 240, kHigh);
    RunTo(3);
    // The air C has its three hits by frame 3. While any are left, frame 4 clears the result. With
    // hitsLeft forced to 0, frame 5 keeps it.
    ASSERT_EQ(P1().hitsLeft, 3);
    P1().hitResult = 3;
    RunTo(4);
    EXPECT_EQ(P1().hitResult, 0);
    P1().hitsLeft = 0;
    P1().hitResult = 3;
    RunTo(5);
    EXPECT_EQ(P1().hitResult, 3);
  }

  {
    SCOPED_TRACE("leaving by jumping needs a contact a hit or the air jump");
    Reset();
    struct Row {
      uint16_t id;
      int32_t least;  // the result that lets it jump; 0 never
      bool air;
    } rows[] = {{200, 2, false}, {201, 3, false}, {202, 0, false}, {203, 2, false}, {204, 2, false},
                {205, 2, false}, {206, 0, false}, {207, 2, true},  {208, 2, true},  {209, 2, true}};
    for (const Row& r : rows) {
      // Results 2 and 3 are both tried. A row with least 2 jumps on either. 201 (least 3) jumps
      // only on 3. 202 and 206 (least 0) never jump.
      for (int32_t result : {2, 3}) {
        SCOPED_TRACE(testing::Message() << r.id << " result " << result);
        Start(r.id, 240, r.air ? kHigh : 0);
        // No air action used yet, so the air jump is open to the air rows.
        P1().airActions = 0;
        RunTo(1);
        P1().hitResult = result;
        // Up and forward held: the jump taken must be the forward one, the air form for air rows.
        P1().stickY = -1;
        P1().stickX = 1;
        Body();
        const bool jumps = r.least != 0 && result >= r.least;
        const int expected = !jumps ? r.id : r.air ? int{kActionAirJumpForward} : int{kActionJumpForward};
        EXPECT_EQ(P1().action, expected);
        if (jumps) {
          // A jump clears the contact result, so it cannot be spent a second time.
          EXPECT_EQ(P1().hitResult, 0);
        }
        if (jumps && r.air) {
          // The air jump takes up the one air action.
          EXPECT_EQ(P1().airActions, 1);
        }
      }
    }
    // Not on frame 0, and the air jump only once.
    Start(200);
    // Still on frame 0: even a result of 3 with up held keeps the move.
    P1().hitResult = 3;
    P1().stickY = -1;
    Body();
    EXPECT_EQ(P1().action, 200);
    Start(207, 240, kHigh);
    // The air action is already spent, so the jump is refused and 207 goes on.
    P1().airActions = 1;
    RunTo(1);
    P1().hitResult = 3;
    P1().stickY = -1;
    Body();
    EXPECT_EQ(P1().action, 207);
  }
}

TEST_F(QuendaNormalsTest, AGroundNormalOutOfTheRunSlidesOnAndSlowsDown) {
  for (uint16_t id : {200, 202, 203, 206}) {
    SCOPED_TRACE(id);
    // Stand C (203) sheds 0.06 of vx per body step; the other normals shed 0.03.
    const double decay = id == 203 ? 0.06 : 0.03;
    Start(id);
    // groundDashes 1 marks the slide out of the run. One step from 1.5 leaves 1.47 (or 1.44 for
    // 203) and keeps the mark.
    P1().groundDashes = 1;
    P1().vx = 1.5;
    Body();
    EXPECT_DOUBLE_EQ(P1().vx, 1.5 - decay);
    EXPECT_EQ(P1().groundDashes, 1);
    // vx equal to the decay reaches exactly 0 in one step, and reaching 0 ends the slide.
    P1().vx = decay;
    Body();
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().groundDashes, 0) << "the slide is over";
    // Out of the slide, any velocity set on the fighter is zeroed on the next step.
    P1().vx = 1.0;
    P1().vy = -1;
    Body();
    EXPECT_EQ(P1().vx, 0) << "out of the slide it stands still";
    EXPECT_EQ(P1().vy, 0);
  }
}

TEST_F(QuendaNormalsTest, RepeatsEndsAndLandings) {
  {
    SCOPED_TRACE("repeats and ends");
    struct Row {
      uint16_t id;
      bool air;
      int ticks;  // the move's length
      uint16_t after;
    } rows[] = {
        {200, false, 30, kActionStand},  {204, false, 30, kActionStand}, {203, false, 60, kActionStand},
        {208, true, 36, kActionFall},    {209, true, 54, kActionFall},
    };
    for (const Row& r : rows) {
      SCOPED_TRACE(r.id);
      Start(r.id, 240, r.air ? kHigh : 0);
      // The opponent stands behind player 1, so the ground normals must turn to face -1 as they
      // end.
      P2().x = 100;
      // RunWhile returns how many ticks the action lasted, which must match the row's length.
      EXPECT_EQ(RunWhile(r.id), r.ticks);
      EXPECT_EQ(P1().action, r.after);
      if (!r.air) {
        EXPECT_EQ(P1().facing, -1) << "turned to the opponent";
      }
    }
    // Stand C's spark and hits: the hits are gone on its third repeat.
    Start(203);
    // From frame 6 the stand C repeats. A repeat is counted each time frame 6 begins again with
    // its timer at 0. The one hit set here must survive the first two repeats and be gone after
    // the third.
    RunTo(6);
    P1().hitsLeft = 1;
    int repeats = 0;
    while (P1().action == 203 && repeats < 3) {
      Run(1);
      if (P1().frame == 6 && P1().frameTimer == 0) ++repeats;
      if (repeats < 3) {
        ASSERT_EQ(P1().hitsLeft, 1);
      }
    }
    EXPECT_EQ(P1().hitsLeft, 0);
    // The crouching normals end crouched while down is held.
    Start(205);
    // The crouching B runs without its last tick, capped at 29; that tick is then given the input
    // 0x04, and the move ends in the crouch.
    RunWhile(205, 29);
    Run(1, 0x04);
    EXPECT_EQ(P1().action, kActionCrouch);
  }

  {
    SCOPED_TRACE("an air normal lands the moment it reaches the ground");
    Reset();
    // The fighter starts 2 above the ground with vy 1.5 and ay 0.1. After one move it is still
    // about half a pixel up. The second move passes the ground, is set to y 0 and enters the
    // landing.
    Start(207, 240, -2);
    P1().vy = 1.5;
    P1().ay = 0.1;
    Run(1);
    ASSERT_EQ(P1().action, 207);
    Run(1);
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().y, 0);
    EXPECT_TRUE(soundEffects.empty()) << "no landing sound";
  }
}

// --- Run attacks ---

TEST_F(QuendaNormalsTest, TheRunAttacks) {
  {
    SCOPED_TRACE("the run attacks keep the runs speed strike and end");
    struct Row {
      uint16_t id;
      uint16_t frame;
      int16_t power;
      int sound;
      double decay;  // vx lost per tick
      uint16_t after;
    } rows[] = {{230, 1, 5, 21, 0, kActionStand},      {231, 2, 10, 20, 0.03, kActionStand},
                {233, 1, 5, 21, 0, kActionCrouch},     {234, 2, 5, 21, 0, kActionCrouch},
                {235, 2, 5, 21, 0.03, kActionCrouch}};
    for (const Row& r : rows) {
      SCOPED_TRACE(r.id);
      // One body step on the first frame stops the vertical motion and ends the run's slide mark.
      // It sets an afterimage of 3 and takes the row's decay off vx: 0 for 230, 233 and 234.
      Start(r.id);
      P1().vx = 1.5;
      P1().vy = -1;
      P1().groundDashes = 1;
      Body();
      EXPECT_EQ(P1().vy, 0);
      EXPECT_EQ(P1().groundDashes, 0);
      EXPECT_EQ(P1().afterimageLength, 3);
      EXPECT_DOUBLE_EQ(P1().vx, 1.5 - r.decay);
      // A fresh start is needed because the step above changed the velocities. The strike comes on
      // the tick after RunTo reaches the row's frame, as with the standing normals.
      Start(r.id);
      P1().vx = 1.5;
      RunTo(r.frame);
      EXPECT_EQ(P1().hitsLeft, 0);
      Run(1);
      EXPECT_EQ(P1().hitsLeft, 1);
      EXPECT_EQ(P1().power, r.power);
      EXPECT_EQ(soundEffects, (std::vector<Request>{{start + Now(), r.sound}}));
      // What is left of the move, counted before running it out.
      const int left = 14 * 3 - Now();
      EXPECT_EQ(RunWhile(r.id), left);
      EXPECT_EQ(P1().action, r.after);
    }
    // Never a step back.
    Start(231);
    // A vx below the 0.03 decay stops at 0 instead of turning negative.
    P1().vx = 0.01;
    Body();
    EXPECT_EQ(P1().vx, 0);
  }

  {
    SCOPED_TRACE("the running c hops at frame two and lands into its last frames");
    Reset();
    // Frames 2 to 10 outlast the hop.
    Sequences s = QuendaSequences();
    // 232's fourteen frame lengths are replaced so that frames 2 to 10 are long; the hop then
    // lands before frame 11 comes.
    s[232] = {1, 1, 5, 5, 5, 5, 5, 5, 5, 5, 5, 1, 1, 1};
    Fighters(s);
    Start(232);
    P1().vx = 1.5;
    P1().vy = -0.5;
    // Unlike the other run attacks, the first step leaves vy as it was.
    Body();
    EXPECT_EQ(P1().vy, -0.5) << "it keeps the run's vy";
    Start(232);
    P1().vx = 1.5;
    RunTo(1);
    // On frame 1 the running C still slows by 0.03 a tick.
    const double vx = P1().vx;
    Run(1);
    EXPECT_DOUBLE_EQ(P1().vx, vx - 0.03);
    RunTo(2);
    // Frame 2 starts the hop: vx 1.0, vy -0.9 upward, gravity 0.02, and one hit armed.
    EXPECT_EQ(P1().vx, 1.0);
    EXPECT_EQ(P1().vy, -0.9);
    EXPECT_EQ(P1().ay, 0.02);
    EXPECT_EQ(P1().hitsLeft, 1);
    int ticks = 0;
    // The loop steps until frame 11, capped at 200 ticks so that a hop that never lands cannot
    // hang the test.
    while (P1().frame != 11 && ticks < 200) {
      Run(1);
      ++ticks;
    }
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().vx, 0);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P1().frameTimer, 1) << "landed on frame 11 and stepped on";
    EXPECT_EQ(P1().power, 25) << "it struck on frame 6 in the air";
  }
}

// --- Throws ---

TEST_F(QuendaNormalsTest, TheGroundThrowAndItsHold) {
  {
    SCOPED_TRACE("the ground throw catches only as frame one starts and holds the opponent");
    Start(220, 300.5);
    P2().x = 320;
    P1().groundDashes = 1;
    // Frame 0 ends the run's slide but arms nothing.
    Body();
    EXPECT_EQ(P1().groundDashes, 0);
    EXPECT_EQ(P1().hitsLeft, 0);
    RunTo(1);
    // Only the tick on which frame 1 starts arms the throw. The very next step disarms it, so the
    // catch window is one tick.
    Body();
    EXPECT_EQ(P1().hitsLeft, 1) << "the tick frame 1 starts";
    Body();
    EXPECT_EQ(P1().hitsLeft, 0);
    // An opponent off its feet is not reached.
    Start(220, 300.5);
    P2().x = 320;
    RunTo(1);
    // An opponent 1 pixel off the ground on that tick is not armed against.
    P2().y = -1;
    Body();
    EXPECT_EQ(P1().hitsLeft, 0);
    // The catch.
    Start(220, 300.5);
    P2().x = 320;
    RunTo(1);
    Run(1);
    // After the armed tick, a result of 3 turns the next step into the hold from frame 0. The
    // opponent goes into the held action with its vx stopped, and one grab effect is placed at
    // whole pixels.
    P1().hitResult = 3;
    P2().vx = 2;
    Body();
    EXPECT_EQ(P1().action, CharacterQuenda::kGroundThrowHold);
    EXPECT_EQ(P1().frame, 0);
    EXPECT_EQ(P2().action, CharacterQuenda::kHeldThrown);
    EXPECT_EQ(P2().vx, 0);
    const std::vector<EffectSlot> grab = Effects(0);
    ASSERT_EQ(grab.size(), 1u);
    EXPECT_EQ(grab[0].x, 337);
    EXPECT_EQ(grab[0].y, -42);
    EXPECT_EQ(grab[0].blendMode, 2);
    // A miss stands up, or crouches with down held.
    Start(220, 300.5);
    // A miss runs all but its last tick, which is given 0x04, so it ends crouched.
    RunWhile(220, 11);
    Run(1, 0x04);
    EXPECT_EQ(P1().action, kActionCrouch);
  }

  {
    SCOPED_TRACE("the ground throws hold deals its damage on the ninth shake and falls from frame fifteen");
    Reset();
    Start(CharacterQuenda::kGroundThrowHold, 300);
    P2().x = 330;
    // The opponent is put straight into the held action, so the hold runs without a catch.
    Enter(P2(), CharacterQuenda::kHeldThrown);
    int thrownAt = 0;
    while (P1().action == CharacterQuenda::kGroundThrowHold && Now() < 400) {
      const uint16_t frame = P1().frame;
      // The frame and pass count are read before the tick, so the throwing tick is seen as
      // starting in frame 1 with 8 passes done, the ninth shake.
      const int32_t passes = P1().actionVarC;
      Run(1);
      if (thrownAt == 0 && P2().action == CharacterQuenda::kReactionThrownAway) {
        thrownAt = Now();
        EXPECT_EQ(frame, 1);
        EXPECT_EQ(passes, 8);
        EXPECT_LT(P2().life, 9999);
        EXPECT_EQ(P2().knockbackX, -1.0);
        EXPECT_EQ(P2().knockbackY, -4.0);
      }
    }
    // Fourteen extra passes of frames 0 and 1, then frames 2 to 17.
    EXPECT_EQ(thrownAt, 8 * 6 + 3 + 1);
    // 15 passes of two frames plus 16 more frames, at 3 ticks each, give 138 ticks in all.
    EXPECT_EQ(Now(), (15 * 2 + 16) * 3);
    EXPECT_EQ(P1().action, kActionStand);
    // In the air from frame 15 on it comes down into the landing.
    Start(CharacterQuenda::kGroundThrowHold, 300, -3);
    // From frame 15, y -3 with vy 2.6 and ay 0.5 passes the ground in one step. The hold then goes
    // into the landing with y and vy at 0.
    P1().frame = 15;
    P1().ay = 0.5;
    P1().vy = 2.6;
    Body();
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().y, 0);
    EXPECT_EQ(P1().vy, 0);
  }
}

// Knocked out of a hold before it threw, quenda lets the opponent drop
// instead of leaving it in its held pose; a hold that threw leaves it alone.
TEST_F(QuendaNormalsTest, AHoldCutShortLetsTheOpponentDrop) {
  struct Case {
    uint16_t throwMove;
    double y;
    int ticks;  // into the hold before quenda is struck
    bool released;
  } cases[] = {{CharacterQuenda::kGroundThrow, 0, 20, true},
               {CharacterQuenda::kAirThrow, -80, 20, true},
               {CharacterQuenda::kGroundThrow, 0, 60, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.throwMove << " after " << k.ticks);
    Start(k.throwMove, 300, k.y);
    P2().x = 330;
    // The air case puts the opponent 60 up, falling and in reach of the air throw.
    P2().y = k.y == 0 ? 0 : -60;
    P2().action = kActionFall;
    RunTo(1);
    P1().hitResult = 3;
    Run(1);
    const uint16_t held = P2().action;
    ASSERT_TRUE(held == CharacterQuenda::kHeldThrown || held == CharacterQuenda::kHeldAirThrown);
    // 20 ticks is before the ground hold's throw at tick 52 seen above, so the opponent is still
    // held. 60 ticks is after it, when the opponent has been thrown.
    Run(k.ticks);
    const uint16_t before = P2().action;
    // Action 51 is entered on quenda mid-hold, the strike the cases are built around.
    Enter(P1(), 51);
    Run(1);
    if (k.released) {
      EXPECT_EQ(before, held);
      // On the ground the drop lands in the same tick.
      const int expected = k.y == 0 ? int{kActionGroundHit} : int{CharacterQuenda::kReactionBlown};
      EXPECT_EQ(P2().action, expected);
      EXPECT_EQ(P2().knockbackX, 0);
      EXPECT_EQ(P2().knockbackY, 0);
    } else {
      EXPECT_EQ(P2().action, before) << "thrown already: quenda's hit changes nothing";
    }
    // holdAction is cleared whether or not the opponent was released.
    EXPECT_EQ(P1().holdAction, 0);
  }
}

TEST_F(QuendaNormalsTest, TheAirThrowAndItsHold) {
  {
    SCOPED_TRACE("the air throw catches a free opponent in the air and misses into the air c");
    struct Case {
      double opponentY;
      uint16_t opponentAction;
      bool armed;
    } cases[] = {{-40, kActionFall, true}, {0, kActionStand, false}, {-40, 60, false}, {-40, 149, false},
                 {-40, kActionAirDashForward, true}};
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << k.opponentY << " " << k.opponentAction);
      Start(CharacterQuenda::kAirThrow, 300, kHigh);
      P2().y = k.opponentY;
      P2().action = k.opponentAction;
      RunTo(1);
      P2().y = k.opponentY;
      EXPECT_EQ(P1().hitsLeft, k.armed ? 1 : 0);
    }
    // The catch: both stop in the air, the opponent held in front.
    Start(CharacterQuenda::kAirThrow, 300.5, -80.5);
    P2().x = 340;
    P2().y = -60;
    P2().action = kActionFall;
    RunTo(1);
    P1().hitResult = 3;
    // The catch stops quenda's vy even though it was falling at 1.
    P1().vy = 1;
    Body();
    EXPECT_EQ(P1().action, CharacterQuenda::kAirThrowHold);
    EXPECT_EQ(P1().vy, 0);
    EXPECT_EQ(P2().action, CharacterQuenda::kHeldAirThrown);
    EXPECT_EQ(P2().juggleFree, 1);
    // The held opponent is placed 32 ahead and 57 above quenda's (300.5, -80.5). The grab effect
    // is placed at the same point truncated, (332, -137).
    EXPECT_EQ(P2().x, 332.5);
    EXPECT_EQ(P2().y, -137.5);
    const std::vector<EffectSlot> grab = Effects(0);
    ASSERT_EQ(grab.size(), 1u);
    EXPECT_EQ(grab[0].x, 332);
    EXPECT_EQ(grab[0].y, -137);
    // A miss goes on as the air C from its frame 2.
    Start(CharacterQuenda::kAirThrow, 300, kHigh);
    // A miss turns into the jump C at its frame 2, and the next tick arms the C's three hits.
    RunWhile(CharacterQuenda::kAirThrow);
    EXPECT_EQ(P1().action, CharacterQuenda::kJumpC);
    EXPECT_EQ(P1().frame, 2);
    Run(1);
    EXPECT_EQ(P1().hitsLeft, 3) << "the air C strikes at once";
  }

  {
    SCOPED_TRACE("the air throws hold turns sixteen times throws on the ninth and lands");
    Reset();
    Start(CharacterQuenda::kAirThrowHold, 300, -100);
    Enter(P2(), CharacterQuenda::kHeldAirThrown);
    int thrownAt = 0;
    while (P1().action == CharacterQuenda::kAirThrowHold && Now() < 400) {
      Run(1);
      if (P1().action == CharacterQuenda::kAirThrowHold) {
        EXPECT_EQ(P1().markerHideTimer, 1) << "2 a tick, run down by the tick's timers";
      }
      if (thrownAt == 0 && P2().action == CharacterQuenda::kReactionThrownAway) thrownAt = Now();
    }
    // Frame 0, then frames 1 and 2 eight times before the ninth frame 2.
    EXPECT_EQ(thrownAt, 3 + 8 * 6 + 3 + 1);
    // The hold ends in the landing on the ground.
    EXPECT_EQ(P1().action, kActionLanding);
    EXPECT_EQ(P1().y, 0);
  }
}

}  // namespace
}  // namespace quenda_test
