// Fendro's computer player: one pass of rules per tick. It holds back on
// chance, reacts to hits, answers its own just guards and the opponent's,
// cancels into the heat release, keeps plans of jumping, dashing in and
// striking out of the run, follows up its own connected attacks from a
// table keyed by its action, pokes, calls specials and supers in the
// neutral game, dashes at a reeling opponent, steps back and walks about.
// In flight it rolls for an attack on every tick, whatever its level, and
// steers up or down.
//
// Every draw is a word of the replay stream: the rules draw in a fixed
// order, a condition written before a draw is tested before it, and a rule
// that ends the pass skips all later draws.
#include "character/cpu_fendro.h"

#include <cstdint>

#include "character/cpu_player.h"

namespace cpu {

namespace fendro_player {

// Plans (cpuPlan). There are no plans 5, 13 to 17 or 20: a dash-in is
// always followed by a button, and the crouching A after a dash attack is
// plan 12.
enum : int32_t {
  kFollowUp = 1,
  kJustGuard = 2,
  kCautious = 3,
  kJump = 4,
  kDashThenA = 6,
  kDashThenB = 8,
  kDashThenC = 10,
  kCrouchA = 12,
};

// Own actions the rules look at.
enum : uint16_t {
  kStandingJustGuard = 168,
  kCrouchingJustGuard = 169,
  kAirJustGuard = 170,
  kCrouchingAction = 204,
  kVolleyAir = 264,
};

// Codes: base + button (0 A, 1 B, 2 C).
constexpr int16_t kQuarterForward = 10;
constexpr int16_t kRising = 20;
constexpr int16_t kQuarterBack = 30;
constexpr int16_t kBackDown = 40;
constexpr int16_t kHeatRelease = 52;
constexpr int16_t kBurst = 70;
constexpr int16_t kSecretOfDash = 95;
constexpr int16_t kSalvo = 100;
constexpr int16_t kLeap = 112;
constexpr int16_t kScene = 120;
constexpr int16_t kChain = 132;

// Actions the heat release may cut short while the opponent guards.
constexpr uint16_t kReleaseCancels[] = {259, 260, 261, 314};

// The situation the rules read, measured once the opening is through.
struct View {
  Distances measured;
  double dx = 0;  // the distance ahead (negative behind)
  double dy = 0;  // the height between the two
  bool oppAir = false;
};

// --- Writers: each returns true, the pass ending with it ---

bool Press(CharacterBase& c, int button) {
  c.pressed[button] = 1;
  return true;
}
bool PressDown(CharacterBase& c, int button) {
  c.pressed[button] = 1;
  c.stickY = 1;
  return true;
}
bool PressLevel(CharacterBase& c, int button) {
  c.pressed[button] = 1;
  c.stickY = 0;
  return true;
}
// The double tap away from the facing side: the back step on the ground.
bool BackDash(CharacterBase& c) { return Command(c, c.facing == 1 ? CommandDoubleTapLeft : CommandDoubleTapRight); }
bool ForwardDash(CharacterBase& c) { return Command(c, ForwardTap(c)); }
bool StickDrawn(CharacterBase& c) {
  c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
  return true;
}

// Chance k: a draw of 0..99 below level x k.
bool ChanceK(CharacterBase& c, double k) { return Chance(c, 100, Level(c) * k); }
bool In(double v, double lo, double hi) { return v > lo && v < hi; }
bool Hot(const CharacterBase& c) { return c.heat > 500; }
bool Clean(const CharacterBase& c) { return c.hitResult == kHitHit; }

// --- The rules before the mode ---

// The air volley keeps its hits going while the opponent reels.
bool VolleyLands(const CharacterBase& c) {
  const uint16_t o = c.Opponent().action;
  return c.action == kVolleyAir && o >= 50 && o <= 149 && c.hitsLeft > 1;
}

// Early in a standing just guard: a quick answer to an opponent that is
// still recovering on the ground. The last row holds down and presses
// nothing.
bool JustGuardPoke(CharacterBase& c, const View& v) {
  if (!(c.action == kStandingJustGuard && c.frameTimer < 6)) return false;
  const CharacterBase& o = c.Opponent();
  const bool recovering = o.action != 200 && o.action != 204 && o.action < 250 && o.y == 0 && o.hitsLeft == 0;
  if (recovering && v.dx < 40 && ChanceK(c, 3)) return PressDown(c, kA);
  if (recovering && v.dx < 60 && ChanceK(c, 2)) return PressLevel(c, kA);
  const bool poking = (o.action == 201 || o.action == 202 || o.action == 205) && o.y == 0 && o.hitsLeft == 0;
  if (poking && In(v.dx, 20, 60) && ChanceK(c, 2)) {
    PressDown(c, kB);
    c.stickX = 0;
    return true;
  }
  if (poking && In(v.dx, 60, 80) && ChanceK(c, 2)) {
    c.stickY = 1;
    return true;
  }
  return false;
}

// In a standing or crouching just guard: specials and supers by distance.
bool JustGuardAnswer(CharacterBase& c, const View& v) {
  if (!(c.action == kStandingJustGuard || c.action == kCrouchingJustGuard)) return false;
  if (v.dx < 100) {
    if (ChanceK(c, 3)) return Command(c, kRising);
    if (Hot(c) && ChanceK(c, 1)) return Command(c, kRising + 2);
    if (Hot(c) && ChanceK(c, 1)) return Command(c, kQuarterForward + 2);
    if (v.dx < 80 && c.power >= 3000 && ChanceK(c, 2)) return Command(c, kLeap);
    if (c.power == 3000 && ChanceK(c, 1)) return Command(c, kChain);
  }
  if (v.dx < 320) {
    if (Hot(c) && ChanceK(c, 3)) return Command(c, kQuarterBack + 2);
    if (c.power == 3000 && ChanceK(c, 1)) return Command(c, kChain);
  }
  return false;
}

// On the first tick of the second frame of an air just guard.
bool AirJustGuardAnswer(CharacterBase& c, const View& v) {
  if (!(c.action == kAirJustGuard && c.frame == 1 && c.frameTimer == 0)) return false;
  const double e = c.y - c.Opponent().y;
  if (ChanceK(c, 5)) return Plan(c, kCautious);
  if (In(e, -40, 0) && v.dx < 80 && ChanceK(c, 5)) return Press(c, kA);
  if (In(e, -100, -50) && v.dx < 100 && ChanceK(c, 5)) return Press(c, kB);
  if (In(e, -100, -50) && v.dx < 120 && ChanceK(c, 5)) {
    PressLevel(c, kC);
    c.stickX = c.facing;
    return true;
  }
  if (ChanceK(c, 2)) return Command(c, kQuarterForward + 2);
  return false;
}

// The opponent just guarded: punish it while it stands frozen, or get ready
// to just guard its answer.
bool OpponentJustGuarded(CharacterBase& c) {
  const CharacterBase& o = c.Opponent();
  if (!(o.action >= 168 && o.action <= 170)) return false;
  const bool grounded = c.y == 0;
  if (!grounded && !(c.y < 0)) return false;
  if (!(ChanceK(c, 15) && c.cpuPlan != kJustGuard && o.freezeOpponent == 0)) return false;
  const int32_t r = c.Random(0, 100);
  c.cpuRoll = r;
  if (grounded) {
    if (r < 3 && Hot(c)) return Command(c, kRising);
    if (r < 4 && Hot(c)) return Command(c, kQuarterForward + 2);
    if (In(r, 12, 17) && c.power >= 3000) return Command(c, kLeap);
    if (In(r, 17, 30) && c.power >= 3000) return Command(c, kChain);
    if (r > 50) return Plan(c, kJustGuard);
    return false;
  }
  if (r < 3 && Hot(c)) return Command(c, kRising + 2);
  if (In(r, 12, 17) && c.power >= 1000) return CommandDrawn(c, kScene, 3);
  if (r > 85) return Plan(c, kJustGuard);
  return false;
}

// --- The ground rules ---

// The plans, carried out on the ground only: the jump plan, the dash-ins
// with their strikes, the crouching A. None applies: false, and the pass
// goes on (for plan 4, with the jump stick written).
bool PlanStep(CharacterBase& c) {
  const JumpPlanStep jump = JumpPlan(c, true, true);
  if (jump == JumpPlanStep::AirDash || jump == JumpPlanStep::Ended) return true;
  return DashPlans(c, {.lastStrike = kDashThenC + 1, .crouchA = kCrouchA});
}

// Plan 6, or plan 8 when farther than `far`.
bool DashPlan(CharacterBase& c, const View& v, double far) { return Plan(c, v.dx > far ? kDashThenB : kDashThenA); }

// The follow-up of a connected attack, by the own action (r 0..999). A row
// that writes and goes on leaves the pass to the neutral rules (false).
bool FollowUpRows(CharacterBase& c, const View& v, int32_t r) {
  const bool air = v.oppAir;
  switch (c.action) {
    case 200:
    case 204: {
      const bool stand = c.action == 200;
      if (air && r < 300) return stand ? PressLevel(c, kB) : PressDown(c, kB);
      if (v.dx < 50 && r < 400) {
        PressLevel(c, kA);
        if (c.hitResult == kHitContact && c.Random(0, 100) < (stand ? 30 : 20)) PressDown(c, kC);
        return true;
      }
      if (stand && v.dx < 125 && r >= 400 && r < 700) return PressLevel(c, kB);
      if (!stand && v.dx < 135 && r < 600) return PressLevel(c, kB);
      if (r > (stand ? 970 : 950)) return JumpPlanStart(c);
      if (stand && r >= 700) {
        c.cpuPlan = kFollowUp;
        if (c.Random(0, 2) == 0) c.cpuPlan = kDashThenA;
        if (c.Random(0, 2) == 0) c.cpuPlan = kDashThenB;
        return true;
      }
      if (!stand && r > 699) return DashPlan(c, v, 110);
      return false;
    }
    case 201:
      if (air && r < 300 && Clean(c)) return CommandDrawn(c, kRising, 2);
      if (air && r >= 300 && r < 320 && c.power >= 1000) return CommandDrawn(c, kScene, 3);
      if (air && In(r, 320, 600) && Clean(c)) return JumpToward(c, c.facing);
      if (r < 200) return PressDown(c, kC);
      if (In(r, 200, 450) && v.dx < 90) return PressLevel(c, kB);
      if (air && In(r, 450, 700)) return Press(c, kC);
      if (r > 900) return JumpPlanStart(c);
      if (r > 700) return DashPlan(c, v, 80);
      return false;
    case 202:
      if (air && r >= 300 && r < 320) return Command(c, kQuarterForward);
      if (air && In(r, 320, 600) && v.dx < 100) return Press(c, kC);
      if (r < 500 && Clean(c) && v.dx < 80) return PressLevel(c, kC);
      if (r > 700) return DashPlan(c, v, 110);
      return false;
    case 203:
    case 206: {
      const bool crouching = c.action == 206;
      if (air && r < 300 && Clean(c)) return Command(c, kRising);
      if (air && r >= 300 && r < 305 && c.power >= 3000 && v.dx < 90 && Clean(c)) return Command(c, kChain);
      if (crouching && air && In(r, 305, 350) && c.power >= 1000 && Clean(c)) return CommandDrawn(c, kSalvo, 3);
      if (In(r, 200, 350)) return Command(c, kQuarterBack);
      if (In(r, 350, 500)) return CommandDrawn(c, kQuarterForward, 3);
      if (In(r, 500, 600)) return CommandDrawn(c, kBurst, 3);
      if (In(r, 670, 700)) return Press(c, kD);
      return false;
    }
    case 205:
      if (air && In(r, 320, 600) && v.dx < 100) return Press(c, kC);
      if (r < 100) return PressDown(c, kC);
      if (In(r, 100, 300) && v.dx < 100) return PressLevel(c, kB);
      if (air && In(r, 300, 600)) return Press(c, kC);
      if (r > 900) return JumpPlanStart(c);
      if (r > 700) return DashPlan(c, v, 110);
      return false;
    case 207:
      if (air && r < 300) return Press(c, kB);
      if (v.dx < 60 && r < 400) return Press(c, kA);
      if (v.dx < 125 && r >= 400 && r < 700) return PressLevel(c, kC);
      if (r >= 700) {
        c.cpuPlan = kFollowUp;
        if (c.Random(0, 4) == 0) c.cpuPlan = kCautious;
        return true;
      }
      return false;
    case 208:
      if (In(r, 20, 60) && Clean(c) && air) return Command(c, kQuarterForward);
      if (In(r, 80, 300)) return Press(c, kC);
      if (r > 950) return StickDrawn(c);
      if (r > 649) return Plan(c, kCautious);
      return false;
    case 209:
      if (r > 950) return StickDrawn(c);
      if (r > 649) return Plan(c, kCautious);
      return false;
    case 231:
      if (air && r < 300 && Clean(c)) return CommandDrawn(c, kRising, 2);
      if (In(r, 200, 220) && v.dx < 90 && Clean(c) && c.power >= 1000) return CommandDrawn(c, kScene, 3);
      if (In(r, 350, 400) && Hot(c)) return Command(c, kHeatRelease);
      // The crouching A (or a dash-in from afar) waits for the next free
      // tick; the neutral rules of this pass go on.
      if (r > 649 && c.Random(0, 2) == 0) c.cpuPlan = v.dx > 110 ? kDashThenB : kCrouchA;
      return false;
    case 232:
      if (air && r < 300 && Clean(c)) return Command(c, kQuarterForward);
      if (air && r >= 300 && r < 320 && c.power >= 1000 && v.dx < 90) return CommandDrawn(c, kScene, 3);
      if (In(r, 0, 200) && Clean(c)) return Command(c, kQuarterForward);
      if (In(r, 200, 250)) return CommandDrawn(c, kQuarterBack, 3);
      if (In(r, 350, 400) && Hot(c)) return Command(c, kHeatRelease);
      if (In(r, 400, 430) && Clean(c) && c.power == 3000) return Command(c, kSecretOfDash);
      if (In(r, 430, 540) && !Clean(c)) return Command(c, v.dx > 120 ? kBackDown + 1 : kBackDown);
      if (r > 910 && Clean(c)) return JumpPlanStart(c);
      if (r > 649) return Plan(c, kFollowUp);
      return false;
    default: return false;
  }
}

// The quarter circle forward from afar: a draw of 0..319 below the
// distance beyond 100, made whenever the row is reached.
bool FarDraw(CharacterBase& c, const View& v) { return c.Random(0, 320) < v.dx - 100; }

// Both on the ground.
bool GroundNeutral(CharacterBase& c, const View& v, int32_t r) {
  const double dx = v.dx;
  const uint16_t o = c.Opponent().action;
  if (dx < 40 && r < 5) {
    PressLevel(c, kC);
    c.stickX = static_cast<int8_t>(-c.facing);
    return true;
  }
  if (dx < 50 && r < 20) return PressDown(c, kA);
  if (dx < 75 && r < 25) return PressLevel(c, kA);
  if (dx < 120 && In(r, 30, 60)) return PressDown(c, kB);
  if (dx < 80 && In(r, 40, 52)) return PressLevel(c, kB);
  if (In(dx, 90, 150) && In(r, 52, 80)) return PressLevel(c, kB);
  if (In(dx, 80, 120) && In(r, 80, 85)) return Plan(c, kDashThenB);
  if (In(dx, 70, 120) && In(r, 90, 120)) return Plan(c, kDashThenB);
  if (In(dx, 70, 160) && In(r, 120, 130)) return PressDown(c, kC);
  if (In(dx, 70, 100) && In(r, 130, 145)) return PressLevel(c, kC);
  if (In(dx, 100, 140) && In(r, 145, 152)) return Plan(c, kDashThenC);
  if (dx < 70 && In(r, 145, 185) && Hot(c) && o >= 200) return Command(c, kRising);
  if (In(dx, 40, 100) && In(r, 185, 190) && c.power >= 3000 && o >= 200) return Command(c, kChain);
  if (dx > 120 && In(r, 190, 200) && c.power >= 3000 && o >= 200) return Command(c, kLeap);
  if (dx > 200 && In(r, 170, 190)) return CommandDrawn(c, kQuarterForward, 3);
  if (dx > 180 && In(r, 190, 200)) return Command(c, kBurst);
  if (dx > 180 && In(r, 200, 210)) return Command(c, kBurst + 1);
  if (In(dx, 80, 120) && In(r, 210, 220)) return Command(c, kQuarterBack);
  if (In(dx, 140, 180) && In(r, 230, 240)) return Command(c, kQuarterBack + 1);
  if (In(r, 240, 245) && (Hot(c) || c.maxMode > 0)) return Command(c, kQuarterBack + 2);
  if (dx > 140 && In(r, 250, 260) && c.power >= 1000) return CommandDrawn(c, kScene, 3);
  return false;
}

// Fendro on the ground, the opponent in the air.
bool AntiAir(CharacterBase& c, const View& v, int32_t r) {
  const CharacterBase& o = c.Opponent();
  if (o.vy < 0) {
    if (v.dx < 80 && v.dy < 120 && r < 10) return JumpToward(c, static_cast<int8_t>(-c.facing));
    if (In(v.dx, 50, 150) && r < 40 && c.power >= 3000) return Command(c, kChain);
  } else if (o.vy > 0) {
    if (v.dx < 90 && v.dy < 140 && r < 30) return Command(c, kRising + 2);
    if (In(v.dx, 30, 80) && In(v.dy, 100, 140) && In(r, 30, 65)) return PressLevel(c, kB);
    if (In(v.dx, 100, 140) && In(v.dy, 100, 140) && In(r, 60, 80)) return PressLevel(c, kB);
    if (In(v.dx, 30, 160) && In(r, 80, 110) && o.y < -50 && c.power >= 3000) return Command(c, kChain);
  }
  return false;
}

// The air attacks by distance and height, in the air on the ground rules
// and in flight alike: `d` holds the height bounds of the situation.
struct AirBounds {
  double aDy;       // A below this height
  double bDy;       // B below this height
  double cDyLo;     // C between these heights
  double cDyHi;
  double cDx;       // C closer than this
  double farDy;     // the quarter circle forward below this height (kNoLimit: any)
  double backDyLo;  // the quarter circle back: dx between dy + lo and dy + hi,
  double backDyHi;  // or below backDy (with both lo and hi unset)
  double backDy;
};

bool AirAttack(CharacterBase& c, const View& v, int32_t r, const AirBounds& b) {
  const double dx = v.dx;
  const double dy = v.dy;
  if (dx < 110 && dy < b.aDy && r < 50) return Press(c, kA);
  if (In(dx, 50, 100) && dy < b.bDy && In(r, 50, 120)) return Press(c, kB);
  if (dx < b.cDx && In(dy, b.cDyLo, b.cDyHi) && In(r, 120, 170)) return Press(c, kC);
  if (FarDraw(c, v) && dy < b.farDy && In(r, 170, 220)) return CommandDrawn(c, kQuarterForward, 3);
  const bool back = b.backDy != kNoLimit ? dy < b.backDy : In(dx, dy + b.backDyLo, dy + b.backDyHi);
  if (dx > 100 && In(r, 240, 330) && back) return CommandDrawn(c, kQuarterBack, 3);
  return false;
}

// In the air on the ground rules, at an opponent on the ground or in the
// air alike.
constexpr AirBounds kAirNeutral{100, 100, 100, 180, 90, 90, -40, 40, kNoLimit};
// In flight: against an opponent on the ground, and in the air.
constexpr AirBounds kFlightAtGround{60, 80, 60, 90, 70, kNoLimit, 0, 0, 40};
constexpr AirBounds kFlightAtAir{100, 100, 100, 180, 90, kNoLimit, 0, 0, 60};

// The free states: a dash at a reeling opponent, a step back out of reach.
bool FreeStateRules(CharacterBase& c, const View& v) {
  if (c.action >= kActionHitFirst) return false;
  const uint16_t o = c.Opponent().action;
  if (((o >= 150 && o <= 155) || (o >= 50 && o <= 58)) && c.y == 0 && ChanceK(c, 3)) return ForwardDash(c);
  if (o < 50 && In(v.dx, 60, 140) && ChanceK(c, 2) && In(c.x, 120, 520)) return BackDash(c);
  return false;
}

// The random plans: the jump plan now and then, a cautious mood, a jump up
// from afar or forward from a little closer.
constexpr RandomJump kRandomJumps[] = {
    {.aheadAbove = 180, .chance = 2},
    {.aheadAbove = 140, .aheadBelow = 170, .oppFree = true, .forward = true},
};
constexpr RandomPlanValues kRandomPlans{.jumpPlanBelow = 1, .replanBelow = 2, .cautiousScale = 8, .jumps = kRandomJumps};

constexpr WalkValues kWalk{.awayChance = 50, .awayWithin = 120, .towardChance = 50, .length = 200, .base = 45};

void GroundRules(CharacterBase& c, const View& v) {
  if (PlanUpkeep(c)) return;
  if (PlanStep(c)) return;

  int32_t r = 0;
  if (ComboGate(c, {.scale = 25, .anyPlan = false}, r) && FollowUpRows(c, v, r)) return;

  if (NeutralGate(c, 25, r)) {
    const bool grounded = c.y == 0;
    const CharacterBase& o = c.Opponent();
    if (grounded && o.y == 0 && o.action != kActionLying && GroundNeutral(c, v, r)) return;
    if (grounded && o.y < 0 && AntiAir(c, v, r)) return;
    if (c.y < 0 && c.cpuPlan != kCautious && AirAttack(c, v, r, kAirNeutral)) return;
  }

  if (FreeStateRules(c, v)) return;
  if (RandomPlans(c, kRandomPlans, v.measured)) return;
  Walk(c, kWalk, v.measured);
}

// In flight: an attack rolled every tick, the dash rules, the rare jump
// plan, the stick up or down, and the walk that moves the flight.
void FlightRules(CharacterBase& c, const View& v) {
  const int32_t r = c.Random(0, 1000);
  c.cpuRoll = r;
  if (AirAttack(c, v, r, v.oppAir ? kFlightAtAir : kFlightAtGround)) return;
  if (FreeStateRules(c, v)) return;
  if (c.Random(0, 1000) == 0) {
    Plan(c, kJump);
    return;
  }
  c.stickY = 1;
  if (c.Random(0, 100) < 50) c.stickY = -1;
  if (v.dy > 200) c.stickY = 1;
  Walk(c, kWalk, v.measured);
}

constexpr OpeningValues kOpening{.guard = {}, .press = RecoveryPress::AheadOnly};

}  // namespace fendro_player

void FendroPass(CharacterCommon& self, const CpuPlayer& player) {
  using namespace fendro_player;
  CharacterBase& c = self;
  if (Opening(c, kOpening)) return;
  const Distances d = Measure(c);
  const View v{d, d.ahead, d.height, c.Opponent().y < 0};

  if (VolleyLands(c)) return;
  if (JustGuardPoke(c, v)) return;
  if (JustGuardAnswer(c, v)) return;
  if (AirJustGuardAnswer(c, v)) return;
  if (OpponentJustGuarded(c)) return;
  if (HeatReleaseCancel(c, kReleaseCancels)) return;

  const bool flying = player.flying != nullptr && *player.flying > 0;
  if (flying) {
    FlightRules(c, v);
  } else {
    GroundRules(c, v);
  }
}

}  // namespace cpu
