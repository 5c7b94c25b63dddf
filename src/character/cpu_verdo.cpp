// Verdo's computer player: one pass of rules per tick. It holds back on
// chance, reacts to hits and just guards, answers the opponent's just guard,
// cancels into the heat release, presses the follow-ups of its air openers
// (more eagerly the lower its level), keeps plans of jumping, dashing in and
// striking out of the run, follows up its own connected attacks from a table
// keyed by its action, pokes, calls projectiles and anti-airs in the neutral
// game, dashes at a reeling opponent and walks about.
//
// Every draw is a word of the replay stream: the rules draw in a fixed
// order, a condition written before a draw is tested before it, and a rule
// that ends the pass skips all later draws.
#include <cmath>
#include <cstdint>

#include "character/cpu_player.h"
#include "character/verdo_frame.h"

namespace cpu {

namespace verdo_player {

// Plans (cpuPlan).
enum : int32_t {
  kNone = 0,
  kFollowUp = 1,
  kJustGuard = 2,
  kCautious = 3,  // more guarding, no air attacks
  kJump = 4,
  kDash = 5,
  kDashThenA = 6,
  kDashThenB = 8,
  kDashThenC = 10,
  kDashThenDownA = 12,
  kDashThenDownB = 14,
  kDashThenDownC = 16,
  kCrouchA = 20,
};

// Own actions the rules look at.
enum : uint16_t {
  kStandingJustGuard = 168,
  kCrouchingJustGuard = 169,
  kAirJustGuard = 170,
  kVolleyStrong = 264,
  kAirDive = 265,
  kOpenerFirst = 256,
  kOpenerLast = 261,
};

// Codes: base + button (0 A, 1 B, 2 C).
constexpr int16_t kQuarterForward = 10;
constexpr int16_t kRising = 20;
constexpr int16_t kHop = 30;
constexpr int16_t kLeap = 40;
constexpr int16_t kHeatRelease = 52;
constexpr int16_t kSecret = 90;
constexpr int16_t kRain = 100;
constexpr int16_t kPillar = 110;
constexpr int16_t kDropMedium = 121;

// The situation the rules read, measured once.
struct View {
  double dx = 0;  // the distance ahead
  double dy = 0;  // the height difference
  bool oppAir = false;
};

// --- Writers: each returns true, the pass ending with it ---

bool Press(CharacterBase& c, int button, bool down = false) {
  c.pressed[button] = 1;
  if (down) c.stickY = 1;
  return true;
}

bool Command(CharacterBase& c, int16_t code) {
  c.command = code;
  return true;
}

// A family's code with a drawn button.
bool CommandDrawn(CharacterBase& c, int16_t base, int32_t span) {
  c.command = static_cast<int16_t>(base + c.Random(0, span));
  return true;
}

bool Plan(CharacterBase& c, int32_t plan) {
  c.cpuPlan = plan;
  return true;
}

bool Jump(CharacterBase& c, int8_t stickX) {
  c.stickY = -1;
  c.stickX = stickX;
  return true;
}

bool JumpPlanStart(CharacterBase& c) {
  c.cpuPlan = kJump;
  JumpStick(c);
  return true;
}

bool StickDraw(CharacterBase& c) {
  c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
  return true;
}

// Chance k: a draw of 0..99 below level x k.
bool ChanceK(CharacterBase& c, double k) { return Chance(c, 100, Level(c) * k); }

// Roll E: a leap, now and then turned into a hop.
void RollE(CharacterBase& c) {
  c.command = static_cast<int16_t>(kLeap + c.Random(0, 3));
  if (c.Random(0, 100) < 20) c.command = static_cast<int16_t>(kHop + c.Random(0, 3));
}

// The plan draws of a follow-up: each pair is a draw's range and the plan a
// 0 from it puts over the plan in turn.
struct PlanDraw {
  int32_t range;
  int32_t plan;
};
bool PlanDraws(CharacterBase& c, const View& v, std::initializer_list<PlanDraw> draws, bool setFollowUp,
               bool crouch) {
  if (setFollowUp) c.cpuPlan = kFollowUp;
  for (const PlanDraw& d : draws)
    if (c.Random(0, d.range) == 0) c.cpuPlan = d.plan;
  if (crouch && v.dx < 50 && c.Random(0, 2) == 0) c.cpuPlan = kCrouchA;
  return true;
}

bool Hot(const CharacterBase& c) { return c.heat > 500; }
bool HotOrMax(const CharacterBase& c) { return c.heat > 500 || c.maxMode > 0; }
bool In(double v, double lo, double hi) { return v > lo && v < hi; }
bool Band(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r < hi; }

// --- The rules, in the order of a pass ---

// The opponent reels or is held and a strong volley still has shots to
// land: let it fly.
bool VolleyLands(const CharacterBase& c) {
  const uint16_t o = c.Opponent().action;
  return o >= 50 && o <= 149 && c.action == kVolleyStrong && c.hitsLeft >= 2;
}

// Out of a standing just guard, in its first six ticks: a quick poke while
// the opponent recovers.
bool JustGuardPoke(CharacterBase& c, const View& v) {
  if (!(c.action == kStandingJustGuard && c.frameTimer < 6)) return false;
  const CharacterBase& o = c.Opponent();
  if (o.action != 200 && o.action != 204 && o.action < 250 && o.y == 0 && o.hitsLeft == 0) {
    if (v.dx < 35 && ChanceK(c, 3)) return Press(c, kA);
    if (v.dx < 50 && ChanceK(c, 2)) return Press(c, kA, true);
  }
  if ((o.action == 201 || o.action == 202 || o.action == 205) && o.y == 0 && o.hitsLeft == 0) {
    if (In(v.dx, 60, 80) && ChanceK(c, 1)) {
      Press(c, kB);
      c.stickX = 0;
      return true;
    }
  }
  return false;
}

// Specials and supers out of a just guard on the ground, by distance.
bool JustGuardAnswer(CharacterBase& c, const View& v) {
  if (!(c.action == kStandingJustGuard || c.action == kCrouchingJustGuard)) return false;
  if (v.dx < 90) {
    if (ChanceK(c, 3) && Hot(c)) return Command(c, kRising);
    if (ChanceK(c, 2) && Hot(c)) return Command(c, kRising + 2);
    if (ChanceK(c, 2)) return Command(c, kQuarterForward + 1);
    if (v.dx < 40 && ChanceK(c, 2)) return Press(c, kA);
    if (v.dx < 60 && ChanceK(c, 1)) return Press(c, kA, true);
    if (ChanceK(c, 1) && c.power == 2000) return Command(c, kDropMedium);
    if (ChanceK(c, 1) && v.dx < 30 && c.power == 3000) return Command(c, kSecret);
  } else if (In(v.dx, 90, 130)) {
    if (ChanceK(c, 2) && Hot(c)) return Command(c, kQuarterForward + 2);
    if (ChanceK(c, 1) && Hot(c)) return Command(c, kRising + 2);
    if (v.dx < 110 && ChanceK(c, 1)) return Press(c, kA);
    if (ChanceK(c, 2)) return Command(c, kLeap + 2);
    if (ChanceK(c, 3)) return Command(c, kQuarterForward + 1);
  } else if (v.dx > 130) {
    if (ChanceK(c, 1)) return Command(c, kLeap + 2);
    if (ChanceK(c, 3)) return Command(c, kQuarterForward + 1);
  }
  return false;
}

// Out of an air just guard, on the first tick of its second frame.
bool AirJustGuardAnswer(CharacterBase& c, const View& v) {
  if (!(c.action == kAirJustGuard && c.frame == 1 && c.frameTimer == 0)) return false;
  const double rise = c.y - c.Opponent().y;
  if (ChanceK(c, 5)) return Plan(c, kCautious);
  if (In(rise, -40, 0) && v.dx < 80 && ChanceK(c, 5)) return Press(c, kA);
  if (In(rise, -50, 50) && v.dx < 80 && ChanceK(c, 5)) return Press(c, kB);
  if (In(rise, -30, 90) && v.dx < 120 && ChanceK(c, 5)) {
    Press(c, kC);
    c.stickX = c.facing;
    return true;
  }
  if (ChanceK(c, 2)) return Command(c, kLeap + 2);
  return false;
}

// The opponent just guarded: punish it while it stands frozen, or get ready
// to just guard its answer.
bool OpponentJustGuarded(CharacterBase& c, const View& v) {
  const CharacterBase& o = c.Opponent();
  if (!(o.action >= 168 && o.action <= 170)) return false;
  if (!(ChanceK(c, 15) && c.cpuPlan != kJustGuard && o.freezeOpponent == 0)) return false;
  const int32_t r = c.Random(0, 100);
  c.cpuRoll = r;
  if (c.y == 0) {
    if (r < 2 && Hot(c)) return Command(c, kRising + 2);
    if (Band(r, 3, 5) && Hot(c)) return Command(c, kRising);
    if (Band(r, 6, 8)) return Command(c, kQuarterForward);
    if (Band(r, 9, 12) && v.dx < 50) return Command(c, kLeap + 2);
    // A band no roll falls in: the secret is never tried here.
    if (v.dx < 30 && c.power == 3000 && r < 18 && r > 20) return Command(c, kSecret);
    if (r >= 66) return Plan(c, kJustGuard);
  } else {
    if (r < 2) return Command(c, kLeap + 2);
    if (r >= 66) return Plan(c, kJustGuard);
  }
  return false;
}

// A heat release cutting short a special the opponent is guarding, or the
// dive kick while still high up.
bool ReleaseCancel(CharacterBase& c) {
  if (!HotOrMax(c)) return false;
  if (!ChanceK(c, 8)) return false;
  const uint16_t guarding = c.Opponent().action;
  if (!(guarding >= 150 && guarding <= 156)) return false;
  const uint16_t a = c.action;
  const bool special = (a >= 253 && a <= 255) || (a >= 271 && a <= 273);
  if (special || (a == kAirDive && c.y < -110)) return Command(c, kHeatRelease);
  return false;
}

// In an opener, the follow-up that suits where the opponent is. The lower
// the level, the likelier the press.
bool OpenerFollowUp(CharacterBase& c, const View& v) {
  if (!(c.action >= kOpenerFirst && c.action <= kOpenerLast)) return false;
  if (!(c.Random(0, 100) > Level(c) * 10)) return false;
  if (v.dx < v.dy / 2) return Press(c, kC);
  if (v.dx < 30 && v.dy < 50) {
    Press(c, kC);
    c.stickX = static_cast<int8_t>(-c.facing);
    return true;
  }
  if (v.dx < 20 && v.dy > 80) return Press(c, kC, true);
  if (v.dx > 120 && v.dy < v.dx) return CommandDrawn(c, kQuarterForward + 1, 2);
  return false;
}

// What to do after an own attack connected, by the own action (r 0..999).
bool FollowUpRows(CharacterBase& c, const View& v, int32_t r) {
  const bool air = v.oppAir;
  const bool clean = c.hitResult == kHitHit;
  const uint16_t a = c.action;
  switch (a) {
    case 200:
      if (air && r < 300) return Press(c, kB);
      if (v.dx < 60 && Band(r, 1, 300)) return Press(c, kA, true);
      if (v.dx < 80 && Band(r, 1, 400)) return Press(c, kB, true);
      if (v.dx < 70 && Band(r, 401, 700)) return Press(c, kB);
      if (r >= 971) return JumpPlanStart(c);
      if (r >= 601) {
        return PlanDraws(c, v, {{3, kDashThenA}, {3, kDashThenB}, {3, kDashThenB}, {3, kDashThenDownA}}, true, true);
      }
      return false;
    case 201:
      if (air && r < 300 && clean) return CommandDrawn(c, kRising, 2);
      if (air && Band(r, 301, 550)) {
        RollE(c);
        return true;
      }
      if (air && Band(r, 601, 750)) return Jump(c, c.facing);
      if (r < 100) return Press(c, kC, true);
      if (Band(r, 101, 350) && v.dx < 110) return Press(c, kB);
      if (Band(r, 351, 600)) {
        RollE(c);
        return true;
      }
      if (r >= 951) return JumpPlanStart(c);
      if (r >= 751) {
        return PlanDraws(c, v, {{3, kDashThenA}, {4, kDashThenB}, {4, kDashThenC}, {3, kDashThenDownA}}, true, true);
      }
      return false;
    case 202:
      if (air && Band(r, 1, 300)) return Command(c, kQuarterForward + 1);
      // Its command stays, and the neutral rules of this pass may add a
      // press to it.
      if (air && Band(r, 301, 500)) RollE(c);
      if (Band(r, 501, 600)) return Press(c, kC, true);
      if (r > 600) {
        return PlanDraws(c, v, {{2, kDashThenDownA}, {2, kDashThenDownB}, {3, kDashThenDownC}}, true, false);
      }
      return false;
    case 203:
      if (Band(r, 1, 300)) return Command(c, kQuarterForward + 1);
      if (Band(r, 351, 600)) {
        RollE(c);
        return true;
      }
      if (r >= 901) return Plan(c, kFollowUp);
      return false;
    case 204:
      if (air && r < 300) return Press(c, kB);
      if (Band(r, 601, 650)) {
        RollE(c);
        return true;
      }
      if (v.dx < 70 && Band(r, 1, 200)) return Press(c, kB);
      if (v.dx < 80 && Band(r, 201, 600)) return Press(c, kB, true);
      if (r >= 971) return JumpPlanStart(c);
      if (r >= 701) return PlanDraws(c, v, {{2, kDashThenA}, {4, kDashThenB}, {3, kDashThenDownA}}, true, true);
      return false;
    case 205:
      if (r < 100) return Press(c, kC, true);
      if (Band(r, 101, 250) && v.dx < 110) return Press(c, kB);
      if (air && Band(r, 251, 450) && v.dx < 100) return Press(c, kC);
      if (Band(r, 451, 550)) return Command(c, kQuarterForward + 1);
      if (Band(r, 551, 650)) {
        RollE(c);
        return true;
      }
      if (r >= 951) return JumpPlanStart(c);
      if (r >= 801) return Plan(c, kFollowUp);
      return false;
    case 206:
      if (Band(r, 1, 400)) {
        RollE(c);
        return true;
      }
      if (Band(r, 401, 600)) return Command(c, kQuarterForward + 1);
      if (Band(r, 801, 850) && c.power >= 1000) return CommandDrawn(c, kPillar, 3);
      if (r >= 901) return Plan(c, kFollowUp);
      return false;
    case 207:
      if (air && r < 300) return Press(c, kB);
      if (v.dx < 60 && r < 400) return Press(c, kA);
      if (v.dx < 125 && Band(r, 400, 700)) return Press(c, kC);
      if (r >= 700) {
        c.cpuPlan = kFollowUp;
        if (c.Random(0, 4) == 0) c.cpuPlan = kCautious;
        return true;
      }
      return false;
    case 208:
      if (Band(r, 81, 300)) {
        Press(c, kC);
        c.stickX = c.Random(0, 2) == 0 ? c.facing : 0;
        return true;
      }
      if (r >= 951) return StickDraw(c);
      if (r >= 650) return Plan(c, kCautious);
      return false;
    case 209:
      if (r < 200) return Command(c, kLeap + 2);
      if (r >= 951) return StickDraw(c);
      if (r >= 650) return Plan(c, kCautious);
      return false;
    case 230:
    case 231:
    case 232:
    case 233:
    case 234:
      if (r < 450) {
        RollE(c);
        return true;
      }
      if (Band(r, 451, 650)) return Command(c, kQuarterForward + 1);
      if (r >= 700) {
        return PlanDraws(c, v,
                         {{2, kDashThenA}, {4, kDashThenB}, {3, kDashThenC}, {4, kDashThenDownA}, {4, kDashThenDownB}},
                         true, true);
      }
      return false;
    case 235:
    case kAirDive:
      if (r >= 601 && c.y == 0) return Plan(c, v.dx < 50 ? kCrouchA : kFollowUp);
      return false;
    case 251:
      if (r >= 700) {
        return PlanDraws(c, v,
                         {{2, kDashThenA},
                          {4, kDashThenB},
                          {3, kDashThenC},
                          {4, kDashThenDownA},
                          {4, kDashThenDownB},
                          {3, kDashThenDownC}},
                         false, false);
      }
      return false;
    default: return false;
  }
}

bool FollowUp(CharacterBase& c, const View& v) {
  if (!(c.hitResult >= 2 && c.hitStop == 0)) return false;
  if (!ChanceK(c, 25)) return false;
  if (c.cpuPlan == kFollowUp || c.cpuPlan == kJustGuard) return false;
  const int32_t r = c.Random(0, 1000);
  c.cpuRoll = r;
  return FollowUpRows(c, v, r);
}

// Both on the ground: pokes, dash-ins and projectiles, more pokes while the
// opponent is hit or guarding.
bool NeutralGround(CharacterBase& c, const View& v, int32_t r) {
  const CharacterBase& o = c.Opponent();
  const bool s = o.action >= 50 && o.action <= 155;
  const double dx = v.dx;
  if (dx < 40 && r < 5) {
    Press(c, kC);
    c.stickX = static_cast<int8_t>(-c.facing);
    return true;
  }
  if (dx < 40 && r < (s ? 90 : 65)) return Press(c, kA);
  if (dx < 55 && Band(r, 91, s ? 165 : 140)) return Press(c, kA, true);
  if (In(dx, 80, 100) && Band(r, 141, 160)) return Press(c, kB, true);
  if (In(dx, s ? 0 : 70, 100) && Band(r, 161, s ? 240 : 200)) return Plan(c, kDashThenB);
  if (In(dx, s ? 0 : 70, 100) && Band(r, 241, s ? 320 : 280)) return Plan(c, kDashThenDownA);
  if (In(dx, 60, 120) && Band(r, 321, 360)) return Press(c, kB);
  if (In(dx, 80, 120) && Band(r, 361, 380)) return Press(c, kB);
  if (In(dx, 100, 150) && Band(r, 381, 430)) return Plan(c, kDashThenDownB);
  if (In(dx, s ? 0 : 90, 130) && Band(r, 431, 470)) return Plan(c, kDashThenC);
  if (In(dx, 90, 150) && Band(r, 471, 530)) return Plan(c, kDashThenC);
  if (dx > 180 && Band(r, 551, 560)) return Command(c, kQuarterForward);
  if (dx < 100 && Band(r, 561, 570)) return CommandDrawn(c, kRain + 1, 3);
  if (dx > 100 && Band(r, 571, 590)) return Command(c, kQuarterForward);
  if (dx > 100 && Band(r, 591, 610)) return Command(c, kQuarterForward + 1);
  if (Band(r, 701, 750) && s && dx > 100) return Plan(c, kDash);
  return false;
}

// On the ground against an opponent in the air: step back from a rising
// one, meet a falling one.
bool NeutralAntiAir(CharacterBase& c, const View& v, int32_t r) {
  const CharacterBase& o = c.Opponent();
  const double dx = v.dx;
  const double dy = v.dy;
  if (o.vy < 0 && dx < 80 && dy < 120 && r < 10) return Jump(c, static_cast<int8_t>(-c.facing));
  if (!(o.vy > 0)) return false;
  if (dx < 80 && dy < 90 && r < 6 && HotOrMax(c)) return Command(c, kRising + 2);
  if (dx < 80 && dy < 90 && r < (HotOrMax(c) ? 18 : 10)) return Command(c, kRising);
  if (dx < 60 && Band(r, 301, 310) && dy > 100 && c.power == 3000) return Command(c, kRain + 2);
  if (dx < 60 && Band(r, 311, 320) && dy > 200 && c.power >= 1000) return CommandDrawn(c, kRain, 2);
  return false;
}

// In the air.
bool NeutralAir(CharacterBase& c, const View& v, int32_t r) {
  const CharacterBase& o = c.Opponent();
  const double dx = v.dx;
  const double dy = v.dy;
  if (o.y == 0) {
    if (dx < 80 && dy < 100 && r < 100) return Press(c, kA);
    // A height band no situation meets: a grounded opponent is never higher
    // than an airborne character, and no height lies above 90 and below 80.
    if (o.y < c.y && dy > 90 && dy < 80 && Band(r, 101, 180)) return Press(c, kB);
    if (In(dx, 80, 110) && In(dy, 100, 130) && Band(r, 181, 240)) return Press(c, kC);
    return false;
  }
  if (o.y < 0) {
    const bool lower = c.y < o.y;
    const bool higher = c.y > o.y;
    if (lower && dx < 80 && dy < 100 && r < 20) return Press(c, kA);
    if (In(dx, 20, 90) && dy > 90 && Band(r, 21, 40)) return Press(c, kB);
    if (lower && In(dx, 80, 100) && In(dy, 70, 100) && Band(r, 41, 50)) return Press(c, kC);
    if (higher && In(dx, 90, 130) && In(dy, 40, 120) && Band(r, 51, 65)) {
      Press(c, kC);
      c.stickX = c.facing;
      return true;
    }
  }
  return false;
}

bool Neutral(CharacterBase& c, const View& v) {
  if (!ChanceK(c, 25)) return false;
  const int32_t r = c.Random(0, 1000);
  c.cpuRoll = r;
  const CharacterBase& o = c.Opponent();
  if (c.y == 0) {
    if (o.y == 0 && o.action != kActionLying) return NeutralGround(c, v, r);
    if (o.y < 0) return NeutralAntiAir(c, v, r);
    return false;
  }
  if (c.y < 0 && c.cpuPlan != kCautious) return NeutralAir(c, v, r);
  return false;
}

// Dash in on an opponent that is guarding or reeling, from afar.
bool DashIn(CharacterBase& c, const View& v) {
  const uint16_t o = c.Opponent().action;
  if (!(c.action < 50 && ((o >= 150 && o <= 155) || (o >= 50 && o <= 58)) && c.y == 0)) return false;
  if (!(ChanceK(c, 5) && v.dx > 120)) return false;
  return Command(c, ForwardTap(c));
}

constexpr WalkValues kWalk{.awayChance = 40, .awayWithin = 120, .towardChance = 70, .length = 200, .base = 60,
                           .awayBase = 30};

// The rare jump plan, the hops, and the walks.
void Movement(CharacterBase& c, const View& v, const Distances& d) {
  const int32_t r = c.Random(0, 1000);
  if (r < 2 && v.dx > 90) {
    c.cpuPlan = kJump;
    return;
  }
  if (c.Random(0, 100) < 4) {
    c.cpuPlan = ChanceK(c, 8) ? kCautious : kNone;
    if (c.y == 0 && v.dx > 180 && c.Random(0, 100) < 2) {
      Jump(c, 0);
      return;
    }
    if (c.y == 0 && In(v.dx, 140, 170) && c.Opponent().action < 50) {
      Jump(c, c.facing);
      return;
    }
  }
  Walk(c, kWalk, d);
}

}  // namespace verdo_player

void VerdoPass(CharacterCommon& self, const CpuPlayer&) {
  using namespace verdo_player;
  CharacterBase& c = self;
  if (Opening(c, OpeningValues{})) return;

  const Distances d = Measure(c);
  View v;
  v.dx = d.ahead;
  v.dy = d.height;
  v.oppAir = c.Opponent().y < 0;

  if (VolleyLands(c)) return;
  if (JustGuardPoke(c, v)) return;
  if (JustGuardAnswer(c, v)) return;
  if (AirJustGuardAnswer(c, v)) return;
  if (OpponentJustGuarded(c, v)) return;
  if (ReleaseCancel(c)) return;
  if (OpenerFollowUp(c, v)) return;
  if (PlanUpkeep(c)) return;
  const JumpPlanStep jump = JumpPlan(c, true);
  if (jump == JumpPlanStep::AirDash || jump == JumpPlanStep::Ended) return;
  if (DashPlans(c)) return;
  if (FollowUp(c, v)) return;
  if (Neutral(c, v)) return;
  if (DashIn(c, v)) return;
  Movement(c, v, d);
}

}  // namespace cpu
