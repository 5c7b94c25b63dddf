// Quenda's sub-objects on the tick driver: a table of ids with their life
// cycles, then the hovering attackers, the divers and stones, the pillars'
// renewal, the shards' draws and bounds, the wave makers and the air EX
// shot's places.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "characters/quenda/quenda_rig.h"

namespace quenda_test {
namespace {

// Each test spawns one sub-object with SpawnOne and steps it through Run or a direct ObjectUpdate,
// reading the slot back through Object.
class QuendaObjectsTest : public QuendaRig {
 protected:
  // Player 1 standing at x 300 facing right in `ownerAction`; one
  // sub-object `id` spawned at (x, y); its slot.
  int SpawnOne(uint16_t id, double x, double y, uint16_t ownerAction = kActionStand, int32_t protect = 0) {
    Start(ownerAction, 300);
    // ObjectPut returns the slot it filled; protect is passed through, and the tests read it back
    // as objectProtect.
    return ObjectPut(id, x, y, 1, protect);
  }
  // Ticks until the slot is free or holds another id (at most `limit`).
  int Life(int slot, uint16_t id, int limit = 2000) {
    // Life stops on the first tick that the slot is freed or holds a different id. The limit keeps
    // an object that never ends from looping forever.
    int ticks = 0;
    while (P1().objectActive[slot] && Object(slot).action == id && ticks < limit) {
      Run(1);
      ++ticks;
    }
    return ticks;
  }
};

TEST_F(QuendaObjectsTest, LifeCycles) {
  {
    SCOPED_TRACE("life cycles");
    struct Row {
      uint16_t id;
      double y;
      int16_t hits;   // armed at its first tick (-1: not checked)
      int life;       // ticks until it ends or turns into the next id
      uint16_t next;  // what it turned into; 0: it ended
    } rows[] = {
        {400, 0, 0, 12, 0},     {401, -40, 3, 12, 0},   {409, 0, 1, 12, 0},    {427, 0, 1, 12, 0},
        {432, 0, 0, 12, 0},     {436, 0, 0, 12, 0},     {428, -40, 1, 12, 0},  {408, -40, 3, 12, 0},
        {407, -30, 0, 12, 0},   {420, 0, 1, 48, 432},   {421, 0, 1, 48, 432},  {422, 10, 1, 48, 432},
        {429, 0, 0, 90, 0},     {430, 0, 0, 30, 0},     {431, 0, 0, 30, 0},    {443, -52, 0, 6, 0},
        {446, -40, 0, 24, 0},   {449, -40, 0, 24, 0},   {437, 0, 0, 36, 0},    {438, 0, 0, 72, 0},
        {439, 0, 0, 180, 0},    {419, -52, 0, 12 + 14 * 6, 0},
    };
    for (const Row& r : rows) {
      SCOPED_TRACE(r.id);
      // Every row spawns at x 400; one tick is run before the hit count is read, and that tick is
      // why life counts 1 + Life.
      const int slot = SpawnOne(r.id, 400, r.y);
      Run(1);
      if (r.hits >= 0) {
        EXPECT_EQ(Object(slot).hitsLeft, r.hits);
      }
      EXPECT_EQ(1 + Life(slot, r.id), r.life);
      if (r.next != 0) {
        EXPECT_EQ(Object(slot).action, r.next);
        EXPECT_EQ(Object(slot).frame, 0);
      } else {
        // An ended object has either freed its slot or left it holding something else.
        EXPECT_FALSE(P1().objectActive[slot] && Object(slot).action == r.id);
      }
      // A freed slot must have all three counters at 0, so the next object placed there starts
      // clean.
      if (!P1().objectActive[slot]) {
        EXPECT_EQ(P1().objectVarA[slot], 0) << "a freed slot's counters are cleared";
        EXPECT_EQ(P1().objectVarB[slot], 0);
        EXPECT_EQ(P1().objectVarC[slot], 0);
      }
    }
  }

  {
    SCOPED_TRACE("the waves call out on frame fourteen");
    Reset();
    const int slot = SpawnOne(421, 400, 0);
    // The wave runs 42 ticks, to the end of its frame 13, without a voice. The next tick, the
    // first of frame 14, asks for voice 7, stamped start + 43.
    Life(slot, 421, 14 * 3);
    EXPECT_TRUE(voices.empty());
    Run(1);
    EXPECT_EQ(voices, (std::vector<Request>{{start + 14 * 3 + 1, 7}}));
  }

  {
    SCOPED_TRACE("the blow pieces fly apart fade on their second pass and go");
    Reset();
    const double speeds[4][2] = {{-1.0, -1.0}, {-0.7, -0.5}, {0.85, -0.7}, {0.1, -0.9}};
    for (int i = 0; i < 4; ++i) {
      // The four blow pieces, 446 to 449, each have their own fixed start speed. After one tick vy
      // has gained 0.035, while vx is unchanged.
      const int slot = SpawnOne(static_cast<uint16_t>(446 + i), 300, -60);
      Run(1);
      EXPECT_EQ(Object(slot).vx, speeds[i][0]);
      EXPECT_DOUBLE_EQ(Object(slot).vy, speeds[i][1] + 0.035);
      // 12 ticks in, a piece has turned to blend 1 but is still out; 12 more reach its 24-tick
      // life and free it.
      Run(11);
      EXPECT_EQ(Object(slot).blendMode, 1);
      EXPECT_TRUE(P1().objectActive[slot]);
      Run(12);
      EXPECT_FALSE(P1().objectActive[slot]);
    }
  }
}

// --- The hovering attackers ---

TEST_F(QuendaObjectsTest, TheCallTheBreakAndTheDebris) {
  {
    SCOPED_TRACE("the call brings out the stronger attacker for b and the later e x calls");
    struct Case {
      uint16_t owner;
      int32_t ticksIn;  // the owner's actionVarB
      uint16_t out;
    } cases[] = {{259, 0, 433}, {260, 0, 434}, {268, 0, 433}, {269, 0, 434}, {261, 30, 433},
                 {261, 31, 434}, {270, 31, 434}, {kActionStand, 0, 433}};
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << k.owner << " " << k.ticksIn);
      // The call is spawned at (270.6, -30.4) and turned to -1. After 6 ticks the owner's action
      // and actionVarB are set, and one ObjectUpdate must bring out exactly one attacker at whole
      // pixels (270, -30), protected. B calls (260, 269) give 434. The C call 261 gives 434 only
      // at 31 ticks in, and 433 at 30.
      const int slot = SpawnOne(CharacterQuenda::kCall, 270.6, -30.4, k.owner);
      Object(slot).facing = -1;
      Run(6);
      P1().action = k.owner;
      P1().actionVarB = k.ticksIn;
      ASSERT_TRUE(Objects(433, 434).empty());
      P1().ObjectUpdate();
      const std::vector<int> out = Objects(433, 434);
      ASSERT_EQ(out.size(), 1u);
      EXPECT_EQ(Object(out[0]).action, k.out);
      EXPECT_EQ(Object(out[0]).x, 270);
      EXPECT_EQ(Object(out[0]).y, -30);
      EXPECT_EQ(P1().objectProtect[out[0]], 1);
    }
  }

  {
    SCOPED_TRACE("the attacker breaks into debris when quenda is hit or it is beaten");
    Reset();
    struct Case {
      uint16_t owner;
      int32_t result;
      bool breaks;
    } cases[] = {{50, 0, true}, {149, 0, true}, {150, 0, false}, {kActionStand, 4, true},
                 {kActionStand, 5, true}, {kActionStand, 3, false}};
    for (const Case& k : cases) {
      SCOPED_TRACE(testing::Message() << k.owner << " " << k.result);
      // The stronger attacker is spawned protected; after one tick it is counted in projectileOut.
      const int slot = SpawnOne(CharacterQuenda::kHoverStrong, 300.6, -40.2, kActionStand, 1);
      Run(1);
      ASSERT_EQ(P1().projectileOut, 1);
      // Owner action 50 or 149 breaks it, and 150 does not. Its own result 4 or 5 breaks it, and 3
      // does not.
      P1().action = k.owner;
      Object(slot).hitResult = k.result;
      P1().ObjectUpdate();
      if (!k.breaks) {
        EXPECT_TRUE(P1().objectActive[slot]);
        continue;
      }
      EXPECT_FALSE(P1().objectActive[slot] && Object(slot).action == CharacterQuenda::kHoverStrong);
      // Breaking frees the projectile count and leaves five debris pieces, kDebrisFirst upward in
      // order, each within 3 of x 300.
      EXPECT_EQ(P1().projectileOut, 0);
      const std::vector<int> pieces = Objects(CharacterQuenda::kDebrisFirst, CharacterQuenda::kDebrisLast);
      ASSERT_EQ(pieces.size(), 5u);
      for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(Object(pieces[i]).action, CharacterQuenda::kDebrisFirst + i);
        EXPECT_NEAR(Object(pieces[i]).x, 300, 3) << "from the attacker's whole-pixel place";
      }
    }
  }

  {
    // The debris takes its looks from the C library generator, never from the
    // recorded draws; each piece lives 80 to 140 ticks.
    SCOPED_TRACE("debris draws nothing from the replay stream");
    Reset();
    const int slot = SpawnOne(412, 300, -40);
    // An empty script: ExpectAllDrawn passing shows the piece took no recorded draws.
    Script({});
    Run(1);
    ExpectAllDrawn();
    const int32_t life = P1().objectVarB[slot];
    EXPECT_GE(life + 1, 80);
    EXPECT_LE(life + 1, 140);
    // objectVarB holds the drawn life; the piece lasts life + 3 ticks counting the first.
    EXPECT_EQ(1 + Life(slot, 412), life + 3);
  }
}

TEST_F(QuendaObjectsTest, TheAttackersHoverAndStrike) {
  {
    SCOPED_TRACE("the attacker hovers twice then lunges three times");
    const int slot = SpawnOne(CharacterQuenda::kHover, 300, -40, kActionStand, 1);
    std::vector<int> lunges;
    int ticks = 0;
    while (P1().objectActive[slot] && ticks < 500) {
      // The frame before the tick is kept, so a change from 3 to 4 marks the tick a lunge begins.
      const uint16_t frame = Object(slot).frame;
      Run(1);
      ++ticks;
      // projectileOut is 1 exactly while the attacker's slot is active.
      ASSERT_EQ(P1().projectileOut, P1().objectActive[slot] ? 1 : 0);
      if (!P1().objectActive[slot]) break;
      const SubObject& o = Object(slot);
      // While it stays within frames 0 to 3 it only drifts, at most 0.7 across and 0.4 up or down
      // a tick.
      if (frame <= 3 && o.frame <= 3) {
        ASSERT_LE(std::fabs(o.vx), 0.7);
        ASSERT_LE(std::fabs(o.vy), 0.4);
      }
      if (o.frame == 4 && frame == 3) {
        EXPECT_EQ(o.vx, 4.0);
        EXPECT_EQ(o.hitsLeft, 1);
        lunges.push_back(ticks);
      }
    }
    // Two hovers of frames 0 to 3, the first lunge on frames 4 to 6, two more
    // from frame 3, then frames 7 and 8.
    EXPECT_EQ(ticks, (4 + 4 + 3 + 4 + 4 + 2) * 3);
    EXPECT_EQ(lunges, (std::vector<int>{8 * 3, 12 * 3, 16 * 3}));
    EXPECT_EQ(P1().projectileOut, 0);
    int swings = 0;
    // One swing sound (id 20) comes with each of the three lunges.
    for (const Request& q : soundEffects) swings += q.id == 20 ? 1 : 0;
    EXPECT_EQ(swings, 3);
  }

  {
    SCOPED_TRACE("the stronger attacker hovers three times then strikes once");
    Reset();
    const int slot = SpawnOne(CharacterQuenda::kHoverStrong, 300.8, -40.4, kActionStand, 1);
    int ticks = 0;
    std::vector<int> strikes;
    while (P1().objectActive[slot] && ticks < 500) {
      // A strike is seen as a rise in the count of kStrike objects over one tick.
      const size_t before = Objects(CharacterQuenda::kStrike).size();
      Run(1);
      ++ticks;
      if (Objects(CharacterQuenda::kStrike).size() > before) {
        strikes.push_back(ticks);
        const SubObject& o = Object(slot);
        EXPECT_EQ(o.frame, 4);
        EXPECT_EQ(o.vx, 0);
      }
    }
    // Three passes of frames 0..3, frame 4 twice, then 5 to 8.
    EXPECT_EQ(ticks, (12 + 2 + 4) * 3);
    EXPECT_EQ(strikes, (std::vector<int>{13 * 3}));
    EXPECT_EQ(voices.size(), 1u);
    EXPECT_EQ(P1().projectileOut, 0);
  }
}

// --- Divers, stones, the aura ---

TEST_F(QuendaObjectsTest, DiversStonesAndTheAura) {
  {
    SCOPED_TRACE("the divers dive until the ground then lie and fade");
    for (bool ex : {false, true}) {
      SCOPED_TRACE(ex);
      const uint16_t id = ex ? 404 : 402;
      const int slot = SpawnOne(id, 300, -20);
      int ticks = 0;
      // While still on frame 0, the diver moves at vx 2 with 1 hit, or 4 for the EX diver 404.
      while (Object(slot).frame == 0 && ticks < 100) {
        Run(1);
        ++ticks;
        if (Object(slot).frame == 0) {
          EXPECT_EQ(Object(slot).vx, 2.0);
          EXPECT_EQ(Object(slot).hitsLeft, ex ? 4 : 1);
        }
      }
      // Ten ticks of 2 down reach the ground, the eleventh goes below it and
      // the twelfth finds it there.
      EXPECT_EQ(ticks, 12);
      // On the ground it stops and sounds id 4 at blend 0; 95 ticks later it has turned to blend
      // 1.
      EXPECT_EQ(Object(slot).vx, 0);
      ASSERT_FALSE(soundEffects.empty());
      EXPECT_EQ(soundEffects.back().id, 4);
      EXPECT_EQ(Object(slot).blendMode, 0);
      Run(95);
      EXPECT_EQ(Object(slot).blendMode, 1) << "it fades late in frame 1";
    }
  }

  {
    SCOPED_TRACE("the stone falls faster and stops with a thud on the ground or where it strikes");
    Reset();
    const int slot = SpawnOne(CharacterQuenda::kStone, 300, -480);
    int ticks = 0;
    while (Object(slot).frame == 0 && ticks < 400) {
      Run(1);
      ++ticks;
    }
    // The landed stone is at or below the ground, stopped, with a screen shake of 3 and sound 34.
    EXPECT_GE(Object(slot).y, 0);
    EXPECT_EQ(Object(slot).vy, 0);
    EXPECT_EQ(context->shakeAmplitude, 3);
    EXPECT_EQ(soundEffects.back().id, 34);
    // v = 2 + 0.035 t from the first tick: 480 pixels take 118 moves.
    EXPECT_EQ(ticks, 119);
    // Struck in the air it stops there.
    const int other = SpawnOne(CharacterQuenda::kStone, 300, -480);
    Run(5);
    // Struck 5 ticks into its fall, the second stone goes to frame 1 still above -400.
    Object(other).hitResult = 2;
    Run(1);
    EXPECT_EQ(Object(other).frame, 1);
    EXPECT_LT(Object(other).y, -400);
  }

  {
    SCOPED_TRACE("the aura rides quenda only while the ex flurry lasts");
    Reset();
    const int slot = SpawnOne(CharacterQuenda::kAura, 0, 0, CharacterQuenda::kFlurryEx);
    P1().x = 300.5;
    Run(1);
    // The aura sits 23 ahead of quenda's x 300.5 and 48 above its feet.
    EXPECT_EQ(Object(slot).x, 323.5);
    EXPECT_EQ(Object(slot).y, -48);
    // Frames 0..23 loop while quenda's frame is below 7.
    P1().frame = 3;
    Object(slot).frame = 23;
    // frameTimer 2 at frame 23 makes the next update leave frame 23. It wraps to 0 while quenda's
    // frame is 3 and goes on to 24 once that frame is 7.
    Object(slot).frameTimer = 2;
    P1().ObjectUpdate();
    EXPECT_EQ(Object(slot).frame, 0);
    P1().frame = 7;
    Object(slot).frame = 23;
    Object(slot).frameTimer = 2;
    P1().ObjectUpdate();
    EXPECT_EQ(Object(slot).frame, 24);
    // Leaving the EX flurry frees the aura on the next update.
    Enter(P1(), kActionStand);
    P1().ObjectUpdate();
    EXPECT_FALSE(P1().objectActive[slot]);
  }
}

// --- The air EX shot, the pillars, the shards, the wave makers ---

TEST_F(QuendaObjectsTest, TheAirExShotKeepsThePlaceItsOrderGaveIt) {
  struct Case {
    int32_t order;
    // dx and dy are offsets from quenda's x 300 and y -100.5. Order 3 and order -1 give the same
    // place as order 0.
    int dx, dy;
  } cases[] = {{0, 29, -52}, {1, 36, -38}, {2, 36, -72}, {3, 29, -52}, {-1, 29, -52}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.order);
    const int slot = SpawnOne(CharacterQuenda::kAirShotExObject, 0, 0, CharacterQuenda::kAirShotEx);
    // The order is read on the first tick only; it is set before that tick.
    P1().actionVarC = k.order;
    P1().y = -100.5;
    Run(1);
    EXPECT_EQ(Object(slot).x, 300 + k.dx);
    EXPECT_EQ(Object(slot).y, -100.5 + k.dy);
    // Whatever the order says later, and only while the air shot lasts.
    P1().actionVarC = 2;
    P1().x = 310;
    Run(1);
    EXPECT_EQ(Object(slot).x, 310 + k.dx);
    // Once quenda is out of the air shot, the shot stays at 310 + dx even when quenda moves to
    // 200.
    P1().action = kActionFall;
    Run(1);
    EXPECT_EQ(Object(slot).x, 310 + k.dx);
    P1().x = 200;
    Run(1);
    EXPECT_EQ(Object(slot).x, 310 + k.dx);
  }
}

TEST_F(QuendaObjectsTest, APillarRenewsItselfWhileQuendaIsInAnyActionAbove200BeforeFrame16) {
  struct Case {
    uint16_t pillar;
    uint16_t renewAt;
    uint16_t owner;
    uint16_t ownerFrame;
    bool renews;
  } cases[] = {{429, 28, 304, 15, true}, {429, 28, 304, 16, false}, {430, 8, 250, 0, true},
               {431, 8, 200, 0, false},  {431, 8, 201, 3, true},   {430, 8, kActionStand, 0, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.pillar << " owner " << k.owner << " frame " << k.ownerFrame);
    // The pillar is spawned at (285, -160) and quenda is moved to 310.7. The renewal is tried with
    // one update at the pillar's renew frame with its timer at 0.
    const int slot = SpawnOne(k.pillar, 285, -160, k.owner);
    P1().x = 310.7;
    Object(slot).frame = k.renewAt;
    Object(slot).frameTimer = 0;
    P1().frame = k.ownerFrame;
    P1().ObjectUpdate();
    const std::vector<int> all = Objects(k.pillar);
    // A renewal adds a second pillar of the same id: at (295, -160), blend 2, protected. Owner 200
    // and the stand do not renew it, and neither does frame 16.
    ASSERT_EQ(all.size(), k.renews ? 2u : 1u);
    if (!k.renews) continue;
    const SubObject& fresh = Object(all[1]);
    EXPECT_EQ(fresh.x, 295);
    EXPECT_EQ(fresh.y, -160);
    EXPECT_EQ(fresh.blendMode, 2);
    EXPECT_EQ(P1().objectProtect[all[1]], 1);
  }
}

TEST_F(QuendaObjectsTest, AShardDrawsItsSpeedThenItsAngleAndLeavesTheStage) {
  struct Case {
    int speed;  // the reversed draw's value, 26..30
    int angle;  // 0..89, minus 45
  } cases[] = {{30, 45}, {26, 0}, {28, 89}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.speed << " " << k.angle);
    const int slot = SpawnOne(CharacterQuenda::kShard, 300, -30);
    // Two scripted draws are given: the speed through RandomIn over 25 to 30, then the angle out
    // of 90.
    Script({RandomIn(30, 25, k.speed), {k.angle, 90}});
    P1().ObjectUpdate();
    ExpectAllDrawn();
    Unscript();
    // With speed 30 and angle 45, the angle less 45 is 0, so vx is 3.0 and vy is 0.
    const double radians = (k.angle - 45) * 0.01745328888888889;
    EXPECT_DOUBLE_EQ(Object(slot).vx, std::cos(radians) * (k.speed * 0.1));
    EXPECT_DOUBLE_EQ(Object(slot).vy, std::sin(radians) * (k.speed * 0.1));
    EXPECT_EQ(Object(slot).hitsLeft, 1);
  }
  for (double x : {660.0, -20.0, 661.0, -21.0}) {
    const int slot = SpawnOne(CharacterQuenda::kShard, x, -30);
    // With objectVarA at 1, one update keeps a shard at x 660 or -20 and frees it at 661 or -21.
    P1().objectVarA[slot] = 1;
    P1().ObjectUpdate();
    EXPECT_EQ(P1().objectActive[slot] != 0, x == 660.0 || x == -20.0) << x;
  }
}

TEST_F(QuendaObjectsTest, EachPassOfAWaveMakerSendsAWaveAndTheLastAlternatesItsSide) {
  struct Sent {
    uint16_t id;
    double x, y;
    uint8_t layer;
  };
  for (uint16_t maker : {437, 438, 439}) {
    SCOPED_TRACE(maker);
    const int slot = SpawnOne(maker, 350.6, 0);
    std::vector<Sent> sent;
    std::vector<double> speeds;
    while (P1().objectActive[slot] && Object(slot).action == maker) {
      // A pass starts on frame 0 with its timer at 0. The maker's x is taken before the update,
      // because the wave is sent from that x truncated.
      const bool passStarts = Object(slot).frame == 0 && Object(slot).frameTimer == 0;
      const double x = Object(slot).x;
      P1().ObjectUpdate();
      if (passStarts) {
        speeds.push_back(Object(slot).vx);
        // The newest wave is the ring's last.
        const std::vector<int> waves = Objects(420, 422);
        ASSERT_FALSE(waves.empty());
        const SubObject& w = Object(waves.back());
        sent.push_back({w.action, w.x, w.y, w.layer});
        EXPECT_EQ(w.x, std::trunc(x));
      }
      // ObjectUpdate is called directly, so Move is called after it to advance the maker by its
      // vx.
      P1().Move();
    }
    // The three makers send 3, 6 and 15 waves, one per pass.
    const size_t passes = maker == 437 ? 3 : maker == 438 ? 6 : 15;
    ASSERT_EQ(sent.size(), passes);
    for (size_t i = 0; i < passes; ++i) {
      // Each maker sends the wave 17 ids below it: 437 sends 420, 438 sends 421, 439 sends 422.
      EXPECT_EQ(sent[i].id, maker - 17);
      if (maker == 439) {
        // 439's waves alternate: even passes at y 10 on layer 1, odd passes at y -10 on layer 0.
        EXPECT_EQ(sent[i].y, i % 2 == 0 ? 10.0 : -10.0);
        EXPECT_EQ(sent[i].layer, i % 2 == 0 ? 1 : 0);
      } else {
        EXPECT_EQ(sent[i].y, 0);
      }
      const double speedUp = maker == 437 ? 0 : maker == 438 ? 0.5 : 0.4;
      // 437 keeps vx 1.0. 438 starts at 1.5 and gains 0.5 a pass. 439 starts at 1.5 and gains 0.4
      // a pass; its fifth pass (i 4) moves at 3.1.
      EXPECT_DOUBLE_EQ(speeds[i], (maker == 437 ? 1.0 : 1.5) + speedUp * static_cast<double>(i));
    }
  }
}

// A data set that lacks quenda's own sequences, or gives each a single
// frame, makes no move or sub-object read outside the tables: every frame
// it jumps to or steps past is taken through the checked accessors.
TEST_F(QuendaObjectsTest, EveryMoveAndSubObjectRunsOnDataThatLacksTheirFrames) {
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "missing" : "one frame each");
    Sequences s = SharedSequences();
    if (!missing) {
      // The second round gives every id from 200 to 449 a sequence with one entry.
      for (int id = 200; id <= 449; ++id) s[id] = {1};
    }
    Fighters(s);
    for (int id = 200; id <= 319; ++id) {
      // Ids 207 to 209 and 248 start 100 up; all others start on the ground.
      Start(static_cast<uint16_t>(id), 300, id == 207 || id == 208 || id == 209 || id == 248 ? -100 : 0);
      // Full power and enough life let the moves that need them run. hitResult is set to 3 again
      // after 30 ticks so the contact branches are reached.
      P1().power = 3000;
      P1().life = 2000;
      P1().hitResult = 3;
      Run(30);
      P1().hitResult = 3;
      Run(30);
    }
    for (int id = 400; id <= 449; ++id) {
      Start(kActionStand, 300);
      const int slot = ObjectPut(static_cast<uint16_t>(id), 300, -50);
      // The companion is given a summonTime of -4; every other sub-object gets 0.
      P1().summonTime = id == CharacterQuenda::kCompanion ? -4 : 0;
      Run(30);
      Obj(slot).hitResult = 3;
      Run(30);
    }
  }
}

}  // namespace
}  // namespace quenda_test
