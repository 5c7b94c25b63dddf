// The companion's core: its life across fights and rounds, waiting, the
// stance D toggles, sent off and running back, the mapping from trovel's
// poses to its attacks, and the two reactions its attacks share. Trovel's
// pose is put by hand and only the sub-objects step, as the companion sees
// trovel after trovel's own step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "character/fight_state.h"
#include "characters/trovel/trovel_rig.h"
#include "support/fixture_checks.h"

namespace {

using namespace trovel_test;
using namespace trovel;

class TrovelCompanionTest : public TrovelRig {
 protected:
  void SetUp() override {
    TrovelRig::SetUp();
    Alone();
  }
};

// --- Its life ---

// Cheap checks run together, each on a fixture of its own.
class TrovelCompanionLifeChecks : public TrovelCompanionTest {
 public:
  void EachFightMakesOneCompanionBesideTrovel();
  void TheFightsGrabPointsReplaceTheNewCharactersOnes();
  void SixtySpawnsNeverTakeItsSlot();
  void TheDigestHoldsTheModeAndTheProjectiles();
};

void TrovelCompanionLifeChecks::EachFightMakesOneCompanionBesideTrovel() {
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    CharacterTrovel& c = T(side);
    // Whatever the last fight left, a new one starts afresh.
    SharedFieldsDirty(c);
    c.companionMode = kCompanionBusy;
    c.shotObjectOut = 2;
    c.shotAnchorX = 77;
    for (int i = 0; i < 5; ++i) {
      ObjectDesc desc;
      CharacterBase::ObjectDescInit(desc);
      desc.action = kCompanionWait;
      desc.protect = 1;
      c.ObjectSpawn(desc);
    }
    c.DataLoad();
    ExpectSharedFieldsClean(c);
    EXPECT_EQ(c.companionMode, kCompanionReady);
    EXPECT_EQ(c.shotObjectOut, 0);
    EXPECT_EQ(c.shotAnchorX, 0);
    int live = 0;
    for (int i = 0; i < kSubObjectCount; ++i) live += c.objectActive[i];
    ASSERT_EQ(live, 1);
    const SubObject& o = c.objects[0];
    EXPECT_EQ(o.action, kCompanionWait);
    EXPECT_EQ(o.x, side == 0 ? 200 : 440);
    EXPECT_EQ(o.y, 0);
    EXPECT_EQ(o.facing, side == 0 ? 1 : -1);
    EXPECT_EQ(c.objectProtect[0], 1);
    EXPECT_EQ(o.shadowOn, 1);
    EXPECT_EQ(o.layer, 0);
    EXPECT_EQ(o.blendMode, 0);
    EXPECT_EQ(o.screenFixed, 0);
  }
}

// The constructor's grab points are never seen in a fight.
void TrovelCompanionLifeChecks::TheFightsGrabPointsReplaceTheNewCharactersOnes() {
  FightersUnloaded();
  const int16_t born[5][2] = {{-8, -66}, {-19, 0}, {3, -7}, {9, -2}, {35, -37}};
  for (int p = 0; p < kGrabPointCount; ++p) {
    EXPECT_EQ(T().grabPointX[p], born[p][0]) << p;
    EXPECT_EQ(T().grabPointY[p], born[p][1]) << p;
  }
  T().FightReset();
  for (int p = 0; p < kGrabPointCount; ++p) {
    EXPECT_EQ(T().grabPointX[p], kTrovelProfile.grabPoints[p].x) << p;
    EXPECT_EQ(T().grabPointY[p], kTrovelProfile.grabPoints[p].y) << p;
  }
}

void TrovelCompanionLifeChecks::SixtySpawnsNeverTakeItsSlot() {
  const int slot = CompanionSlot();
  CompanionPut(kCompanionSent, 2, 333, 0, -1);
  for (int i = 0; i < 60; ++i) ObjectPut(kObjectRainTrailFirst, 100, 0);
  EXPECT_EQ(CompanionSlot(), slot);
  EXPECT_EQ(Obj(slot).action, kCompanionSent);
  EXPECT_EQ(Obj(slot).x, 333);
  EXPECT_EQ(Obj(slot).frame, 2);
}

// What decides the fight of the class's own goes into the digest.
void TrovelCompanionLifeChecks::TheDigestHoldsTheModeAndTheProjectiles() {
  const uint64_t before = FightStateHash(T());
  for (int32_t CharacterTrovel::*field :
       {&CharacterTrovel::companionMode, &CharacterTrovel::shotObjectOut, &CharacterTrovel::shotAnchorX}) {
    T().*field += 1;
    EXPECT_NE(FightStateHash(T()), before);
    T().*field -= 1;
  }
  EXPECT_EQ(FightStateHash(T()), before);
}

// --- Waiting, the stance, sent off and back ---

// Cheap checks run together, each on a fixture of its own.
class TrovelCompanionWaitChecks : public TrovelCompanionTest {
 public:
  void WaitingItFacesTheOpponentAndKeepsStill();
  void SentToTheEdgeItStopsThere();
  void DCallsTheTravellingCompanionIntoTheStance();
  void DAtItsFirstFrameStopsTheRunForTheStance();
  void WaitingOrTravellingItShrugsOffABlow();
};

void TrovelCompanionWaitChecks::WaitingItFacesTheOpponentAndKeepsStill() {
  CompanionPut(kCompanionWait, 0, 500, 0, 1);
  Companion().vx = 3;
  ObjectStep();
  EXPECT_EQ(Companion().facing, -1);
  EXPECT_EQ(Companion().x, 500);
  EXPECT_EQ(T().companionMode, kCompanionReady);
  // Sixty ticks later it still waits there, going round its sequence.
  ObjectStep(60);
  EXPECT_EQ(Companion().action, kCompanionWait);
  EXPECT_EQ(Companion().x, 500);
}

TEST_F(TrovelCompanionTest, DTakesTheStanceHoldsItChargedAndTakesItBack) {
  Pose(kStanceToggle);
  ObjectStep();
  EXPECT_EQ(Companion().action, kCompanionStance);
  EXPECT_EQ(T().companionMode, kCompanionInStance);
  // Taking it on frames 0..7; the pose runs on, and nothing answers a
  // special then.
  Pose(kHopA, 2);
  for (int t = 0; t < 8 * 3 - 1; ++t) ObjectStep();
  EXPECT_EQ(Companion().frame, 7);
  EXPECT_EQ(Companion().action, kCompanionStance);
  ObjectStep();
  EXPECT_EQ(Companion().frame, 8);
  Pose(kActionStand);
  ObjectStep();
  EXPECT_EQ(T().companionMode, kCompanionCharged);
  // Held: frames 8..16 go round.
  for (int t = 0; t < 200; ++t) {
    ObjectStep();
    ASSERT_GE(Companion().frame, 8);
    ASSERT_LE(Companion().frame, 16);
  }
  EXPECT_EQ(T().companionMode, kCompanionCharged);
  // D again: it leaves the stance from frame 17 and waits once it is over.
  Pose(kStanceToggle);
  ObjectStep();
  EXPECT_EQ(Companion().frame, 17);
  EXPECT_EQ(T().companionMode, kCompanionCharged);
  Pose(kActionStand);
  ObjectStep();
  EXPECT_EQ(T().companionMode, kCompanionInStance);
  const int ticks = ObjectStepsWhile(CompanionSlot(), 100, kCompanionStance);
  EXPECT_EQ(ticks, 3 * 3 - 1);
  EXPECT_EQ(Companion().action, kCompanionWait);
  EXPECT_EQ(T().companionMode, kCompanionReady);
}

TEST_F(TrovelCompanionTest, SentOffItDriftsTwoPassesThenWaitsThere) {
  for (int8_t side : {int8_t{1}, int8_t{-1}}) {
    SCOPED_TRACE(side);
    Alone();
    const double x0 = Companion().x;
    Pose(side == 1 ? kSendRight : kSendLeft);
    ObjectStep();
    EXPECT_EQ(Companion().action, kCompanionSent);
    EXPECT_EQ(T().companionMode, kCompanionTravel);
    // Its first tick turns it the way it was sent; then two passes of four
    // frames of three ticks, 0.5 a tick.
    ObjectStep();
    Pose(kActionStand);
    const int ticks = 1 + ObjectStepsWhile(CompanionSlot(), 100, kCompanionSent);
    EXPECT_EQ(ticks, 1 + 2 * 12);
    EXPECT_EQ(Companion().facing, side);
    EXPECT_DOUBLE_EQ(Companion().x, x0 + side * 0.5 * ticks);
    EXPECT_EQ(T().companionMode, kCompanionTravel);
    ObjectStep(30);
    EXPECT_EQ(Companion().action, kCompanionWait);
    EXPECT_EQ(T().companionMode, kCompanionReady);
    EXPECT_DOUBLE_EQ(Companion().x, x0 + side * 0.5 * ticks);
  }
}

void TrovelCompanionWaitChecks::SentToTheEdgeItStopsThere() {
  CompanionPut(kCompanionSent, 0, 615, 0, 1);
  Pose(kSendRight);
  ObjectStep(30);
  // At the edge it is put back every other tick and drifts half a pixel
  // out again in between.
  EXPECT_GE(Companion().x, 620);
  EXPECT_LE(Companion().x, 620.5);
}

void TrovelCompanionWaitChecks::DCallsTheTravellingCompanionIntoTheStance() {
  Pose(kSendLeft);
  ObjectStep(2);
  Pose(kStanceToggle, 1);
  ObjectStep();
  EXPECT_EQ(Companion().action, kCompanionStance);
  EXPECT_EQ(T().companionMode, kCompanionInStance);
}

// More than 300 away it runs back at 1.5, round frames 0..9 while farther
// than 200, then slows and waits.
TEST_F(TrovelCompanionTest, LeftFarBehindItRunsBack) {
  CompanionPut(kCompanionWait, 0, 560, 0, -1);
  T().x = 250;
  ObjectStep();
  EXPECT_EQ(Companion().action, kCompanionReturn);
  EXPECT_EQ(Companion().facing, -1);
  EXPECT_EQ(T().companionMode, kCompanionTravel);
  double last = Companion().x;
  bool slowed = false;
  int ticks = 0;
  while (Companion().action == kCompanionReturn && ticks < 1000) {
    ObjectStep();
    ++ticks;
    const double step = last - Companion().x;
    last = Companion().x;
    if (Companion().frame <= 9 && Companion().action == kCompanionReturn) {
      EXPECT_DOUBLE_EQ(step, 1.5);
    }
    slowed = slowed || (step < 1.5 && step > 0);
  }
  EXPECT_TRUE(slowed);
  EXPECT_EQ(Companion().action, kCompanionWait);
  EXPECT_LE(std::fabs(T().x - Companion().x), 200);
  EXPECT_GT(std::fabs(T().x - Companion().x), 150);
}

void TrovelCompanionWaitChecks::DAtItsFirstFrameStopsTheRunForTheStance() {
  CompanionPut(kCompanionReturn, 3, 500, 0, -1);
  T().objectVarA[CompanionSlot()] = 1;
  Pose(kStanceToggle);
  ObjectStep();
  EXPECT_EQ(Companion().action, kCompanionWait);
  EXPECT_EQ(T().companionMode, kCompanionTravel);
  ObjectStep();
  EXPECT_EQ(Companion().action, kCompanionStance);
}

// --- The mapping ---

struct AnswerCase {
  const char* name;
  uint16_t from;
  uint16_t fromFrame;
  uint16_t pose;
  uint16_t poseFrame;
  int answer;  // -1: none
  uint16_t answerFrame;
};

TEST_F(TrovelCompanionTest, ThePosesItAnswersAndHow) {
  const AnswerCase cases[] = {
      {"hop from waiting", 400, 0, kHopA, 2, 404, 7},
      {"air hop", 400, 0, kAirHopB, 3, 405, 7},
      {"air hop on the ground frame", 400, 0, kAirHopA, 2, -1, 0},
      {"hop on the air frame", 400, 0, kHopA, 3, -1, 0},
      {"hop EX running back", 436, 4, kHopEx, 2, 406, 8},
      {"charged hop", 401, 9, kAirHopEx, 3, 424, 8},
      {"leap", 402, 1, kLeapB, 2, 408, 0},
      {"charged leap", 401, 16, kAirLeapEx, 3, 409, 8},
      {"spin", 436, 0, kSpinA, 2, 410, 0},
      {"charged spin", 401, 8, kAirSpinB, 3, 427, 8},
      {"jump super", 400, 0, 300, 2, 413, 0},
      {"air jump super", 400, 0, 308, 1, 415, 0},
      {"charged jump super", 401, 12, 301, 2, 461, 0},
      {"strike super", 402, 0, 304, 2, 418, 0},
      {"charged strike super", 401, 10, 311, 1, 421, 0},
      {"volley", 400, 0, kVolley2, 2, 437, 0},
      {"charged volley", 401, 8, kVolley3, 2, 437, 0},
      {"secret super", 436, 2, kSecretSuper, 3, 446, 0},
      {"268 has no row", 400, 0, 268, 3, -1, 0},
      {"taking the stance", 401, 7, kHopA, 2, -1, 0},
      {"leaving the stance", 401, 17, kHopA, 2, -1, 0},
      {"knocked away", 403, 0, kHopA, 2, -1, 0},
      {"busy", 410, 3, kLeapA, 2, -1, 0},
  };
  for (const AnswerCase& k : cases) {
    SCOPED_TRACE(k.name);
    Alone();
    // The companion right of the opponent, facing away from it.
    CompanionPut(k.from, k.fromFrame, 450, 0, 1);
    T().objectVarA[CompanionSlot()] = 1;
    Pose(k.pose, k.poseFrame);
    ObjectStep();
    const SubObject& o = Companion();
    if (k.answer < 0) {
      EXPECT_EQ(o.action, k.from);
      continue;
    }
    EXPECT_EQ(o.action, k.answer);
    EXPECT_EQ(o.frame, k.answerFrame);
    EXPECT_EQ(T().companionMode, kCompanionBusy);
    // Running back it keeps its way and its latch; otherwise it turns to the
    // opponent with the latch clear.
    const bool back = k.from == kCompanionReturn;
    EXPECT_EQ(o.facing, back ? 1 : -1);
    EXPECT_EQ(T().objectVarA[CompanionSlot()], back ? 1 : 0);
  }
}

// --- Knocked away, bouncing off ---

TEST_F(TrovelCompanionTest, StruckInAnAttackItIsKnockedAwayAndLandsWithAThud) {
  CompanionPut(kCompanionSpinA, 3, 300, 0, 1);
  T().objectVarC[CompanionSlot()] = 9;
  Companion().movesInFreeze = 1;
  Companion().hitResult = kHitStruckObject;
  ObjectStep();
  EXPECT_EQ(Companion().action, kCompanionKnocked);
  EXPECT_EQ(Companion().frame, 0);
  // Its first tick throws it up and back.
  T().y = -80;  // trovel in the air makes no difference
  ObjectStep();
  EXPECT_DOUBLE_EQ(Companion().x, 299);
  EXPECT_DOUBLE_EQ(Companion().y, -2.5);
  EXPECT_EQ(Companion().movesInFreeze, 0);
  EXPECT_EQ(T().objectVarC[CompanionSlot()], 0);
  EXPECT_EQ(T().companionMode, kCompanionBusy);
  RequestsFromHere();
  int ticks = 0;
  while (Companion().frame < 7 && ticks < 400) {
    ObjectStep();
    ++ticks;
    ASSERT_LE(Companion().frame, 7);
  }
  EXPECT_EQ(Companion().y, 0);
  EXPECT_EQ(OneEffect(sfx::kGroundImpact).x, std::trunc(Companion().x));
  EXPECT_EQ(context->shakeAmplitude, 3);
  EXPECT_EQ(T().soundEffectRequest, sfx::kImpact);
  ObjectStepsWhile(CompanionSlot(), 100, kCompanionKnocked);
  EXPECT_EQ(Companion().action, kCompanionWait);
  EXPECT_EQ(T().companionMode, kCompanionReady);
}

void TrovelCompanionWaitChecks::WaitingOrTravellingItShrugsOffABlow() {
  for (uint16_t id : {kCompanionWait, kCompanionSent, kCompanionReturn, kCompanionStance}) {
    SCOPED_TRACE(id);
    Alone();
    CompanionPut(id, 1, 300, 0, 1);
    Companion().hitResult = kHitStruckObject;
    ObjectStep();
    EXPECT_NE(Companion().action, kCompanionKnocked);
  }
}

TEST_F(TrovelCompanionTest, AHopThatTouchedBouncesBackAtHalfItsSpeed) {
  CompanionPut(kCompanionHopB, 10, 300, -20, 1);
  Companion().vx = 1.5;
  Companion().vy = -0.4;
  Companion().ay = 0.025;
  Companion().hitResult = kHitContact;
  ObjectStep();
  EXPECT_EQ(Companion().action, kCompanionBounce);
  ObjectStep();
  EXPECT_DOUBLE_EQ(Companion().vx, -0.75);
  EXPECT_NEAR(Companion().vy, -2.5 + 0.025, 1e-12);
  ObjectStepsWhile(CompanionSlot(), 400, kCompanionBounce);
  EXPECT_EQ(Companion().action, kCompanionWait);
  EXPECT_EQ(Companion().y, 0);
  EXPECT_EQ(T().companionMode, kCompanionReady);
}

// A hop started while running back keeps its latch: its bounce takes no
// new speed. One that touched after its landing, on the ground and still,
// lands at once and plays out, where it would otherwise never come down.
TEST_F(TrovelCompanionTest, ABounceOnTheGroundWithoutSpeedLandsAtOnce) {
  struct Case {
    const char* name;
    double y;
    double vy;
    bool landsAtOnce;
  } cases[] = {
      {"still on the ground", 0, 0, true},
      {"falling onto it", 0, 0.3, true},
      {"rising off it", 0, -1.1, false},
      {"in the air", -30, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Alone();
    CompanionPut(kCompanionBounce, 0, 300, k.y, 1);
    T().objectVarA[CompanionSlot()] = 1;
    Companion().vx = 0.9;
    Companion().vy = k.vy;
    Companion().ay = 0.025;
    ObjectStep();
    EXPECT_EQ(Companion().frame == 8, k.landsAtOnce);
    const int ticks = ObjectStepsWhile(CompanionSlot(), 2000, kCompanionBounce);
    EXPECT_LT(ticks, 2000);
    EXPECT_EQ(Companion().action, kCompanionWait);
  }
}

// The companion's life: one per fight, safe in the ring, in the digest.
TEST(TrovelCompanion, ItsLifeFromFightToFight) {
  EachOnItsOwnFixture<TrovelCompanionLifeChecks>({
      {"each fight makes one companion beside trovel",
       &TrovelCompanionLifeChecks::EachFightMakesOneCompanionBesideTrovel},
      {"the fights grab points replace the new characters ones",
       &TrovelCompanionLifeChecks::TheFightsGrabPointsReplaceTheNewCharactersOnes},
      {"sixty spawns never take its slot", &TrovelCompanionLifeChecks::SixtySpawnsNeverTakeItsSlot},
      {"the digest holds the mode and the projectiles",
       &TrovelCompanionLifeChecks::TheDigestHoldsTheModeAndTheProjectiles},
  });
}

// The smaller rules of waiting and travelling.
TEST(TrovelCompanion, WaitingAndTravelling) {
  EachOnItsOwnFixture<TrovelCompanionWaitChecks>({
      {"waiting it faces the opponent and keeps still",
       &TrovelCompanionWaitChecks::WaitingItFacesTheOpponentAndKeepsStill},
      {"sent to the edge it stops there", &TrovelCompanionWaitChecks::SentToTheEdgeItStopsThere},
      {"d calls the travelling companion into the stance",
       &TrovelCompanionWaitChecks::DCallsTheTravellingCompanionIntoTheStance},
      {"d at its first frame stops the run for the stance",
       &TrovelCompanionWaitChecks::DAtItsFirstFrameStopsTheRunForTheStance},
      {"waiting or travelling it shrugs off a blow", &TrovelCompanionWaitChecks::WaitingOrTravellingItShrugsOffABlow},
  });
}

}  // namespace
