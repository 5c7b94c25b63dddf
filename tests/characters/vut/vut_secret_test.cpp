// Vut's secret supers: the stance-0 rush, its guarded recovery and its
// chain of timed presses into the two finishers; the stance-1 grab and its
// hold, with the strikes spawned frame by frame and the one final blow.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/fixture_checks.h"
#include "vut_rig.h"

namespace {

class VutSecretTest : public VutRig {
 protected:
  static SequenceDurations Sequences() {
    SequenceDurations s = VutDefaultSequences();
    s[315] = Frames(16);
    // The leap comes down within its frames 7 to 11.
    s[323] = {1, 1, 1, 1, 1, 1, 1, 10, 10, 1, 1, 1, 1, 1};
    s[324] = Frames(8);
    s[331] = Frames(7, 20);  // 60 ticks a frame
    return s;
  }
  void SetUp() override {
    VutRig::SetUp();
    Fighters(Sequences());
  }
  void Start(uint16_t id, int32_t stance = 0) {
    CharacterVut& c = P1();
    ObjectsRemove();
    c.stance = stance;
    ClassRigBase::Start(id, 300);
    c.power = 3000;
    for (uint8_t& p : c.pressed) p = 0;
    c.command = CommandNone;
    c.soundEffectRequest = c.voiceRequest = kRequestNone;
    P2().x = 340;
    P2().life = 9999;
    Enter(P2(), kActionStand);
  }
  void Body(int n) {
    for (int i = 0; i < n; ++i) P1().ActionRun();
  }
  // Player 1's body until it shows `frame` (on the tick after it began).
  void BodyTo(int frame) {
    for (int i = 0; i < 400 && P1().frame != frame; ++i) Body(1);
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutSecretChecks : public VutSecretTest {
 public:
  void TheRushFlashesPaysEverythingAndRecoversIntoTheGetUp();
  void AGuardedRushSkipsToItsRecovery();
  void APressOfAOnlyLeadsIntoTheChainOnceTheRushHasHit();
  void EachLinkLeadsOnOnlyWithItsPressInItsFramesAfterAHit();
  void TheLastLinkChoosesTheFinisherByTheCommand();
  void TheFinishersFlashWithoutPayingAndTheLeapComesDownOnFrameTwelve();
  void TheGrabTakesTheOpponentIntoTheHoldOnFrameThree();
  void TheHoldStrikesFrameByFrameAndDealsTheFinalBlowOnce();
};

void VutSecretChecks::TheRushFlashesPaysEverythingAndRecoversIntoTheGetUp() {
  Start(315);
  Body(1);
  EXPECT_EQ(P1().power, 0);
  EXPECT_EQ(P1().hitsLeft, 1);
  EXPECT_EQ(P1().soundEffectRequest, 37);
  EXPECT_EQ(Effects(70).size(), 1u);
  ASSERT_EQ(Effects(71).size(), 1u);
  EXPECT_EQ(Effects(71)[0].y, -38);
  EXPECT_EQ(Effects(71)[0].pendingSound, 64);
  EXPECT_GT(context->backdropTimer, 0);
  // The dash of the rush at frame 7; frames 10 to 12 three times.
  BodyTo(7);
  EXPECT_DOUBLE_EQ(P1().vx, 2.0);
  int thirteens = 0;
  int tens = 0;
  uint16_t last = P1().frame;
  for (int i = 0; i < 400 && P1().action == 315; ++i) {
    Body(1);
    if (P1().frame == 10 && last != 10) ++tens;
    if (P1().frame == 13 && last != 13) ++thirteens;
    last = P1().frame;
  }
  EXPECT_EQ(tens, 3);
  EXPECT_EQ(thirteens, 1);
  EXPECT_EQ(P1().action, kActionGetUp);
}

void VutSecretChecks::AGuardedRushSkipsToItsRecovery() {
  Start(315);
  BodyTo(4);
  P1().hitResult = 2;
  Body(1);
  EXPECT_EQ(P1().frame, 13);
  EXPECT_EQ(P1().frameTimer, 0);
  Body(1);
  EXPECT_EQ(context->shakeAmplitude, 3);
  EXPECT_EQ(Effects(3).size(), 1u);
  EXPECT_EQ(P1().soundEffectRequest, 7);
  // Not before frame 2.
  Start(315);
  Body(4);
  P1().hitResult = 2;
  Body(1);
  EXPECT_LT(P1().frame, 13);
}

void VutSecretChecks::APressOfAOnlyLeadsIntoTheChainOnceTheRushHasHit() {
  Start(315);
  BodyTo(5);
  P1().pressed[0] = 1;
  Body(1);
  EXPECT_EQ(P1().action, 315) << "hitsLeft is still 1";
  P1().hitsLeft = 0;
  Body(1);
  EXPECT_EQ(P1().action, 316);
  EXPECT_EQ(P1().vx, 0);
}

void VutSecretChecks::EachLinkLeadsOnOnlyWithItsPressInItsFramesAfterAHit() {
  struct Link {
    uint16_t id;
    int first;
    int last;
    int button;
    uint16_t next;
  } links[] = {{316, 2, 3, 1, 317}, {317, 3, 4, 2, 318}, {318, 6, 6, 0, 319},
               {319, 1, 3, 1, 320}, {320, 2, 3, 2, 321}, {321, 3, 4, 3, 322}};
  for (const Link& l : links) {
    SCOPED_TRACE(l.id);
    struct Try {
      int frame;
      int button;
      bool connected;
      bool leads;
    } tries[] = {
        {l.first, l.button, true, true},   {l.last, l.button, true, true},
        {l.first - 1, l.button, true, false}, {l.last + 1, l.button, true, false},
        {l.first, (l.button + 1) % 4, true, false}, {l.first, l.button, false, false},
    };
    for (const Try& t : tries) {
      Start(l.id);
      BodyTo(t.frame);
      ASSERT_EQ(P1().frame, t.frame);
      if (l.id == 321) {
        P1().hitsLeft = t.connected ? 0 : 1;
      } else {
        P1().hitResult = t.connected ? 3 : 2;
      }
      P1().pressed[t.button] = 1;
      Body(1);
      EXPECT_EQ(P1().action, t.leads ? l.next : l.id) << "frame " << t.frame << " button " << t.button;
    }
  }
  // 321 strikes four times: frames 3 and 4 play five times.
  Start(321);
  int threes = 0;
  uint16_t last = 0;
  for (int i = 0; i < 400 && P1().action == 321; ++i) {
    Body(1);
    if (P1().frame == 3 && last != 3) ++threes;
    last = P1().frame;
  }
  EXPECT_EQ(threes, 5);
  EXPECT_EQ(P1().action, kActionStand);
}

void VutSecretChecks::TheLastLinkChoosesTheFinisherByTheCommand() {
  struct Case {
    int16_t command;
    uint16_t next;
  } cases[] = {{22, 323}, {12, 324}, {10, 322}, {21, 322}};
  for (const Case& k : cases) {
    Start(322);
    BodyTo(3);
    P1().hitResult = 3;
    P1().command = k.command;
    Body(1);
    EXPECT_EQ(P1().action, k.next) << k.command;
  }
  // 322 lights the backdrop for 120 at once.
  Start(322);
  Body(1);
  EXPECT_EQ(context->backdropTimer, context->drawEveryFrame ? 120 : 60);
}

void VutSecretChecks::TheFinishersFlashWithoutPayingAndTheLeapComesDownOnFrameTwelve() {
  Start(323);
  P1().power = 1234;
  Body(1);
  EXPECT_EQ(P1().power, 1234);
  EXPECT_EQ(P1().freezeOpponent, 120);
  EXPECT_EQ(P1().hitsLeft, 2);
  EXPECT_EQ(Effects(70).size(), 1u);
  EXPECT_EQ(Effects(71).size(), 1u);
  EXPECT_EQ(Effects(70)[0].y, -15);
  BodyTo(7);
  EXPECT_DOUBLE_EQ(P1().vy, -1.0);
  EXPECT_DOUBLE_EQ(P1().vx, 4.0);
  Run(1);
  int ticks = 0;
  while (P1().action == 323 && P1().frame < 12 && ticks < 400) {
    Run(1);
    ++ticks;
  }
  EXPECT_EQ(P1().frame, 12);
  EXPECT_EQ(P1().y, 0);
  EXPECT_EQ(P1().vx, 0);
  // The beam: one sub-object, frames 4 and 5 fifteen times.
  Start(324);
  Body(1);
  ASSERT_EQ(Effects(70).size(), 1u);
  EXPECT_EQ(Effects(70)[0].x, 300 - 15);
  EXPECT_EQ(Effects(70)[0].y, -20);
  int fours = 0;
  uint16_t last = 0;
  for (int i = 0; i < 800 && P1().action == 324; ++i) {
    Body(1);
    if (P1().frame == 4 && last != 4) ++fours;
    last = P1().frame;
  }
  EXPECT_EQ(fours, 15);
  EXPECT_EQ(Objects(442).size(), 1u);
}

void VutSecretChecks::TheGrabTakesTheOpponentIntoTheHoldOnFrameThree() {
  Start(330, 1);
  P2().x = 520;
  P2().y = -10;
  BodyTo(3);
  P1().hitResult = 3;
  Body(1);
  EXPECT_EQ(P1().action, 331);
  EXPECT_EQ(P2().action, 121);
  EXPECT_EQ(P2().x, 480);
  EXPECT_EQ(P2().y, 0);
  // A hit on another frame grabs nothing.
  Start(330, 1);
  BodyTo(2);
  P1().hitResult = 3;
  Body(1);
  EXPECT_EQ(P1().action, 330);
}

void VutSecretChecks::TheHoldStrikesFrameByFrameAndDealsTheFinalBlowOnce() {
  Start(331, 1);
  Enter(P2(), 121);
  P2().x = 200.7;
  // Frame 0: the opponent's pose is held, the screen dark, the camera
  // leaning to the opponent.
  Body(1);
  EXPECT_EQ(P2().frameTimer, 0);
  EXPECT_EQ(P1().juggleFree, 1);
  EXPECT_EQ(P1().darkenColour, 176);
  EXPECT_EQ(P1().actionRealB, 0);
  // The last 30 ticks of an early frame cue the strikes to finish.
  Body(28);
  EXPECT_EQ(P1().actionRealB, 0);
  Body(1);
  EXPECT_EQ(P1().actionRealB, 1.0);
  Body(30);
  EXPECT_EQ(P1().frame, 1);
  EXPECT_EQ(P1().actionRealB, 0);
  EXPECT_EQ(P2().action, kActionLying);
  EXPECT_EQ(P1().voiceRequest, 9);
  // Frame 1's spawns along the opponent's whole-pixel x.
  struct Spawn {
    int id;
    double x;
    double y;
    int layer;
    int blend;
    bool operator==(const Spawn&) const = default;
  };
  std::vector<Spawn> spawned;
  P1().ForEachLiveObject([&](int i) {
    const SubObject& o = P1().objects[i];
    spawned.push_back({o.action, o.x, o.y, o.layer, o.blendMode});
    EXPECT_EQ(o.facing, 1);
    EXPECT_EQ(o.shadowOn, 1);
  });
  EXPECT_EQ(spawned, (std::vector<Spawn>{
                         {427, 230, 0, 1, 0}, {441, 230, 0, 0, 2}, {434, 170, 0, 1, 0}, {441, 170, 0, 0, 2}}));
  // The other frames' strikes.
  const std::vector<std::vector<uint16_t>> ids = {
      {428, 441, 435, 441}, {429, 441, 436, 441, 441}, {430, 441, 437, 441}, {431, 441, 438, 441, 441}, {432, 439}};
  for (int f = 2; f <= 6; ++f) {
    ObjectsRemove();
    BodyTo(f);
    EXPECT_EQ(LiveObjectIds(), ids[static_cast<size_t>(f - 2)]) << f;
  }
  // From frame 6 on the strikes are told to finish on every tick.
  Body(1);
  EXPECT_EQ(P1().actionRealB, 1.0);
  // The final blow, once.
  const int life = P2().life;
  P1().actionRealA = 1.0;
  Body(1);
  EXPECT_EQ(P2().action, 71);
  EXPECT_LT(P2().life, life);
  EXPECT_EQ(P2().y, -10);
  EXPECT_DOUBLE_EQ(P2().knockbackY, -15.0);
  const int after = P2().life;
  Body(1);
  EXPECT_EQ(P2().life, after);
  // At its end vut comes down from far above as a hit reaction.
  for (int i = 0; i < 200 && P1().action == 331; ++i) Body(1);
  EXPECT_EQ(P1().action, 71);
  EXPECT_EQ(P1().y, -640);
  EXPECT_DOUBLE_EQ(P1().knockbackY, -3.0);
}

// --- The test cases ---

TEST(VutSecret, TheRush) {
  EachOnItsOwnFixture<VutSecretChecks>({
      {"the rush flashes pays everything and recovers into the get up",
       &VutSecretChecks::TheRushFlashesPaysEverythingAndRecoversIntoTheGetUp},
      {"a guarded rush skips to its recovery",
       &VutSecretChecks::AGuardedRushSkipsToItsRecovery},
      {"a press of a only leads into the chain once the rush has hit",
       &VutSecretChecks::APressOfAOnlyLeadsIntoTheChainOnceTheRushHasHit},
  });
}

TEST(VutSecret, TheChain) {
  EachOnItsOwnFixture<VutSecretChecks>({
      {"each link leads on only with its press in its frames after a hit",
       &VutSecretChecks::EachLinkLeadsOnOnlyWithItsPressInItsFramesAfterAHit},
      {"the last link chooses the finisher by the command",
       &VutSecretChecks::TheLastLinkChoosesTheFinisherByTheCommand},
  });
}

TEST(VutSecret, TheFinishers) {
  EachOnItsOwnFixture<VutSecretChecks>({
      {"the finishers flash without paying and the leap comes down on frame twelve",
       &VutSecretChecks::TheFinishersFlashWithoutPayingAndTheLeapComesDownOnFrameTwelve},
      {"the grab takes the opponent into the hold on frame three",
       &VutSecretChecks::TheGrabTakesTheOpponentIntoTheHoldOnFrameThree},
      {"the hold strikes frame by frame and deals the final blow once",
       &VutSecretChecks::TheHoldStrikesFrameByFrameAndDealsTheFinalBlowOnce},
  });
}

}  // namespace
