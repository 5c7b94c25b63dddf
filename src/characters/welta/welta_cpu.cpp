// Welta's computer player: one pass of rules per tick over the input a
// player would give. It opens with the frame every class shares (with two
// timers of its own: a cooldown after being hit and a pause of its air
// stick), answers just guards, cancels into the heat release, opens
// juggles, runs its plans (jumps, air chases, ground chains), follows up a
// connected attack from a table keyed by its own action, plays the neutral
// game by distance, and otherwise steers in the air, jumps now and then or
// walks about.
//
// Every draw is a word of the replay stream: the rules below draw in a
// fixed order, a draw only once the conditions written before it hold, and
// a rule that ends the pass skips all later draws. Some rules draw and
// never act on it (a window no roll can fall in); their draws stay.
#include <cstdint>

#include "character/cpu_player.h"
#include "characters/welta/character_welta.h"

namespace {

using cpu::kA;
using cpu::kB;
using cpu::kC;

// Plan codes kept in c_.cpuPlan, so a plan lasts from tick to tick until a rule clears it; 0 is no
// plan. PlanStep acts on each code here, and a code it has no case for falls to its default and
// does nothing.
enum : int32_t {
  kPlanFollowUp = 1,
  kPlanJustGuard = 2,
  kPlanCautious = 3,
  kPlanDashIn = 5,
  kPlanJumpUpDrop = 6,
  kPlanJumpForwardDrop = 7,
  kPlanDrop = 8,
  kPlanJumpForwardB = 9,
  kPlanAirB = 10,
  kPlanJumpUpA = 11,
  kPlanAirA = 12,
  kPlanAirAOnly = 13,
  kPlanChaseJump = 14,
  kPlanChase = 15,
  kPlanChaseFollow = 16,
  kPlanChaseFinish = 17,
  kPlanChaseAgain = 20,
  kPlanChainA = 30,
  kPlanChainB = 31,
  kPlanChainC = 32,
  kPlanChainSpecial = 33,
  kPlanLowFollow = 34,
  kPlanRelease = 36,
  kPlanReleaseB = 37,
};

// Frame takes one off each timer every pass, stopping at 0, so a timer set here holds its rules
// off for 180 passes after its last setting.
constexpr int32_t kHurtCooldown = 180;
constexpr int32_t kAirPause = 180;

// In excludes both ends and Between includes them: In(roll, 300, 600) takes 301..599, so In(roll,
// 0, 300) never takes a roll of 0, and a roll on a boundary falls through to later rules.
bool In(double v, double lo, double hi) { return v > lo && v < hi; }
bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// One pass over welta's fields; `End` results stop it.
class Pass {
 public:
  // The level is read once a pass and scales the chances below: with l_ = 2, R(100) < 3 * l_
  // accepts only rolls 0..5.
  explicit Pass(CharacterWelta& self) : c_(self), o_(self.Opponent()), l_(cpu::Level(self)) {}

  // Each stage returns true to claim the tick, and || stops at the first claim, so the stages
  // after it take none of their draws. Free runs only when no stage claimed the tick.
  void Run() {
    Frame();
    if (done_) return;
    if (JustGuards() || Juggles() || Upkeep() || PlanStep() || Combo() || Neutral()) return;
    Free();
  }

 private:
  CharacterWelta& c_;
  CharacterBase& o_;
  double l_;
  // Measured in Frame before any rule reads them; when the just-guard hold ends the pass they are
  // never measured, and nothing later reads them.
  double dx_ = 0;
  double dy_ = 0;
  // A Pass is built fresh every tick, so these start over; what lasts between ticks lives in the
  // character's fields (cpuPlan, cpuRoll and the timers).
  bool done_ = false;

  // Each call takes one word of the replay stream whether or not its result is used, so adding,
  // dropping or reordering a call shifts every later draw.
  int R(int n) { return c_.Random(0, n); }
  bool Hot() const { return c_.heat > 500; }
  bool HotOrMax() const { return c_.heat > 500 || c_.maxMode > 0; }
  bool Grounded() const { return c_.y == 0; }
  bool OppAirborne() const { return o_.y < 0; }
  bool OppHigher() const { return o_.y < c_.y; }
  int16_t Jt() const { return o_.juggleTime; }

  // The helpers return true so a rule can set its input and end the pass in one statement;
  // PressDown and PressLevel set stickY first, so the button reads as crouching or standing.
  bool Press(int b) {
    c_.pressed[b] = 1;
    return true;
  }
  bool PressDown(int b) {
    c_.stickY = 1;
    return Press(b);
  }
  bool PressLevel(int b) {
    c_.stickY = 0;
    return Press(b);
  }
  bool Cmd(int16_t code) {
    c_.command = code;
    return true;
  }
  bool Plan(int32_t plan) {
    c_.cpuPlan = plan;
    return true;
  }
  // side is relative to facing (1 forward, -1 back, 0 straight up): facing -1 with side 1 gives
  // stickX -1.
  bool Jump(int8_t side) {
    c_.stickY = -1;
    c_.stickX = static_cast<int8_t>(side * c_.facing);
    return true;
  }
  bool Dash() { return Cmd(c_.facing == 1 ? CommandDoubleTapRight : CommandDoubleTapLeft); }
  bool BackHop() { return Cmd(c_.facing == 1 ? CommandDoubleTapLeft : CommandDoubleTapRight); }
  // A screen direction taken from a draw, not one relative to facing as in Jump.
  void LeftOrNone() { c_.stickX = static_cast<int8_t>(R(2) - 1); }

  void Frame() {
    // Last pass's input is cleared first, so only what this pass sets reaches the move selection.
    cpu::InputReset(c_);
    if (--c_.cpuHurtCooldown < 0) c_.cpuHurtCooldown = 0;
    if (--c_.cpuAirPause < 0) c_.cpuAirPause = 0;
    // Set after the countdown, so while the action stays within 50..160 the cooldown stays at 180
    // and only starts to fall once welta leaves that range.
    if (Between(c_.action, 50, 160)) c_.cpuHurtCooldown = kHurtCooldown;
    cpu::GuardIntent(c_, cpu::GuardIntentValues{});
    if (cpu::JustGuardHold(c_)) {
      done_ = true;
      return;
    }
    const cpu::Distances d = cpu::Measure(c_);
    dx_ = d.ahead;
    dy_ = d.height;
    // The hit-stun reaction decides here whether the rest of the pass runs at all.
    done_ = cpu::HitStunReaction(c_, cpu::RecoveryPress::HeightThenAhead);
  }

  bool JustGuards() {
    const uint16_t a = c_.action;
    // Only in the first six ticks of the frame. The tighter rule (under 45, twice the level's
    // chance) is tried first, then the wider one at the level's chance; open means the opponent is
    // grounded, has no hits left and is in none of 200, 204 or 250 and up.
    if (a == 168 && c_.frameTimer < 6) {
      const bool open = o_.action != 200 && o_.action != 204 && o_.action < 250 && o_.y == 0 && o_.hitsLeft == 0;
      if (open && dx_ < 45 && R(100) < 2 * l_) return PressDown(kA);
      if (open && dx_ < 60 && R(100) < l_) return PressLevel(kA);
      const bool swing = o_.action == 201 || o_.action == 202 || o_.action == 205;
      if (swing && o_.y == 0 && o_.hitsLeft == 0 && In(dx_, 60, 80) && R(100) < l_) {
        c_.stickX = 0;
        return PressDown(kB);
      }
    }
    if (a == 168 || a == 169) {
      // Every draw in this block is taken before Hot() is read, because && goes left to right;
      // swapping the operands would skip draws when heat is low. With l_ = 3 this rule takes 36
      // rolls in 8000.
      if (R(8000) < 4 * l_ * l_ && Hot()) return Cmd(12);
      // Between 20 and 100 ahead only the first draw of this block is taken.
      if (dx_ < 20) {
        if (R(1800) < 4 * l_ && Hot()) return Cmd(20);
        if (R(100) < l_) return PressLevel(kA);
        if (R(100) < l_ && c_.power == 3000) return Cmd(92);
        if (R(100) < 3 * l_ && c_.power >= 2000) return Cmd(112);
      }
      if (In(dx_, 100, 150) && R(100) < 3 * l_ && Hot()) return Cmd(12);
      // This band lies inside the 100..150 one, so a roll that fails here goes on to the draws at
      // 675 and after.
      if (In(dx_, 100, 120) && R(100) < l_) {
        // A byte of 2 is no new press: the move selection starts nothing.
        c_.stickY = 0;
        c_.pressed[kA] = 2;
        return true;
      }
      if (In(dx_, 100, 150) && R(100) < l_) return PressDown(kC);
      if (In(dx_, 100, 150) && R(100) < l_ && c_.power == 3000 && o_.action < 220) return Cmd(102);
      if (dx_ > 150 && R(100) < l_ && Hot()) return Cmd(12);
      if (dx_ > 150 && R(100) < l_) return Cmd(102);
    }
    // frameTimer 0 on frame 1 happens once per entry, so this block draws once per action 170. e
    // is welta's y less the opponent's, and y falls going up: welta at -30 over a grounded
    // opponent gives e = -30, in -40..0.
    if (a == 170 && c_.frame == 1 && c_.frameTimer == 0) {
      const double e = c_.y - o_.y;
      if (R(100) < 5 * l_) return Plan(kPlanCautious);
      if (In(e, -40, 0) && dx_ < 80 && R(100) < 5 * l_) return Press(kA);
      if (In(e, -100, -50) && dx_ < 80 && R(100) < 5 * l_) return Press(kB);
      // One draw picks between two commands, 10 plus its result.
      if (dy_ < 50 && dx_ < 100 && R(100) < 2 * l_) return Cmd(static_cast<int16_t>(10 + R(2)));
      if (R(1000) < 2 * l_) return Cmd(102);
    }
    const bool oppJustGuards = Between(o_.action, 168, 170);
    // The roll is stored in cpuRoll as well. Rolls that meet none of the three rules act on
    // nothing, and the kPlanJustGuard plan keeps this from firing again while it lasts.
    if (oppJustGuards && c_.y == 0 && R(100) < 15 * l_ && c_.cpuPlan != kPlanJustGuard && o_.freezeOpponent == 0) {
      const int roll = c_.cpuRoll = R(100);
      if (roll < 3 && Hot()) return Cmd(22);
      if (In(roll, 12, 17) && c_.power >= 3000) return Cmd(102);
      if (roll > 65) return Plan(kPlanJustGuard);
    }
    if (oppJustGuards && c_.y < 0 && R(100) < 15 * l_ && c_.cpuPlan != kPlanJustGuard && o_.freezeOpponent == 0) {
      const int roll = c_.cpuRoll = R(1000);
      // Both rules need full power: rolls 0 and 1 take the first, 2 and 3 the second.
      if (roll < 2 && c_.power >= 3000) return Cmd(102);
      if (roll < 4 && c_.power >= 3000) return Cmd(101);
      if (roll > 58) return Plan(kPlanJustGuard);
    }
    // HotOrMax is read before the draw here, so with neither condition no draw is taken.
    if (HotOrMax() && R(100) < 8 * l_ && Between(o_.action, 150, 156) && c_.action == 256) return Cmd(52);
    return false;
  }

  bool Juggles() {
    // Only a free, grounded welta with no plan and the opponent in 50..149 starts a juggle chain.
    if (!(Grounded() && c_.action < 4 && Between(o_.action, 50, 149) && c_.cpuPlan == 0)) return false;
    const bool spinning = o_.action == 82 && o_.frame < 4;
    if (OppAirborne() && dy_ < 100 && dx_ < 130 && (Jt() > 24 || o_.juggleFree == 1 || spinning))
      return Plan(kPlanChainB);
    // The wider chain-B box holds this whole box, so chain A is chosen only when juggleTime is
    // 19..24 with the opponent neither juggle-free nor spinning.
    if (OppAirborne() && dy_ < 50 && dx_ < 70 && (Jt() > 18 || o_.juggleFree == 1 || spinning))
      return Plan(kPlanChainA);
    // A draw over an empty range: it always gives 0 and nothing follows.
    if (o_.action == 70 && c_.power >= 3000) R(0);
    return false;
  }

  bool Upkeep() {
    int32_t& plan = c_.cpuPlan;
    // Being hit drops any plan.
    if (plan > 0 && Between(c_.action, 50, 157)) plan = 0;
    if (plan == kPlanFollowUp && c_.action < 200) plan = 0;
    if (plan == kPlanJustGuard && c_.justGuardEnabled != 1) {
      plan = 0;
      // Dropping the just-guard plan claims the tick as well, so the rest of this pass runs
      // nothing.
      return true;
    }
    // The cautious plan has no case in PlanStep; it only silences AirNeutral until welta lands.
    if (plan == kPlanCautious && c_.action == kActionLanding) plan = 0;
    return false;
  }

  // The jump of a plan while free, then the plan that follows it once the
  // jump is under way.
  bool JumpThen(int8_t side, uint16_t jump, int32_t next) {
    if (c_.action < 50) Jump(side);
    // Both checks run in one tick, so the next plan first acts on the following pass.
    if (c_.action == jump) Plan(next);
    return true;
  }

  // Every case but kPlanChainSpecial and kPlanLowFollow returns true and so blocks the later
  // stages; those two return false when nothing fits, letting Combo and the rest run. Setting plan
  // to 0 partway through a case does not stop the rest of that case this tick.
  bool PlanStep() {
    const uint16_t a = c_.action;
    const int hr = c_.hitResult;
    int32_t& plan = c_.cpuPlan;
    switch (plan) {
      case kPlanDashIn:
        // Until the hop is under way the plan holds the pass: the move that
        // set it plays out untouched.
        if (a == kActionForwardDash) return Plan(0);
        if (a < 50) Dash();
        return true;
      case kPlanJumpUpDrop: return JumpThen(0, kActionJumpUp, kPlanDrop);
      case kPlanJumpForwardDrop: return JumpThen(1, kActionJumpForward, kPlanDrop);
      case kPlanDrop:
        // Down with the forward side, which welta's air actions turn into action 18; the plan ends
        // once 18 is running.
        if (a < 50) {
          c_.stickX = c_.facing;
          c_.stickY = 1;
        }
        if (a == 18) plan = 0;
        return true;
      case kPlanJumpForwardB: return JumpThen(1, kActionJumpForward, kPlanAirB);
      case kPlanAirB:
        if (a < 50) Press(kB);
        if (Grounded()) plan = 0;
        return true;
      case kPlanJumpUpA: return JumpThen(0, kActionJumpUp, kPlanAirA);
      case kPlanAirA:
      case kPlanAirAOnly:
        if (a < 50) Press(kA);
        if (Grounded()) plan = 0;
        return true;
      case kPlanChaseJump:
        Jump(1);
        if (a == kActionJumpForward) plan = kPlanChase;
        return true;
      case kPlanChase:
        // A cleared plan still presses this tick; both blocks below can fire in the same tick,
        // giving A and B together.
        if (Jt() <= 0) plan = 0;
        if (dy_ < 80 && OppHigher()) {
          Press(kA);
          if (a == 207) return Plan(kPlanChaseFollow);
        }
        if (dy_ < 100) {
          Press(kB);
          if (Jt() < 24) Press(kA);
          if (a == 208 || a == 207) plan = kPlanChaseFollow;
        }
        return true;
      case kPlanChaseFollow:
        if (Jt() <= 0) plan = 0;
        // Only with hitResult 3 in 207 does it press B; any other 207 just waits.
        if (a == 207 && hr == 3) return Press(kB);
        if (a == 208) return Plan(kPlanChaseFinish);
        return true;
      case kPlanChaseFinish: return ChaseFinish();
      case kPlanChaseAgain:
        if (Jt() <= 0 || Grounded()) plan = 0;
        if (a == 208) return Plan(kPlanChaseFinish);
        if (dx_ < 130) Press(kB);
        return true;
      case kPlanChainA:
        if (Jt() <= 0 || o_.y == 0) plan = 0;
        // The chain moves A, B, C, special, each step once the action it asked for shows; with 60
        // or more juggle ticks left, C hands over to the air chase instead.
        if (a == 200) return Plan(kPlanChainB);
        if (dx_ < 130) Press(kA);
        return true;
      case kPlanChainB:
        if (Jt() <= 0 || o_.y == 0) plan = 0;
        if (a == 201 || a == 202) return Plan(kPlanChainC);
        return Press(kB);
      case kPlanChainC:
        if (Jt() <= 0 || o_.y == 0) plan = 0;
        if (a == 203) return Plan(kPlanChainSpecial);
        if (Jt() >= 60) return Plan(kPlanChaseJump);
        return Press(kC);
      case kPlanChainSpecial:
        if (Jt() <= 0 || o_.y == 0) plan = 0;
        if (a == 250 || a == 251 || a == 303) return Plan(0);
        // Up to three draws a tick, each taken only when the ones before failed; the power and
        // heat checks come after their draws.
        if (R(100) < 2 && c_.power >= 3000) return Cmd(112);
        if (R(100) < 4 && HotOrMax()) return Cmd(12);
        if (R(100) < 10) return Cmd(10);
        return false;
      case kPlanLowFollow:
        // Cleared when the action passes 4, but this tick still presses by distance.
        if (a > 4) plan = 0;
        if (dx_ < 50) return PressDown(kA);
        if (dx_ < 90) return PressLevel(kB);
        return false;
      case kPlanRelease:
        if (a < 4) plan = 0;
        if (a == 171 || a == 167) return Plan(kPlanReleaseB);
        // The command is given every tick until 171 or 167 appears; then B is pressed until 208.
        return Cmd(52);
      case kPlanReleaseB:
        if (Grounded()) plan = 0;
        if (a == 208) return Plan(0);
        return Press(kB);
      default: return false;
    }
  }

  // The end of the air chase: a super now and then, the palm strike or C
  // to finish, or a further air move or jump after the juggled opponent.
  bool ChaseFinish() {
    const uint16_t a = c_.action;
    if (Jt() <= 0 || Grounded()) c_.cpuPlan = 0;
    // Drawn on every tick of this plan, before any other check.
    if (R(200) == 1 && c_.power == 3000) return Cmd(101);
    if (a == 209 || a == 253) return Plan(0);
    if (a == 165 || a == 15) return Plan(kPlanChaseAgain);
    // Until 208 has connected with hitResult 3 past frame 5, the plan only waits, claiming the
    // tick.
    if (!(a == 208 && c_.hitResult == 3 && c_.frame > 5)) return true;
    // o_.y - c_.y > -40: the opponent is no more than 40 above welta.
    if (dx_ > 80 && c_.vx < 0 && o_.y - c_.y > -40) return Cmd(10);
    if (Jt() < 45) {
      if (c_.airActions > 0 && dy_ < 40 && OppHigher()) return Cmd(10);
      if (c_.vx >= 0) return Press(kC);
    }
    if (OppHigher() || (dy_ < 20 && o_.y > c_.y)) {
      // Forward with the stick level, which welta's air actions take as an air move while fewer
      // than two have been used this jump.
      if (Jt() > 84 && c_.airActions < 2) {
        c_.stickY = 0;
        c_.stickX = c_.facing;
        return true;
      }
    }
    if (dy_ > 90 && OppHigher() && Jt() > 45 && c_.airActions < 2) return Jump(1);
    return true;
  }

  bool Combo() {
    const int hr = c_.hitResult;
    // Only after a hit (hitResult above 1) once the hit stop is over; the chance grows with l_,
    // and the roll is kept in cpuRoll.
    if (!(hr > 1 && c_.hitStop == 0)) return false;
    if (!(R(100) < 25 * l_)) return false;
    if (c_.cpuPlan == kPlanFollowUp || c_.cpuPlan == kPlanJustGuard) return false;
    const int roll = c_.cpuRoll = R(1000);
    const bool air = OppAirborne();
    switch (c_.action) {
      case 200:
        if (air && roll < 300) return PressLevel(kB);
        if (dx_ < 130 && In(roll, 0, 300)) return PressDown(kB);
        if (dx_ < 100 && In(roll, 300, 600)) return PressLevel(kB);
        return false;
      case 201:
        // More than 60 juggle ticks left goes to the air chase, fewer to the ground chain.
        if (air && roll < 300 && hr == 3) return Plan(Jt() > 60 ? kPlanChaseJump : kPlanChainA);
        if (air && In(roll, 600, 750)) {
          Jump(1);
          return Plan(kPlanAirAOnly);
        }
        if (In(roll, 100, 350) && dx_ < 110) return PressLevel(kB);
        // Only rolls 351..354.
        if (hr == 2 && In(roll, 350, 355)) {
          Jump(1);
          if (R(100) < 50) Plan(kPlanJumpUpDrop);
          return true;
        }
        if (air && In(roll, 450, 700) && dx_ < 150) return Press(kC);
        return false;
      case 202:
        // A draw of its own straight from Random(1, 3), still one word of the stream.
        if (In(roll, 0, 10)) return Cmd(static_cast<int16_t>(70 + c_.Random(1, 3)));
        if (air && In(roll, 250, 255) && c_.power >= 3000 && hr == 3) return Cmd(112);
        if (In(roll, 300, 600) && dx_ < 140) return PressLevel(kC);
        return false;
      case 203:
        if (air && roll < 300 && hr == 3) return Cmd(static_cast<int16_t>(10 + R(3)));
        if (In(roll, 300, 600)) return Cmd(static_cast<int16_t>(70 + R(5)));
        if (roll > 900) return Plan(kPlanFollowUp);
        return false;
      case 204:
        if (air && roll < 300) return PressLevel(kB);
        if (dx_ < 70 && In(roll, 0, 200)) return PressLevel(kB);
        if (dx_ < 130 && In(roll, 200, 600)) return PressDown(kB);
        return false;
      case 205:
        if (air && In(roll, 0, 500)) return PressLevel(kC);
        if (roll < 300) return PressLevel(kC);
        if (In(roll, 300, 450) && dx_ < 120) return PressLevel(kB);
        if (In(roll, 450, 650)) return Press(kC);
        return false;
      case 206:
        if (In(roll, 0, 50)) return Cmd(static_cast<int16_t>(70 + R(3)));
        if (In(roll, 300, 800) && hr == 3 && HotOrMax()) return Cmd(22);
        if (roll > 900) return Plan(kPlanFollowUp);
        return false;
      case 207:
        if (hr == 3 && air) return Plan(kPlanChaseFollow);
        if (air && roll < 300) return Press(kB);
        if (dx_ < 60 && roll < 400) return Press(kA);
        if (dx_ < 125 && In(roll, 399, 700)) return PressLevel(kC);
        if (roll > 699) {
          Plan(kPlanFollowUp);
          // The later Plan call overwrites the follow-up plan when the draw gives 0.
          if (R(4) == 0) Plan(kPlanCautious);
          return true;
        }
        return false;
      case 208:
        if (hr == 3 && air) return Plan(kPlanChaseFinish);
        if (In(roll, 80, 300)) return Press(kC);
        if (roll > 950 && hr != 3) {
          LeftOrNone();
          return true;
        }
        if (!air && In(roll, 350, 650) && c_.y > -40 && hr == 3) return Plan(kPlanLowFollow);
        if (roll > 649) return Plan(kPlanCautious);
        return false;
      case 209:
        if (roll < 200 && hr == 3) return Cmd(static_cast<int16_t>(31 + R(2)));
        if (roll > 900 && hr != 3) {
          c_.stickX = c_.facing;
          return true;
        }
        if (!air && roll < 350 && HotOrMax() && hr == 3 && c_.frame == 4 && c_.frameTimer < 3)
          return Plan(kPlanRelease);
        if (!air && In(roll, 150, 650) && c_.y > -70 && hr == 3) return Plan(kPlanLowFollow);
        if (roll > 649) return Plan(kPlanCautious);
        return false;
      case 250:
        if (dx_ < 120 && Hot() && c_.frame == 5 && roll < 100) return Cmd(52);
        return false;
      case 263:
      case 264:
      case 265:
      case 266:
        // The roll above was already drawn; this second draw alone picks the dash-in.
        if (R(100) < 40) return Plan(kPlanDashIn);
        return false;
      default: return false;
    }
  }

  bool Neutral() {
    // The gate grows as the fourth power of the level: with l_ = 2 only rolls under 16 in 256 go
    // on. One roll is then shared by the sub-rules.
    if (!(R(256) < l_ * l_ * l_ * l_)) return false;
    const int roll = c_.cpuRoll = R(1000);
    const bool oppAttacks = o_.action >= 200;
    if (dx_ < 40 && dy_ < 90 && oppAttacks && R(2500) < 10) return Cmd(20);
    if (dy_ < 90 && oppAttacks && R(10000) < 10 && HotOrMax()) return Cmd(12);
    // Airborne welta uses the air rules, a grounded one the anti-air rules against an airborne
    // opponent, else the ground rules; a lying opponent gets none.
    if (c_.y < 0) return AirNeutral(roll);
    if (OppAirborne()) return AntiAir(roll);
    if (o_.action != kActionLying) return GroundNeutral(roll);
    return false;
  }

  bool GroundNeutral(int roll) {
    // Takes no draws of its own; the hurt cooldown silences it after being hit.
    if (c_.cpuHurtCooldown != 0) return false;
    const bool h = Between(o_.action, 50, 155);
    // An opponent in 50..155 widens the windows: dx 70 with roll 20 presses down-A then, and
    // nothing here otherwise.
    if (dx_ < 80 && roll < (h ? 30 : 15)) return PressDown(kA);
    if (dx_ < 75 && roll < (h ? 35 : 20)) return PressLevel(kA);
    if (In(dx_, 40, 140) && In(roll, 30, h ? 60 : 45)) return PressDown(kB);
    if (In(dx_, 60, 140) && In(roll, 80, 130)) {
      Press(kB);
      // The stance is drawn after the press is set, so this draw belongs to this rule alone.
      c_.stickY = R(10) < 5 ? 1 : 0;
      return true;
    }
    if (dx_ < 70 && In(roll, 130, 135)) return Plan(kPlanJumpForwardB);
    if (dx_ < 120 && In(roll, 145, 150)) return Plan(kPlanJumpUpA);
    if (In(dx_, 50, 180) && In(roll, 250, 300)) return Cmd(10);
    // The window runs to 320 while the opponent is in an action from 200 up, else to 305.
    if (In(roll, 300, o_.action >= 200 ? 320 : 305) && Hot()) return Cmd(12);
    if (dx_ > 130 && In(roll, 310, 325)) return Cmd(70);
    if (dx_ > 130 && In(roll, 325, 330)) return Cmd(72);
    if (dx_ < 130 && In(roll, 340, 345) && Hot()) return Cmd(72);
    if (In(dx_, 200, 240) && In(roll, 365, 370)) return Cmd(30);
    if (In(dx_, 180, 320) && In(roll, 370, 380)) return Cmd(31);
    if (In(dx_, 240, 320) && In(roll, 380, 400)) return Cmd(32);
    if (dx_ < 120 && In(roll, 400, 405) && c_.power >= 3000 && o_.roundsWon > 0) return Cmd(92);
    return false;
  }

  bool AntiAir(int roll) {
    if (dx_ < 80 && Hot() && roll < 2) return Cmd(22);
    // Split by the opponent's vertical speed, rising below 0, falling above it; at 0 only the
    // first rule applies.
    if (o_.vy < 0) {
      if (dx_ < 80 && dy_ < 120 && roll < 10) return Jump(-1);
      if (dx_ < 40 && dy_ < 120 && roll < 30) return PressLevel(kB);
    }
    if (o_.vy > 0) {
      if (dx_ < 90 && dy_ < 140 && roll < (o_.action >= 200 ? 60 : 15) && HotOrMax()) return Cmd(20);
      if (dx_ < 100 && In(dy_, 80, 170) && In(roll, 60, 110)) return PressLevel(kB);
      if (dx_ < 60 && In(dy_, 120, 210) && In(roll, 100, 180)) return PressDown(kC);
    }
    return false;
  }

  bool AirNeutral(int roll) {
    if (c_.cpuPlan == kPlanCautious) return false;
    if (dx_ < 180 && dy_ < 180 && o_.action > 200 && roll < 5 && c_.power >= 3000) return Cmd(101);
    // Against a grounded opponent only B or C is tried.
    if (!OppAirborne()) {
      if (dx_ < 100 && dy_ < 100 && In(roll, 0, 600)) return Press(kB);
      if (dx_ < 110 && dy_ < 180 && In(roll, 600, 650)) return Press(kC);
      return false;
    }
    if (dx_ < 80 && dy_ < 100 && roll < 200 && OppHigher()) return Press(kA);
    if (In(dx_, 20, 140) && In(dy_, 60, 140) && o_.y > c_.y && In(roll, 200, 250)) return Press(kB);
    return false;
  }

  void Free() {
    const uint16_t a = c_.action;
    const double l3 = l_ * l_ * l_;
    // Dashes in only while both welta and the opponent are free of the hurt state; the range tests
    // come before the draw, the cooldown after it.
    if (a < 50 && (Between(o_.action, 150, 155) || Between(o_.action, 50, 58)) && Grounded() &&
        R(5000) < 4 * l3 && c_.cpuHurtCooldown == 0) {
      Dash();
      return;
    }
    // The back hop needs both sides in actions under 50, mid range and welta between x 150 and
    // 490.
    if (a < 50 && o_.action < 50 && In(dx_, 80, 120) && R(10000) < l3 && In(c_.x, 150, 490)) {
      BackHop();
      return;
    }
    // Action 10 and actions 14..20 count here with the fall; when AirStick sets nothing the pass
    // goes on to IdleJump.
    if ((a == kActionFall || a == 10 || Between(a, 14, 20)) && AirStick()) return;
    if (IdleJump()) return;
    Walk();
  }

  // In the falls and the air moves the stick starts the air actions.
  bool AirStick() {
    // free is read before this pass may start a pause: the far rules re-read the timer, so a pause
    // begun now blocks them at once, while the near rules use the earlier value.
    const bool free = c_.cpuAirPause == 0;
    if (dx_ > 100) {
      if (R(1100) < 2 && free) c_.cpuAirPause = kAirPause;
      const bool open = c_.cpuAirPause == 0;
      // Only while welta is less than 180 above the ground.
      if (R(100) < 2 && c_.y > -180 && open) {
        c_.stickY = -1;
        LeftOrNone();
        return true;
      }
      if (R(100) < 4 && open) {
        c_.stickX = c_.facing;
        return true;
      }
      if (R(100) < 2 && open) {
        c_.stickY = 1;
        c_.stickX = c_.facing;
        return true;
      }
      // A draw over an empty range: it always gives 0 and nothing follows.
      R(0);
      return false;
    }
    // At exactly 100 ahead neither branch runs and no draw is taken.
    if (dx_ < 100) {
      if (R(1000) < 2) {
        c_.stickY = 1;
        LeftOrNone();
        return true;
      }
      if (R(500) < 2 && free) {
        c_.stickX = static_cast<int8_t>(-c_.facing);
        return true;
      }
      if (R(100) < 2 && free) {
        c_.stickX = c_.facing;
        return true;
      }
      if (R(100) < 4 && free) {
        c_.stickY = 1;
        c_.stickX = c_.facing;
        return true;
      }
    }
    return false;
  }

  bool IdleJump() {
    // The draw comes before the ground check, so it is taken every tick that reaches here,
    // airborne or not.
    if (!(R(500) < 10 && Grounded())) return false;
    if (R(100) < 4) return Jump(0);
    if (In(dx_, 40, 150) && R(500) < 2) return Plan(kPlanJumpUpDrop);
    if (dx_ > 150 && R(500) < 2) return Plan(kPlanJumpForwardDrop);
    if (dx_ > 200 && R(500) < 2) return Jump(1);
    if (dx_ < 100 && R(500) < 2) return Jump(-1);
    return false;
  }

  void Walk() {
    if (!Grounded()) return;
    // A running timer pushes the stick for its whole length, A right and B left on screen;
    // touching an edge cuts it to at most 15.
    if (c_.cpuTimerA > 0) {
      if (c_.EdgeCheck() != 0 && c_.cpuTimerA > 15) c_.cpuTimerA = 15;
      c_.stickX = 1;
      return;
    }
    if (c_.cpuTimerB > 0) {
      if (c_.EdgeCheck() != 0 && c_.cpuTimerB > 15) c_.cpuTimerB = 15;
      c_.stickX = -1;
      return;
    }
    // The rare draw sets the timer walking away from facing, the common one the timer walking
    // toward it, each 60 plus a draw; both can fire in the same tick.
    if (R(1000) < 2) {
      if (c_.facing == 1) {
        c_.cpuTimerB = R(200) + 60;
      } else {
        c_.cpuTimerA = R(200) + 60;
      }
    }
    if (R(100) < 2) {
      if (c_.facing == 1) {
        c_.cpuTimerA = R(400) + 60;
      } else {
        c_.cpuTimerB = R(400) + 60;
      }
    }
  }
};

}  // namespace

namespace welta {

void CpuPass(CharacterCommon& self, const CpuPlayer&) {
  // Only welta installs this player.
  Pass(static_cast<CharacterWelta&>(self)).Run();
}

}  // namespace welta
