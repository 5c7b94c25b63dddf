// Dolvek's computer player: one pass of rules per tick. It holds back on
// chance, reacts to hits and just guards, answers the opponent's just guard,
// cancels into the heat release, keeps plans of jumping, dashing in and
// striking out of the run, follows up its own connected attacks from a table
// keyed by its action, pokes and anti-airs in the neutral game, dashes at a
// reeling opponent and walks about.
//
// Every draw is a word of the replay stream: the rules draw in a fixed
// order, a condition written before a draw is tested before it, and a rule
// that ends the pass skips all later draws.
#include "character/cpu_dolvek.h"

#include <cmath>
#include <cstdint>

#include "character/cpu_player.h"

namespace cpu {

namespace dolvek_player {

// Plans (cpuPlan).
enum : int32_t {
  kNone = 0,
  kFollowUp = 1,
  kJustGuard = 2,
  kCautious = 3,  // more guarding, no air attacks
  kJump = 4,      // jump, then air dash forward
  kDash = 5,
  // 6, 8 .. 16: dash in, then 7, 9 .. 17: strike out of the run with A, B,
  // C, then the same with down.
  kDashThenA = 6,
  kDashThenB = 8,
  kDashThenC = 10,
  kDashThenDownA = 12,
  kDashThenDownB = 14,
  kDashThenDownC = 16,
  kCrouchA = 20,
};

constexpr uint16_t kRun = 163;
constexpr uint16_t kAirDashForward = 165;
constexpr uint16_t kCrouchingA = 204;

// Codes: base + button (0 A, 1 B, 2 C).
constexpr int16_t kQuarterForward = 10;
constexpr int16_t kForwardDownForward = 20;
constexpr int16_t kQuarterBack = 30;
constexpr int16_t kHeatRelease = 52;
constexpr int16_t kSecret = 92;
constexpr int16_t kDoubleQuarterForward = 100;
constexpr int16_t kDoubleQuarterBack = 110;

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

bool StickDraw(CharacterBase& c) {
  c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
  return true;
}

// Chance k: a draw of 0..99 below level x k.
bool ChanceK(CharacterBase& c, double k) { return Chance(c, 100, Level(c) * k); }

// The plan draws of a follow-up: the follow-up plan, then each draw that
// gives 0 puts a dash-in plan over it in turn; the crouch draw last.
bool PlanDraws(CharacterBase& c, const View& v, int32_t six, int32_t eight, int32_t twelve, int32_t fourteen,
               bool crouch) {
  c.cpuPlan = kFollowUp;
  if (c.Random(0, six) == 0) c.cpuPlan = kDashThenA;
  if (c.Random(0, eight) == 0) c.cpuPlan = kDashThenB;
  if (c.Random(0, twelve) == 0) c.cpuPlan = kDashThenDownA;
  if (c.Random(0, fourteen) == 0) c.cpuPlan = kDashThenDownB;
  if (crouch && v.dx < 50 && c.Random(0, 2) == 0) c.cpuPlan = kCrouchA;
  return true;
}

bool Hot(const CharacterBase& c) { return c.heat > 500; }
bool In(double v, double lo, double hi) { return v > lo && v < hi; }
bool Band(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r < hi; }

// --- The rules, in the order of a pass ---

// Out of a standing just guard, in its first six ticks: a quick poke while
// the opponent recovers.
bool JustGuardPoke(CharacterBase& c, const View& v) {
  if (!(c.action == kActionJustGuardStand && c.frameTimer < 6)) return false;
  const CharacterBase& o = c.Opponent();
  if (o.action != 200 && o.action != 204 && o.action < 250 && o.y == 0 && o.hitsLeft == 0) {
    if (v.dx < 45 && ChanceK(c, 2)) return Press(c, kA, true);
    if (v.dx < 60 && ChanceK(c, 1)) return Press(c, kA);
  }
  if ((o.action == 201 || o.action == 202 || o.action == 205) && o.y == 0 && o.hitsLeft == 0) {
    if (In(v.dx, 60, 80) && ChanceK(c, 1)) {
      Press(c, kB, true);
      c.stickX = 0;
      return true;
    }
  }
  return false;
}

// Specials and supers out of a just guard on the ground, by distance.
bool JustGuardAnswer(CharacterBase& c, const View& v) {
  if (!(c.action == kActionJustGuardStand || c.action == 169)) return false;
  if (v.dx < 100) {
    if (ChanceK(c, 4) && Hot(c)) return Command(c, 32);
    if (ChanceK(c, 2) && Hot(c)) return Command(c, 12);
    if (v.dx < 60 && ChanceK(c, 1)) return Press(c, kA);
    if (ChanceK(c, 1) && c.power == 3000) return Command(c, kSecret);
    if (ChanceK(c, 3) && v.dx < 80 && c.power >= 2000) return CommandDrawn(c, 101, 2);
  } else if (In(v.dx, 100, 150)) {
    if (ChanceK(c, 3) && Hot(c)) return Command(c, 12);
    if (v.dx < 120 && ChanceK(c, 1)) return Press(c, kA);
    if (ChanceK(c, 1)) return Press(c, kC, true);
    if (ChanceK(c, 1) && c.power == 3000 && c.Opponent().action < 220) return Command(c, kSecret);
  } else if (v.dx > 150) {
    if (ChanceK(c, 1) && Hot(c)) return CommandDrawn(c, kQuarterBack, 2);
    if (ChanceK(c, 1)) return CommandDrawn(c, 11, 2);
  }
  return false;
}

// Out of an air just guard, on the first tick of its second frame.
bool AirJustGuardAnswer(CharacterBase& c, const View& v) {
  if (!(c.action == kActionJustGuardAir && c.frame == 1 && c.frameTimer == 0)) return false;
  const double rise = c.y - c.Opponent().y;
  if (ChanceK(c, 5)) return Plan(c, kCautious);
  if (In(rise, -40, 0) && v.dx < 80 && ChanceK(c, 5)) return Press(c, kA);
  if (In(rise, -100, -50) && v.dx < 80 && ChanceK(c, 5)) return Press(c, kB);
  if (v.dy < 50 && v.dx < 100 && ChanceK(c, 2)) return CommandDrawn(c, 31, 2);
  return false;
}

// The opponent just guarded: punish it while it stands frozen, or get ready
// to just guard its answer.
bool OpponentJustGuarded(CharacterBase& c) {
  const CharacterBase& o = c.Opponent();
  if (!(o.action >= 168 && o.action <= 170)) return false;
  if (c.y == 0 && ChanceK(c, 15) && c.cpuPlan != kJustGuard && o.freezeOpponent == 0) {
    const int32_t r = c.Random(0, 100);
    c.cpuRoll = r;
    if (r < 3 && Hot(c)) return Command(c, 32);
    if (r < 5 && Hot(c)) return Command(c, 12);
    if (Band(r, 13, 17) && c.power >= 1000) return CommandDrawn(c, kDoubleQuarterForward, 3);
    // A band no roll falls in: the secret is never tried here.
    if (Band(r, 21, 18) && c.power == 3000) return Command(c, kSecret);
    if (r >= 66) return Plan(c, kJustGuard);
    return false;
  }
  if (c.y < 0 && ChanceK(c, 15) && c.cpuPlan != kJustGuard && o.freezeOpponent == 0) {
    const int32_t r = c.Random(0, 100);
    c.cpuRoll = r;
    if (r < 2 && Hot(c)) return Command(c, 32);
    if (r >= 59) return Plan(c, kJustGuard);
  }
  return false;
}

// A heat release cutting short a move the opponent is guarding.
bool ReleaseCancel(CharacterBase& c) {
  if (!(c.heat > 500 || c.maxMode > 0)) return false;
  if (!ChanceK(c, 8)) return false;
  const uint16_t guarding = c.Opponent().action;
  if (!(guarding >= 150 && guarding <= 156)) return false;
  if (c.action == 251) return Command(c, kHeatRelease);
  if (c.action == 232 && c.Random(0, 10) == 0) return Command(c, kHeatRelease);
  if (c.action == 250 && c.Random(0, 100) < 2) return Command(c, kHeatRelease);
  if (c.action == 235 && c.Random(0, 7) == 0) return Command(c, kHeatRelease);
  return false;
}

// Plan 4: up with a drawn direction; in the jump the forward air dash, and
// the plan done once that dash is under way. Elsewhere the stick stays for
// the rules below to keep or override.
bool JumpPlanRun(CharacterBase& c) {
  if (c.cpuPlan != kJump) return false;
  JumpStick(c);
  if (c.action >= kActionJumpUp && c.action <= kActionJumpBack) {
    c.command = ForwardTap(c);
    c.stickX = 0;
    c.stickY = 0;
    return true;
  }
  if (c.action == kAirDashForward) {
    c.cpuPlan = kNone;
    c.stickX = 0;
    c.stickY = 0;
    return true;
  }
  return false;
}

// The dash-in plans and the crouching A plan.
bool PlanRun(CharacterBase& c) {
  const int32_t plan = c.cpuPlan;
  if (plan == kDash) {
    if (c.action < 50) return Command(c, ForwardTap(c));
    if (c.action == kRun) return Plan(c, kNone);
    return false;
  }
  if (plan >= kDashThenA && plan <= kDashThenDownC + 1) {
    if (plan % 2 == 0) {
      if (c.action < 50) return Command(c, ForwardTap(c));
      if (c.action == kRun) return Plan(c, plan + 1);
      return false;
    }
    if (c.action != kRun) return false;
    const int step = (plan - kDashThenA - 1) / 2;  // 0 .. 5
    return Press(c, step % 3, step >= 3);
  }
  if (plan == kCrouchA) {
    if (c.action < 50) return Press(c, kA, true);
    if (c.action == kCrouchingA) return Plan(c, kNone);
  }
  return false;
}

// What to do after an own attack connected, by the own action (r 0..999).
bool FollowUpRows(CharacterBase& c, const View& v, int32_t r) {
  const bool air = v.oppAir;
  const bool clean = c.hitResult == kHitHit;
  switch (c.action) {
    case 200:
      if (air && r < 300) return Press(c, kB);
      if (air && v.dx < 90 && Band(r, 301, 600)) return Plan(c, kDashThenA);
      if (v.dx < 80 && Band(r, 1, 300)) return Press(c, kB, true);
      if (v.dx < 70 && Band(r, 301, 600)) return Press(c, kB);
      if (r >= 971) return JumpPlanStart(c);
      if (r >= 601) return PlanDraws(c, v, 3, 3, 3, 3, true);
      return false;
    case 201:
      if (air && r < 300 && clean) return CommandDrawn(c, kForwardDownForward, 2);
      if (air && Band(r, 301, 550)) return Command(c, 31);
      if (air && Band(r, 551, 600) && c.power >= 1000) return CommandDrawn(c, kDoubleQuarterForward, 3);
      if (air && Band(r, 601, 750)) return JumpToward(c, c.facing);
      if (r < 100) return Press(c, kC, true);
      if (Band(r, 101, 350) && v.dx < 110) return Press(c, kB);
      if (air && Band(r, 451, 600) && v.dx < 80) return Press(c, kC);
      if (r >= 951) return JumpPlanStart(c);
      if (r >= 601) return PlanDraws(c, v, 2, 2, 3, 3, true);
      return false;
    case 202:
      if (air && Band(r, 1, 150)) return Command(c, 31);
      if (air && Band(r, 151, 200) && c.power >= 1000) return CommandDrawn(c, kDoubleQuarterForward, 3);
      if (Band(r, 201, 400)) return Press(c, kC, true);
      if (r >= 501) return PlanDraws(c, v, 2, 2, 3, 3, false);
      return false;
    case 203:
      if (air && r < 300 && clean) return CommandDrawn(c, kQuarterBack, 3);
      if (Band(r, 1, 300)) return Command(c, kQuarterForward);
      // A band no roll falls in: the release is never tried here.
      if (c.heat > 350 && r > 350 && r < 300) return Command(c, kHeatRelease);
      if (Band(r, 351, 600)) return Command(c, kQuarterBack);
      if (Band(r, 601, 650) && Hot(c)) return Command(c, 31);
      if (r >= 901) return Plan(c, kFollowUp);
      return false;
    case 204:
      if (air && r < 300) return Press(c, kB);
      if (air && v.dx < 90 && Band(r, 301, 600)) return Plan(c, kDashThenA);
      if (v.dx < 70 && Band(r, 1, 200)) return Press(c, kB);
      if (v.dx < 80 && Band(r, 201, 600)) return Press(c, kB, true);
      if (r >= 971) return JumpPlanStart(c);
      if (r >= 801) return PlanDraws(c, v, 2, 2, 4, 4, true);
      return false;
    case 205:
      if (air && Band(r, 301, 550)) return Command(c, 31);
      if (air && Band(r, 551, 600) && c.power >= 1000) return CommandDrawn(c, kDoubleQuarterForward, 3);
      if (r < 100) return Press(c, kC, true);
      if (Band(r, 101, 350) && v.dx < 110) return Press(c, kB);
      if (air && Band(r, 351, 550) && v.dx < 90) return Press(c, kC);
      if (Band(r, 551, 630) && c.hitResult == kHitContact) return Command(c, kQuarterBack);
      if (r >= 951) return JumpPlanStart(c);
      if (r >= 501) return PlanDraws(c, v, 2, 2, 4, 4, true);
      return false;
    case 206:
      if (Band(r, 1, 600)) return Command(c, kQuarterForward);
      if (c.heat > 350 && r > 650 && r < 600) return Command(c, kHeatRelease);
      if (Band(r, 651, 800)) return Command(c, kQuarterBack);
      if (Band(r, 801, 850) && Hot(c)) return Command(c, 31);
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
      if (Band(r, 21, 60) && clean && air) return Command(c, kQuarterForward);
      if (Band(r, 81, 300)) return Press(c, kC);
      if (r >= 951) return StickDraw(c);
      if (r >= 650) return Plan(c, kCautious);
      return false;
    case 209:
      if (r < 200 && clean) return CommandDrawn(c, 31, 2);
      if (r >= 951) return StickDraw(c);
      if (r >= 650) return Plan(c, kCautious);
      return false;
    case 231:
    case 234:
      if (c.action == 234 && Band(r, 1, 400) && clean) return Command(c, kForwardDownForward);
      if (Band(r, 1, 400)) return Command(c, kQuarterForward);
      if (c.heat > 350 && r > 450 && r < 400) return Command(c, kHeatRelease);
      if (Band(r, 451, 600)) return Command(c, kQuarterBack);
      if (Band(r, 601, 650) && Hot(c)) return Command(c, 31);
      if (r >= (c.action == 231 ? 700 : 701)) return PlanDraws(c, v, 2, 2, 4, 4, true);
      return false;
    case 233:
      if (r >= 501) return Plan(c, v.dx < 50 ? kCrouchA : kFollowUp);
      return false;
    case 235:
      if (Band(r, 451, 600)) return Command(c, kQuarterBack);
      return false;
    case 250:
      if (r >= 601 && c.y == 0) return Plan(c, v.dx < 50 ? kCrouchA : kFollowUp);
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

// Both on the ground: pokes, throws and dash-ins, more of them while the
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
  if (dx < 50 && r < (s ? 30 : 15)) return Press(c, kA, true);
  if (dx < 65 && r < (s ? 35 : 20)) return Press(c, kA);
  if (In(dx, 60, 90) && Band(r, 31, s ? 50 : 35)) return Press(c, kB, true);
  if (In(dx, s ? 0 : 70, 100) && Band(r, 81, s ? 86 : 84)) return Plan(c, kDashThenDownA);
  if (In(dx, s ? 0 : 70, 120) && Band(r, 121, s ? 143 : 128)) return Plan(c, kDashThenB);
  if (In(dx, 120, 150) && Band(r, 121, 126)) return Press(c, kC, true);
  if (In(dx, 70, 120) && Band(r, 131, 145)) return Press(c, kC);
  if (In(dx, s ? 0 : 80, 130) && Band(r, 146, s ? 170 : 155)) return Plan(c, kDashThenDownB);
  if (In(dx, s ? 0 : 90, 140) && Band(r, 166, s ? 195 : 180)) return Plan(c, kDashThenC);
  if (In(dx, 110, 160) && Band(r, 201, 205)) return Plan(c, kDashThenC);
  if (dx < 80 && Band(r, 221, 235) && Hot(c) && o.action >= 200) return Command(c, 32);
  if (dx < 80 && Band(r, 236, 240) && c.power >= 2000 && o.action >= 200) return CommandDrawn(c, 101, 3);
  if (dx < 100 && r == 241 && c.power == 3000 && o.action >= 200) return Command(c, kSecret);
  if (In(dx, 100, 130) && Band(r, 301, 310)) return Command(c, kQuarterForward);
  if (In(dx, 130, 180) && Band(r, 311, 315)) return Command(c, 11);
  if (In(dx, 90, 140) && Band(r, 321, 330)) return Command(c, kQuarterBack);
  if (In(dx, 90, 140) && Band(r, 331, 340) && Hot(c)) return Command(c, 31);
  if (Band(r, 701, 750) && s && dx > 100) return Plan(c, kDash);
  return false;
}

// On the ground against an opponent in the air: step back from a rising
// one, catch or strike a falling one.
bool NeutralAntiAir(CharacterBase& c, const View& v, int32_t r) {
  const CharacterBase& o = c.Opponent();
  const double dx = v.dx;
  const double dy = v.dy;
  if (o.vy < 0 && dx < 80 && dy < 120 && r < 10) return JumpToward(c, static_cast<int8_t>(-c.facing));
  if (!(o.vy > 0)) return false;
  if (dx < 90 && In(dy, 80, 140) && r < 6 && (Hot(c) || c.maxMode > 0)) return Command(c, 22);
  if (dx < 80 && In(dy, 100, 140) && Band(r, 11, 45)) return Press(c, kB);
  if (dx < 90 && In(dy, 150, 170) && Band(r, 46, 80)) return Press(c, kC);
  if (In(dx, 120, 140) && In(dy, 120, 150) && Band(r, 81, 110)) return Press(c, kB);
  if (dx < 70 && Band(r, 201, 210) && o.y < -50 && dy < 90 && c.power >= 2000) return CommandDrawn(c, 101, 2);
  if (dx < 100 && r == 301 && o.y < -50 && dy < 100 && c.power == 3000) return Command(c, kSecret);
  return false;
}

// In the air.
bool NeutralAir(CharacterBase& c, const View& v, int32_t r) {
  const CharacterBase& o = c.Opponent();
  const double dx = v.dx;
  const double dy = v.dy;
  if (o.y == 0) {
    if (dx < 80 && dy < 100 && r < 100) return Press(c, kA);
    // A grounded opponent is never higher than an airborne character.
    if (o.y < c.y && In(dy, 90, 120) && Band(r, 101, 180)) return Press(c, kB);
    if (In(dx, 80, 110) && In(dy, 0, 70) && Band(r, 181, 240)) return Press(c, kC);
    if (dx < 80 && r == 241 && dy > 80) return CommandDrawn(c, kDoubleQuarterBack, 3);
    return false;
  }
  if (o.y < 0) {
    if (dx < 80 && dy < 100 && r < 20) return Press(c, kA);
    if (o.y < c.y && In(dx, 20, 90) && In(dy, 90, 120) && Band(r, 21, 40)) return Press(c, kB);
    if (In(dx, 80, 110) && In(dy, 0, 50) && Band(r, 41, 50)) return Press(c, kC);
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
  if (!(ChanceK(c, 4) && v.dx > 120)) return false;
  return Command(c, ForwardTap(c));
}

// A back dash that asks for the opponent both far off and close at once:
// the draw is made, the tap never comes.
bool BackAway(CharacterBase& c, const View& v) {
  if (!(c.action < 50 && c.Opponent().action < 50)) return false;
  if (!(ChanceK(c, 2) && c.x > 150 && c.x < 490 && v.dx > 800 && v.dx < 120)) return false;
  return Command(c, c.facing == 1 ? CommandDoubleTapLeft : CommandDoubleTapRight);
}

constexpr WalkValues kWalk{.awayChance = 50, .awayWithin = 120, .towardChance = 50, .length = 200, .base = 60};

// The rare jump plan, the hops, and the walks.
void Movement(CharacterBase& c, const View& v, const Distances& d) {
  const int32_t r = c.Random(0, 1000);
  if (r < 2) {
    c.cpuPlan = kJump;
    return;
  }
  if (c.Random(0, 100) < 2) {
    c.cpuPlan = ChanceK(c, 8) ? kCautious : kNone;
    if (c.y == 0 && v.dx > 180 && c.Random(0, 100) < 2) {
      JumpToward(c, 0);
      return;
    }
    if (c.y == 0 && In(v.dx, 140, 170) && c.Opponent().action < 50) {
      JumpToward(c, c.facing);
      return;
    }
  }
  Walk(c, kWalk, d);
}

}  // namespace dolvek_player

void DolvekPass(CharacterCommon& self, const CpuPlayer&) {
  using namespace dolvek_player;
  CharacterBase& c = self;
  if (Opening(c, OpeningValues{})) return;

  const Distances d = Measure(c);
  View v;
  v.dx = d.ahead;
  v.dy = d.height;
  v.oppAir = c.Opponent().y < 0;

  if (JustGuardPoke(c, v)) return;
  if (JustGuardAnswer(c, v)) return;
  if (AirJustGuardAnswer(c, v)) return;
  if (OpponentJustGuarded(c)) return;
  if (ReleaseCancel(c)) return;
  if (PlanUpkeep(c)) return;
  if (JumpPlanRun(c)) return;
  if (PlanRun(c)) return;
  if (FollowUp(c, v)) return;
  if (Neutral(c, v)) return;
  if (DashIn(c, v)) return;
  if (BackAway(c, v)) return;
  Movement(c, v, d);
}

}  // namespace cpu
