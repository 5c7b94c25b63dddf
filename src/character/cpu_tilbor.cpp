// Tilbor's computer player: one pass of rules per tick. It holds back on
// chance and reacts to hits as every player does, lets a multi-hit grab
// finish, presses the follow-ups of its grab hold, answers just guards (its
// own and the opponent's), cancels into the heat release, keeps plans of
// jumping, dashing in and grabbing, follows up its own connected attacks
// from rows keyed by its action, plays the neutral game by distance (in the
// second form pressing D as it goes, to pick its thrown object up), dashes
// at a reeling opponent and walks about. Many rows depend on the form.
//
// EXtilbor plays the same player as a class of one form, with answers of
// its own out of a just guard, its own plans of dashing in and grabbing,
// its own follow-ups to the standing C, the crouching C and the dash B, and
// the low C alone after a guarded crouching A; where the two differ, the
// pass says so by the class it runs for.
//
// Every draw is a word of the replay stream: the rules draw in a fixed
// order, a condition written before a draw is tested before it, and a rule
// that ends the pass skips all later draws.
#include "character/cpu_tilbor.h"

#include <cmath>
#include <cstdint>

#include "character/cpu_player.h"

namespace cpu {

namespace tilbor_player {

// Plans (cpuPlan).
enum : int32_t {
  kNone = 0,
  kFollowUp = 1,
  kJustGuard = 2,
  kCautious = 3,
  kJump = 4,
  kDash = 5,
  kDashThenA = 6,
  kDashThenB = 8,
  kDashThenC = 10,
  kDashThenStrikeLast = 11,
  kGrab = 12,
};

// Own actions the rules look at.
enum : uint16_t {
  kStandingJustGuard = 168,
  kCrouchingJustGuard = 169,
  kAirJustGuard = 170,
  kGrabHold = 251,
  kCommandGrab = 250,
  kStrongGrab = 264,
};

// Codes: base + button (0 A, 1 B, 2 C).
constexpr int16_t kQuarterForward = 10;
constexpr int16_t kLeap = 20;
constexpr int16_t kScatter = 30;
constexpr int16_t kHeatRelease = 52;
constexpr int16_t kGrabCode = 70;
constexpr int16_t kRushingSuper = 100;
constexpr int16_t kBlow = 110;
constexpr int16_t kBuff = 153;

// Guarding, or hit with a blow that sends it back (the dash's chance).
bool Reeling(uint16_t action) { return (action >= 150 && action <= 155) || (action >= 50 && action <= 58); }

// One pass over the character, with what the rules read taken once.
struct Pass {
  CharacterBase& c;
  const CharacterBase& o;
  bool second;
  double level = 0;
  Distances d;
  // The pass runs for EXtilbor.
  bool ex = false;

  bool Grounded() const { return c.y == 0; }
  bool OppGrounded() const { return o.y == 0; }
  bool OppAirborne() const { return o.y < 0; }
  bool HeatUp() const { return c.heat > 500; }
  bool Draw(int32_t range, double below) { return Chance(c, range, below); }

  // --- Writers: each returns true, the pass ending with it ---
  bool Press(int button, int stickY = -2, int stickX = -2) {
    c.pressed[button] = 1;
    if (stickY != -2) c.stickY = static_cast<int8_t>(stickY);
    if (stickX != -2) c.stickX = static_cast<int8_t>(stickX);
    return true;
  }
  bool Cmd(int16_t code) { return Command(c, code); }
  bool CmdDrawn(int16_t base, int32_t span) { return CommandDrawn(c, base, span); }
  bool Plan(int32_t plan) { return cpu::Plan(c, plan); }
  bool ForwardDash() { return Command(c, ForwardTap(c)); }
  bool BackDash() { return Command(c, c.facing == 1 ? CommandDoubleTapLeft : CommandDoubleTapRight); }
  bool JumpPlanStart() { return cpu::JumpPlanStart(c); }
  // The dash plan: in, then B out of the run when farther off, else A.
  bool DashPlan() { return Plan(d.ahead > 110 ? kDashThenB : kDashThenA); }

  bool LetMultiHitFinish() const;
  bool GrabFollowUps();
  bool EarlyJustGuard();
  bool JustGuardAnswers();
  bool ExJustGuardAnswers();
  bool AirJustGuard();
  bool OpponentJustGuards();
  bool HeatReleases();
  bool PlanSteps();
  bool ExPlanSteps();
  bool ExComboRow(int32_t roll, bool& handled);
  bool ComboRules();
  bool ComboRows(int32_t roll);
  bool NeutralRules();
  bool NeutralGround(int32_t roll);
  bool NeutralAntiAir(int32_t roll);
  bool NeutralAir(int32_t roll);
  bool FreeStateRules();
};

// A grab that still has hits to land on a reeling opponent runs on.
bool Pass::LetMultiHitFinish() const {
  return o.action >= 50 && o.action <= 149 && c.action == kStrongGrab && c.hitsLeft > 1;
}

// The follow-ups of the first form's hold, as the tossed opponent falls.
bool Pass::GrabFollowUps() {
  if (c.action != kGrabHold || second) return false;
  const bool falling = o.vy > 0;
  if (falling && o.y > -280 && o.y < -20) {
    if (Draw(1000, 2)) return Cmd(kQuarterForward);
  }
  if (falling && o.y > -220 && o.y < -20) {
    if (Draw(1000, 30)) c.command = kQuarterForward + 1;
    if (Draw(1000, 10) && c.power == 3000 && o.y < -100) c.command = kQuarterForward + 2;
    return true;
  }
  return false;
}

// Early in a standing just guard, against a blow just spent close by.
bool Pass::EarlyJustGuard() {
  if (!(c.action == kStandingJustGuard && c.frameTimer < 6)) return false;
  const bool spent = o.action != 200 && o.action != 204 && o.action < 250 && OppGrounded() && o.hitsLeft == 0;
  if (spent) {
    if (d.ahead < 40 && Draw(100, 3 * level) && OppGrounded()) return Cmd(kGrabCode);
    if (d.ahead < 60) {
      if (Draw(100, 3 * level) && !second) return Press(kA, 0);
      if (Draw(100, 3 * level) && (second || ex)) return Press(kA, 1);
    }
  }
  const bool middle = (o.action == 201 || o.action == 202 || o.action == 205) && OppGrounded() && o.hitsLeft == 0;
  if (middle) {
    if (d.ahead > 40 && d.ahead < 80 && Draw(100, 3 * level)) return Press(kB, 0, 0);
    if (d.ahead > 60 && d.ahead < 120 && Draw(100, 3 * level)) return Press(kA, 1);
  }
  return false;
}

// Out of a standing or crouching just guard: grab, leap, rush, scatter or a
// super by distance.
bool Pass::JustGuardAnswers() {
  if (!(c.action == kStandingJustGuard || c.action == kCrouchingJustGuard)) return false;
  const double dx = d.ahead;
  const double heatBonus = HeatUp() ? 2 : 0;
  if (dx < 100 && OppGrounded() && dx < 40 && Draw(100, 2 * level)) return Cmd(kGrabCode);
  if (dx < 100 && HeatUp() && !second && Draw(100, 3 * level)) return Cmd(kLeap);
  if (dx < 100 && !second && OppGrounded() && Draw(100, 3 * level + heatBonus)) return Cmd(kQuarterForward + 2);
  if (dx < 100 && !second && Draw(100, 3 * level + heatBonus)) {
    // The draw of 0..0 never gives 1: always the middle scatter.
    return Cmd(c.Random(0, 1) == 1 ? kScatter + 2 : kScatter + 1);
  }
  if (dx < 100 && c.power >= 1000 && !second && OppGrounded() && Draw(100, 3 * level)) return Cmd(kBlow);
  if (dx < 100 && c.power >= 1000 && second && OppGrounded() && Draw(100, 3 * level)) return Cmd(kRushingSuper);
  if (dx < 160 && HeatUp() && Draw(100, 3 * level)) return Cmd(kQuarterForward + 2);
  if (dx > 160 && dx < 220 && Draw(100, level)) return CmdDrawn(kQuarterForward, 2);
  if (dx > 220 && HeatUp() && Draw(100, level)) return CmdDrawn(kQuarterForward, 2);
  return false;
}

// EXtilbor's answers: each draw comes before the conditions written after
// it.
bool Pass::ExJustGuardAnswers() {
  if (!(c.action == kStandingJustGuard || c.action == kCrouchingJustGuard)) return false;
  const double dx = d.ahead;
  const double heatBonus = HeatUp() ? 2 : 0;
  if (dx < 100) {
    if (Draw(100, 2 * level) && OppGrounded() && dx < 40) return Cmd(kGrabCode);
    if (Draw(100, 3 * level) && HeatUp()) return Cmd(kLeap);
    if (Draw(100, 3 * level + heatBonus) && OppGrounded()) return Cmd(kQuarterForward + 2);
    if (Draw(100, 3 * level + heatBonus)) {
      // The draw of 0..0 is made and never changes the middle scatter.
      c.Random(0, 1);
      return Cmd(kScatter + 1);
    }
    if (Draw(100, 3 * level) && c.power >= 1000 && OppGrounded()) return Cmd(kBlow);
    if (Draw(100, 3 * level) && dx < 150 && c.power >= 1000 && OppGrounded()) return Cmd(kRushingSuper);
  }
  if (dx < 160 && Draw(100, 3 * level) && HeatUp()) return Cmd(kQuarterForward + 2);
  if (dx > 160 && dx < 220 && Draw(100, level)) return CmdDrawn(kQuarterForward, 2);
  if (dx > 220 && Draw(100, level) && HeatUp()) return CmdDrawn(kQuarterForward, 2);
  return false;
}

// In an air just guard, on its frame 1.
bool Pass::AirJustGuard() {
  if (!(c.action == kAirJustGuard && c.frame == 1 && c.frameTimer == 0)) return false;
  if (Draw(100, 5 * level)) return Plan(kCautious);
  const double e = d.dy;
  if (e > -60 && e < 0 && d.ahead < 80 && Draw(100, 5 * level)) return Press(kA);
  if (d.height < 80 && d.ahead < 100 && Draw(100, 5 * level) && !second) return Press(kB);
  if (e > -60 && e < 0 && d.ahead < 80 && Draw(100, 5 * level)) return Press(kC);
  return false;
}

// The opponent just guards: on the ground a leap, a rush, a scatter or a
// blow; in the air the counter just guard or a strong leap down at it.
bool Pass::OpponentJustGuards() {
  if (!(o.action >= 168 && o.action <= 170)) return false;
  if (Grounded()) {
    if (!(Draw(100, 15 * level) && c.cpuPlan != kJustGuard && o.freezeOpponent == 0)) return false;
    const int32_t roll = c.cpuRoll = c.Random(0, ex ? 1000 : 100);
    const bool heat = HeatUp() && !second;
    if (roll < 3 && heat) return Cmd(kLeap);
    if (roll < 7 && heat) return Cmd(kQuarterForward + 2);
    if (roll < 10 && heat) return Cmd(kScatter + 2);
    if (roll < 13 && heat) return Cmd(kLeap + 2);
    if (roll > 12 && roll < 17 && c.power >= 1000 && !second) return CmdDrawn(kBlow, 2);
    return false;
  }
  if (c.y < 0) {
    if (!(Draw(100, 15 * level) && c.cpuPlan != kJustGuard && o.freezeOpponent == 0)) return false;
    const int32_t roll = c.cpuRoll = c.Random(0, ex ? 1000 : 100);
    if (roll < 20) return Plan(kJustGuard);
    if (d.ahead < 200 && roll < 32 && OppGrounded() && d.height > 0.3 * d.ahead && d.height < 0.5 * d.ahead)
      return Cmd(kLeap + 2);
  }
  return false;
}

// The heat release: as a cancel of a guarded special or super, or after a
// clean hit of a rush on its frame 13.
bool Pass::HeatReleases() {
  static constexpr uint16_t kGuardedCancels[] = {256, 257, 259, 300, 301, 302};
  static constexpr uint16_t kExGuardedCancels[] = {257, 300, 302};
  if (HeatReleaseCancel(c, ex ? std::span<const uint16_t>(kExGuardedCancels) : kGuardedCancels)) return true;
  if ((HeatUp() || c.maxMode > 0) && Draw(100, level) && c.hitResult == kHitHit &&
      (c.action == 253 || c.action == 254) && c.frame == 13)
    return Cmd(kHeatRelease);
  return false;
}

bool Pass::PlanSteps() {
  const int32_t plan = c.cpuPlan;
  if (plan == kJump) {
    const JumpPlanStep step = JumpPlan(c, true, true);
    return step == JumpPlanStep::AirDash || step == JumpPlanStep::Ended;
  }
  // Plan 12 is the grab's, not a dash's.
  if (plan >= kDash && plan <= kDashThenStrikeLast)
    return DashPlans(c, {.lastStrike = kDashThenStrikeLast, .crouchA = -1});
  if (plan == kGrab) {
    if (c.action == kCommandGrab) return Plan(kNone);
    if (c.action < kActionHitFirst) return Cmd(kGrabCode);
  }
  return false;
}

// EXtilbor's plans: the dash plans tap forward whenever free and end only
// by a hit, a guard or another plan; the grab plan grabs whenever free.
bool Pass::ExPlanSteps() {
  const int32_t plan = c.cpuPlan;
  if (plan == kJump) return JumpPlan(c) == JumpPlanStep::AirDash;
  const bool free = c.action < kActionHitFirst;
  if ((plan == kDash || plan == kDashThenA || plan == kDashThenB || plan == kDashThenC) && free) return ForwardDash();
  if (plan == kGrab && free) return Cmd(kGrabCode);
  return false;
}

// EXtilbor's own follow-ups of the standing C, the crouching C and the
// dash B; `handled` says the action is one of them.
bool Pass::ExComboRow(int32_t roll, bool& handled) {
  const double dx = d.ahead;
  const bool clean = c.hitResult == kHitHit;
  handled = true;
  switch (c.action) {
    case 203:
      if (roll > 350 && roll < 400 && HeatUp()) return Cmd(kHeatRelease);
      if (roll > 0 && roll < 400) return Cmd(kGrabCode);
      return false;
    case 206:
      if (roll > 0 && roll < 400) return Cmd(kGrabCode);
      if (roll > 400 && roll < 450 && clean && c.power >= 1000 && dx < 90) return CmdDrawn(kBlow, 2);
      if (roll > 700) return Plan(kFollowUp);
      return false;
    case 231:
      if (OppAirborne() && roll < 300 && clean) return CmdDrawn(kLeap, 2);
      if (roll > 0 && roll < 400) return Cmd(kGrabCode);
      if (roll > 400 && roll < 700) return CmdDrawn(kScatter, 2);
      // Dashing in again goes on with the neutral rules.
      if (roll > 649 && c.Random(0, 3) == 0) c.cpuPlan = dx > 110 ? kDashThenB : kDashThenA;
      return false;
    default: handled = false; return false;
  }
}

bool Pass::ComboRules() {
  int32_t roll = 0;
  if (!ComboGate(c, {.scale = 25, .anyPlan = false}, roll)) return false;
  bool handled = false;
  if (ex) {
    const bool wrote = ExComboRow(roll, handled);
    if (handled) return wrote;
  }
  return ComboRows(roll);
}

// The follow-ups of a connected attack, by the own action; a row that fires
// ends the pass unless it says it goes on.
bool Pass::ComboRows(int32_t roll) {
  const double dx = d.ahead;
  const bool clean = c.hitResult == kHitHit;
  switch (c.action) {
    case 200:
      if (OppAirborne() && roll < 300) return Press(kB, 0);
      if (dx < 40 && roll < 10) return Press(kC, 1);
      if (dx < 125 && roll > 100 && roll < 400) return Press(kB, 0);
      if (roll > 400 && roll < 440) return Press(kB, 1);
      if (roll > 950) return JumpPlanStart();
      if (roll > 699) {
        c.cpuPlan = kFollowUp;
        if (c.Random(0, 1) == 0) c.cpuPlan = kDashThenA;
        if (clean && c.Random(0, 3) == 0) c.cpuPlan = kGrab;
        return true;
      }
      return false;
    case 201:
      if (OppAirborne() && roll < 200 && clean) return CmdDrawn(kLeap, 2);
      if (OppAirborne() && roll > 320 && roll < 600 && dx < 100) return Press(kB, 1);
      if (roll < 200 && clean && OppGrounded() && dx < 80) return Cmd(kScatter);
      if (roll < 400 && clean && OppGrounded() && dx < 80) return Cmd(kQuarterForward);
      if (roll < 350 && OppGrounded()) return CmdDrawn(kQuarterForward, 2);
      if (roll > 350 && roll < 550 && dx < 90) return Press(kB, 0);
      if (OppAirborne() && roll > 550 && roll < 700) return Press(kC, c.Random(0, 1) == 0 ? 1 : 0);
      if (roll > 920) return JumpPlanStart();
      if (roll > 700 && c.Random(0, 1) == 0) return DashPlan();
      return false;
    case 202:
      if (OppAirborne() && roll < 300 && clean) return CmdDrawn(kLeap, 2);
      if (roll < 100) return Press(kC, c.Random(0, 1) == 0 ? 1 : 0);
      if (roll > 100 && roll < 400 && clean) return Cmd(kQuarterForward);
      if (roll > 100 && roll < 300) return CmdDrawn(kQuarterForward, 2);
      if (roll > 950) return JumpPlanStart();
      if (roll > 700 && c.Random(0, 1) == 0) return DashPlan();
      return false;
    case 203:
      if (roll > 350 && roll < 400 && HeatUp()) return Cmd(kHeatRelease);
      if (roll > 0 && roll < 400 && second) return Cmd(kGrabCode);
      return false;
    case 204:
      if (OppAirborne() && roll < 300) return Press(kB, 1);
      if (dx < 40 && roll < 400) return Press(kA, 1);
      if (dx < 50 && roll < 400) {
        Press(kA, 0);
        if (c.hitResult == kHitContact && Draw(100, 20)) {
          // Against a guard, tilbor adds the low C to the A; EXtilbor
          // answers with the low C alone.
          if (ex) c.pressed[kA] = 0;
          Press(kC, 1);
        }
        return true;
      }
      if (dx < 135 && roll < 600) return Press(kB, 0);
      if (roll > 950) return JumpPlanStart();
      if (roll > 699) {
        c.cpuPlan = kFollowUp;
        if (c.Random(0, 1) == 0) c.cpuPlan = kDash;
        return true;
      }
      return false;
    case 205:
      if (roll < 400 && dx < 80 && clean) return Cmd(kQuarterForward);
      if (roll < 100 && OppGrounded()) return Press(kC, 1);
      if (roll > 300 && roll < 600) return Press(kC);
      if (roll > 900) return JumpPlanStart();
      if (roll > 700) return Plan(kFollowUp);
      return false;
    case 206:
      if (roll > 0 && roll < 400 && second) return Cmd(kGrabCode);
      if (roll > 0 && roll < 300) return CmdDrawn(kQuarterForward, 2);
      if (roll > 350 && roll < 400 && HeatUp()) return Cmd(kHeatRelease);
      if (roll > 400 && roll < 450 && clean && c.power >= 1000 && dx < 90) return CmdDrawn(kBlow, 2);
      if (roll > 700) return Plan(kFollowUp);
      return false;
    case 207:
      if (OppAirborne() && roll < 300) return Press(kB);
      if (dx < 60 && roll < 400) return Press(kA);
      if (dx < 125 && roll > 399 && roll < 700) return Press(kC, 0);
      if (roll > 699) {
        c.cpuPlan = kFollowUp;
        if (c.Random(0, 4) == 0) c.cpuPlan = kCautious;
        return true;
      }
      return false;
    case 208:
      if (roll > 80 && roll < 300) return Press(kC);
      if (roll > 950) {
        c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
        return true;
      }
      if (roll > 649) return Plan(kCautious);
      return false;
    case 209:
      if (roll > 950) {
        c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
        return true;
      }
      if (roll > 649) return Plan(kCautious);
      return false;
    case 231:
      if (OppAirborne() && roll < 300 && clean) return CmdDrawn(kLeap, 2);
      if (roll > 0 && roll < 400 && second) return Cmd(kGrabCode);
      if (roll > 0 && roll < 200) return Cmd(kQuarterForward);
      if (roll > 350 && roll < 400 && HeatUp()) return Cmd(kHeatRelease);
      if (roll > 400 && roll < 700) return CmdDrawn(kScatter, 2);
      // Dashing in again goes on with the neutral rules.
      if (roll > 649 && c.Random(0, 3) == 0) c.cpuPlan = dx > 110 ? kDashThenB : kDashThenA;
      return false;
    default: return false;
  }
}

bool Pass::NeutralRules() {
  int32_t roll = 0;
  if (!NeutralGate(c, 25, roll)) return false;
  // The second form presses D as it goes, picking its thrown object up
  // whenever it stands or walks beside it.
  if (second) c.pressed[kD] = 1;
  if (Grounded() && OppGrounded() && o.action != kActionLying && NeutralGround(roll)) return true;
  if (Grounded() && OppAirborne() && NeutralAntiAir(roll)) return true;
  return c.y < 0 && c.cpuPlan != kCautious && NeutralAir(roll);
}

// Both on the ground. The second form keeps some blows closer in.
bool Pass::NeutralGround(int32_t roll) {
  const double dx = d.ahead;
  if (dx < 40 && roll < 3) return Press(kC, 0, -c.facing);
  if (dx < 50 && roll < 8) return Cmd(kGrabCode);
  if (dx < (second ? 70 : 100) && roll < 20) return Press(kA, 1);
  if (dx < 80 && roll < 30) return Press(kA, 0);
  if (dx > 70 && dx < (second ? 110 : 100) && roll < 15) return Press(kB, 1);
  if (dx < (second ? 100 : 140) && roll < 20) return Press(kB, 0);
  if (dx > 160 && roll < 26) return Plan(kDashThenB);
  if (dx > 160 && roll < 32) return Plan(kDashThenC);
  if (dx > (second ? 80 : 120) && dx < (second ? 110 : 170) && roll < 37) return Press(kC, 1);
  if (dx > 70 && dx < 220 && roll < 40) return Press(kC, 0);
  if (dx < 80 && roll == 41) return Cmd(kLeap);
  if (dx > 180 && roll == 251 && c.power >= 1000) return CmdDrawn(kBlow, 2);
  return false;
}

// On the ground against an opponent in the air.
bool Pass::NeutralAntiAir(int32_t roll) {
  const double dx = d.ahead;
  const double dy = d.height;
  if (o.vy < 0) {
    if (dx < 80 && dy < 120 && roll < 10) return JumpToward(c, static_cast<int8_t>(-c.facing));
    if (dx < 120 && roll < 30 && !second) return Press(kB, 1);
    if (dx > 80 && dx < 120 && dy > 70 && roll < 30 && second) return Press(kB, 1);
    if (dx > 120 && dx < 180 && dy > 90 && roll < 30 && second) return Plan(kDashThenC);
    // EXtilbor lets an opponent rising a little way off come.
    if (ex && dx > 120 && dx < 180 && dy < 90 && roll < 30) return true;
    if (dx < 80 && dy < 120 && roll < 35) return Cmd(kLeap + 1);
  } else if (o.vy > 0) {
    if (dx < 80 && dy < 120 && roll < (HeatUp() || c.maxMode > 0 ? 11 : 6)) return Cmd(kLeap);
    if (dx < 90 && dy > 90 && dy < 120 && roll < 15) return Press(kB, 1);
    if (dx < 120 && dy < 100 && roll < 17 && c.power == 3000) return Cmd(kBuff);
  }
  return false;
}

// In the air, unless cautious.
bool Pass::NeutralAir(int32_t roll) {
  const double dx = d.ahead;
  const double dy = d.height;
  if (OppGrounded()) {
    if (dx < 100 && dy < 100 && roll < 200) return Press(kA);
    if (dx < 120 && dy < 100 && roll > 200 && roll < 260) return Press(kB);
    if (dx > 80 && dx < 140 && dy > 40 && dy < 80 && roll > 260 && roll < 265) return Press(kC);
  } else if (OppAirborne()) {
    if (dx < 120 && dy < 90 && o.y > c.y && roll < 110) return Press(kA);
    if (dx < 120 && dy < 90 && roll < 310) return Press(kB);
    if (dx > 100 && dx < 150 && dy < 90 && roll < 400) return Press(kC);
  }
  return false;
}

// Free: dash in at a reeling opponent, or back off one close by.
bool Pass::FreeStateRules() {
  if (c.action >= kActionHitFirst) return false;
  if (Reeling(o.action) && Grounded() && Draw(100, 3 * level)) return ForwardDash();
  if (o.action < kActionHitFirst && d.ahead > 60 && d.ahead < 100 && Draw(100, level)) return BackDash();
  return false;
}

// Now and then a new plan, or a jump: far off or close in, straight up on
// a small chance; at a middle distance forward.
constexpr RandomJump kRandomJumps[] = {
    {.aheadAbove = 160, .chance = 2},
    {.aheadBelow = 100, .chance = 2},
    {.aheadAbove = 120, .aheadBelow = 170, .forward = true},
};

constexpr WalkValues kWalk{.awayChance = 50, .awayWithin = 120, .towardChance = 60, .length = 200, .base = 30,
                           .awayBase = 60};

}  // namespace tilbor_player

void EXtilborPass(CharacterCommon& self, const CpuPlayer&) {
  using namespace tilbor_player;
  CharacterBase& c = self;
  if (Opening(c, OpeningValues{})) return;
  Pass p{c, c.Opponent(), false, Level(c), Measure(c), true};
  if (p.GrabFollowUps()) return;
  if (p.EarlyJustGuard()) return;
  if (p.ExJustGuardAnswers()) return;
  if (p.AirJustGuard()) return;
  if (p.OpponentJustGuards()) return;
  if (p.HeatReleases()) return;
  if (PlanUpkeep(c)) return;
  if (p.ExPlanSteps()) return;
  if (p.ComboRules()) return;
  if (p.NeutralRules()) return;
  if (p.FreeStateRules()) return;
  if (RandomPlans(c, {.jumpPlanBelow = 2, .replanBelow = 2, .cautiousScale = 8, .jumps = kRandomJumps}, p.d)) return;
  Walk(c, kWalk, p.d);
}

void TilborPass(CharacterCommon& self, const CpuPlayer& player) {
  using namespace tilbor_player;
  CharacterBase& c = self;
  if (Opening(c, OpeningValues{})) return;
  Pass p{c, c.Opponent(), player.stance != nullptr && *player.stance != 0, Level(c), Measure(c)};
  if (p.LetMultiHitFinish()) return;
  if (p.GrabFollowUps()) return;
  if (p.EarlyJustGuard()) return;
  if (p.JustGuardAnswers()) return;
  if (p.AirJustGuard()) return;
  if (p.OpponentJustGuards()) return;
  if (p.HeatReleases()) return;
  if (PlanUpkeep(c)) return;
  if (p.PlanSteps()) return;
  if (p.ComboRules()) return;
  if (p.NeutralRules()) return;
  if (p.FreeStateRules()) return;
  if (RandomPlans(c, {.jumpPlanBelow = 2, .replanBelow = 2, .cautiousScale = 8, .jumps = kRandomJumps}, p.d)) return;
  Walk(c, kWalk, p.d);
}

}  // namespace cpu
