// Vut's throws: the ground throw's one-tick grab and its mash contest with
// the strikes, the 600-tick and the knock-out finishers; the air throw's
// catch and its carry and slam.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/fixture_checks.h"
#include "vut_rig.h"

namespace {

class VutThrowsTest : public VutRig {
 protected:
  static SequenceDurations Sequences() {
    SequenceDurations s = VutDefaultSequences();
    s[220] = Frames(4);
    s[221] = {1, 1, 1, 250, 1, 1, 1, 1, 1};  // frame 3 long enough to wait it out
    s[248] = Frames(4);
    s[249] = Frames(10);
    s[454] = Frames(2);
    return s;
  }
  void SetUp() override {
    VutRig::SetUp();
    Fighters(Sequences());
  }
  // Player 1 facing right at x; the opponent `gap` in front at height oy.
  void Start(uint16_t id, double x, double gap, double y = 0, double oy = 0) {
    ClassRigBase::Start(id, x, y);
    CharacterVut& o = P2();
    o.x = x + gap;
    o.y = oy;
    o.vx = o.vy = o.ay = 0;
    o.life = 9999;
    Enter(o, oy < 0 ? kActionFall : kActionStand);
  }
  // A grab that connected on the previous tick: into the hold.
  void Grab(double x, double gap) {
    Start(220, x, gap);
    Run(3);
    ASSERT_EQ(P1().frame, 1);
    P1().hitResult = 3;
    Run(1);
    ASSERT_EQ(P1().action, 221);
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutThrowsChecks : public VutThrowsTest {
 public:
  void TheGroundThrowReachesOnlyOnTheFirstTickOfFrameOneAndOnlyAGroundedOpponent();
  void TheGrabHoldsOnToTheOpponentsGrabPointTwice();
  void FourPressesMoreThanTheOpponentsAnswerGiveAStrike();
  void TheFinisherComesAfterSixHundredTicksOfStrikingFramesInFrameThree();
  void TheFinisherComesAtOnceWhenTheOpponentIsOutOfLife();
  void TheAirThrowCatchesOnlyAFreeAirborneOpponent();
  void TheAirThrowCarriesAndSlamsTheOpponent();
  void KnockedOutOfAHoldVutLetsTheOpponentDrop();
};

void VutThrowsChecks::TheGroundThrowReachesOnlyOnTheFirstTickOfFrameOneAndOnlyAGroundedOpponent() {
  Start(220, 300, 20);
  std::vector<int> armed;
  for (int t = 1; t <= 9; ++t) {
    P1().ActionRun();
    if (P1().hitsLeft > 0) armed.push_back(t);
  }
  EXPECT_EQ(armed, (std::vector<int>{4}));
  Start(220, 300, 20, 0, -1);
  for (int t = 1; t <= 9; ++t) {
    P1().ActionRun();
    EXPECT_EQ(P1().hitsLeft, 0) << t;
  }
  // A miss stands up, or crouches with down held, facing the opponent.
  Start(220, 300, 20);
  P2().x = 250;
  RunWhile(220);
  EXPECT_EQ(P1().action, kActionStandUp);
  EXPECT_EQ(P1().facing, -1);
}

void VutThrowsChecks::TheGrabHoldsOnToTheOpponentsGrabPointTwice() {
  // The opponent is kept between 40 and 600.
  Start(220, 610, 20);
  P2().x = 630;
  Run(3);
  P1().hitResult = 3;
  P1().ActionRun();
  EXPECT_EQ(P1().action, 221);
  EXPECT_EQ(P2().action, 107);
  EXPECT_EQ(P2().x, 600);
  // Vut at the opponent's first grab point: x - (-22), y + (-56) + 57.
  EXPECT_EQ(P1().x, 622);
  EXPECT_EQ(P1().y, 1);
  const std::vector<EffectSlot> grab = Effects(0);
  ASSERT_EQ(grab.size(), 1u);
  EXPECT_EQ(grab[0].x, 610 + 37);
  EXPECT_EQ(grab[0].y, -42);
  // The hold places it once more, the grab point's height and all.
  P1().ActionRun();
  EXPECT_EQ(P1().x, 622);
  EXPECT_EQ(P1().y, 2);
  EXPECT_EQ(P1().hitResult, 0);
}

void VutThrowsChecks::FourPressesMoreThanTheOpponentsAnswerGiveAStrike() {
  Grab(300, 20);
  Run(9);  // frames 0 to 2
  ASSERT_EQ(P1().frame, 3);
  EXPECT_EQ(Objects(454).size(), 1u);
  // Presses on alternate ticks: each new press of vut +3, of the opponent -2,
  // both on one tick +1.
  struct Step {
    uint8_t own;
    uint8_t opponent;
    double after;
  } steps[] = {
      {kInputA, 0, 3},       {0, 0, 3},          {kInputB, kInputC, 4}, {0, 0, 4}, {0, kInputD, 2},
      {0, 0, 2},             {kInputC, 0, 5},    {0, 0, 5},             {kInputD, 0, 8}, {0, 0, 8},
  };
  for (const Step& s : steps) {
    driver.Tick(TickInput{s.own, s.opponent});
    EXPECT_DOUBLE_EQ(P1().actionRealA, s.after);
    EXPECT_EQ(P1().frame, 3);
  }
  const int life = P2().life;
  context->EffectSlotsClear();
  driver.Tick(TickInput{kInputA, 0});  // 11 > 10: the strike, at once
  EXPECT_EQ(P1().frame, 4);
  EXPECT_EQ(P1().actionRealA, 0);
  EXPECT_EQ(P2().hitStop, 29);
  EXPECT_LT(P2().life, life);
  const std::vector<EffectSlot> strike = Effects(0);
  ASSERT_EQ(strike.size(), 1u);
  EXPECT_EQ(strike[0].pendingSound, 2);
  EXPECT_EQ(strike[0].y, std::trunc(P1().y) - 54);
  // The hold's mark lights while frame 4 shows.
  P1().ObjectUpdate();
  EXPECT_EQ(P1().objects[Objects(454)[0]].frame, 1);
}

void VutThrowsChecks::TheFinisherComesAfterSixHundredTicksOfStrikingFramesInFrameThree() {
  Grab(300, 20);
  Run(9);
  ASSERT_EQ(P1().frame, 3);
  Run(601);
  EXPECT_EQ(P1().actionVarA, 601);
  EXPECT_EQ(P1().frame, 3);
  const int life = P2().life;
  Run(1);
  // Turned round, the opponent down on the ground, vut dropping from frame 5.
  EXPECT_EQ(P1().frame, 5);
  EXPECT_EQ(P1().facing, -1);
  EXPECT_EQ(P2().action, kActionGroundHit);
  EXPECT_EQ(P2().y, 0);
  EXPECT_DOUBLE_EQ(P1().ay, 0.035);
  EXPECT_LT(P2().life, life);
  EXPECT_TRUE(Objects(454).empty());
  RunWhile(221);
  EXPECT_EQ(P1().action, kActionStand);
  EXPECT_EQ(P1().y, 0);
}

void VutThrowsChecks::TheFinisherComesAtOnceWhenTheOpponentIsOutOfLife() {
  Grab(300, 20);
  Run(2);
  ASSERT_LT(P1().frame, 5);
  P2().life = 0;
  Run(1);
  EXPECT_EQ(P1().frame, 5);
  EXPECT_EQ(P2().action, kActionGroundHit);
  // No strike while the opponent has no life left.
  P1().actionRealA = 20;
  P1().frame = 3;
  P1().frameTimer = 1;
  P2().life = 0;
  P1().ActionRun();
  EXPECT_EQ(P1().frame, 5) << "the finisher again, not a strike";
}

void VutThrowsChecks::TheAirThrowCatchesOnlyAFreeAirborneOpponent() {
  struct Case {
    double oy;
    uint16_t opponentAction;
    int hits;
  } cases[] = {{-30, kActionFall, 1}, {0, kActionStand, 0}, {-30, 60, 0}, {-30, 120, 0}, {-30, 150, 1}};
  for (const Case& k : cases) {
    Start(248, 300, 40, -60, k.oy);
    P2().action = k.opponentAction;
    for (int i = 0; i < 3; ++i) P1().ActionRun();
    EXPECT_EQ(P1().frame, 1);
    EXPECT_EQ(P1().hitsLeft, k.hits) << k.opponentAction;
  }
  // A miss turns into the air C at its frame 1, without a restart.
  Start(248, 300, 40, -60, -30);
  P1().actionRealA = 0;
  for (int i = 0; i < 12; ++i) P1().ActionRun();
  EXPECT_EQ(P1().action, 209);
  EXPECT_EQ(P1().frame, 1);
  EXPECT_EQ(P1().frameTimer, 0);
}

void VutThrowsChecks::TheAirThrowCarriesAndSlamsTheOpponent() {
  Start(248, 300, 40, -60, -30);
  P1().proration = 10000;
  Run(3);
  P1().hitResult = 3;
  Run(1);
  EXPECT_EQ(P1().action, 249);
  EXPECT_EQ(P2().action, 100);
  EXPECT_DOUBLE_EQ(P1().ay, 0.035);
  EXPECT_EQ(P1().vy, 0);
  const std::vector<EffectSlot> grab = Effects(0);
  ASSERT_EQ(grab.size(), 1u);
  EXPECT_EQ(grab[0].x, 300 + 35);
  EXPECT_EQ(grab[0].y, -60 - 58);
  // Frame 0: over vut; its second tick turns the opponent round.
  Run(1);
  EXPECT_EQ(P2().x, P1().x);
  EXPECT_EQ(P2().y, P1().y - 35);
  Run(1);
  EXPECT_EQ(P2().facing, -1);
  Run(5);
  EXPECT_EQ(P1().frame, 2);
  EXPECT_EQ(P2().x, P1().x + 35);
  EXPECT_EQ(P2().y, P1().y - 60);
  EXPECT_EQ(P2().action, 100);
  // Frame 3: the slam.
  const int life = P2().life;
  Run(3);
  EXPECT_EQ(P1().frame, 3);
  EXPECT_EQ(P2().action, 63);
  EXPECT_LT(P2().life, life);
  // Its damage halved vut's proration before the juggle time is taken.
  EXPECT_EQ(P2().juggleTime, 100);
  EXPECT_DOUBLE_EQ(P2().knockbackX, -2.5);
  EXPECT_DOUBLE_EQ(P2().knockbackY, -0.5);
  EXPECT_EQ(Objects(450).size(), 1u);
  EXPECT_EQ(Objects(451).size(), 1u);
  EXPECT_EQ(Objects(452).size(), 1u);
  // Vut hangs until frame 6, then falls and lands.
  EXPECT_EQ(P1().y, -60);
  RunWhile(249);
  EXPECT_EQ(P1().action, kActionLanding);
  EXPECT_EQ(P1().y, 0);
}

// Each of vut's holds keeps the opponent in its held pose only while vut
// runs it: knocked out of one, vut lets go and the opponent drops as from a
// knock-down instead of staying held for the rest of the fight.
void VutThrowsChecks::KnockedOutOfAHoldVutLetsTheOpponentDrop() {
  struct Case {
    uint16_t hold;
    uint16_t held;
  } cases[] = {{221, 107}, {249, 100}, {331, 121}};
  for (const Case& k : cases) {
    Start(k.hold, 300, 20);
    P2().action = k.held;
    Run(1);
    EXPECT_EQ(P1().action, k.hold);
    EXPECT_EQ(P2().action, k.held) << "held while vut holds, " << k.hold;
    Enter(P1(), 60);
    P2().juggleFree = 0;
    Run(1);
    EXPECT_EQ(P2().action, kActionKnockDown) << k.hold;
    EXPECT_EQ(P2().juggleFree, 1) << k.hold;
  }
}

// --- The test cases ---

TEST(VutThrows, TheGroundThrowAndItsHold) {
  EachOnItsOwnFixture<VutThrowsChecks>({
      {"the ground throw reaches only on the first tick of frame one and only a grounded opponent",
       &VutThrowsChecks::TheGroundThrowReachesOnlyOnTheFirstTickOfFrameOneAndOnlyAGroundedOpponent},
      {"the grab holds on to the opponents grab point twice",
       &VutThrowsChecks::TheGrabHoldsOnToTheOpponentsGrabPointTwice},
      {"four presses more than the opponents answer give a strike",
       &VutThrowsChecks::FourPressesMoreThanTheOpponentsAnswerGiveAStrike},
      {"the finisher comes after six hundred ticks of striking frames in frame three",
       &VutThrowsChecks::TheFinisherComesAfterSixHundredTicksOfStrikingFramesInFrameThree},
      {"the finisher comes at once when the opponent is out of life",
       &VutThrowsChecks::TheFinisherComesAtOnceWhenTheOpponentIsOutOfLife},
  });
}

TEST(VutThrows, TheAirThrow) {
  EachOnItsOwnFixture<VutThrowsChecks>({
      {"the air throw catches only a free airborne opponent",
       &VutThrowsChecks::TheAirThrowCatchesOnlyAFreeAirborneOpponent},
      {"the air throw carries and slams the opponent",
       &VutThrowsChecks::TheAirThrowCarriesAndSlamsTheOpponent},
  });
}

TEST(VutThrows, KnockedOutOfAHold) {
  EachOnItsOwnFixture<VutThrowsChecks>({
      {"knocked out of a hold vut lets the opponent drop", &VutThrowsChecks::KnockedOutOfAHoldVutLetsTheOpponentDrop},
  });
}

}  // namespace
