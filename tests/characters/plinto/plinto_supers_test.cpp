// Plinto's supers: their flashes, the carrying supers' slams (more than one
// for 301 and 302), the rushes' strikes, the grab supers with the rain of
// their holds on recorded random words, and the secret super's drop and
// stomps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/plinto/plinto_rig.h"

namespace {

using P = CharacterPlinto;

class PlintoSupersTest : public PlintoRig {
 protected:
  void SetUp() override {
    PlintoRig::SetUp();
    Fresh();
  }
  void Fresh() {
    Fighters(PlintoSequences());
    for (int i = 0; i < kEffectSlotCount; ++i) context->EffectFree(i);
    context->backdropTimer = 0;
    HitStandIn();
    hitOutcome = 0;
    Place();
  }
  void Place(double x = 240, double gap = 60) {
    for (CharacterBase* c : slots) c->VelocityClear();
    ClassRigBase::Place(gap, x);
  }
  void Start(uint16_t id, int16_t power = 3000) {
    CharacterPlinto& c = P1();
    c.power = power;
    c.SequenceRestart();
    c.InputBufferClear();
    c.action = id;
    CountFromHere();
  }
  // The opponent's life after every tick until player 1 leaves `id`; the
  // number of blows it took.
  int BlowsWhile(uint16_t id, int limit = 3000) {
    int blows = 0;
    for (int t = 0; t < limit && P1().action == id; ++t) {
      const int32_t life = P2().life;
      Run(1);
      if (P2().life < life) ++blows;
    }
    return blows;
  }
};

TEST_F(PlintoSupersTest, EachSuperFlashesOnItsTickAndPlace) {
  struct Case {
    uint16_t id;
    int tick;
    int level;
    double x;
    double y;
  } cases[] = {
      {300, 7, 1, 253, -52}, {301, 7, 2, 253, -52}, {302, 7, 3, 253, -52}, {306, 1, 1, 263, -30},
      {307, 1, 2, 263, -30}, {308, 1, 3, 263, -30}, {309, 4, 1, 216, -53}, {311, 4, 2, 216, -53},
      {313, 1, 3, 216, -53}, {315, 4, 3, 216, -43},
  };
  constexpr uint8_t kSounds[] = {19, 5, 64};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Fresh();
    Start(k.id);
    Run(k.tick - 1);
    EXPECT_EQ(P1().power, 3000);
    Run(1);
    ExpectSuperFlash(k.level, static_cast<int16_t>(3000 - 1000 * k.level), k.x, k.y, kSounds[k.level - 1]);
    if (k.id == P::kSecretSuper) {
      // The secret's own flash over the level's, with the same fields.
      ExpectEffect(sfx::kSecretFlashEffect, {k.x, k.y, 2, 1, kSounds[2]});
    }
  }
}

// The level-3 supers keep the backdrop dark from their frame on.
TEST_F(PlintoSupersTest, TheLevel3SupersDarkenTheBackdrop) {
  struct Case {
    uint16_t id;
    int fromFrame;
  } cases[] = {{302, 2}, {308, 1}, {313, 1}, {315, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Fresh();
    Start(k.id);
    while (P1().frame < k.fromFrame) {
      Run(1);
      EXPECT_EQ(context->backdropTimer, 0);
    }
    Run(1);
    EXPECT_EQ(context->backdropTimer, context->DrawnFrames(15));
  }
}

// 301 carries the opponent into the wall, turns back after 90 ticks there
// and slams it into the other wall; only the last slam may knock it out.
TEST_F(PlintoSupersTest, TheCarryingSupersSlamIntoBothWalls) {
  struct Case {
    uint16_t id;
    int slams;
    double knockbackY;
  } cases[] = {{300, 1, -2.9}, {301, 2, -2.9}, {302, 3, -3.9}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Fresh();
    CharacterPlinto& c = P1();
    CharacterPlinto& o = P2();
    Place(300, 40);
    o.noKoTimer = 0;
    Start(k.id);
    SpawnsRecord();
    SpawnsFromHere();
    // The grab's box is live on frames 5 and 6.
    while (c.frame < 5) Run(1);
    hitOutcome = 3;
    while (c.frame < 7 && Now() < 100) Run(1);
    hitOutcome = 0;
    ASSERT_EQ(c.frame, 7) << "caught";
    int slams = 0;
    while (c.action == k.id && Now() < 3000) {
      const uint16_t before = c.frame;
      Run(1);
      if (c.frame == 9 && before != 9 && o.action == kActionKnockDown && c.frameTimer <= 1) {
        ++slams;
        SCOPED_TRACE(testing::Message() << "slam " << slams);
        const bool right = c.facing == 1;
        EXPECT_EQ(c.x, right ? 600 : 40);
        EXPECT_EQ(o.x, right ? 640 : 0);
        EXPECT_EQ(o.y, -1);
        EXPECT_EQ(o.knockbackY, k.knockbackY);
        const bool last = slams == k.slams;
        // Counted down once unless the flash's freeze still holds the
        // opponent's timers.
        const int16_t stop = last ? 90 : 300;
        EXPECT_TRUE(o.hitStop == stop || o.hitStop == stop - 1) << o.hitStop;
        if (k.slams > 1) {
          EXPECT_TRUE(last ? o.noKoTimer == 0 : o.noKoTimer >= 17999) << o.noKoTimer;
        }
        EXPECT_TRUE(Sounded(Now(), plinto::kSoundSlam));
        EXPECT_TRUE(Voiced(Now(), plinto_profile::kVoiceSlam));
        ASSERT_EQ(SpawnsOf(P::kSlamEffect).size(), static_cast<size_t>(slams));
        EXPECT_EQ(SpawnsOf(P::kSlamEffect).back().x, c.x);
        EXPECT_EQ(SpawnsOf(P::kSlamEffect).back().y, 0);
      }
    }
    EXPECT_EQ(slams, k.slams);
    EXPECT_EQ(c.action, kActionCrouch);
  }
}

// The carrying grabs: the run repeats after a miss, three times (five for
// the EX one) and then stops; caught, the carry runs to the wall, dust
// thrown every second tick from two recorded draws.
TEST_F(PlintoSupersTest, TheCarryingGrabsRunCarryAndSlam) {
  struct Case {
    uint16_t id;
    int runs;
    uint16_t reaction;
  } cases[] = {{253, 3, 59}, {254, 3, 59}, {255, 5, 64}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Fresh();
    CharacterPlinto& c = P1();
    c.heat = 1000;
    Start(k.id);
    int runs = 0;
    while (c.action == k.id && Now() < 1000) {
      const uint16_t before = c.frame;
      Run(1);
      if (c.frame == 5 && before != 5) ++runs;
    }
    EXPECT_EQ(runs, k.runs);
    EXPECT_EQ(c.action, kActionCrouch);

    Fresh();
    CharacterPlinto& d = P1();
    CharacterPlinto& o = P2();
    Place(500, 40);
    Start(k.id);
    while (d.frame < 5) Run(1);
    hitOutcome = 3;
    while (d.frame < 7 && Now() < 100) Run(1);
    hitOutcome = 0;
    ASSERT_EQ(d.frame, 7);
    // The catch's tick threw dust; the next carry tick throws none, the one
    // after it throws dust from two draws.
    const size_t dust = EffectSlots(sfx::kGlitter).size();
    EXPECT_EQ(dust, 1u);
    Run(1);
    const double x = d.x;
    RandomScript({{3, 8}, {5, 6}});
    d.ActionRun();
    ExpectAllDrawn();
    EXPECT_EQ(o.action, 104);
    EXPECT_EQ(o.y, -50);
    EXPECT_EQ(o.x, x + (d.vx + 27));
    const std::vector<EffectSlot> thrown = Effects(sfx::kGlitter);
    ASSERT_EQ(thrown.size(), dust + 1);
    EXPECT_EQ(thrown.back().x, std::trunc(x) + 10 - 3);
    EXPECT_EQ(thrown.back().y, 0 - 5 + 3);
    context->replayMode = ReplayMode::Off;
    context->replayFile.Close();
    while (d.frame != 9 && Now() < 300) Run(1);
    EXPECT_EQ(d.x, 600);
    EXPECT_EQ(o.action, k.reaction);
    EXPECT_EQ(o.knockbackY, -0.9);
    EXPECT_EQ(o.hitStop, 90 - 1);
    const std::vector<int> spark = EffectSlots(sfx::kSpark);
    ASSERT_EQ(spark.size(), 1u);
    EXPECT_EQ(context->effects[spark[0]].x, 625);
    EXPECT_EQ(context->effects[spark[0]].y, -41);
    EXPECT_EQ(context->effects[spark[0]].pendingSound, plinto::kSoundWallHit);
  }
}

TEST_F(PlintoSupersTest, TheRushesThrowTheirStrike8_12And25Times) {
  struct Case {
    uint16_t id;
    size_t strikes;
    std::vector<uint16_t> parts;
  } cases[] = {{306, 8, {408, 411}}, {307, 12, {408, 411, 409, 412}}, {308, 25, {408, 411, 409, 412, 410, 413}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Fresh();
    Start(k.id);
    SpawnsRecord();
    SpawnsFromHere();
    RunWhile(k.id, 3000);
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(SpawnsOf(P::kRushStrike).size(), k.strikes);
    EXPECT_EQ(SpawnsOf(P::kRushStrike)[0].x, 240 + 114);
    std::vector<uint16_t> parts;
    for (const Spawn& s : spawns)
      if (s.id >= P::kRushPartFirst && s.id <= P::kRushPartLast) parts.push_back(s.id);
    EXPECT_EQ(parts, k.parts);
  }
}

TEST_F(PlintoSupersTest, TheGrabSuperCatchesOrLetsTheObjectsFall) {
  CharacterPlinto& c = P1();
  CharacterPlinto& o = P2();
  Start(P::kGrabSuper1);
  hitOutcome = 3;
  RunWhile(P::kGrabSuper1, 100);
  EXPECT_EQ(c.action, P::kGrabHold1);
  EXPECT_EQ(o.action, 101);
  EXPECT_EQ(o.x, 258);
  EXPECT_EQ(o.y, -87);
  EXPECT_EQ(o.facing, -1);
  ExpectEffect(sfx::kSpark, {258, -87, 2, 1, kRequestNone});

  // Missed (an airborne opponent is never taken): two pairs fall.
  Fresh();
  P2().y = -20;
  Start(P::kGrabSuper1);
  SpawnsRecord();
  SpawnsFromHere();
  hitOutcome = 3;
  RunWhile(P::kGrabSuper1, 300);
  EXPECT_EQ(P1().action, kActionStand);
  const std::vector<Spawn> falling = SpawnsOf(P::kFalling);
  ASSERT_EQ(falling.size(), 4u);
  const double expected[4][3] = {{290, -240, 0}, {190, -240, 0}, {310, -210, 1}, {170, -210, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(falling[i].x, expected[i][0]) << i;
    EXPECT_EQ(falling[i].y, expected[i][1]) << i;
    EXPECT_EQ(falling[i].layer, expected[i][2]) << i;
  }
  EXPECT_EQ(falling[2].tick - falling[0].tick, 9);
}

// The holds: the rain falls where two recorded draws say, one every period
// of frames 4 and 5 until the rain's bound; then the throw and its burst.
TEST_F(PlintoSupersTest, TheHoldsRainAndThrow) {
  struct Case {
    uint16_t id;
    int width;
    int rain;
    size_t burst;
    int32_t frame4;  // file frames of frames 4 and 5: a pass of them about
    int32_t frame5;  // as long as the rain's period
  } cases[] = {{310, 120, 7, 5, 5, 5}, {312, 160, 15, 7, 4, 5}, {314, 200, 24, 9, 2, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    SequenceDurations sequences = PlintoSequences();
    sequences[k.id][4] = k.frame4;
    sequences[k.id][5] = k.frame5;
    Fighters(sequences);
    HitStandIn();
    Place();
    CharacterPlinto& c = P1();
    CharacterPlinto& o = P2();
    Start(k.id);
    Draws draws;
    for (int i = 0; i < k.rain; ++i) {
      draws.push_back({i % 2 == 0 ? 0 : k.width - 1, k.width});
      draws.push_back({i % 2 == 0 ? 19 : 0, 20});
    }
    // The hold on its own, tick by tick, so that the recorded words are its
    // draws alone.
    RandomScript(draws);
    std::vector<Spawn> falling;
    for (int t = 0; t < 5000 && c.action == k.id; ++t) {
      const int next = c.objectNext;
      c.ActionRun();
      for (int i = next; i != c.objectNext; i = (i + 1) % kSubObjectCount) {
        const SubObject& f = c.objects[i];
        if (f.action == P::kFalling) falling.push_back({0, f.action, f.x, f.y, f.facing, f.blendMode, f.layer});
      }
    }
    ExpectAllDrawn();
    EXPECT_EQ(c.action, kActionStand);
    ASSERT_EQ(falling.size(), k.rain + k.burst);
    for (int i = 0; i < k.rain; ++i) {
      const Spawn& s = falling[static_cast<size_t>(i)];
      EXPECT_EQ(s.x, 240 - k.width / 2 + (i % 2 == 0 ? 0 : k.width - 1)) << i;
      EXPECT_EQ(s.y, i % 2 == 0 ? -249 : -230) << i;
      EXPECT_EQ(s.layer, i % 2 == 0 ? 0 : 1) << i;
    }
    EXPECT_EQ(o.action, kActionKnockDown);
    EXPECT_EQ(o.knockbackX, -1.5);
    EXPECT_DOUBLE_EQ(c.proration, 7500);
  }
}

TEST_F(PlintoSupersTest, TheSecretSuperDropsOntoTheOpponentAndStomps) {
  CharacterPlinto& c = P1();
  CharacterPlinto& o = P2();
  Place(240, 100);
  Start(P::kSecretSuper);
  SpawnsRecord();
  SpawnsFromHere();
  while (c.frame < 10) Run(1);
  EXPECT_EQ(c.x, 340) << "above the opponent";
  EXPECT_EQ(c.y, -100);
  ASSERT_EQ(SpawnsOf(P::kSecretEffect).size(), 1u);
  EXPECT_EQ(SpawnsOf(P::kSecretEffect)[0].y, -160);
  hitOutcome = 3;
  RunWhile(P::kSecretSuper, 300);
  ASSERT_EQ(c.action, P::kStomping);
  EXPECT_EQ(o.action, 107);
  EXPECT_EQ(c.x, o.x + 15);
  EXPECT_EQ(c.y, o.y - 64 + 46);
  hitOutcome = 0;
  int blows = 0;
  int protectedBlows = 0;
  bool down = true;
  while (c.action == P::kStomping && Now() < 5000) {
    const int32_t life = o.life;
    Run(1);
    if (o.life < life) {
      ++blows;
      if (o.noKoTimer > 0) ++protectedBlows;
    }
    // Lying, it is held down: its time on the ground starts over.
    if (c.frame == 20 && c.frameTimer == 0) {
      o.action = kActionLying;
      o.hitStop = 0;
      o.frameTimer = 90;
      continue;
    }
    if (c.frame > 2) down = down && (o.action == kActionGroundHit || o.action == kActionLying) && o.frameTimer < 90;
  }
  EXPECT_EQ(blows, 51);
  EXPECT_EQ(protectedBlows, 50) << "no knock-out before the last stomp";
  EXPECT_EQ(o.noKoTimer, 0);
  EXPECT_TRUE(down) << "the opponent never gets up"; 
  EXPECT_EQ(SpawnsOf(P::kStompEffect).size(), 27u);

  // Landed without a catch it recovers into a crouch.
  Fresh();
  Place(240, 100);
  P2().x = 600;
  Start(P::kSecretSuper);
  while (P1().frame < 11) Run(1);
  P2().x = 600;  // away from under the drop
  RunWhile(P::kSecretSuper, 500);
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().y, 0);
}

}  // namespace
