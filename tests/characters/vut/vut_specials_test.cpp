// Vut's stance change and specials: the flip at frame 4 and what cuts it
// short, the EX heat and flash, the rising attack and its landing, the
// ground strike's rush, the column, the hopping charge, the hovering
// volleys with their shot counts, the thrown shots and the eruptions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/fixture_checks.h"
#include "vut_rig.h"

namespace {

class VutSpecialsTest : public VutRig {
 protected:
  static SequenceDurations Sequences() {
    SequenceDurations s = VutDefaultSequences();
    for (int id : {261, 262, 263}) s[id] = Frames(12);
    s[265] = Frames(15);
    // The hop of the charge comes down within its frame 2.
    for (int id : {258, 259, 260}) s[id] = {1, 1, 25, 1, 1, 1, 1, 1};
    return s;
  }
  void SetUp() override {
    VutRig::SetUp();
    Fighters(Sequences());
  }
  void Start(uint16_t id, int32_t stance = 0, double y = 0) {
    ObjectsRemove();
    P1().stance = stance;
    ClassRigBase::Start(id, 200, y);
    P2().x = 350;
  }
  void Body(int n) {
    for (int i = 0; i < n; ++i) P1().ActionRun();
  }
  // The x offsets (along the facing) and y of the live sub-objects of an id.
  std::vector<std::pair<int, int>> Placed(uint16_t id) {
    std::vector<std::pair<int, int>> out;
    for (int i : Objects(id)) {
      const SubObject& o = P1().objects[i];
      out.push_back({static_cast<int>((o.x - std::trunc(P1().x)) * P1().facing), static_cast<int>(o.y)});
    }
    return out;
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutSpecialsChecks : public VutSpecialsTest {
 public:
  void TheStanceFlipsOnTheFirstTickOfFrameFour();
  void ExMovesPayHeatAndFlashOnTheirFirstTick();
  void TheRisingAttacksRiseAndComeDownThroughTheirLanding();
  void ThePlainRisingAttacksComeDownOnlyWhenFrameFiveBeginsWhileFalling();
  void TheGroundStrikeTurnsIntoTheRushOnlyDuringFrameSixAfterItConnected();
  void TheColumnBurstPutsSevenPiecesInOrder();
  void TheHoppingChargeRunsWhileItIsFast();
  void HoveringVolleysFireSevenTwelveOrFourteenShots();
  void AVolleyStartedInTheAirKeepsHalfItsSpeedAndTheExOnePaysThen();
  void AVolleyThatLandsDuringItsHoverEndsAtOnce();
  void TheThrownShotsAndTheEruptionsMarkThemselvesConnected();
};

void VutSpecialsChecks::TheStanceFlipsOnTheFirstTickOfFrameFour() {
  Start(270);
  Body(12);
  EXPECT_EQ(P1().stance, 0);
  Body(1);
  EXPECT_EQ(P1().stance, 1);
  // The flip's tick counts toward frame 4 without ending it: a frame 4 of
  // one tick lasts two going into stance 1, one going back to 0.
  for (int32_t stance : {0, 1}) {
    Start(270, stance);
    P1().spriteTable->Find(270)->frames[4].duration = 1;
    Body(13);
    EXPECT_EQ(P1().stance, 1 - stance);
    EXPECT_EQ(P1().frame, stance == 0 ? 4 : 5);
    Body(1);
    EXPECT_EQ(P1().frame, 5);
  }
  // The move ends standing, facing the opponent; the stance stays.
  P2().x = 100;
  for (int i = 0; i < 40 && P1().action == 270; ++i) P1().ActionRun();
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().facing, -1);
  EXPECT_EQ(P1().stance, 0);
  // Hit before frame 4, the change never happens.
  Start(270);
  Run(11);
  Enter(P1(), 51);
  Run(30);
  EXPECT_EQ(P1().stance, 0);
}

void VutSpecialsChecks::ExMovesPayHeatAndFlashOnTheirFirstTick() {
  struct Case {
    uint16_t id;
    int32_t stance;
  } cases[] = {{252, 0}, {255, 0}, {260, 0}, {263, 1}, {266, 1}};
  for (const Case& k : cases) {
    for (uint8_t maxMode : {0, 1}) {
      SCOPED_TRACE(testing::Message() << k.id << " max " << int{maxMode});
      Start(k.id, k.stance);
      P1().heat = 700;
      P1().maxMode = maxMode;
      Body(1);
      EXPECT_DOUBLE_EQ(P1().heat, maxMode ? 450 : 200);
      const std::vector<EffectSlot> flash = Effects(33);
      ASSERT_EQ(flash.size(), 1u);
      EXPECT_EQ(flash[0].x, 200);
      EXPECT_EQ(flash[0].y, -50);
      EXPECT_EQ(flash[0].pendingSound, 11);
      EXPECT_EQ(flash[0].blendMode, 2);
    }
  }
}

void VutSpecialsChecks::TheRisingAttacksRiseAndComeDownThroughTheirLanding() {
  struct Case {
    uint16_t id;
    int16_t hits;
    double launchVy;
    double step;  // x moved at the launch
  } cases[] = {{250, 8, -1.8, 10}, {251, 12, -2.8, 10}, {252, 20, -2.8, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    P1().heat = 600;
    Run(1);
    EXPECT_EQ(P1().hitsLeft, k.hits);
    Run(5);
    EXPECT_EQ(P1().frame, 2);
    EXPECT_DOUBLE_EQ(P1().vy, k.launchVy);
    EXPECT_DOUBLE_EQ(P1().x, 200 + k.step + k.launchVy * 0);
    EXPECT_DOUBLE_EQ(P1().ay, k.id == 252 ? 0.015 : 0.025);
    // Each frame may hit anew.
    P1().hitResult = 3;
    Run(3);
    EXPECT_EQ(P1().hitResult, 0);
    // It falls through 253 to the ground and stands.
    int ticks = RunWhile(k.id);
    EXPECT_EQ(P1().action, 253);
    EXPECT_GT(P1().vy, 0);
    EXPECT_LT(ticks, 600);
    ticks = RunWhile(253);
    EXPECT_EQ(P1().action, kActionStand);
    EXPECT_EQ(P1().y, 0);
  }
  // The EX aura follows vut, facing away, and goes with the move.
  Start(252);
  P1().heat = 600;
  Run(4);
  const std::vector<int> aura = Objects(445);
  ASSERT_EQ(aura.size(), 1u);
  EXPECT_EQ(P1().objects[aura[0]].facing, -1);
  EXPECT_EQ(P1().objects[aura[0]].y, std::trunc(P1().y) - 50);
}

void VutSpecialsChecks::ThePlainRisingAttacksComeDownOnlyWhenFrameFiveBeginsWhileFalling() {
  // Frame 5 inside the four looping frames: each pass through it may end
  // the rise, only once falling.
  Start(250);
  std::vector<int> fives;
  int t = 0;
  while (P1().action == 250 && t < 600) {
    const uint16_t before = P1().frame;
    Run(1);
    ++t;
    if (P1().action == 250 && P1().frame == 5 && before == 4) {
      fives.push_back(t);
      EXPECT_LE(P1().vy, 0) << "rising through frame 5 at " << t;
    }
  }
  EXPECT_EQ(P1().action, 253);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_FALSE(fives.empty());
  // The EX one comes down as soon as it falls, from frame 2 on.
  Start(252);
  P1().heat = 600;
  while (P1().action == 252 && !(P1().vy > 0)) Run(1);
  Run(1);
  EXPECT_EQ(P1().action, 253);
}

void VutSpecialsChecks::TheGroundStrikeTurnsIntoTheRushOnlyDuringFrameSixAfterItConnected() {
  struct Case {
    int frame;
    int32_t hitResult;
    int16_t command;
    bool rush;
  } cases[] = {
      {6, 3, 10, true}, {6, 2, 13, true}, {6, 0, 10, false}, {5, 3, 10, false}, {7, 3, 10, false},
      {6, 3, 20, false},
  };
  for (const Case& k : cases) {
    Start(254);
    Body(3 * k.frame);
    ASSERT_EQ(P1().frame, k.frame);
    P1().hitResult = k.hitResult;
    P1().command = k.command;
    Body(1);
    EXPECT_EQ(P1().action, k.rush ? 256 : 254) << k.frame << " " << k.hitResult << " " << k.command;
  }
  // The rush: four strikes closing in on vut, one a frame.
  Start(256);
  Run(10);
  EXPECT_EQ(Placed(407), (std::vector<std::pair<int, int>>{{138, -50}, {100, -50}, {62, -50}, {24, -50}}));
  EXPECT_EQ(P1().power, 10);
  EXPECT_EQ(SoundEffectsHere(), (std::vector<Request>{{1, 20}}));
}

void VutSpecialsChecks::TheColumnBurstPutsSevenPiecesInOrder() {
  Start(255);
  P1().heat = 500;
  Body(10);
  const std::vector<uint16_t> ids = LiveObjectIds();
  EXPECT_EQ(ids, (std::vector<uint16_t>{448, 449, 448, 449, 448, 449, 448}));
  std::vector<int> heights;
  P1().ForEachLiveObject([&](int i) {
    EXPECT_EQ(P1().objects[i].x, 230);
    heights.push_back(static_cast<int>(P1().objects[i].y));
  });
  EXPECT_EQ(heights, (std::vector<int>{-95, -80, -65, -50, -35, -20, -5}));
}

void VutSpecialsChecks::TheHoppingChargeRunsWhileItIsFast() {
  struct Case {
    uint16_t id;
    double hopVy;
    double landingVx;
  } cases[] = {{258, -0.9, 1.7}, {259, -1.2, 2.4}, {260, -1.2, 2.4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id);
    P1().heat = 600;
    Run(3);
    EXPECT_EQ(P1().frame, 1);
    EXPECT_DOUBLE_EQ(P1().vy, k.hopVy);
    EXPECT_EQ(VoicesHere(), (std::vector<Request>{{3, 1}}));
    while (P1().frame == 1 || (P1().frame == 2 && P1().y < 0)) Run(1);
    EXPECT_EQ(P1().frame, 3);
    EXPECT_EQ(P1().y, 0);
    // Frames 3 and 4 loop until a frame 5 comes with the speed at 0.8 or
    // less.
    int ticks = 0;
    while (P1().frame < 5) {
      Run(1);
      ++ticks;
    }
    EXPECT_LE(P1().vx, 0.8);
    EXPECT_GT(P1().vx + 6 * 0.015, 0.8);
    // At 0.015 a tick: 60 ticks from 1.7, about 107 from 2.4, plus the rest
    // of the loop of frames 3 and 4 (six ticks).
    const int least = k.id == 258 ? 60 : 107;
    EXPECT_GE(ticks, least);
    EXPECT_LE(ticks, least + 6);
    // The EX one repeats frames 5 and 6 five more times, two hits more each.
    const int16_t hits = P1().hitsLeft;
    int fives = 0;
    while (P1().action == k.id) {
      if (P1().frame == 5 && P1().frameTimer == 0) ++fives;
      Run(1);
    }
    EXPECT_EQ(fives, k.id == 260 ? 6 : 1);
    if (k.id == 260) {
      EXPECT_EQ(P1().hitsLeft, hits + 10);
    }
  }
}

void VutSpecialsChecks::HoveringVolleysFireSevenTwelveOrFourteenShots() {
  struct Case {
    uint16_t id;
    int shots;
  } cases[] = {{261, 7}, {262, 12}, {263, 14}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 1);
    P1().heat = 600;
    int shots = 0;
    int ticks = 0;
    while (P1().action == k.id && ticks < 2000) {
      Run(1);
      ++ticks;
      // New this tick: its first update has run once.
      for (int i : Objects(k.id == 263 ? 444 : 404)) {
        if (P1().objects[i].frame == 0 && P1().objects[i].frameTimer == 1) ++shots;
      }
    }
    EXPECT_EQ(shots, k.shots);
    EXPECT_EQ(P1().action, kActionFall) << "the loops end in the air";
  }
}

void VutSpecialsChecks::AVolleyStartedInTheAirKeepsHalfItsSpeedAndTheExOnePaysThen() {
  Start(263, 1, -40);
  P1().frame = 3;
  P1().actionVarA = 100;
  P1().vx = 1.0;
  P1().heat = 700;
  Body(1);
  EXPECT_DOUBLE_EQ(P1().vx, 0.5);
  EXPECT_DOUBLE_EQ(P1().vy, -1.1 + 0.022);
  EXPECT_DOUBLE_EQ(P1().heat, 200);
  EXPECT_EQ(Effects(33).size(), 1u);
  EXPECT_EQ(P1().actionVarA, 0);
  EXPECT_EQ(P1().power, 25);
  // The oscillator starts upward at 0.05 a tick and turns at 2.5.
  EXPECT_DOUBLE_EQ(P1().actionRealA, 0.05);
  Body(60);
  EXPECT_DOUBLE_EQ(P1().actionRealA, -0.08);
  Start(261, 1, -40);
  P1().frame = 3;
  P1().vx = 1.0;
  Body(1);
  EXPECT_EQ(P1().vx, 0);
}

void VutSpecialsChecks::AVolleyThatLandsDuringItsHoverEndsAtOnce() {
  SequenceDurations s = Sequences();
  s[261] = {1, 1, 1, 1, 1, 1, 1, 1, 30, 30, 1, 1};
  Fighters(s);
  Start(261, 1);
  int shots = 0;
  bool landed = false;
  while (P1().action == 261) {
    const bool hovering = P1().frame == 8 || P1().frame == 9;
    Run(1);
    shots = std::max(shots, static_cast<int>(Objects(404).size()));
    if (hovering && P1().frame == 10) {
      landed = true;
      EXPECT_EQ(P1().y, 0);
      EXPECT_EQ(P1().vy, 0);
    }
  }
  EXPECT_TRUE(landed);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_LT(shots, 7);
}

void VutSpecialsChecks::TheThrownShotsAndTheEruptionsMarkThemselvesConnected() {
  struct Case {
    uint16_t id;
    uint16_t object;
    std::vector<int> throwTicks;
    int16_t power;
  } cases[] = {{264, 405, {19}, 25}, {265, 405, {19, 40}, 30}, {266, 406, {19}, 25}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    Start(k.id, 1);
    P1().heat = 600;
    std::vector<int> thrown;
    for (int t = 1; P1().action == k.id && t < 200; ++t) {
      const size_t before = Objects(k.object).size();
      Body(1);
      if (Objects(k.object).size() > before) thrown.push_back(t);
      if (t == 4) {
        EXPECT_EQ(P1().hitResult, 3);
      }
    }
    EXPECT_EQ(thrown, k.throwTicks);
    EXPECT_EQ(P1().power, k.power);
    // The EX shot is thrown away from the opponent.
    const int8_t facing = k.id == 266 ? -1 : 1;
    EXPECT_EQ(P1().facing, facing);
    for (int i : Objects(k.object)) {
      EXPECT_EQ(P1().objects[i].facing, facing);
      EXPECT_EQ(P1().objects[i].x, 200 + 29 * facing);
      EXPECT_EQ(P1().objects[i].y, -50);
    }
  }
  for (uint16_t id : {267, 268, 269}) {
    Start(id, 1);
    Body(10);
    const std::vector<int> placed = Objects(453);
    ASSERT_EQ(placed.size(), 1u);
    const SubObject& o = P1().objects[placed[0]];
    EXPECT_EQ(o.x, 200 + (id == 267 ? 88 : id == 268 ? 128 : 188));
    EXPECT_EQ(o.y, -3.0);
    EXPECT_EQ(o.layer, 0);
    EXPECT_EQ(P1().objectProtect[placed[0]], 1);
    EXPECT_EQ(P1().power, 25);
    EXPECT_EQ(P1().hitResult, 3);
  }
}

// --- The test cases ---

TEST(VutSpecials, TheStanceChangeExMovesAndConnects) {
  EachOnItsOwnFixture<VutSpecialsChecks>({
      {"the stance flips on the first tick of frame four",
       &VutSpecialsChecks::TheStanceFlipsOnTheFirstTickOfFrameFour},
      {"ex moves pay heat and flash on their first tick",
       &VutSpecialsChecks::ExMovesPayHeatAndFlashOnTheirFirstTick},
      {"the thrown shots and the eruptions mark themselves connected",
       &VutSpecialsChecks::TheThrownShotsAndTheEruptionsMarkThemselvesConnected},
  });
}

TEST(VutSpecials, TheRisingAttacks) {
  EachOnItsOwnFixture<VutSpecialsChecks>({
      {"the rising attacks rise and come down through their landing",
       &VutSpecialsChecks::TheRisingAttacksRiseAndComeDownThroughTheirLanding},
      {"the plain rising attacks come down only when frame five begins while falling",
       &VutSpecialsChecks::ThePlainRisingAttacksComeDownOnlyWhenFrameFiveBeginsWhileFalling},
  });
}

TEST(VutSpecials, TheGroundStrikeTheColumnsAndTheCharge) {
  EachOnItsOwnFixture<VutSpecialsChecks>({
      {"the ground strike turns into the rush only during frame six after it connected",
       &VutSpecialsChecks::TheGroundStrikeTurnsIntoTheRushOnlyDuringFrameSixAfterItConnected},
      {"the column burst puts seven pieces in order",
       &VutSpecialsChecks::TheColumnBurstPutsSevenPiecesInOrder},
      {"the hopping charge runs while it is fast",
       &VutSpecialsChecks::TheHoppingChargeRunsWhileItIsFast},
  });
}

TEST(VutSpecials, TheVolleys) {
  EachOnItsOwnFixture<VutSpecialsChecks>({
      {"hovering volleys fire seven twelve or fourteen shots",
       &VutSpecialsChecks::HoveringVolleysFireSevenTwelveOrFourteenShots},
      {"a volley started in the air keeps half its speed and the ex one pays then",
       &VutSpecialsChecks::AVolleyStartedInTheAirKeepsHalfItsSpeedAndTheExOnePaysThen},
      {"a volley that lands during its hover ends at once",
       &VutSpecialsChecks::AVolleyThatLandsDuringItsHoverEndsAtOnce},
  });
}

}  // namespace
