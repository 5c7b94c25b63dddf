// Gorwen's computer player: one pass of rules per tick over the input a
// player would give. After the opening every class shares it answers just
// guards (its own and the opponent's), cancels into the heat release, runs
// its plans, follows up a connected attack from a table keyed by its own
// action, plays the neutral game by distance, dashes in on a busy opponent,
// now and then jumps or grows cautious, and otherwise walks about.
//
// Every draw is a word of the replay stream: the rules below draw in a
// fixed order, a draw only once the conditions written before it hold, and
// a rule that ends the pass skips all later draws.
#include <cmath>
#include <cstdint>

#include "character/cpu_player.h"
#include "characters/gorwen/character_gorwen.h"

namespace {

using cpu::Chance;
using cpu::Command;
using cpu::CommandDrawn;
using cpu::Distances;
using cpu::kA;
using cpu::kB;
using cpu::kC;
using cpu::Level;
using cpu::Plan;

enum : int32_t {
  kPlanFollowUp = 1,
  kPlanJustGuard = 2,
  kPlanCautious = 3,
  kPlanDashIn = 5,
  kPlanDashThenC = 10,
  kPlanDashThenB = 8,
  kPlanDashThenA = 6,
  kPlanDashThenDownA = 12,
  kPlanDashThenDownB = 14,
  kPlanDashThenDownC = 16,
  kPlanCrouchA = 20,
};

constexpr cpu::WalkValues kWalk{.awayChance = 50, .awayWithin = 120, .towardChance = 50, .length = 200, .base = 60};
constexpr cpu::RandomJump kJumps[] = {{.aheadAbove = 180, .chance = 2},
                                      {.aheadAbove = 140, .aheadBelow = 170, .oppFree = true, .forward = true}};
constexpr cpu::RandomPlanValues kRandomPlans{.jumps = kJumps};
constexpr uint16_t kReleaseFrom[] = {256, 257};
constexpr uint16_t kReleaseRarelyFrom = 232;

// What the rules measure, taken once the opening is through.
struct View {
  double dx = 0;  // ahead along the facing, negative when behind
  double dy = 0;  // the height between the two
};

// Strictly between.
bool In(double v, double lo, double hi) { return v > lo && v < hi; }
bool Hot(const CharacterBase& c) { return c.heat > 500; }
bool HotOrMax(const CharacterBase& c) { return c.heat > 500 || c.maxMode > 0; }
bool OppAirborne(const CharacterBase& c) { return c.Opponent().y < 0; }
bool OppGrounded(const CharacterBase& c) { return c.Opponent().y == 0; }
// The opponent hit, held or guarding.
bool OppBusy(const CharacterBase& c) { return c.Opponent().action >= 50 && c.Opponent().action <= 155; }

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
bool ForwardDash(CharacterBase& c) { return Command(c, cpu::ForwardTap(c)); }

// --- Just guards (G1 to G6) ---

// Early in a standing just guard: a quick poke back.
bool JustGuardPoke(CharacterBase& c, const View& v) {
  if (!(c.action == kActionJustGuardStand && c.frameTimer < 6)) return false;
  const CharacterBase& o = c.Opponent();
  const bool open = o.action != 200 && o.action != 204 && o.action < 250 && o.y == 0 && o.hitsLeft == 0;
  const double l = Level(c);
  if (open && v.dx < 45 && Chance(c, 100, 2 * l)) return PressWith(c, kA, 0);
  if (open && v.dx < 60 && Chance(c, 100, 2 * l)) return PressWith(c, kA, 1);
  const bool mid = (o.action == 201 || o.action == 202 || o.action == 205) && o.y == 0 && o.hitsLeft == 0;
  if (mid && In(v.dx, 60, 70) && Chance(c, 100, l)) {
    PressWith(c, kB, 1);
    c.stickX = 0;
    return true;
  }
  return false;
}

// In a standing or crouching just guard: the answer by distance.
bool JustGuardAnswer(CharacterBase& c, const View& v) {
  if (c.action != kActionJustGuardStand && c.action != kActionJustGuardCrouch) return false;
  const double l = Level(c);
  const double dx = v.dx;
  if (dx < 100 && Hot(c) && Chance(c, 100, 5 * l)) return Command(c, 20);
  if (dx < 100 && Hot(c) && Chance(c, 100, 3 * l)) return Command(c, 22);
  if (dx < 100 && Hot(c) && Chance(c, 100, 2 * l)) return Command(c, 42);
  if (dx < 60 && Chance(c, 100, l)) return PressWith(c, kA, 0);
  if (dx < 100 && c.power >= 1000 && Chance(c, 100, l)) return CommandDrawn(c, 110, 3);
  if (dx < 100 && c.power >= 2000 && Chance(c, 100, 3 * l)) return CommandDrawn(c, 121, 2);
  if (In(dx, 100, 150) && Hot(c) && Chance(c, 100, 3 * l)) return Command(c, 42);
  // It stands still for the tick.
  if (In(dx, 100, 120) && Chance(c, 100, l)) {
    c.stickY = 0;
    return true;
  }
  if (In(dx, 100, 150) && c.power >= 2000 && Chance(c, 100, 2 * l)) return CommandDrawn(c, 121, 2);
  if (dx > 150 && Hot(c) && Chance(c, 100, l)) return CommandDrawn(c, 40, 2);
  if (dx > 150 && Chance(c, 100, l)) return CommandDrawn(c, 11, 2);
  return false;
}

// In the air just guard, as its frame 1 begins.
bool AirJustGuardAnswer(CharacterBase& c, const View& v) {
  if (!(c.action == kActionJustGuardAir && c.frame == 1 && c.frameTimer == 0)) return false;
  const double l = Level(c);
  const double e = c.y - c.Opponent().y;
  const double dx = v.dx;
  if (Chance(c, 100, 5 * l)) return Plan(c, kPlanCautious);
  if (In(e, -40, 0) && dx < 80 && Chance(c, 100, 5 * l)) return Press(c, kA);
  if (In(e, 0, 50) && dx < 100 && Chance(c, 100, 5 * l)) return Press(c, kB);
  if (In(e, -90, -20) && dx < 110 && Chance(c, 100, 5 * l)) return PressWith(c, kC, 0);
  if (v.dy < 100 && Chance(c, 100, l)) return CommandDrawn(c, 110, 2);
  return false;
}

// The opponent just guarded: a counter, or wait to just guard its answer.
bool OpponentJustGuarded(CharacterBase& c, const View& v) {
  const CharacterBase& o = c.Opponent();
  if (!(o.action >= kActionJustGuardStand && o.action <= kActionJustGuardAir)) return false;
  const bool grounded = c.y == 0;
  if (!grounded && !(c.y < 0)) return false;
  if (!Chance(c, 100, 15 * Level(c))) return false;
  if (c.cpuPlan == kPlanJustGuard || o.freezeOpponent != 0) return false;
  const int32_t roll = c.Random(0, 100);
  c.cpuRoll = roll;
  const double dx = v.dx;
  if (grounded) {
    if (roll < 3 && Hot(c) && dx < 80) return Command(c, 20);
    if (roll < 5 && Hot(c) && dx < 80) return Command(c, 22);
    if (In(roll, 5, 10) && Hot(c) && dx < 150) return Command(c, 42);
    if (In(roll, 12, 17) && c.power >= 1000 && dx < 100) return CommandDrawn(c, 120, 3);
    if (In(roll, 12, 17) && c.power >= 1000 && dx > 90) return CommandDrawn(c, 110, 3);
    if (roll > 65) return Plan(c, kPlanJustGuard);
    return false;
  }
  if (In(roll, 12, 17) && c.power >= 1000 && dx > 50) return CommandDrawn(c, 110, 3);
  if (roll > 60) return Plan(c, kPlanJustGuard);
  return false;
}

// --- Follow-ups to a connected attack ---

// The follow-up plan, then the dash-in plans one after another on draws of
// 0 (the last that succeeds stands), and with the tail the crouching A when
// close.
bool Chain(CharacterBase& c, const View& v, int32_t a, int32_t b, int32_t cc, int32_t d, bool tail) {
  c.cpuPlan = kPlanFollowUp;
  if (c.Random(0, a) == 0) c.cpuPlan = kPlanDashThenA;
  if (c.Random(0, b) == 0) c.cpuPlan = kPlanDashThenB;
  if (c.Random(0, cc) == 0) c.cpuPlan = kPlanDashThenDownA;
  if (c.Random(0, d) == 0) c.cpuPlan = kPlanDashThenDownB;
  if (tail && v.dx < 50 && c.Random(0, 2) == 0) c.cpuPlan = kPlanCrouchA;
  return true;
}

// The quarter circle forward: B's from afar, now and then C's.
bool QuarterForward(CharacterBase& c, const View& v) {
  c.command = 10;
  if (v.dx > 160) {
    c.command = 11;
    if (c.Random(0, 3) == 0) c.command = 12;
  }
  return true;
}

bool FollowUpRows(CharacterBase& c, const View& v, int32_t r) {
  const double dx = v.dx;
  const bool oppAir = OppAirborne(c);
  switch (c.action) {
    case 200:
    case 204: {
      const bool crouching = c.action == 204;
      if (oppAir && r < 300) return PressWith(c, kB, 0);
      if (dx < 45 && In(r, 0, 300)) {
        Press(c, kA);
        c.stickY = static_cast<int8_t>(c.Random(0, 2));
        return true;
      }
      if (dx < (crouching ? 90 : 80) && In(r, 0, crouching ? 400 : 300)) return PressWith(c, kB, 1);
      if (dx < (crouching ? 100 : 70) && In(r, 300, 600)) return PressWith(c, kB, 0);
      if (r > 970) return cpu::JumpPlanStart(c);
      if (r > 600) return Chain(c, v, 3, 3, 3, 3, true);
      return false;
    }
    case 201:
    case 205:
      if (oppAir && r < 300 && c.hitResult == kHitHit) return CommandDrawn(c, 21, 2);
      if (oppAir && In(r, 300, 550)) return CommandDrawn(c, 40, 3);
      if (oppAir && In(r, 550, 600) && c.power >= 1000) return CommandDrawn(c, 120, 3);
      if (r < 100) return PressWith(c, kC, 1);
      if (In(r, 100, 350) && dx < 130) return PressWith(c, kB, 0);
      if (oppAir && In(r, 450, 600) && dx < 70) return Press(c, kC);
      if (In(r, 600, 750)) return Jump(c, c.facing);
      if (r > 980) return cpu::JumpPlanStart(c);
      if (r > 500) return Chain(c, v, 2, 2, 3, 3, true);
      return false;
    case 202:
      if (oppAir && In(r, 150, 200) && c.power >= 1000 && dx < 120) return CommandDrawn(c, 120, 3);
      if (In(r, 0, 200)) return PressWith(c, kC, 0);
      if (In(r, 200, 500)) return PressWith(c, kC, 1);
      if (r > 500) return Chain(c, v, 2, 2, 3, 3, false);
      return false;
    case 203:
      if (In(r, 0, 300)) return CommandDrawn(c, 40, 2);
      if (In(r, 300, 600)) return QuarterForward(c, v);
      if (In(r, 600, 650)) return Command(c, 30);
      if (In(r, 650, 670) && c.power >= 1000) return Command(c, 101);
      if (r > 900) return Plan(c, kPlanFollowUp);
      return false;
    case 206:
      if (In(r, c.hitResult == kHitHit ? 200 : 600, 650)) return Command(c, 30);
      if (In(r, 0, 300)) {
        CommandDrawn(c, 40, 2);
        if (c.Random(0, 2) == 0) c.cpuPlan = kPlanDashThenB;
        return true;
      }
      if (In(r, 300, 600)) {
        c.command = 10;
        if (c.Random(0, 2) == 0) c.cpuPlan = kPlanDashThenB;
        if (dx > 160) {
          c.command = 11;
          if (c.Random(0, 3) == 0) c.command = 12;
        }
        return true;
      }
      if (In(r, 650, 670) && c.power >= 1000) return Command(c, 101);
      if (r > 900) return Plan(c, kPlanFollowUp);
      return false;
    case 207:
      if (oppAir && r < 300) return Press(c, kB);
      if (dx < 60 && r < 400) return Press(c, kA);
      if (dx < 125 && r >= 400 && r < 700) return PressWith(c, kC, 0);
      if (r >= 700) {
        c.cpuPlan = kPlanFollowUp;
        if (c.Random(0, 4) == 0) c.cpuPlan = kPlanCautious;
        return true;
      }
      return false;
    case 208:
      if (In(r, 20, 60) && c.hitResult == kHitHit && oppAir) return Command(c, 10);
      if (In(r, 80, 300)) return Press(c, kC);
      [[fallthrough]];
    case 209:
      if (r > 950) {
        c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
        return true;
      }
      if (r > 649) return Plan(c, kPlanCautious);
      return false;
    case 231:
    case 234:
    case 235: {
      const bool sweep = c.action == 235;
      if (In(r, 0, 200)) return Command(c, 10);
      if (In(r, 200, 210) && c.heat > 350) return Command(c, 52);
      auto withPlan = [&](int16_t code) {
        c.command = code;
        if (sweep && c.Random(0, 2) == 0) c.cpuPlan = kPlanDashThenB;
        return true;
      };
      if (In(r, 220, 300)) return withPlan(30);
      if (In(r, 300, 340)) return withPlan(41);
      if (!sweep && r > 400) return Chain(c, v, 2, 2, 4, 4, true);
      // The sweep's follow-up plan goes on with the neutral rules.
      if (sweep && r > 900) c.cpuPlan = kPlanFollowUp;
      return false;
    }
    case 233:
      if (r > 500) {
        c.cpuPlan = dx < 50 ? kPlanCrouchA : kPlanFollowUp;
        return true;
      }
      return false;
    default: return false;
  }
}

// --- The neutral game ---

// Both on the ground: pokes, dash-ins and projectiles, some reaching
// further while the opponent is hit or guarding.
bool NeutralGround(CharacterBase& c, const View& v, int32_t r) {
  const bool h = OppBusy(c);
  const double dx = v.dx;
  const bool attacking = c.Opponent().action >= kActionAttackFirst;
  if (dx < 40 && r < 5) {
    PressWith(c, kC, 0);
    c.stickX = static_cast<int8_t>(-c.facing);
    return true;
  }
  if (dx < 60 && r < (h ? 35 : 20)) return PressWith(c, kA, 1);
  if (In(dx, 50, 80) && r >= 41 && r < (h ? 80 : 65)) return PressWith(c, kB, 1);
  if (In(dx, h ? 0 : 70, 95) && r >= 71 && r < (h ? 100 : 80)) return Plan(c, kPlanDashThenDownA);
  if (In(dx, h ? 10 : 80, 110) && r >= 121 && r < (h ? 143 : 128)) return Plan(c, kPlanDashThenB);
  if (In(dx, 150, 180) && r >= 151 && r < 170) return Plan(c, kPlanDashThenDownC);
  if (In(dx, 100, 130) && r >= 171 && r < 195) return PressWith(c, kB, 0);
  if (In(dx, h ? 0 : 80, 120) && r >= 171 && r < (h ? 210 : 185)) return Plan(c, kPlanDashThenDownB);
  if (In(dx, h ? 0 : 90, 120) && r >= 211 && r < (h ? 250 : 225)) return Plan(c, kPlanDashThenC);
  if (In(dx, 130, 170) && r >= 251 && r < 260) return Plan(c, kPlanDashThenC);
  if (dx < 80 && r >= 261 && r < 275 && Hot(c) && attacking) return Command(c, 22);
  if (dx < 80 && r >= 276 && r < 280 && c.power >= 1000 && attacking) return CommandDrawn(c, 101, 3);
  if (dx > 160 && r >= 301 && r < 310) return Command(c, 40);
  if (In(dx, 100, 160) && r >= 311 && r < 320) return Command(c, 41);
  if (In(dx, 100, 160) && r >= 321 && r < 325) return Command(c, 42);
  if (In(dx, 100, 160) && r >= 331 && r < 340) return Command(c, 10);
  if (dx > 160 && r >= 341 && r < 360) return Command(c, 11);
  if (dx > 100 && r >= 701 && r < 800 && h) return Plan(c, kPlanDashIn);
  return false;
}

// On the ground against an opponent in the air: step back from a rising
// one, meet a falling one.
bool NeutralAntiAir(CharacterBase& c, const View& v, int32_t r) {
  const CharacterBase& o = c.Opponent();
  const double dx = v.dx;
  const double dy = v.dy;
  if (o.vy < 0) {
    if (dx < 80 && dy < 120 && r < 10) return Jump(c, static_cast<int8_t>(-c.facing));
    if (dx < 90 && In(dy, 80, 140) && r < 6 && HotOrMax(c)) return Command(c, 21);
    return false;
  }
  if (!(o.vy > 0)) return false;
  if (dx < 90 && In(dy, 80, 140) && r < 6 && HotOrMax(c)) return Command(c, 22);
  if (dx < 90 && In(dy, 80, 140) && r < 15) return Command(c, 21);
  if (In(dx, 80, 120) && In(dy, 80, 140) && r >= 16 && r < 25 && HotOrMax(c)) return Command(c, 42);
  if (In(dx, 120, 160) && In(dy, 160, 300) && r >= 31 && r < 40) return Command(c, 40);
  if (In(dx, 130, 150) && In(dy, 120, 150) && r >= 81 && r < 110) return PressWith(c, kB, 0);
  if (dx < 70 && r >= 201 && r < 220 && o.y < -50 && dy < 90 && c.power >= 2000) return CommandDrawn(c, 121, 2);
  return false;
}

// In the air, unless cautious.
bool NeutralAir(CharacterBase& c, const View& v, int32_t r) {
  const double dx = v.dx;
  const double dy = v.dy;
  if (OppGrounded(c)) {
    if (dx < 80 && dy < 100 && r < 100) return Press(c, kA);
    if (In(dx, 60, 100) && In(dy, 60, 120) && r >= 181 && r < 240) return Press(c, kC);
    if (dx > 150 && r >= 241 && r < 245 && dy > 80) return CommandDrawn(c, 110, 3);
    return false;
  }
  if (dx < 80 && dy < 100 && r < 20) return Press(c, kA);
  if (In(dx, 20, 100) && In(dy, 0, 90) && c.Opponent().y < c.y && r >= 21 && r < 60) return Press(c, kB);
  return false;
}

bool Neutral(CharacterBase& c, const View& v) {
  int32_t r = 0;
  if (!cpu::NeutralGate(c, 25, r)) return false;
  const CharacterBase& o = c.Opponent();
  if (c.y == 0 && o.y == 0) return o.action != kActionLying && NeutralGround(c, v, r);
  if (c.y == 0 && o.y < 0) return NeutralAntiAir(c, v, r);
  if (c.y < 0 && c.cpuPlan != kPlanCautious) return NeutralAir(c, v, r);
  return false;
}

// Dash in on an opponent that is guarding or reeling, from afar.
bool DashIn(CharacterBase& c, const View& v) {
  const uint16_t o = c.Opponent().action;
  if (!(c.action < kActionHitFirst && ((o >= 150 && o <= 155) || (o >= 50 && o <= 58)) && c.y == 0)) return false;
  if (!(Chance(c, 100, 5 * Level(c)) && v.dx > 120)) return false;
  return ForwardDash(c);
}

}  // namespace

namespace gorwen {

void CpuPass(CharacterCommon& self, const CpuPlayer&) {
  CharacterBase& c = self;
  if (cpu::Opening(c, {.guard = {}, .press = cpu::RecoveryPress::AheadOnly})) return;
  const Distances d = cpu::Measure(c);
  const View v{d.ahead, d.height};

  if (JustGuardPoke(c, v)) return;
  if (JustGuardAnswer(c, v)) return;
  if (AirJustGuardAnswer(c, v)) return;
  if (OpponentJustGuarded(c, v)) return;
  if (cpu::HeatReleaseCancel(c, kReleaseFrom, kReleaseRarelyFrom, 10)) return;

  if (cpu::PlanUpkeep(c)) return;
  const cpu::JumpPlanStep jump = cpu::JumpPlan(c, true, true);
  if (jump == cpu::JumpPlanStep::AirDash || jump == cpu::JumpPlanStep::Ended) return;
  if (cpu::DashPlans(c)) return;

  int32_t roll = 0;
  if (cpu::ComboGate(c, {}, roll) && FollowUpRows(c, v, roll)) return;
  if (Neutral(c, v)) return;
  if (DashIn(c, v)) return;
  if (cpu::RandomPlans(c, kRandomPlans, d)) return;
  cpu::Walk(c, kWalk, d);
}

}  // namespace gorwen
