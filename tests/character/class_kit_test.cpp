// The class kit: a class that runs instead of hovering, hops back, switches
// its values by stance, reads a value at the moment of use, spends its
// momentum in the states it lists, installs another class's computer player
// and shares an ObjectRemove over arrays of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>

#include "character/cpu_player.h"
#include "host/host.h"
#include "platform/input.h"
#include "support/bix_rig.h"

namespace {

// A class on bix's data with a run, a hop, two stances and its own arrays.
class KitCharacter : public CharacterCommon {
 public:
  static MovementValues Stance(int stance) {
    MovementValues v;
    v.forwardDash = ForwardDashFamily::Run;
    v.backStep = BackStepFamily::Hop;
    v.run.vx = 1.7;
    v.run.minTicks = 60;
    v.run.maxTicks = 100;
    v.run.brakeDecay = 0.06;
    v.jumpKeepsRunFacing = true;
    v.runJumps = true;
    v.jumpForwardVx = 0.7;
    v.jumpBackVx = -0.7;
    v.walkForwardVx = stance == 0 ? 0.7 : 0.5;
    v.jumpVy = stance == 0 ? -3.0 : -2.0;
    v.groundDashClearEvery.Add(kActionCrouch).Add(50, 58);
    v.groundDashClearFirst.Add(150, 155);
    return v;
  }

  KitCharacter(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
               int8_t side)
      : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kBixProfile, stances_[0]) {}
  void CommandRead() override { command = CommandNone; }
  void ActionSelect() override {}

  void StanceSet(int stance) {
    this->stance = stance;
    MovementSet(stances_[stance]);
  }
  void Install(const CpuPlayer& player) { CpuInstall(player); }
  // A value set of the test's own (it must outlive its use).
  void Use(const MovementValues& values) {
    custom_ = &values;
    MovementSet(values);
  }
  // The selection's and the bodies' pieces, for the tests to call.
  bool TryRows(std::span<const CommandRow> rows) { return CommandRowsTry(rows); }
  bool TryDash(int16_t code, const DashRules& rules) { return DashSelect(code, rules); }
  void StartMove(uint16_t id) { MoveStart(id); }
  void RunRow(const NormalRow& row) {
    ObjectDesc desc;
    ObjectDescInit(desc);
    Tick tick;
    tick.frameCount = FrameCount(action);
    tick.duration = CurrentFrame().sprite.duration;
    tick.desc = &desc;
    NormalRun(tick, row);
  }
  // A super's flash at the place the class puts it.
  void Flash(int level, int32_t cost, int dx, int dy) {
    ObjectDesc desc;
    ObjectDescInit(desc);
    Tick tick;
    tick.desc = &desc;
    SuperFlash(tick, level, cost, kRequestNone, dx, dy);
  }
  void ObjectRemove(int16_t index) override { ObjectRemoveClearing(*this, index, charge, owner); }
  void FightReset() override {
    FieldsClear(stance, level, charge, owner);
    CharacterCommon::FightReset();
  }

  int32_t stance = 0;
  int32_t level = 0;  // a walk grows faster with it
  int32_t flying = 0;
  int32_t charge[kSubObjectCount] = {};
  int32_t owner[kSubObjectCount] = {};
  int enters = 0;
  int leaves = 0;
  uint16_t lastLeft = 0;

 protected:
  void CommonStateEnter(Tick&) override { ++enters; }
  void CommonStateStep(Tick&) override {
    if (custom_ != nullptr) return;
    // The walk speed read at the moment of use.
    stances_[2] = stances_[stance];
    stances_[2].walkForwardVx += 0.1 * level;
    MovementSet(stances_[2]);
  }
  void CommonStateLeft(uint16_t left, Tick&) override {
    ++leaves;
    lastLeft = left;
  }

 private:
  MovementValues stances_[3] = {Stance(0), Stance(1), Stance(0)};
  const MovementValues* custom_ = nullptr;
};

// A class whose sub-object kCatch holds the opponent while its objectVarA
// is set (when the class answers for its sub-objects at all), and none of
// whose own actions holds it.
class Catcher : public CharacterCommon {
 public:
  static constexpr uint16_t kCatch = 400;
  Catcher(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
          int8_t side)
      : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kBixProfile, kValues) {}
  void CommandRead() override { command = CommandNone; }
  void ActionSelect() override {}
  bool answers = true;

 protected:
  bool ActionBody(Tick&) override {
    HoldLostCheck({});
    return false;
  }
  // The catch hangs where it was put.
  bool ObjectBody(int index, Tick&) override { return objects[index].action == kCatch; }
  bool ObjectHolds(int index) const override {
    return answers && objects[index].action == kCatch && objectVarA[index] != 0;
  }

 private:
  static inline const MovementValues kValues{};
};

// A class with one hold, 220, that lets go of nothing itself: it runs its
// frames and ends in `endsIn`, its own end.
class Holder : public CharacterCommon {
 public:
  static constexpr uint16_t kHold = 220;
  Holder(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
         int8_t side)
      : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kBixProfile, kValues) {}
  void CommandRead() override { command = CommandNone; }
  void ActionSelect() override {}
  uint16_t endsIn = kActionStand;

 protected:
  bool ActionBody(Tick& tick) override {
    static constexpr uint16_t kHolding[] = {kHold};
    HoldLostCheck(kHolding);
    if (action != kHold) return false;
    bool ended;
    Advance(tick, ended);
    if (ended) ActionChange(endsIn);
    return true;
  }

 private:
  static inline const MovementValues kValues{};
};

class ClassKitTest : public BixRig {
 protected:
  // The back step's sequence: `backStepFrames` frames of `backStepLength`
  // file frames each.
  KitCharacter& Kit(int backStepFrames = 14, int32_t backStepLength = 4) {
    SequenceDurations s = BixSequences();
    s[kActionForwardDash] = std::vector<int32_t>(4, 7);
    s[kActionRunBrake] = std::vector<int32_t>(4, 10);
    s[kActionBackStep] = std::vector<int32_t>(static_cast<size_t>(backStepFrames), backStepLength);
    s[200] = std::vector<int32_t>(6, 1);
    return Own<KitCharacter>(s);
  }
  // A loaded character of a test class as player 1, at x 240 facing right.
  template <class C>
  C& Own(const SequenceDurations& s) {
    Fighters(s);
    Clear(0);
    auto* c = new C(&slots[1], context.get(), &graphics, &input, &sound, 0);
    slots[0] = c;
    c->DataLoad();
    c->x = 240;
    c->facing = 1;
    return *c;
  }
  // Ticks until the kit character leaves `id`; the ticks taken.
  int Until(KitCharacter& k, uint16_t id, int limit = 2000) {
    int t = 0;
    while (k.action == id && t < limit) {
      Run(1);
      ++t;
    }
    return t;
  }
  void Start(KitCharacter& k, uint16_t id) {
    Enter(k, id);
    k.y = 0;
    k.vx = k.vy = k.ay = 0;
  }
};

TEST_F(ClassKitTest, TheRunLastsItsMinimumReleasedItsMaximumHeldThenBrakesToAStand) {
  KitCharacter& k = Kit();
  struct Case {
    int heldTicks;
    int brakesAfter;
  };
  for (const Case& c : {Case{0, 60}, Case{30, 60}, Case{1000, 100}}) {
    SCOPED_TRACE(c.heldTicks);
    Start(k, kActionForwardDash);
    int t = 0;
    while (k.action == kActionForwardDash && t < 400) {
      Run(1, t < c.heldTicks ? kInputRight : 0);
      ++t;
      if (k.action == kActionForwardDash) {
        EXPECT_EQ(k.vx, 1.7);
        EXPECT_EQ(k.groundDashes, 1);
      }
    }
    EXPECT_EQ(t, c.brakesAfter);
    ASSERT_EQ(k.action, kActionRunBrake);
    EXPECT_EQ(k.groundDashes, 1) << "the momentum lasts while the brake slides";
    int brake = 0;
    while (k.action == kActionRunBrake && brake < 100) {
      Run(1);
      ++brake;
    }
    // 1.7 spent at 0.06 a tick: the 29th tick comes to rest and stands.
    EXPECT_EQ(brake, 29);
    EXPECT_EQ(k.action, kActionStand);
    EXPECT_EQ(k.groundDashes, 0);
  }
}

TEST_F(ClassKitTest, AJumpOutOfTheRunCarriesItsMomentumAndItsFacing) {
  KitCharacter& k = Kit();
  struct Case {
    uint8_t stick;
    uint16_t jump;
    double vx;
    uint8_t momentumAfter;
  };
  const Case cases[] = {
      // Facing left: forward is the left of the screen.
      {kInputUp | kInputLeft, kActionJumpForward, 1.1, 0},
      {kInputUp, kActionJumpUp, 0.4, 0},
      {kInputUp | kInputRight, kActionJumpBack, -0.7, 1},  // the back jump keeps the flag
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jump);
    Start(k, kActionForwardDash);
    Run(k.CurrentFrame().sprite.duration);  // past the first frame
    // Turned away from the opponent, the jump out of the run keeps facing on.
    k.facing = -1;
    Run(1, c.stick);
    ASSERT_EQ(k.action, c.jump);
    Run(2, c.stick);  // through the take-off frame's first tick
    Run(10);
    EXPECT_EQ(k.facing, -1);
    EXPECT_EQ(k.vx, c.vx);
    EXPECT_EQ(k.groundDashes, c.momentumAfter);
    Until(k, c.jump);
    Until(k, kActionFall);
    k.facing = 1;
    k.groundDashes = 0;
  }
}

TEST_F(ClassKitTest, TheHopBackStepTouchesDownOnceOnItsOwnFrame) {
  KitCharacter& k = Kit();
  Start(k, kActionBackStep);
  soundEffects.clear();
  const int frameTicks = k.CurrentFrame().sprite.duration;
  Run(2 * frameTicks);  // frame 2 begins on the next tick
  EXPECT_EQ(k.vx, 0);
  Run(1);
  EXPECT_EQ(k.vx, -1.8);
  EXPECT_DOUBLE_EQ(k.vy, -0.9 + 0.038);
  int t = 0;
  while (k.frame != 11 && t < 400) {
    Run(1);
    ++t;
  }
  EXPECT_EQ(k.y, 0);
  EXPECT_EQ(k.vx, 0);
  ASSERT_EQ(soundEffects.size(), 1u);
  EXPECT_EQ(soundEffects[0].id, sfx::kLanding);
  // The touch-down tick counts into frame 11; frames 11 to 13 play out on
  // the ground.
  EXPECT_EQ(Until(k, kActionBackStep), 3 * frameTicks - 1);
  EXPECT_EQ(k.action, kActionStand);
}

TEST_F(ClassKitTest, AHopMayTouchDownOnlyBelowTheGroundAndStopEverySpeed) {
  KitCharacter& k = Kit();
  static MovementValues strict = KitCharacter::Stance(0);
  strict.hop.landsBelowGround = true;
  strict.hop.landClearsAll = true;
  for (bool below : {false, true}) {
    SCOPED_TRACE(below);
    if (below) k.Use(strict);
    Start(k, kActionBackStep);
    // Into the air (the body alone: nothing moves it), up to the first frame
    // that may touch down.
    while (k.frame < 3) k.ActionRun();
    // Exactly reaching the ground on this tick, gravity included.
    k.vy = 1.0;
    k.y = -(1.0 + 0.038);
    k.ActionRun();
    EXPECT_EQ(k.frame == 11, !below) << "reaching the ground is not sinking below it";
    k.y = -0.5;
    k.vy = 1.0;
    k.ActionRun();
    EXPECT_EQ(k.frame, 11);
    EXPECT_EQ(k.ay, below ? 0 : 0.038);
  }
}

TEST_F(ClassKitTest, AHopStillInTheAirAfterItsLandingFramesComesDownAsItsValuesSay) {
  // Frames of three ticks: the hop outlasts frames 3 to 10. Held to that
  // window it reaches frame 11 in the air and never lands; open-ended it
  // lands on whatever frame it has reached and goes on from frame 11. Long
  // frames with gravity only below frame 5 leave a constant fall after.
  struct Row {
    const char* name;
    int32_t length;  // file frames a frame lasts
    bool openEnded;
    int16_t gravityBelow;
    bool lands;
  };
  const Row rows[] = {
      {"held to frames 3 to 10", 1, false, -1, false},
      {"from frame 3 on", 1, true, -1, true},
      {"from frame 3 on, falling only in frames 2 to 4", 3, true, 5, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    KitCharacter& k = Kit(30, row.length);
    static MovementValues values;
    values = KitCharacter::Stance(0);
    values.hop.landOpenEnded = row.openEnded;
    values.hop.gravityBelow = row.gravityBelow;
    k.Use(values);
    Start(k, kActionBackStep);
    soundEffects.clear();
    int landedOn = -1;
    double lastVy = 0;
    bool inAirAtLandFrame = false;
    for (int t = 0; t < 400 && k.action == kActionBackStep && landedOn < 0; ++t) {
      const uint16_t before = k.frame;
      const bool falling = k.y < 0 && before >= 5;
      Run(1);
      if (k.actionVarA != 0) {
        landedOn = before;
        break;
      }
      if (k.frame >= 11 && k.y < 0) inAirAtLandFrame = true;
      if (row.gravityBelow >= 0 && falling && k.frame >= 5) {
        ASSERT_EQ(k.vy, lastVy) << "gravity on frame " << k.frame;
      }
      lastVy = k.vy;
    }
    if (!row.lands) {
      EXPECT_TRUE(inAirAtLandFrame);
      EXPECT_LT(landedOn, 0);
      EXPECT_TRUE(soundEffects.empty());
      continue;
    }
    ASSERT_GT(landedOn, 10) << "the hop must outlast its landing frames";
    EXPECT_EQ(k.frame, 11);
    EXPECT_EQ(k.y, 0);
    EXPECT_EQ(k.vx, 0);
    ASSERT_EQ(soundEffects.size(), 1u);
    EXPECT_EQ(soundEffects[0].id, sfx::kLanding);
    Until(k, kActionBackStep);
    EXPECT_EQ(k.action, kActionStand);
    EXPECT_EQ(k.y, 0);
  }
}

TEST_F(ClassKitTest, AHeldOpponentIsLetGoOnlyWhenNoLiveSubObjectHoldsIt) {
  struct Row {
    const char* name;
    bool answers;  // the class answers for its sub-objects
    bool holding;  // the catch says it holds
    bool removed;  // the catch is gone, whatever its slot still says
    bool kept;
  };
  const Row rows[] = {
      {"a live sub-object holding it", true, true, false, true},
      {"a live sub-object that has let go", true, false, false, false},
      {"the holding sub-object gone", true, true, true, false},
      {"a class that answers for none", false, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Catcher& c = Own<Catcher>(BixSequences());
    c.answers = row.answers;
    const int slot = ObjectPut(Catcher::kCatch, 260, -40);
    if (row.removed) ObjectsRemove();
    c.objectVarA[slot] = row.holding ? 1 : 0;
    CharacterBase& o = *slots[1];
    Enter(o, 103);
    // The ticks it stays in its held pose, at most `limit`.
    auto held = [&](int limit) {
      int t = 0;
      while (t < limit && o.action == 103) {
        Run(1);
        ++t;
      }
      return o.action == 103 ? t : t - 1;
    };
    EXPECT_EQ(held(5), row.kept ? 5 : 0);
    EXPECT_EQ(c.action, kActionStand) << "the class itself is free";
    EXPECT_EQ(c.OpponentHeldByObject(), row.kept);
    if (!row.kept) continue;
    // Let go, it drops on the class's next tick.
    c.objectVarA[slot] = 0;
    EXPECT_EQ(held(5), 0);
  }
}

// What a hold put on the opponent for its own length (a freeze, a guard
// against a knock-out) ends when the hold is left part-way, by a blow, a
// knock-out or the opponent's throw, whether the opponent is still held
// (and dropped) or lies between the hold's blows. A hold that runs to its
// own end, however it ends, leaves them to run as the hold left them.
TEST_F(ClassKitTest, AHoldLeftPartWayEndsTheFreezeAndGuardItPutOnTheOpponent) {
  struct Row {
    const char* name;
    uint16_t opponent;  // where the hold has the opponent
    bool struck;        // taken out of the hold into `into`, else its own end
    uint16_t into;
    bool lifted;
  };
  const Row rows[] = {
      {"struck, the opponent held", 103, true, 50, true},
      {"knocked down, the opponent lying between blows", kActionLying, true, kActionKnockDown, true},
      {"thrown, the opponent reeling", 52, true, 103, true},
      {"to its end in the stand, the opponent lying", kActionLying, false, kActionStand, false},
      {"to its end tumbling to the ground", kActionLying, false, kActionGroundHit, false},
      {"to its end through the get-up", 52, false, kActionGetUp, false},
  };
  SequenceDurations s = BixSequences();
  s[Holder::kHold] = std::vector<int32_t>(3, 1);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Holder& h = Own<Holder>(s);
    h.endsIn = row.into;
    CharacterBase& o = *slots[1];
    Enter(h, Holder::kHold);
    Enter(o, row.opponent);
    Run(1);
    o.hitStop = 500;
    o.noKoTimer = 500;
    if (row.struck) {
      Enter(h, row.into);
      Run(1);
    } else {
      for (int t = 0; t < 100 && h.action == Holder::kHold; ++t) Run(1);
      ASSERT_EQ(h.action, row.into) << "the hold ran to its end";
      Run(1);
    }
    if (row.lifted) {
      EXPECT_EQ(o.hitStop, 0);
      EXPECT_EQ(o.noKoTimer, 0);
    } else {
      EXPECT_GT(o.hitStop, 400) << "the freeze runs as the hold left it";
      EXPECT_GT(o.noKoTimer, 400) << "the guard runs as the hold left it";
    }
    EXPECT_EQ(o.action, row.opponent == 103 ? uint16_t{kActionKnockDown} : row.opponent);
  }
}

TEST_F(ClassKitTest, TheSlideBackStepPushesOffOnceAndStandsWhenItsSpeedIsSpent) {
  KitCharacter& k = Kit();
  MovementValues slide = KitCharacter::Stance(0);
  slide.backStep = BackStepFamily::Slide;
  k.Use(slide);
  Start(k, kActionBackStep);
  k.vx = -0.5;  // a walk's speed carries through the start-up
  soundEffects.clear();
  const int frameTicks = k.CurrentFrame().sprite.duration;
  Run(3 * frameTicks);
  EXPECT_EQ(k.vx, -0.5);
  Run(1);
  EXPECT_DOUBLE_EQ(k.vx, -3.1 + 0.04);
  ASSERT_EQ(soundEffects.size(), 1u);
  EXPECT_EQ(soundEffects[0].id, sfx::kWhoosh);
  int t = 1;
  while (k.action == kActionBackStep && t < 200) {
    // While fast, frames 3 and 4 go round.
    if (k.vx < -2.2) {
      EXPECT_LE(k.frame, 4);
    }
    Run(1);
    ++t;
  }
  EXPECT_EQ(t, 78) << "3.1 worn off at 0.04 a tick";
  EXPECT_EQ(k.action, kActionStand);
  EXPECT_EQ(soundEffects.size(), 1u) << "one push-off";
}

TEST_F(ClassKitTest, ARunMomentumRowSlidesOnAndAnAirOnlyRowHoldsOnlyInTheAir) {
  KitCharacter& k = Kit();
  const NormalRow row{.id = 200, .footing = Footing::RunSlide, .strikeFrame = 2, .power = 5,
                      .end = NormalEnd::Stand, .runSlideDecay = 0.125};
  Start(k, 200);
  k.vx = 1.0;
  k.groundDashes = 1;
  k.RunRow(row);
  EXPECT_EQ(k.vx, 0.875);
  for (int t = 0; t < 7; ++t) k.RunRow(row);
  EXPECT_EQ(k.vx, 0);
  EXPECT_EQ(k.groundDashes, 1);
  k.RunRow(row);
  EXPECT_EQ(k.vx, 0);
  EXPECT_EQ(k.groundDashes, 0) << "spent";
  Start(k, 200);
  k.vx = 1.0;
  k.groundDashes = 0;
  k.RunRow(row);
  EXPECT_EQ(k.vx, 0) << "without the momentum it stands still";

  const CommandRow rows[] = {
      {.first = 100, .last = 100, .ground = 300, .air = 300, .airOnly = true},
      {.first = 100, .last = 100, .groundOnly = true, .ground = 303, .air = 303},
  };
  for (FrameRecord& f : k.frameTable->Find(kActionStand)->frames) f.flags = kFrameCancelable;
  for (const double y : {0.0, -50.0}) {
    Start(k, kActionStand);
    k.y = y;
    k.command = 100;
    ASSERT_TRUE(k.TryRows(rows));
    EXPECT_EQ(k.action, y < 0 ? 300 : 303);
  }
}

TEST_F(ClassKitTest, TheAirDashRulesOfAClassAndTheGravityACutShortDashGivesBack) {
  KitCharacter& k = Kit();
  P2().x = 400;
  const DashRules rules{.airDashLimit = 1, .airDashTowardHeight = -30, .airDashTowardExcept = kActionFall};
  struct Case {
    double y;
    uint16_t from;
    int16_t code;
    int dash;
  };
  for (const Case& c : {Case{-31, kActionJumpUp, 1, kActionAirDashForward}, Case{-30, kActionJumpUp, 1, 0},
                        Case{-31, kActionFall, 1, 0}, Case{-5, kActionFall, 0, kActionAirDashBack}}) {
    SCOPED_TRACE(testing::Message() << c.y << " from " << c.from << " code " << c.code);
    Start(k, c.from);
    k.y = c.y;
    k.hitResult = kHitHit;
    k.airDashes = 0;
    for (FrameRecord& f : k.frameTable->Find(c.from)->frames) f.flags = kFrameCancelable;
    EXPECT_EQ(k.TryDash(c.code, rules), c.dash != 0);
    EXPECT_EQ(k.action, c.dash != 0 ? c.dash : c.from);
  }
  // Cut short in the air, a dash that held its height without gravity
  // gives its exit gravity to the move; one that kept gravity changes
  // nothing.
  Start(k, kActionAirDashForward);
  k.y = -80;
  k.ay = 0;
  k.StartMove(200);
  EXPECT_EQ(k.ay, k.Movement().airDashExitAy);
  Start(k, kActionAirDashForward);
  k.y = -80;
  k.ay = 0.048;
  k.StartMove(200);
  EXPECT_EQ(k.ay, 0.048);

  // Just-guarded out of that dash, the air just guard may be answered
  // before its first tick has run: the move takes the guard's gravity. Once
  // the guard has run, its own gravity stands.
  struct Answer {
    uint16_t frame;
    int16_t frameTimer;
    double ay;
    double y;
    double after;
  };
  const double guardAy = k.Movement().airJustGuardAy;
  for (const Answer& a : {Answer{0, 0, 0, -80, guardAy}, Answer{0, 1, 0, -80, 0}, Answer{0, 0, 0.02, -80, 0.02},
                          Answer{0, 0, 0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "frame " << a.frame << " timer " << a.frameTimer << " ay " << a.ay << " y "
                                    << a.y);
    Start(k, kActionJustGuardAir);
    k.frame = a.frame;
    k.frameTimer = a.frameTimer;
    k.y = a.y;
    k.ay = a.ay;
    k.StartMove(208);
    EXPECT_EQ(k.ay, a.after);
  }

  // A move that pulls itself down by hand, cut short in the air, gives its
  // gravity to the move that cuts it; on the ground, with a gravity of its
  // own already, restarting itself, or from another move, nothing changes.
  MovementValues hand = KitCharacter::Stance(0);
  hand.handFallMove = 202;
  hand.handFallAy = 0.025;
  k.Use(hand);
  struct Cut {
    uint16_t from;
    double y;
    double ay;
    uint16_t into;
    double after;
  };
  for (const Cut& c : {Cut{202, -40, 0, 207, 0.025}, Cut{202, 0, 0, 200, 0}, Cut{202, -40, 0.01, 207, 0.01},
                       Cut{202, -40, 0, 202, 0}, Cut{201, -40, 0, 207, 0}}) {
    SCOPED_TRACE(testing::Message() << c.from << " at y " << c.y << " ay " << c.ay << " into " << c.into);
    Start(k, c.from);
    k.y = c.y;
    k.ay = c.ay;
    k.StartMove(c.into);
    EXPECT_EQ(k.ay, c.after);
  }
}

TEST_F(ClassKitTest, AClassMayLetItsAirDashesOutOfTheAirJustGuardAndPlaceItsFlash) {
  KitCharacter& k = Kit();
  P2().x = 400;
  for (const bool blocks : {true, false}) {
    SCOPED_TRACE(blocks);
    const DashRules rules{.airJustGuardBlocks = blocks};
    Start(k, kActionJustGuardAir);
    k.y = -60;
    k.airDashes = 0;
    for (FrameRecord& f : k.frameTable->Find(kActionJustGuardAir)->frames) f.flags = kFrameCancelable;
    EXPECT_EQ(k.TryDash(0, rules), !blocks);
    EXPECT_EQ(k.action, blocks ? kActionJustGuardAir : kActionAirDashBack);
  }
  // The flash where the class puts it, along its facing.
  for (int8_t facing : {1, -1}) {
    Start(k, kActionStand);
    k.facing = facing;
    k.x = 300.7;
    k.power = 3000;
    context->EffectSlotsClear();
    k.Flash(2, 2000, 23, -30);
    ExpectEffect(69, {300 + 23.0 * facing, -30, 2, 1, 5});
    EXPECT_EQ(k.power, 1000);
  }
}

TEST_F(ClassKitTest, TheComputerPlayersPlanPieces) {
  KitCharacter& k = Kit();
  P2().x = 400;
  // The jump plan: the stick's draw, then in the jump the air dash; a
  // class whose plan ends in the air dash drops it there.
  for (const bool ends : {false, true}) {
    Start(k, kActionAirDashForward);
    k.y = -60;
    k.cpuPlan = 4;
    RandomScript({{0, 2}});
    const cpu::JumpPlanStep step = cpu::JumpPlan(k, ends);
    ExpectAllDrawn();
    EXPECT_EQ(step, ends ? cpu::JumpPlanStep::Ended : cpu::JumpPlanStep::Stick);
    EXPECT_EQ(k.cpuPlan, ends ? 0 : 4);
    EXPECT_EQ(k.stickY, ends ? 0 : -1);
  }
  // The dash-in plans: tap forward while free, move on in the run, strike.
  struct Row {
    int32_t plan;
    uint16_t action;
    bool ends;
    int32_t planAfter;
    int16_t command;
    int button;  // -1: none
    int8_t stickY;
  };
  const Row rows[] = {
      {5, kActionStand, true, 5, 1, -1, 0},          {5, kActionForwardDash, true, 0, 99, -1, 0},
      {5, 60, false, 5, 99, -1, 0},                  {10, kActionStand, true, 10, 1, -1, 0},
      {10, kActionForwardDash, true, 11, 99, -1, 0}, {11, kActionForwardDash, true, 11, 99, 2, 0},
      {15, kActionForwardDash, true, 15, 99, 1, 1},  {15, kActionStand, false, 15, 99, -1, 0},
      {20, kActionStand, true, 20, 99, 0, 1},        {20, 204, true, 0, 99, -1, 0},
      {3, kActionStand, false, 3, 99, -1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "plan " << r.plan << " in " << r.action);
    Enter(k, r.action);
    cpu::InputReset(k);
    k.cpuPlan = r.plan;
    EXPECT_EQ(cpu::DashPlans(k), r.ends);
    EXPECT_EQ(k.cpuPlan, r.planAfter);
    EXPECT_EQ(k.command, r.command);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(k.pressed[b], b == r.button ? 1 : 0) << b;
    EXPECT_EQ(k.stickY, r.stickY);
  }
  // A new walk: the first walk away may be of a length of its own.
  Start(k, kActionStand);
  P2().x = 300;
  k.cpuTimerA = k.cpuTimerB = 0;
  RandomScript({{0, 100}, {5, 200}, {0, 100}, {7, 200}});
  cpu::Walk(k, cpu::WalkValues{.awayChance = 40, .awayWithin = 120, .towardChance = 70, .base = 60, .awayBase = 30},
            cpu::Measure(k));
  ExpectAllDrawn();
  EXPECT_EQ(k.cpuTimerB, 35);
  EXPECT_EQ(k.cpuTimerA, 67);
}

TEST_F(ClassKitTest, TheValueSetSwitchesAtRunTimeAndAValueIsReadAtItsUse) {
  KitCharacter& k = Kit();
  Start(k, kActionWalkForward);
  Run(1, kInputRight);
  EXPECT_EQ(k.vx, 0.7);
  k.StanceSet(1);
  Run(1, kInputRight);
  EXPECT_EQ(k.vx, 0.5) << "the walk in progress reads the new stance";
  k.level = 2;
  Run(1, kInputRight);
  EXPECT_DOUBLE_EQ(k.vx, 0.7);
  EXPECT_EQ(k.Movement().jumpVy, -2.0);
}

TEST_F(ClassKitTest, HooksSeeTheSharedStatesEnteredAndLeft) {
  KitCharacter& k = Kit();
  Start(k, 72);
  k.enters = k.leaves = 0;
  Run(3);
  EXPECT_EQ(k.enters, 1) << "once, on the first tick";
  EXPECT_EQ(k.leaves, 0);
  Until(k, 72);
  EXPECT_EQ(k.leaves, 1);
  EXPECT_EQ(k.lastLeft, 72);
}

TEST_F(ClassKitTest, TheListedStatesSpendTheMomentum) {
  KitCharacter& k = Kit();
  struct Case {
    uint16_t id;
    bool clears;
  };
  for (const Case& c : {Case{kActionCrouch, true}, Case{51, true}, Case{150, true}, Case{kActionWalkForward, false},
                        Case{kActionStand, false}}) {
    SCOPED_TRACE(c.id);
    Start(k, c.id);
    k.groundDashes = 1;
    k.ActionRun();
    EXPECT_EQ(k.groundDashes, c.clears ? 0 : 1);
  }
  // On the first tick only: a guard already under way keeps a new count.
  Start(k, 150);
  k.ActionRun();
  k.groundDashes = 1;
  k.ActionRun();
  EXPECT_EQ(k.groundDashes, 1);
}

// A player of another class reading the installing class's flying flag.
int passes = 0;
int flyingSeen = 0;
void FlyingPass(CharacterCommon& self, const CpuPlayer& player) {
  ++passes;
  flyingSeen = player.flying != nullptr ? *player.flying : -1;
  self.stickY = -1;
}

TEST_F(ClassKitTest, AnInstalledComputerPlayerRunsOverTheInstallingClassesFields) {
  KitCharacter& k = Kit();
  k.CpuThink();
  EXPECT_EQ(k.stickY, 0) << "with no player installed the input stays empty";
  passes = 0;
  k.Install(CpuPlayer{.pass = &FlyingPass, .flying = &k.flying});
  k.flying = 1;
  k.CpuThink();
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(flyingSeen, 1);
  EXPECT_EQ(k.stickY, -1);
}

TEST_F(ClassKitTest, BixsComputerPlayerDrawsTheSameInAnotherClass) {
  KitCharacter& k = Kit();
  k.Install(bix::kCpuPlayer);
  P2().x = 400;
  // The same situation and the same generator: the same input and draws.
  auto think = [](CharacterBase& c) {
    c.x = 240;
    c.y = 0;
    c.facing = 1;
    c.action = kActionStand;
    c.cpuLevel = 4;
    host::Srand(77);
    c.CpuThink();
    return std::tuple(c.stickX, c.stickY, c.command, c.cpuPlan, c.cpuTimerA, host::Rand());
  };
  const auto kitResult = think(k);
  CharacterBix bix(&slots[1], context.get(), &graphics, &input, &sound, 0);
  bix.DataLoad();
  EXPECT_EQ(think(bix), kitResult);
}

TEST_F(ClassKitTest, ASharedObjectRemoveClearsTheClassesOwnArraysByName) {
  KitCharacter& k = Kit();
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  desc.action = kObjectFollower;
  const int16_t slot = k.objectNext;
  k.ObjectSpawn(desc);
  k.charge[slot] = 5;
  k.owner[slot] = 6;
  k.charge[slot + 1] = 7;
  k.ObjectRemove(slot);
  EXPECT_EQ(k.objectActive[slot], 0);
  EXPECT_EQ(k.charge[slot], 0);
  EXPECT_EQ(k.owner[slot], 0);
  EXPECT_EQ(k.charge[slot + 1], 7) << "the other slots keep theirs";
  k.ObjectRemove(-1);  // out of range: nothing to clear, nothing breaks
  k.stance = 1;
  k.FightReset();
  EXPECT_EQ(k.stance, 0);
  EXPECT_EQ(k.charge[slot + 1], 0);
}

// The frame every computer player opens with: what ends the pass there and
// every draw it makes, in order, for both ways of pressing the recovery.
TEST_F(ClassKitTest, EveryComputerPlayerOpensWithTheSameFrame) {
  KitCharacter& k = Kit();
  P2().x = 400;
  const Draws noGuard = {{999, 1000}, {1999, 2000}, {999, 1000}};
  struct Case {
    const char* what;
    uint16_t action;
    uint16_t opponent;
    int32_t plan;
    int32_t justGuard;
    cpu::RecoveryPress press;
    Draws more;  // after the guard draws
    bool ends;
  };
  const Case cases[] = {
      {"free", kActionStand, kActionStand, 0, 0, cpu::RecoveryPress::HeightThenAhead, {}, false},
      {"counter just guard", 200, kActionStand, 2, 1, cpu::RecoveryPress::HeightThenAhead, {}, true},
      {"opponent getting up", kActionStand, kActionGetUp, 0, 0, cpu::RecoveryPress::HeightThenAhead, {}, true},
      {"hit stun, two presses", 51, kActionStand, 0, 0, cpu::RecoveryPress::HeightThenAhead,
       {{0, 100}, {0, 100}, {0, 240}, {319, 320}}, true},
      {"hit stun, one press", 51, kActionStand, 0, 0, cpu::RecoveryPress::AheadOnly, {{0, 100}, {0, 100}, {0, 320}},
       true},
      {"jump on the ground", kActionJumpUp, kActionStand, 0, 0, cpu::RecoveryPress::HeightThenAhead, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(k, c.action);
    Enter(P2(), c.opponent);
    k.cpuLevel = 4;
    k.cpuPlan = c.plan;
    k.justGuardEnabled = c.justGuard;
    RandomScript(noGuard + c.more);
    EXPECT_EQ(cpu::Opening(k, cpu::OpeningValues{.guard = {}, .press = c.press}), c.ends);
    ExpectAllDrawn();
    if (c.action == 51) {
      // The last draw decides the press against the 160 ahead.
      EXPECT_EQ(k.pressed[cpu::kD], c.press == cpu::RecoveryPress::AheadOnly ? 1 : 0);
      EXPECT_EQ(k.stickX, -1);
      EXPECT_EQ(k.cpuPlan, 3);
    }
  }
}

TEST(VelocityPolarSet, UsesTheGamesDegreeFactor) {
  ActorHead head;
  head.VelocityPolarSet(90, 2.2);
  // The factor is a hair below pi / 180: straight down still drifts forward.
  EXPECT_GT(head.vx, 0);
  EXPECT_LT(head.vx, 1e-6);
  EXPECT_DOUBLE_EQ(head.vy, std::sin(90 * 0.01745328888888889) * 2.2);
  EXPECT_LT(ActorHead::kDegree, std::numbers::pi / 180);
  head.VelocityPolarSet(180, 1);
  EXPECT_NEAR(head.vx, -1, 1e-12);
}

}  // namespace
