// Quenda's computer player: one pass of rules per tick. It answers just
// guards with counters and specials, keeps plans of dashing in and striking
// out of the run, follows up its own connected attacks from a table keyed by
// its action, pokes and anti-airs in the neutral game, dashes and walks.
//
// Every draw is a word of the replay stream: the rules draw in a fixed
// order, a condition written before a draw is tested before it, and a rule
// that ends the pass skips all later draws.
#include "character/cpu_quenda.h"

#include <cmath>
#include <cstdint>

#include "character/cpu_player.h"

namespace cpu {

namespace quenda_player {

// Plans (cpuPlan).
enum : int32_t {
  kNone = 0,
  kFollowUp = 1,
  kJustGuard = 2,
  kCautious = 3,  // more guarding, no air attacks
  kJump = 4,      // jump, then air dash
  kDash = 5,
  kDashThenA = 6,  // 7: A during the run
  kDashThenB = 8,  // 9: B during the run
  kDashThenC = 10, // 11: C during the run
  kCrouchA = 12,
};

constexpr uint16_t kRun = 163;
constexpr uint16_t kAirDashForward = 165;
constexpr uint16_t kCrouchingA = 204;
constexpr uint16_t kAirShotEx = 264;
constexpr uint16_t kLying = 99;
constexpr uint16_t kJustGuardCrouch = 169;

// Codes: base + button (0 A, 1 B, 2 C).
constexpr int16_t kQuarterForward = 10;
constexpr int16_t kForwardDownForward = 20;
constexpr int16_t kQuarterBack = 30;
constexpr int16_t kBackDown = 40;
constexpr int16_t kHeatRelease = 52;
constexpr int16_t kSecret = 95;
constexpr int16_t kForwardBackDownForward = 120;

// The moves a heat release may cut short while the opponent guards.
constexpr uint16_t kReleaseCancels[] = {250, 251, 252, 270, 271, 272};

// --- Writers ---

// A button standing (stickY 0) or crouching (stickY 1).
bool Press(CharacterBase& c, int button, int8_t stickY = 0) {
  c.pressed[button] = 1;
  c.stickY = stickY;
  return true;
}

// A button alone: the stick stays as the pass left it, so the jump plan's
// up, held earlier in the pass, still holds with it.
bool Flag(CharacterBase& c, int button) {
  c.pressed[button] = 1;
  return true;
}

// A follow-up plan that turns into a dash-in at once: with A when close,
// with B farther off. The draw decides nothing.
bool DashInPlan(CharacterBase& c, double ahead, double closeWithin) {
  c.cpuPlan = kFollowUp;
  c.Random(0, 1);
  c.cpuPlan = ahead <= closeWithin ? kDashThenA : kDashThenB;
  return true;
}

// --- Rules 8 to 11: around just guards ---

// Out of a standing just guard, in its first six ticks.
bool JustGuardCounter(CharacterBase& c, const Distances& d) {
  if (!(c.action == kActionJustGuardStand && c.frameTimer < 6)) return false;
  const CharacterBase& o = c.Opponent();
  const double level = Level(c);
  const bool open = o.action < 250 && o.y == 0 && o.hitsLeft == 0;
  if (open && o.action != 200 && o.action != 204) {
    if (d.ahead < 40 && Chance(c, 100, 3 * level)) return Press(c, kA, 1);
    if (d.ahead < 60 && Chance(c, 100, 2 * level)) return Press(c, kA);
  }
  if (open && (o.action == 201 || o.action == 202 || o.action == 205)) {
    if (d.ahead > 20 && d.ahead < 60 && Chance(c, 100, 2 * level)) {
      c.stickX = 0;
      return Press(c, kB, 1);
    }
    if (d.ahead > 60 && d.ahead < 80 && Chance(c, 100, 2 * level)) {
      // This row stores 3, not 1: the selection starts a normal only on a
      // flag of exactly 1, so it presses nothing.
      c.pressed[kA] = 3;
      c.stickY = 1;
      return true;
    }
  }
  return false;
}

// Specials out of a standing or crouching just guard; each group is tried
// when its distance holds, so a close opponent passes the first two.
bool JustGuardSpecials(CharacterBase& c, const Distances& d) {
  if (!(c.action == kActionJustGuardStand || c.action == kJustGuardCrouch)) return false;
  const double level = Level(c);
  const bool hot = c.heat > 500;
  const bool full = c.power == 3000;
  if (d.ahead < 100) {
    if (Chance(c, 100, 3 * level) && hot) return Command(c, kForwardDownForward + kC);
    if (Chance(c, 100, level) && hot) return Command(c, kQuarterForward + kC);
    if (Chance(c, 100, 2 * level) && d.ahead < 80 && c.power > 999)
      return CommandDrawn(c, kForwardBackDownForward, 3);
    if (Chance(c, 100, level) && d.ahead < 150 && full) return Command(c, kSecret);
  }
  if (d.ahead < 220) {
    if (Chance(c, 100, 3 * level) && hot) return Command(c, kQuarterForward + kC);
    if (Chance(c, 100, level) && full) return Command(c, kSecret);
  }
  if (d.ahead > 220) {
    if (Chance(c, 100, level) && hot) return CommandDrawn(c, kQuarterForward, 3);
    if (Chance(c, 100, level) && full) return Command(c, kSecret);
  }
  return false;
}

// Out of an air just guard, on the first tick of its second frame.
bool AirJustGuardCounter(CharacterBase& c, const Distances& d) {
  if (!(c.action == kActionJustGuardAir && c.frame == 1 && c.frameTimer == 0)) return false;
  const double level = Level(c);
  const double s = d.dy;
  if (Chance(c, 100, 5 * level)) return Plan(c, kCautious);
  if (s > -40 && s < 0 && d.ahead < 80 && Chance(c, 100, 5 * level)) return Flag(c, kA);
  if (s > -100 && s < -50 && d.ahead < 100 && Chance(c, 100, 5 * level)) return Flag(c, kB);
  if (s > -100 && s < -50 && d.ahead < 120 && Chance(c, 100, 5 * level)) return Press(c, kC);
  if (d.height < 50 && d.ahead < 100 && Chance(c, 100, 2 * level)) return Command(c, kForwardDownForward + kC);
  return false;
}

// The opponent just guarded: punish it, or get ready to just guard too.
bool AnswerJustGuard(CharacterBase& c) {
  const CharacterBase& o = c.Opponent();
  if (!Between(o.action, 168, 170)) return false;
  if (!(Chance(c, 100, 15 * Level(c)) && c.cpuPlan != kJustGuard && o.freezeOpponent == 0)) return false;
  const int32_t roll = c.Random(0, 100);
  c.cpuRoll = roll;
  const bool hot = c.heat > 500;
  if (roll < 3 && hot) return Command(c, kForwardDownForward + kC);
  if (c.y == 0 && roll < 4 && hot) return Command(c, kQuarterForward + kC);
  if (roll > 12 && roll < 17 && c.power > 999) return CommandDrawn(c, kForwardBackDownForward, 3);
  if (roll > 85) return Plan(c, kJustGuard);
  return false;
}

// --- Rule 14: the plans ---

bool Plans(CharacterBase& c) {
  if (c.cpuPlan == kJump) {
    // The stick is drawn in every tick of the plan; in the jump itself the
    // air dash overwrites it.
    JumpStick(c);
    if (Between(c.action, kActionJumpUp, kActionJumpBack)) {
      c.command = ForwardTap(c);
      c.stickX = 0;
      c.stickY = 0;
      return true;
    }
    if (c.action == kAirDashForward) c.cpuPlan = kNone;
  }
  if (c.cpuPlan == kDash) {
    if (c.action < 50) return Command(c, ForwardTap(c));
    if (c.action == kRun) c.cpuPlan = kNone;
  }
  if (c.cpuPlan == kDashThenA || c.cpuPlan == kDashThenB || c.cpuPlan == kDashThenC) {
    if (c.action < 50) return Command(c, ForwardTap(c));
    if (c.action == kRun) ++c.cpuPlan;
  }
  if (c.cpuPlan == kDashThenA + 1 || c.cpuPlan == kDashThenB + 1 || c.cpuPlan == kDashThenC + 1) {
    if (c.action == kRun) return Press(c, (c.cpuPlan - kDashThenA - 1) / 2);
  }
  if (c.cpuPlan == kCrouchA) {
    if (c.action < 50) return Press(c, kA, 1);
    if (c.action == kCrouchingA) c.cpuPlan = kNone;
  }
  return false;
}

// --- Rule 15: after an own attack connected, by the own action ---

// The rows of 203 and 232, and of 206 without the secret super and the jump.
bool AfterHeavy(CharacterBase& c, const Distances& d, int32_t roll, bool full) {
  const bool oppAir = c.Opponent().y < 0;
  const bool hit = c.hitResult == kHitHit;
  if (oppAir && roll < 300 && hit) return Command(c, kQuarterForward);
  if (oppAir && roll >= 300 && roll < 320 && c.power > 999 && d.ahead < 90)
    return CommandDrawn(c, kForwardBackDownForward, 3);
  if (roll > 0 && roll < 200 && hit) return Command(c, kQuarterForward);
  if (roll > 200 && roll < 250) return CommandDrawn(c, kQuarterBack, 3);
  if (roll > 350 && roll < 400 && c.heat > 500) return Command(c, kHeatRelease);
  if (full && roll > 400 && roll < 430 && hit && c.power == 3000) return Command(c, kSecret);
  if (roll > 430 && roll < 540 && !hit) return Command(c, d.ahead > 120 ? kBackDown + kB : kBackDown);
  if (full && roll > 910 && hit) return JumpPlanStart(c);
  if (roll > 649) return Plan(c, kFollowUp);
  return false;
}

// True when the pass ends.
bool FollowUp(CharacterBase& c, const Distances& d) {
  if (!(c.hitResult > 1 && c.hitStop == 0)) return false;
  if (!Chance(c, 100, 25 * Level(c))) return false;
  if (c.cpuPlan == kFollowUp || c.cpuPlan == kJustGuard) return false;
  const int32_t roll = c.Random(0, 1000);
  c.cpuRoll = roll;
  const bool oppAir = c.Opponent().y < 0;
  const bool hit = c.hitResult == kHitHit;
  const bool guarded = c.hitResult == kHitContact;
  const double ahead = d.ahead;
  switch (c.action) {
    case 200:
      if (oppAir && roll < 300) return Press(c, kB);
      if (ahead < 50 && roll < 400) {
        Press(c, kA);
        if (guarded && Chance(c, 100, 30)) Press(c, kC, 1);
        return true;
      }
      if (ahead < 125 && roll >= 400 && roll < 700) return Press(c, kB);
      if (roll >= 700 && roll < 971) {
        c.cpuPlan = kFollowUp;
        if (c.Random(0, 2) == 0) c.cpuPlan = kDashThenA;
        if (c.Random(0, 2) == 0) c.cpuPlan = kDashThenB;
        return true;
      }
      if (roll >= 971) return JumpPlanStart(c);
      return false;
    case 201:
      if (oppAir && roll < 300 && hit) return CommandDrawn(c, kForwardDownForward, 2);
      if (oppAir && roll >= 300 && roll < 320 && c.power > 999) return CommandDrawn(c, kForwardBackDownForward, 3);
      if (oppAir && roll > 320 && roll < 600 && hit) return JumpToward(c, c.facing);
      if (roll < 200) return Press(c, kC, 1);
      if (roll > 200 && roll < 450 && ahead < 90) return Press(c, kB);
      if (oppAir && roll > 450 && roll < 700) return Flag(c, kC);
      if (roll > 900) return JumpPlanStart(c);
      if (roll > 700) return DashInPlan(c, ahead, 80);
      return false;
    case 202:
      if (oppAir && roll >= 300 && roll < 320) return Command(c, kQuarterForward);
      if (oppAir && roll > 320 && roll < 600 && ahead < 100) return Flag(c, kC);
      if (roll < 500 && hit && ahead < 80) return Press(c, kC);
      if (roll >= 701) return DashInPlan(c, ahead, 110);
      return false;
    case 203:
    case 232: return AfterHeavy(c, d, roll, true);
    case 206: return AfterHeavy(c, d, roll, false);
    case 204:
      if (oppAir && roll < 300) return Press(c, kB, 1);
      if (ahead < 50 && roll < 400) {
        Press(c, kA);
        if (guarded && Chance(c, 100, 20)) Press(c, kC, 1);
        return true;
      }
      if (ahead < 135 && roll < 600) return Press(c, kB);
      if (roll > 950) return JumpPlanStart(c);
      if (roll >= 700 && roll <= 950) return DashInPlan(c, ahead, 110);
      return false;
    case 205:
      if (oppAir && roll > 320 && roll < 600 && ahead < 100) return Flag(c, kC);
      if (roll < 100) return Press(c, kC, 1);
      if (roll > 100 && roll < 300 && ahead < 100) return Press(c, kB);
      if (oppAir && roll > 300 && roll < 600) return Flag(c, kC);
      if (roll > 900) return JumpPlanStart(c);
      if (roll > 700) return DashInPlan(c, ahead, 110);
      return false;
    case 207:
      if (oppAir && roll < 300) return Flag(c, kB);
      if (ahead < 60 && roll < 400) return Flag(c, kA);
      if (ahead < 125 && roll >= 400 && roll < 700) return Press(c, kC);
      if (roll >= 700) {
        c.cpuPlan = kFollowUp;
        if (c.Random(0, 4) == 0) c.cpuPlan = kCautious;
        return true;
      }
      return false;
    case 208:
      if (roll > 20 && roll < 60 && hit && oppAir) return Command(c, kQuarterForward);
      if (roll > 80 && roll < 300) return Flag(c, kC);
      if (roll > 950) {
        c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
        return true;
      }
      if (roll > 649) return Plan(c, kCautious);
      return false;
    case 209:
      if (roll > 950) {
        c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
        return true;
      }
      if (roll > 649) return Plan(c, kCautious);
      return false;
    case 231:
      if (oppAir && roll < 300 && hit) return CommandDrawn(c, kForwardDownForward, 2);
      if (roll > 200 && roll < 220 && ahead < 90 && hit && c.power > 999)
        return CommandDrawn(c, kForwardBackDownForward, 3);
      if (roll > 350 && roll < 400 && c.heat > 500) return Command(c, kHeatRelease);
      // A plan for later; this tick goes on to the neutral game.
      if (roll > 649 && c.Random(0, 2) == 0) c.cpuPlan = ahead > 110 ? kDashThenB : kCrouchA;
      return false;
    default: return false;
  }
}

// --- Rule 16: the neutral game ---

bool BothGrounded(CharacterBase& c, double ahead, int32_t roll) {
  const CharacterBase& o = c.Opponent();
  if (ahead < 40 && roll < 5) {
    // A throw attempt.
    c.stickX = static_cast<int8_t>(-c.facing);
    return Press(c, kC);
  }
  if (ahead < 50 && roll < 23) return Press(c, kA, 1);
  if (ahead < 75 && roll < 30) return Press(c, kA);
  if (ahead < 80 && roll > 30 && roll < 40) return Press(c, kB, 1);
  if (ahead < 80 && roll > 40 && roll < 52) return Press(c, kB);
  if (ahead > 80 && ahead < 130 && roll > 52 && roll < 80) return Press(c, kB);
  if (ahead > 80 && ahead < 140 && roll > 80 && roll < 100) return Plan(c, kDashThenB);
  if (ahead > 70 && ahead < 120 && roll > 100 && roll < 120) return Plan(c, kDashThenB);
  if (ahead > 70 && ahead < 90 && roll > 120 && roll < 130) return Press(c, kC, 1);
  if (ahead > 70 && ahead < 120 && roll > 130 && roll < 145) return Press(c, kC);
  if (ahead > 100 && ahead < 140 && roll > 145 && roll < 152) return Plan(c, kDashThenC);
  if (ahead < 80 && roll > 145 && roll < 165 && c.heat > 500 && o.action >= 200)
    return Command(c, kForwardDownForward + kC);
  if (ahead < 80 && roll > 165 && roll < 170 && c.power > 999 && o.action >= 200)
    return CommandDrawn(c, kForwardBackDownForward, 3);
  // 130 to 132 name no move of quenda's.
  if (ahead > 200 && roll > 165 && roll < 170 && c.power > 999 && o.action >= 200) return CommandDrawn(c, 130, 3);
  if (ahead > 200 && roll > 170 && roll < 190) return CommandDrawn(c, kQuarterForward, 3);
  if (ahead > 80 && ahead < 120 && roll > 190 && roll < 210) return Command(c, kBackDown);
  if (ahead > 140 && ahead < 180 && roll > 190 && roll < 210) return Command(c, kBackDown + kB);
  if (ahead > 200 && ahead < 240 && roll > 190 && roll < 210) return Command(c, kBackDown + kC);
  return false;
}

bool AntiAir(CharacterBase& c, const Distances& d, int32_t roll) {
  const CharacterBase& o = c.Opponent();
  const double ahead = d.ahead;
  const double h = d.height;
  if (o.vy < 0 && ahead < 80) {
    if (h < 120 && roll < 10) return JumpToward(c, static_cast<int8_t>(-c.facing));
    if (roll < 15 && c.power > 999) return CommandDrawn(c, kForwardBackDownForward, 3);
  }
  if (o.vy > 0) {
    if (ahead < 90 && h < 140 && roll < 6 && (c.heat > 500 || c.maxMode))
      return Command(c, kForwardDownForward + kC);
    if (ahead < 90 && h > 100 && h < 140 && roll > 10 && roll < 35) return Press(c, kB);
    if (ahead > 100 && ahead < 140 && h > 140 && h < 180 && roll > 35 && roll < 60) return Press(c, kC);
    if (ahead > 100 && ahead < 140 && h > 100 && h < 140 && roll > 60 && roll < 80) return Press(c, kB);
    if (ahead < 80 && roll > 80 && roll < 110 && o.y < -50 && c.power > 999)
      return CommandDrawn(c, kForwardBackDownForward, 3);
  }
  return false;
}

bool AirToGround(CharacterBase& c, const Distances& d, int32_t roll) {
  const double ahead = d.ahead;
  const double h = d.height;
  if (ahead < 80 && h < 100 && roll < 50) return Flag(c, kA);
  if (ahead > 80 && ahead < 140 && h > 100 && h < 180 && roll > 120 && roll < 170) return Flag(c, kC);
  if (c.Random(0, 320) < ahead - 100 && h < 90 && c.cpuRoll > 170 && c.cpuRoll < 220)
    return CommandDrawn(c, kQuarterForward, 3);
  if (ahead > 100 && c.cpuRoll > 240 && c.cpuRoll < 330 && std::fabs(ahead - h) < 40)
    return CommandDrawn(c, kBackDown, 3);
  return false;
}

bool AirToAir(CharacterBase& c, const Distances& d) {
  const double ahead = d.ahead;
  const double h = d.height;
  const int32_t roll = c.cpuRoll;
  if (ahead < 80 && h < 100 && roll < 20) return Flag(c, kA);
  if (ahead > 60 && ahead < 120 && h > 90 && h < 120 && c.Opponent().y < c.y && roll > 20 && roll < 40)
    return Flag(c, kB);
  if (ahead > 80 && ahead < 140 && h > 100 && h < 180 && roll > 40 && roll < 50) return Flag(c, kC);
  if (c.Random(0, 320) < ahead - 100 && h < 180 && roll > 170 && roll < 240) return CommandDrawn(c, kQuarterForward, 3);
  return false;
}

bool Neutral(CharacterBase& c, const Distances& d) {
  if (!Chance(c, 100, 25 * Level(c))) return false;
  const int32_t roll = c.Random(0, 1000);
  c.cpuRoll = roll;
  const CharacterBase& o = c.Opponent();
  if (c.y == 0) {
    if (o.y == 0 && o.action != kLying) return BothGrounded(c, d.ahead, roll);
    if (o.y < 0) return AntiAir(c, d, roll);
    return false;
  }
  if (c.y < 0 && c.cpuPlan != kCautious) {
    if (o.y == 0) return AirToGround(c, d, roll);
    if (o.y < 0) return AirToAir(c, d);
  }
  return false;
}

// --- Rules 17 to 19: dashes, random plans, walking ---

bool Dashes(CharacterBase& c, const Distances& d) {
  if (c.action >= 50) return false;
  const CharacterBase& o = c.Opponent();
  const double level = Level(c);
  if ((Between(o.action, 150, 155) || Between(o.action, 50, 58)) && c.y == 0 && Chance(c, 100, 3 * level))
    return Command(c, ForwardTap(c));
  if (o.action < 50 && d.ahead > 60 && d.ahead < 140 && Chance(c, 100, 2 * level) && c.x > 120 && c.x < 520)
    return Command(c, c.facing == 1 ? CommandDoubleTapLeft : CommandDoubleTapRight);
  return false;
}

bool RandomPlans(CharacterBase& c, const Distances& d) {
  if (Chance(c, 1000, 2)) return Plan(c, kJump);
  if (!Chance(c, 100, 2)) return false;
  c.cpuPlan = Chance(c, 100, 8 * Level(c)) ? kCautious : kNone;
  if (c.y == 0 && d.ahead > 180 && Chance(c, 100, 2)) return JumpToward(c, 0);
  if (c.y == 0 && d.ahead > 140 && d.ahead < 170 && c.Opponent().action < 50) return JumpToward(c, c.facing);
  return false;
}

void Walking(CharacterBase& c, const Distances& d) {
  constexpr int32_t kEdgeTicks = 15;
  if (c.cpuTimerA > 0) {
    c.stickX = 1;
    if (c.EdgeCheck() != 0 && c.cpuTimerA > kEdgeTicks) c.cpuTimerA = kEdgeTicks;
    return;
  }
  if (c.cpuTimerB < 1) {
    // Right is the timer A walks by: toward the opponent while facing right.
    int32_t& toward = c.facing == 1 ? c.cpuTimerA : c.cpuTimerB;
    int32_t& away = c.facing == 1 ? c.cpuTimerB : c.cpuTimerA;
    if (Chance(c, 100, 50) && d.ahead < 120) away = c.Random(0, 200) + 45;
    if (Chance(c, 100, 30)) {
      toward = c.Random(0, 200) + 30;
    } else {
      away = c.Random(0, 200) + 30;
    }
    return;
  }
  c.stickX = -1;
  if (c.EdgeCheck() != 0 && c.cpuTimerB > kEdgeTicks) c.cpuTimerB = kEdgeTicks;
}

}  // namespace quenda_player

void QuendaPass(CharacterCommon& self, const CpuPlayer&) {
  using namespace quenda_player;
  CharacterBase& c = self;
  if (Opening(c, OpeningValues{})) return;
  // The air EX shot still strikes a reeling opponent: let it.
  if (c.action == kAirShotEx && c.hitsLeft > 1 && Between(c.Opponent().action, 50, 149)) return;

  const Distances d = Measure(c);
  if (JustGuardCounter(c, d)) return;
  if (JustGuardSpecials(c, d)) return;
  if (AirJustGuardCounter(c, d)) return;
  if (AnswerJustGuard(c)) return;
  if (HeatReleaseCancel(c, kReleaseCancels)) return;
  if (PlanUpkeep(c)) return;
  if (Plans(c)) return;
  if (FollowUp(c, d)) return;
  if (Neutral(c, d)) return;
  if (Dashes(c, d)) return;
  if (RandomPlans(c, d)) return;
  Walking(c, d);
}

}  // namespace cpu
