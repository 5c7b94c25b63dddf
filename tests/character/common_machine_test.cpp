// The two per-tick skeletons of the shared machine and the shared
// sub-objects 495..499: what stops them, what they read once, the spawn
// descriptor that carries over within a call, the ring walk, the class's own
// bodies and values before the shared ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/host.h"
#include "platform/input.h"
#include "support/bix_rig.h"

namespace {

// A class with values of its own and a few bodies that probe the skeletons.
class ProbeCharacter : public CharacterCommon {
 public:
  static constexpr MovementValues kValues = [] {
    MovementValues v;
    v.walkForwardVx = 1.25;
    v.walkVoice = kRequestNone;
    v.jumpTakeoffFrame = 3;
    v.jumpLandingFrame = 4;
    v.jumpVy = -2.5;
    v.jumpAy = 0.04;
    return v;
  }();

  ProbeCharacter(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
                 int8_t side)
      : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kBixProfile, kValues) {}
  void CommandRead() override { command = CommandNone; }
  void ActionSelect() override {}
  void CpuThink() override {}

 protected:
  bool ActionBody(Tick& tick) override {
    ObjectDesc& desc = *tick.desc;
    switch (action) {
      case 30: {
        // Into a longer sequence mid-tick; the step still goes by the
        // sequence the tick began in.
        action = 34;
        bool ended;
        Advance(tick, ended);
        if (ended) actionVarC = 7;
        return true;
      }
      case 31:
        desc.action = 470;
        desc.protect = 1;
        desc.blendMode = 2;
        desc.layer = 1;
        desc.mirrored = 1;
        ObjectSpawn(desc);
        desc.action = 471;
        desc.x = 5;
        ObjectSpawn(desc);
        action = 32;
        return true;
      case 32:
        desc.action = 472;
        ObjectSpawn(desc);
        action = 33;
        return true;
      default: return false;
    }
  }
  bool ObjectBody(int index, Tick& tick) override {
    ObjectDesc& desc = *tick.desc;
    const uint16_t id = objects[index].action;
    if ((id != 450 && id != 451) || objectVarA[index] != 0) return id == 450 || id == 451;
    objectVarA[index] = 1;
    if (id == 450) {
      desc.action = 460;
      desc.layer = 1;
      desc.mirrored = 1;
      desc.blendMode = 2;
    } else {
      desc.action = 461;
    }
    ObjectSpawn(desc);
    return true;
  }
};

class CommonMachineTest : public BixRig {
 protected:
  ProbeCharacter& Probe() {
    SequenceDurations s = BixSequences();
    s[30] = {1, 1};
    s[34] = std::vector<int32_t>(8, 10);
    Fighters(s);
    Clear(0);
    auto* probe = new ProbeCharacter(&slots[1], context.get(), &graphics, &input, &sound, 0);
    slots[0] = probe;
    probe->DataLoad();
    return *probe;
  }

  int16_t Spawn(uint16_t id, double x = 0, double y = 0, int32_t protect = 0) {
    ObjectDesc desc;
    CharacterBase::ObjectDescInit(desc);
    desc.action = id;
    desc.x = x;
    desc.y = y;
    desc.facing = 1;
    desc.protect = protect;
    const int16_t slot = P1().objectNext;
    P1().ObjectSpawn(desc);
    return slot;
  }
};

TEST_F(CommonMachineTest, NothingRunsDuringTheOwnHitStopOrTheOpponentsFreeze) {
  Fighters();
  Enter(P1(), kActionWalkForward);
  P1().frameTimer = 1;
  P1().vx = 7;
  P1().hitStop = 2;
  P1().ActionRun();
  EXPECT_EQ(P1().frameTimer, 1);
  EXPECT_EQ(P1().vx, 7);
  P1().hitStop = 0;
  P2().freezeOpponent = 5;
  P1().ActionRun();
  EXPECT_EQ(P1().frameTimer, 1);
  P2().freezeOpponent = 0;
  // Its own freeze does not stop it.
  P1().freezeOpponent = 5;
  P1().ActionRun();
  EXPECT_EQ(P1().frameTimer, 2);
  EXPECT_EQ(P1().vx, 0.8);
}

TEST_F(CommonMachineTest, TheObjectWalkSkipsFrozenObjects) {
  Fighters();
  Enter(P1(), kActionStand);
  const int16_t still = Spawn(kObjectFollower);
  const int16_t moving = Spawn(kObjectFollower);
  const int16_t stopped = Spawn(kObjectFollower);
  P1().objects[moving].movesInFreeze = 1;
  P1().objects[stopped].hitStop = 3;
  P1().ObjectUpdate();
  EXPECT_EQ(P1().objects[still].frameTimer, 1);
  EXPECT_EQ(P1().objects[moving].frameTimer, 1);
  EXPECT_EQ(P1().objects[stopped].frameTimer, 0);
  // During the owner's own freeze only the objects that move in it run.
  P1().freezeOpponent = 10;
  P1().ObjectUpdate();
  EXPECT_EQ(P1().objects[still].frameTimer, 1);
  EXPECT_EQ(P1().objects[moving].frameTimer, 2);
  // During the opponent's freeze none does.
  P1().freezeOpponent = 0;
  P2().freezeOpponent = 10;
  P1().ObjectUpdate();
  EXPECT_EQ(P1().objects[still].frameTimer, 1);
  EXPECT_EQ(P1().objects[moving].frameTimer, 2);
}

TEST_F(CommonMachineTest, FrameCountAndDurationAreReadBeforeTheBody) {
  ProbeCharacter& probe = Probe();
  Enter(probe, 30);
  probe.frame = 1;
  probe.frameTimer = 2;
  probe.ActionRun();
  // Three ticks of frame 1 of the two-frame sequence: its end, though the
  // body had already moved on to a sequence of eight long frames.
  EXPECT_EQ(probe.actionVarC, 7);
  EXPECT_EQ(probe.frame, 2);
}

TEST_F(CommonMachineTest, OneDescriptorPerCallItsFieldsCarryOverBetweenSpawns) {
  ProbeCharacter& probe = Probe();
  Enter(probe, 31);
  probe.ActionRun();
  ASSERT_EQ(probe.objectNext, 2);
  const SubObject& first = probe.objects[0];
  const SubObject& second = probe.objects[1];
  EXPECT_EQ(first.action, 470);
  EXPECT_EQ(second.action, 471);
  EXPECT_EQ(second.x, 5);
  // What the first spawn set is still set for the second.
  EXPECT_EQ(probe.objectProtect[1], 1);
  EXPECT_EQ(second.blendMode, 2);
  EXPECT_EQ(second.layer, 1);
  EXPECT_EQ(second.mirrored, 1);
  // The next call starts from a fresh descriptor.
  probe.ActionRun();
  const SubObject& third = probe.objects[probe.objectNext - 1];
  EXPECT_EQ(third.action, 472);
  EXPECT_EQ(probe.objectProtect[probe.objectNext - 1], 0);
  EXPECT_EQ(third.blendMode, 0);
  EXPECT_EQ(third.layer, 0);
  EXPECT_EQ(third.mirrored, 0);
  EXPECT_EQ(third.x, 0);
}

TEST_F(CommonMachineTest, TheWalkKeepsOneDescriptorResetPerObject) {
  ProbeCharacter& probe = Probe();
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  desc.facing = 1;
  desc.action = 450;
  probe.ObjectSpawn(desc);
  desc.action = 451;
  probe.ObjectSpawn(desc);
  probe.ObjectUpdate();
  // 450 spawned 460, then 451 spawned 461 with the same descriptor: its
  // defaults reset for the second object, its other fields kept.
  ASSERT_EQ(probe.objectNext, 4);
  EXPECT_EQ(probe.objects[2].action, 460);
  EXPECT_EQ(probe.objects[2].blendMode, 2);
  EXPECT_EQ(probe.objects[3].action, 461);
  EXPECT_EQ(probe.objects[3].layer, 1);
  EXPECT_EQ(probe.objects[3].mirrored, 1);
  EXPECT_EQ(probe.objects[3].blendMode, 0);
}

TEST_F(CommonMachineTest, AClassRunsTheSharedStatesOnItsOwnValues) {
  ProbeCharacter& probe = Probe();
  voices.clear();
  Run(10, kInputRight);
  EXPECT_EQ(probe.action, kActionWalkForward);
  EXPECT_EQ(probe.vx, 1.25);
  EXPECT_TRUE(voices.empty()) << "a class without footsteps";
  Run(1);
  Run(1, kInputUp);
  Run(8);
  EXPECT_EQ(probe.y, 0) << "still on the take-off frames";
  Run(1);  // the first tick of frame 3
  EXPECT_EQ(probe.vy, -2.5 + 0.04);
  // A body the class does not have runs the default.
  Enter(probe, 33);
  probe.vx = 3;
  probe.ActionRun();
  EXPECT_EQ(probe.vx, 0);
  EXPECT_EQ(probe.frameTimer, 1);
}

TEST_F(CommonMachineTest, TheDebrisBurstsIntoTenPiecesAroundItsOwner) {
  Fighters();
  for (const int8_t facing : {int8_t{1}, int8_t{-1}}) {
    SCOPED_TRACE(int{facing});
    Fighters();
    Enter(P1(), kActionStand);
    P1().x = 250.7;
    P1().y = -10.2;
    P1().facing = facing;
    P1().soundEffectRequest = kRequestNone;
    const int16_t debris = Spawn(kObjectDebris, 0, 0, 1);
    P1().debrisActive = 1;
    const uint32_t seed = 4242;
    host::Srand(seed);
    P1().ObjectUpdate();

    EXPECT_EQ(P1().objectActive[debris], 0);
    EXPECT_EQ(P1().debrisActive, 0);
    EXPECT_EQ(P1().soundEffectRequest, 34);
    struct Piece {
      uint16_t id;
      int dx;
      int dy;
    };
    const Piece pieces[] = {{497, 23, -4},   {497, -4, -6},   {497, -14, -26}, {497, 0, 0},   {497, 30, -40},
                            {497, -25, -80}, {498, -35, -42}, {498, -18, -20}, {498, 2, -65}, {498, 16, -80}};
    // Each piece draws its eight coins on its first update, which comes in
    // the same walk that spawned it, in spawn order.
    host::Srand(seed);
    int slot = debris + 1;
    for (const Piece& p : pieces) {
      SCOPED_TRACE(slot);
      int c[8];
      for (int& coin : c) coin = host::Rand() > 16000 ? 1 : 0;
      const SubObject& o = P1().objects[slot];
      ASSERT_EQ(P1().objectActive[slot], 1);
      EXPECT_EQ(o.action, p.id);
      EXPECT_EQ(o.x, 250 + p.dx * facing);
      EXPECT_EQ(o.y, -10 + p.dy);
      EXPECT_EQ(o.facing, facing);
      EXPECT_EQ(o.layer, 1);
      EXPECT_EQ(o.blendMode, 0);
      EXPECT_EQ(P1().objectProtect[slot], 0);
      EXPECT_EQ(P1().objectVarA[slot], 1);
      if (p.id == 497) {
        EXPECT_EQ(P1().objectVarB[slot], 20 * (4 + 2 * c[0] + c[1]) - 1);
        EXPECT_EQ(o.vx, 0.7 * c[2] + 1.2 * c[3] + 1.7 * c[4] - 1.8);
        EXPECT_EQ(o.vy, -1.2 - (0.9 * c[5] + 1.4 * c[6] + 0.6 * c[7]) + 0.05);
      } else {
        EXPECT_EQ(P1().objectVarB[slot], 60 * (2 + c[0]) + 40 * c[1] - 1);
        EXPECT_EQ(o.vx, 0.5 * c[2] + 1.5 * c[3] + 1.0 * c[4] - 1.5);
        EXPECT_EQ(o.vy, -1.0 - (1.2 * c[5] + 0.5 * c[6] + 0.8 * c[7]) + 0.03);
      }
      EXPECT_EQ(o.frameTimer, 1);
      ++slot;
    }
  }
}

TEST_F(CommonMachineTest, TheDebrisWaitsWhileItsOwnerCrumples) {
  Fighters();
  struct Case {
    uint16_t action;
    uint16_t frame;
    bool waits;
  };
  for (const Case& c :
       {Case{83, 0, true}, Case{83, 1, true}, Case{83, 2, false}, Case{84, 1, true}, Case{84, 3, false},
        Case{85, 3, true}, Case{86, 0, true}, Case{86, 5, true}, Case{0, 0, false}, Case{98, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.action << " frame " << c.frame);
    P1().ObjectRingClear();
    P1().objectNext = P1().objectOldest = 0;
    const int16_t debris = Spawn(kObjectDebris, 0, 0, 1);
    P1().debrisActive = 1;
    P1().action = c.action;
    P1().frame = c.frame;
    P1().ObjectUpdate();
    EXPECT_EQ(P1().objectActive[debris], c.waits ? 1 : 0);
    EXPECT_EQ(P1().debrisActive, c.waits ? 1 : 0);
    EXPECT_EQ(Objects(497).size(), c.waits ? 0u : 6u);
    if (c.waits) {
      EXPECT_EQ(P1().objects[debris].frameTimer, 1);
    }
  }
}

TEST_F(CommonMachineTest, DebrisPiecesBounceFadeAndRunOut) {
  Fighters();
  Enter(P1(), kActionStand);
  for (const uint16_t id : {kObjectPieceSmall, kObjectPieceLarge}) {
    SCOPED_TRACE(id);
    const int16_t piece = Spawn(id, 100, 5);
    P1().objectVarA[piece] = 1;  // started
    P1().objectVarB[piece] = 10;
    SubObject& o = P1().objects[piece];
    o.vy = 1;
    P1().ObjectUpdate();
    // Below the ground and falling: thrown back up at the same speed.
    EXPECT_EQ(o.vy, -(1 + (id == kObjectPieceSmall ? 0.05 : 0.03)));
    EXPECT_EQ(P1().objectVarB[piece], 9);
    EXPECT_EQ(o.blendMode, 0);
    P1().ObjectUpdate();
    EXPECT_EQ(o.blendMode, 1) << "half seen once under ten ticks are left";
    P1().objectVarB[piece] = 0;
    P1().ObjectUpdate();
    EXPECT_EQ(P1().objectActive[piece], 1);
    P1().ObjectUpdate();
    EXPECT_EQ(P1().objectActive[piece], 0);
    EXPECT_EQ(P1().objectVarA[piece], 0) << "the freed slot's scratch is cleared";
    EXPECT_EQ(P1().objectVarB[piece], 0);
  }
}

TEST_F(CommonMachineTest, TheFollowerTracksItsOwnerForOnePassOfItsSequence) {
  Fighters();
  Enter(P1(), kActionStand);
  const int16_t follower = Spawn(kObjectFollower, 0, 0);
  P1().objects[follower].hitResult = 3;
  for (int t = 1; t <= 5; ++t) {
    P1().x = 200 + t;
    P1().y = -t;
    P1().ObjectUpdate();
    ASSERT_EQ(P1().objectActive[follower], 1) << t;
    EXPECT_EQ(P1().objects[follower].x, 200 + t);
    EXPECT_EQ(P1().objects[follower].y, -t);
  }
  EXPECT_EQ(P1().objects[follower].hitResult, 0) << "each new frame may hit anew";
  P1().ObjectUpdate();  // two frames of three ticks
  EXPECT_EQ(P1().objectActive[follower], 0);
}

TEST_F(CommonMachineTest, TheMarkerGoesWhenItsOwnerLeavesTheMarkerReaction) {
  Fighters();
  Enter(P1(), kActionMarker);
  const int16_t marker = Spawn(kObjectMarker, 60, 40);
  for (int t = 0; t < 20; ++t) P1().ObjectUpdate();
  EXPECT_EQ(P1().objectActive[marker], 1);
  EXPECT_EQ(P1().objects[marker].frame, 0) << "six ticks, looped";
  EXPECT_EQ(P1().objects[marker].frameTimer, 2);
  Enter(P1(), kActionStand);
  P1().ObjectUpdate();
  EXPECT_EQ(P1().objectActive[marker], 0);
}

TEST_F(CommonMachineTest, StatesWithMissingOrShortSequencesRunSafely) {
  // Data the states do not fit: no sequence at all for some, one frame for
  // others whose end rules step back two or hold. Frames are read through
  // the checked access; the frame number itself never runs away: the end
  // rules keep it inside the sequence, and no state jumps beyond frame 7.
  SequenceDurations s = BixSequences();
  for (int id : {82, 163, 171}) s.erase(id);
  for (int id : {59, 81, 162, 164}) s[id] = {1};
  Fighters(s);
  for (const uint16_t id : {82, 163, 171, 59, 81, 162, 164}) {
    SCOPED_TRACE(id);
    Enter(P1(), id);
    P1().y = -30;
    for (int t = 0; t < 150; ++t) {
      P1().ActionRun();
      P1().Move();
      ASSERT_LT(P1().frame, std::max<int>(P1().FrameCount(P1().action), 8)) << "action " << P1().action;
    }
    P1().freezeOpponent = 0;
    P2().freezeOpponent = 0;
  }
}

}  // namespace
