// Hoskel's computer player: one pass of rules per tick over the input a
// player would give. After the opening every class shares (whose hit stun
// decides the recovery press by two draws, the second deciding), it lets a
// connecting dashing punch run, answers just guards, cancels into the heat
// release, runs its plans, follows a ball or its stance from the roll it
// kept, follows up a connected attack, plays the neutral game by distance,
// dashes in, now and then jumps or grows cautious, and otherwise walks. The
// power level decides when it charges, how soon it air dashes and how wide
// some of its bands are.
//
// Every draw is a word of the replay stream: the rules below draw in a
// fixed order, a draw only once the conditions written before it hold, and
// a rule that ends the pass skips all later draws.
#include <cstdint>

#include "character/cpu_player.h"
#include "characters/hoskel/character_hoskel.h"

namespace {

using cpu::Chance;
using cpu::Command;
using cpu::CommandDrawn;
using cpu::kA;
using cpu::kB;
using cpu::kC;
using cpu::kD;
using cpu::Level;
using cpu::Plan;

enum : int32_t {
  kPlanFollowUp = 1,
  kPlanJustGuard = 2,
  kPlanCautious = 3,
  kPlanJumpDash = 4,
  kPlanDashIn = 5,
  kPlanDashInB = 6,
  kPlanWait = 7,
  kPlanFallA = 8,
  kPlanLowC = 9,
  kPlanStandC = 10,
};

constexpr uint16_t kReleaseFrom[] = {260, 261, 262, 264, 265};
constexpr cpu::WalkValues kWalk{.awayChance = 40, .awayWithin = 100, .towardChance = 80, .length = 200, .base = 90};
constexpr cpu::RandomJump kJumps[] = {{.aheadAbove = 240, .chance = 2},
                                      {.aheadBelow = 80, .chance = 2},
                                      {.aheadAbove = 100, .aheadBelow = 140, .forward = true}};
constexpr cpu::RandomPlanValues kRandomPlans{.cautiousScale = 4, .jumps = kJumps};

// What the rules measure, taken once the opening is through.
struct View {
  double dx = 0;  // ahead along the facing, negative when behind
  double dy = 0;  // the height between the two
  int32_t pl = 0;
};

// Strictly between.
bool In(double v, double lo, double hi) { return v > lo && v < hi; }
bool Hot(const CharacterBase& c) { return c.heat > 500; }
bool OppAirborne(const CharacterBase& c) { return c.Opponent().y < 0; }
bool OppGrounded(const CharacterBase& c) { return c.Opponent().y == 0; }
bool Clean(const CharacterBase& c) { return c.hitResult == kHitHit; }

bool Press(CharacterBase& c, int8_t button) {
  c.pressed[button] = 1;
  return true;
}
// A button with the stick level (0) or down (1).
bool PressWith(CharacterBase& c, int8_t button, int8_t stickY) {
  c.pressed[button] = 1;
  c.stickY = stickY;
  return true;
}
bool Jump(CharacterBase& c, int8_t stickX) { return cpu::JumpToward(c, stickX); }
// The follow-up plan, and the wait plan when a further draw gives 0.
bool Chain(CharacterBase& c, int32_t n) {
  c.cpuPlan = kPlanFollowUp;
  if (c.Random(0, n) == 0) c.cpuPlan = kPlanWait;
  return true;
}

// --- Just guards (G1 to G5) ---

bool JustGuardPoke(CharacterBase& c, const View& v) {
  if (!(c.action == kActionJustGuardStand && c.frameTimer < 6)) return false;
  const CharacterBase& o = c.Opponent();
  const double l = Level(c);
  const bool still = o.y == 0 && o.hitsLeft == 0;
  if (o.action != 200 && o.action != 204 && o.action < 250 && still && v.dx < 60 && Chance(c, 100, 3 * l))
    return PressWith(c, kA, 1);
  if ((o.action == 201 || o.action == 202 || o.action == 205) && still && In(v.dx, 40, 80) && Chance(c, 100, 2 * l))
    return PressWith(c, kB, 0);
  return false;
}

// Each row draws once its distance holds, whether or not its gauge does.
bool JustGuardAnswer(CharacterBase& c, const View& v) {
  if (c.action != kActionJustGuardStand && c.action != kActionJustGuardCrouch) return false;
  const double l = Level(c);
  if (v.dx < 100 && Chance(c, 100, 3 * l) && Hot(c)) return Command(c, 72);
  if (v.dx < 100 && Chance(c, 100, 3 * l) && Hot(c)) return Command(c, 22);
  if (v.dx < 100 && Chance(c, 100, 2 * l) && Hot(c)) return Command(c, 12);
  if (v.dx < 100 && Chance(c, 100, l) && c.power == 3000) return Command(c, hoskel::CommandSecret);
  if (v.dx < 220 && Chance(c, 100, 2 * l) && Hot(c)) return Command(c, 72);
  if (v.dx < 220 && Chance(c, 100, 2 * l) && Hot(c)) return Command(c, 12);
  return false;
}

bool AirJustGuardAnswer(CharacterBase& c, const View& v) {
  if (!(c.action == kActionJustGuardAir && c.frame == 1 && c.frameTimer == 0)) return false;
  const double l = Level(c);
  const double e = c.y - c.Opponent().y;
  if (Chance(c, 100, 5 * l)) return Plan(c, kPlanCautious);
  if (In(e, -40, 40) && v.dx < 60 && Chance(c, 100, 5 * l)) return Press(c, kA);
  if (v.dy < 50 && v.dx < 50 && Chance(c, 100, 5 * l)) return Press(c, kB);
  if (v.dy < 50 && v.dx < 130 && Chance(c, 100, 5 * l)) return PressWith(c, kC, 0);
  return false;
}

bool OpponentJustGuards(const CharacterBase& c) {
  const uint16_t a = c.Opponent().action;
  return a == kActionJustGuardStand || a == kActionJustGuardCrouch || a == kActionJustGuardAir;
}

// The opponent just guards: on the ground a punish by a kept roll (the
// later rules may still write over it), in the air the counter plan. The
// pass goes on either way.
void OpponentJustGuarded(CharacterBase& c) {
  const double l = Level(c);
  if (OpponentJustGuards(c) && c.y == 0 && Chance(c, 100, 15 * l) && c.cpuPlan != kPlanJustGuard &&
      c.Opponent().freezeOpponent == 0) {
    const int32_t roll = c.Random(0, 100);
    c.cpuRoll = roll;
    if (roll < 4 && Hot(c)) {
      c.command = 72;
    } else if (roll < 10 && Hot(c)) {
      c.command = 22;
    } else if (roll < 13 && Hot(c)) {
      c.command = 12;
    } else if (In(roll, 12, 17) && c.power >= 1000) {
      CommandDrawn(c, 110, 2);
    } else if (In(roll, 18, 16) && c.power == 3000) {
      c.command = hoskel::CommandSecret;
    }
  }
  if (OpponentJustGuards(c) && c.y < 0 && Chance(c, 100, 15 * l) && c.cpuPlan != kPlanJustGuard &&
      c.Opponent().freezeOpponent == 0) {
    const int32_t roll = c.Random(0, 100);
    c.cpuRoll = roll;
    if (roll < 60) c.cpuPlan = kPlanJustGuard;
  }
}

// --- Plans ---

// The jump plan: up, and once the jump is off the ground the forward air
// dash, at once from level 7, else only well up.
bool JumpPlanStep(CharacterBase& c, const View& v) {
  if (c.action == kActionAirDashForward) return Plan(c, 0);
  cpu::JumpStick(c);
  const bool jumping = c.action >= kActionJumpUp && c.action <= kActionJumpBack;
  if (jumping && (c.y < -60 || v.pl > 6)) {
    c.command = cpu::ForwardTap(c);
    c.stickX = 0;
    c.stickY = 0;
    return true;
  }
  return false;
}

bool PlanStep(CharacterBase& c, const View& v) {
  switch (c.cpuPlan) {
    case kPlanJumpDash: return JumpPlanStep(c, v);
    // No rule of hoskel's sets the dash-in plan; it stays as it is.
    case kPlanDashIn:
      if (c.action < kActionHitFirst) return Plan(c, kPlanDashInB);
      return false;
    case kPlanDashInB:
      if (c.action == kActionFall) return Press(c, kB);
      return false;
    case kPlanWait:
      if (c.action < kActionHitFirst) return Plan(c, kPlanFallA);
      return false;
    case kPlanFallA:
      if (c.action == kActionFall) return Press(c, kA);
      return false;
    case kPlanLowC:
      if (c.action == 206) return Plan(c, 0);
      if (c.action < kActionHitFirst) return PressWith(c, kC, 1);
      return false;
    case kPlanStandC:
      if (c.action == 203) return Plan(c, 0);
      if (c.action < kActionHitFirst) return PressWith(c, kC, 0);
      return false;
    default: return false;
  }
}

// --- Follow-ups of a ball and of the stance, read off the kept roll ---

bool BallFollowUp(CharacterBase& c, const View& v) {
  if (!(c.action == 250 || c.action == 252)) return false;
  const uint16_t oa = c.Opponent().action;
  if (!(oa >= 50 && oa <= 156)) return false;
  const int32_t roll = c.cpuRoll;
  if (roll < 300 && OppGrounded(c)) return Plan(c, kPlanWait);
  if (In(roll, 300, 450) && OppGrounded(c)) return Plan(c, kPlanJumpDash);
  if (In(roll, 450, 550) && OppAirborne(c) && v.dx < 60) return Plan(c, kPlanLowC);
  if (In(roll, 550, 650) && OppAirborne(c) && v.dx < 100) return Plan(c, kPlanStandC);
  return false;
}

bool StanceFollowUp(CharacterBase& c, const View& v) {
  if (c.action != hoskel::ActionIdStance) return false;
  const int32_t roll = c.cpuRoll;
  if (roll < 300 && v.dx < 120 && (c.Opponent().action > 199 || OppAirborne(c))) return Press(c, kA);
  if (In(roll, 300, 450) && OppGrounded(c) && v.dx < 160) return Press(c, kB);
  if (In(roll, 450, 600) && OppGrounded(c) && v.dx < 100) return Press(c, kC);
  if (In(roll, 600, 650) && OppGrounded(c) && v.pl < 9) return Press(c, kD);
  return false;
}

// --- Follow-ups of a connected attack, by the own action ---

// The close and crouching B's rows from the fourth on.
bool CloseBRest(CharacterBase& c, const View& v, int32_t r) {
  if (r < 350 && Clean(c)) return PressWith(c, kC, 1);
  if (In(r, 350, 500) && Clean(c)) return PressWith(c, kC, 0);
  if (In(r, 500, 550) && v.pl > 2) {
    PressWith(c, kB, 0);
    c.stickX = c.facing;
    return true;
  }
  if (In(r, 0, 500)) return PressWith(c, kB, 0);
  if (r > 900) return cpu::JumpPlanStart(c);
  if (r > 599) return Chain(c, 2);
  return false;
}

bool FollowUpRows(CharacterBase& c, const View& v, int32_t r) {
  const bool oppAir = OppAirborne(c);
  switch (c.action) {
    case 200:
    case 204:
      if (oppAir && r < 300) return PressWith(c, kB, 0);
      if (v.dx < 80 && r < 400) return PressWith(c, kA, 1);
      // Never reached: the row before it takes every such roll.
      if (v.dx < 50 && r < 400) return PressWith(c, kA, 0);
      if (v.dx < 125 && In(r, 399, 700)) {
        if (c.action == 200) return PressWith(c, kB, 0);
        return PressWith(c, kB, c.Random(0, 2) == 0 ? 1 : 0);
      }
      if (r > (c.action == 200 ? 950 : 900)) return cpu::JumpPlanStart(c);
      if (r > 699) return Chain(c, 3);
      return false;
    case 201:
      if (oppAir && r < 300 && Clean(c)) return Command(c, 20);
      if (oppAir && In(r, 299, 600)) return Press(c, kD);
      if (oppAir && In(r, 599, 700)) return Jump(c, c.facing);
      return CloseBRest(c, v, r);
    case 205: return CloseBRest(c, v, r);
    case 202: {
      if (oppAir && r < 300 && Clean(c)) return Press(c, kC);
      if (oppAir && In(r, 300, 320) && c.power >= 1000) return CommandDrawn(c, 110, 3);
      if (r < 150 && v.dx < 80) return PressWith(c, kC, 1);
      const int32_t t = c.y < 0 ? 500 : 350;
      if (In(r, 150, t)) return PressWith(c, kC, 0);
      if (In(r, 350, 400)) return Command(c, 10);
      if (In(r, 400, 450 + 10 * v.pl)) return Command(c, 30);
      if (In(r, 600, 610) && c.y < 0) return Command(c, 52);
      return false;
    }
    case 203:
      if (In(r, 0, 150)) return Command(c, 10);
      if (In(r, 150, 300)) return Command(c, 30);
      if (In(r, 300, 450)) return Command(c, 70);
      if (In(r, 450, 500) && Hot(c)) return Command(c, 52);
      if (In(r, 500, 550) && Clean(c) && c.power >= 1000) return CommandDrawn(c, 110, 2);
      if (In(r, 550, 560) && c.power >= 1000) return CommandDrawn(c, 100, 2);
      if (r > 910) return cpu::JumpPlanStart(c);
      return false;
    case 206:
      if (In(r, 0, 400) && Clean(c)) return Jump(c, c.facing);
      if (In(r, 400, 800) && Clean(c) && v.pl < 9) return Press(c, kD);
      if (In(r, 0, 150)) return Command(c, oppAir ? 11 : 10);
      if (In(r, 150, 300)) return Command(c, 30);
      if (In(r, 300, 450) && OppGrounded(c)) return Command(c, 70);
      if (In(r, 450, 600) && Hot(c)) return Command(c, 52);
      if (r > 600 && c.power >= 1000) return CommandDrawn(c, 100, 2);
      return false;
    case 207:
      if (v.dx < 60 && v.dy < 30 && r < 400) return Press(c, kA);
      if (oppAir && r < 300) return Press(c, kB);
      if (v.dx < 60 && r < 400) return Press(c, kA);
      if (v.dx < 125 && In(r, 399, 700)) return PressWith(c, kC, 0);
      if (r > 800) {
        c.cpuPlan = kPlanFollowUp;
        if (c.Random(0, 4) == 0) c.cpuPlan = kPlanCautious;
        return true;
      }
      return false;
    case 208:
      if (In(r, 0, 400)) return Press(c, kC);
      if (r > 950) {
        c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
        return true;
      }
      if (r > 649) return Plan(c, kPlanCautious);
      return false;
    case 209:
      if (r > 950) {
        c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
        return true;
      }
      if (r > 600) return Plan(c, kPlanCautious);
      return false;
    default: return false;
  }
}

// --- The neutral game ---

bool BothGrounded(CharacterBase& c, const View& v, int32_t r) {
  const CharacterBase& o = c.Opponent();
  const double dx = v.dx;
  const int32_t pl = v.pl;
  const double t = pl > 6 ? 50 : 70;
  if (dx < 40 && r < 5) {
    PressWith(c, kC, 0);
    c.stickX = static_cast<int8_t>(-c.facing);
    return true;
  }
  if (dx < 35 && r < 15) return PressWith(c, kA, 0);
  if (dx < 50 && r < 30) return PressWith(c, kA, 1);
  if (In(dx, 60, 90) && r < 30) return PressWith(c, kB, 1);
  if (In(dx, t, 150) && r < 75) return PressWith(c, kB, 0);
  if (In(dx, t, 150) && r < 135 && pl > 2) return PressWith(c, kB, 0);
  if (In(dx, 90, 150) && In(r, 160, 240)) return PressWith(c, kC, 1);
  if (In(dx, 100, 260) && In(r, 300, 340)) return CommandDrawn(c, 10, 3);
  if (In(dx, 70, 200) && In(r, 350, 360 + 5 * pl)) return CommandDrawn(c, 70, 3);
  if (In(dx, 70, 200) && In(r, 410, 420 + 5 * pl) && pl > 3 && Hot(c)) return Command(c, 21);
  if (dx < 100 && In(r, 470, 480 + 2 * pl) && Hot(c) && o.action >= 200) return Command(c, 72);
  if (dx < 70 && In(r, 500, 510 + 2 * pl) && Hot(c) && o.action >= 200) return Command(c, 22);
  int32_t p = dx > 180 ? 20 : 0;
  const bool down = (o.action >= 59 && o.action <= 95) || o.action == 97 || o.action == 98;
  if (down) p += 150;
  if (o.action == 97 || o.action == 98) p += 300;
  if (In(r, 530, 530 + p) && pl < 9) return Press(c, kD);
  // Never reached: its band is empty.
  if (In(r, 47, 42)) {
    c.command = static_cast<int16_t>(c.facing);
    return Plan(c, kPlanDashIn);
  }
  return false;
}

bool Neutral(CharacterBase& c, const View& v) {
  int32_t r = 0;
  if (!cpu::NeutralGate(c, 25, r)) return false;
  const CharacterBase& o = c.Opponent();
  const double dx = v.dx;
  const double dy = v.dy;
  if (c.y == 0 && o.y == 0 && o.action != kActionLying) {
    if (BothGrounded(c, v, r)) return true;
  }
  if (c.y == 0 && o.y < 0) {
    if (o.vy < 0) {
      if (dx < 80 && dy < 120 && r < 10) return Jump(c, static_cast<int8_t>(-c.facing));
      if (dx < 80 && dy < 70 && r < 20) return PressWith(c, kC, 1);
    }
    if (o.vy > 0) {
      if (dx < 70 && In(dy, 40, 90) && r < 50 && (Hot(c) || c.maxMode > 0)) return Command(c, 20);
      if (dx < 80 && In(dy, 80, 150) && r < 90) return PressWith(c, kC, 1);
      if (In(dx, 100, 150) && In(dy, 90, 120) && In(r, 90, 110)) return PressWith(c, kB, 0);
    }
  }
  if (c.y < 0 && c.cpuPlan != kPlanCautious) {
    if (o.y == 0) {
      if (dx < 70 && dy < 50 && r < 200) return Press(c, kB);
      if (dx < 70 && dy < 100 && r < 350) return Press(c, kB);
      if (dx < 110 && In(dy, 60, 80) && c.vy > 0 && o.y > c.y && In(r, 500, 620)) return Press(c, kC);
    } else if (o.y < 0) {
      if (dx < 60 && dy > 60 && r < 110) return Press(c, kB);
      if (In(dx, 100, 150) && dy < 80 && o.y < c.y && In(r, 110, 250)) return Press(c, kC);
    }
  }
  return false;
}

// --- Dashing in on a busy opponent, or now and then ---

bool DashIn(CharacterBase& c, const View& v) {
  if (!(c.action < kActionHitFirst)) return false;
  const uint16_t oa = c.Opponent().action;
  const bool busy = (oa >= 150 && oa <= 155) || (oa >= 50 && oa <= 58);
  if (busy && c.y == 0 && Chance(c, 100, 3 * Level(c))) {
    if (v.dx < 150) c.command = cpu::ForwardTap(c);
    return true;
  }
  if (c.y == 0 && Chance(c, 100, Level(c)) && In(v.dx, 80, 160)) {
    if (v.dx < 150) c.command = cpu::ForwardTap(c);
    return true;
  }
  return false;
}

}  // namespace

namespace hoskel {

void CpuPass(CharacterCommon& self, const CpuPlayer& player) {
  CharacterBase& c = self;
  if (cpu::Opening(c, {.guard = {}, .press = cpu::RecoveryPress::HeightThenAhead})) return;
  const cpu::Distances d = cpu::Measure(c);
  const View v{d.ahead, d.height, player.level != nullptr ? *player.level : 0};

  // A dashing punch that connects runs on untouched.
  const uint16_t oa = c.Opponent().action;
  if (oa >= 50 && oa <= 149 && c.action == 264 && c.hitsLeft > 1) return;
  if (JustGuardPoke(c, v)) return;
  if (JustGuardAnswer(c, v)) return;
  if (AirJustGuardAnswer(c, v)) return;
  OpponentJustGuarded(c);
  if (cpu::HeatReleaseCancel(c, kReleaseFrom)) return;
  if (c.action == kActionAirDashForward || c.action == kActionAirDashBack) c.pressed[kA] = 1;

  if (cpu::PlanUpkeep(c)) return;
  if (PlanStep(c, v)) return;
  if (BallFollowUp(c, v)) return;
  if (StanceFollowUp(c, v)) return;

  int32_t roll = 0;
  if (cpu::ComboGate(c, {.anyPlan = true}, roll) && FollowUpRows(c, v, roll)) return;
  if (Neutral(c, v)) return;
  if (DashIn(c, v)) return;
  if (cpu::RandomPlans(c, kRandomPlans, d)) return;
  cpu::Walk(c, kWalk, d);
}

}  // namespace hoskel
