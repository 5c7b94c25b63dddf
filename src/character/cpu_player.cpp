/*
 * Implements the shared pieces every computer player is built from: one pass per tick clears the
 * input fields, then writes stick, buttons, command, backTimer and cpuPlan. Opening runs the fixed
 * prelude (InputReset, GuardIntent, JustGuardHold, HitStunReaction, JumpTakeOff). A class then
 * calls the plan helpers, the gates and the row tables. cpuPlan carries a plan across ticks, and
 * cpuTimerA/B carry a walk. Each step draws through CharacterBase::Random only after the
 * conditions written before it, so the draws come in the same order on every run.
 */
#include "character/cpu_player.h"

#include <algorithm>
#include <cmath>

namespace cpu {

namespace {

constexpr int16_t kBackHold = 60;       // what the guard rules need to see
constexpr int16_t kJustGuardHold = 30;  // inside the just guard window
// cpuPlan values these pieces test; DashPlans numbers its own from 5 up.
constexpr int32_t kPlanFollowUp = 1;
constexpr int32_t kPlanJustGuard = 2;
constexpr int32_t kPlanCautious = 3;
constexpr int32_t kPlanJump = 4;

// Every bit set in `need` must hold; 0 always holds. y grows downward, so kOppBelow (o.y > c.y)
// means the opponent is lower on screen.
bool NeedHolds(const CharacterBase& c, uint32_t need) {
  const CharacterBase& o = c.Opponent();
  if ((need & kOppAirborne) && !(o.y < 0)) return false;
  if ((need & kClean) && c.hitResult != kHitHit) return false;
  if ((need & kGuarded) && c.hitResult != kHitContact) return false;
  if ((need & kHeat) && !(c.heat > 500)) return false;
  if ((need & kHeatOrClean) && !(c.heat > 500 || c.hitResult == kHitHit)) return false;
  if ((need & kHeatOrMax) && !(c.heat > 500 || c.maxMode > 0)) return false;
  if ((need & kHeatReady) && !(c.heat >= 500 || c.maxMode > 0)) return false;
  if ((need & kOwnFalling) && !(c.vy > 0)) return false;
  if ((need & kOppBelow) && !(o.y > c.y)) return false;
  if ((need & kOppAbove) && !(o.y < c.y)) return false;
  return true;
}

}  // namespace

// ahead is signed by facing. With x 100, opponent x 160 and facing -1, ahead is -60: the opponent
// is behind.
Distances Measure(const CharacterBase& c) {
  const CharacterBase& o = c.Opponent();
  Distances d;
  d.ahead = (o.x - c.x) * c.facing;
  d.height = std::fabs(c.y - o.y);
  d.dy = c.y - o.y;
  return d;
}

// The walk timers are only counted down, not cleared, so a walk chosen by Walk goes on over the
// next ticks.
void InputReset(CharacterBase& c) {
  c.command = CommandNone;
  if (c.cpuTimerA > 0) --c.cpuTimerA;
  if (c.cpuTimerB > 0) --c.cpuTimerB;
  c.stickX = 0;
  c.stickY = 0;
  std::fill(std::begin(c.pressed), std::end(c.pressed), uint8_t{0});
  c.backTimer = 0;
}

// Each of the three draws can set backTimer independently. With level 4 on the ground, the first
// is 100 of 1000, or 500 with the cautious plan. While guarding with throwImmune, the second is
// 5x3x4x8 = 480 of 2000.
void GuardIntent(CharacterBase& c, const GuardIntentValues& v) {
  const double level = Level(c);
  const double first = (Airborne(c) ? v.airborne : v.ground) * level +
                       (c.cpuPlan == kPlanCautious ? v.cautiousBonus : 0) +
                       (c.action == kActionJustGuardAir ? v.airJustGuardBonus : 0);
  if (Chance(c, 1000, first)) c.backTimer = kBackHold;
  const double second = static_cast<double>(c.throwImmune > 0 ? v.throwImmuneFactor : 1) *
                        (Between(c.action, 150, 156) ? v.guardingFactor : 1) * level * v.scale;
  if (Chance(c, 2000, second)) c.backTimer = kBackHold;
  // The third draw is made whatever the action; only an attack counts it.
  if (Chance(c, 1000, level * v.attacking) && c.action >= kActionAttackFirst) c.backTimer = kBackHold;
}

// Called after GuardIntent, so its 30 replaces a 60 written this tick. While attacking, the plan
// is kept and the hold repeats next tick.
bool JustGuardHold(CharacterBase& c) {
  if (!(c.justGuardEnabled == 1 && c.cpuPlan == kPlanJustGuard)) return false;
  c.backTimer = kJustGuardHold;
  if (c.action < kActionAttackFirst) c.cpuPlan = 0;
  return true;
}

bool HitStunReaction(CharacterBase& c, RecoveryPress press) {
  // Only on the first tick of a frame of a hit reaction (actions 50..150).
  if (!(Between(c.action, 50, 150) && c.frameTimer == 0)) return false;
  const Distances d = Measure(c);
  c.cpuPlan = Chance(c, 100, Level(c) * 8) ? kPlanCautious : 0;
  c.stickX = Chance(c, 100, 50) ? -1 : 1;
  // With two draws for the recovery press, the second decides.
  if (press == RecoveryPress::HeightThenAhead) c.pressed[kD] = Chance(c, 240, d.height) ? 1 : 0;
  // A draw of 0..319 against ahead. At ahead 160 that is 50%, and when the opponent is behind it
  // never presses.
  c.pressed[kD] = Chance(c, 320, d.ahead) ? 1 : 0;
  const CharacterBase& o = c.Opponent();
  // The draws are still made before the press is cleared, which keeps the draw order the same.
  if (Between(o.action, 200, 249) && o.frame <= 2 && d.height < 100 && d.ahead < 150) c.pressed[kD] = 0;
  return true;
}

// GuardIntent's three draws come before any early return, so every pass that reaches Opening makes
// them.
bool Opening(CharacterBase& c, const OpeningValues& values) {
  InputReset(c);
  GuardIntent(c, values.guard);
  if (JustGuardHold(c)) return true;
  // Nothing at all while the opponent gets up.
  if (c.Opponent().action == kActionGetUp) return true;
  if (HitStunReaction(c, values.press)) return true;
  return JumpTakeOff(c);
}

bool JumpTakeOff(const CharacterBase& c) {
  return (Between(c.action, kActionJumpUp, kActionJumpBack) ||
          Between(c.action, kActionHighJumpUp, kActionHighJumpBack)) &&
         c.y == 0;
}

// Random(0, 2) gives 0 or 1, so stickX is -1 or 0.
void JumpStick(CharacterBase& c) {
  c.stickY = -1;
  c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
}

bool JumpPlanStart(CharacterBase& c) {
  c.cpuPlan = kPlanJump;
  JumpStick(c);
  return true;
}

// A plan is dropped in actions 50..157 without ending the pass. Only dropping the just guard plan
// returns true.
bool PlanUpkeep(CharacterBase& c) {
  if (c.cpuPlan >= 1 && Between(c.action, 50, 157)) c.cpuPlan = 0;
  if (c.cpuPlan == kPlanFollowUp && c.action < kActionAttackFirst) c.cpuPlan = 0;
  if (c.cpuPlan == kPlanJustGuard && c.justGuardEnabled != 1) {
    c.cpuPlan = 0;
    return true;
  }
  return false;
}

// In the forward air dash with both flags set, the plan ends before any draw. Otherwise the stick
// is drawn first. In the jump itself, the forward tap replaces the stick and returns AirDash. In
// the air dash without endTestedFirst, the plan ends after the draw.
JumpPlanStep JumpPlan(CharacterBase& c, bool endsInAirDash, bool endTestedFirst) {
  if (c.cpuPlan != kPlanJump) return JumpPlanStep::None;
  auto end = [&] {
    c.cpuPlan = 0;
    c.stickX = 0;
    c.stickY = 0;
    return JumpPlanStep::Ended;
  };
  const bool airDashing = endsInAirDash && c.action == kActionAirDashForward;
  if (airDashing && endTestedFirst) return end();
  // The stick's draw is made in every tick of the plan; in the jump itself
  // the air dash overwrites what it wrote.
  JumpStick(c);
  if (Between(c.action, kActionJumpUp, kActionJumpBack)) {
    c.command = ForwardTap(c);
    c.stickX = 0;
    c.stickY = 0;
    return JumpPlanStep::AirDash;
  }
  if (airDashing) return end();
  return JumpPlanStep::Stick;
}

bool DashPlans(CharacterBase& c, const DashPlanValues& values) {
  constexpr int32_t kDash = 5;
  constexpr int32_t kFirstStrike = 6;
  constexpr uint16_t kCrouchingA = 204;
  const int32_t plan = c.cpuPlan;
  // Free means an action below the first hit action; the tap is only written then.
  const bool free = c.action < kActionHitFirst;
  const bool running = c.action == kActionForwardDash;
  if (plan == kDash) {
    if (free) {
      c.command = ForwardTap(c);
      return true;
    }
    if (running) {
      c.cpuPlan = 0;
      return true;
    }
    return false;
  }
  // An even plan taps until the run starts, then moves to the next odd plan, which strikes only
  // while running. Plan 7 gives strike 0 (A), 9 gives 1 (B), and 13 gives 3 (A with down).
  if (plan >= kFirstStrike && plan <= values.lastStrike) {
    if (plan % 2 == 0) {
      if (free) {
        c.command = ForwardTap(c);
        return true;
      }
      if (running) {
        c.cpuPlan = plan + 1;
        return true;
      }
      return false;
    }
    if (!running) return false;
    const int strike = (plan - kFirstStrike - 1) / 2;  // 0 .. 5
    c.pressed[strike % 3] = 1;
    if (strike >= 3) c.stickY = 1;
    return true;
  }
  // In any other action, the crouching A plan waits and returns false.
  if (values.crouchA >= 0 && plan == values.crouchA) {
    if (free) {
      c.pressed[kA] = 1;
      c.stickY = 1;
      return true;
    }
    if (c.action == kCrouchingA) {
      c.cpuPlan = 0;
      return true;
    }
  }
  return false;
}

// The chance draw comes after the heat test and before the guard test, so it is made whenever heat
// or max mode holds. The rare draw is made only for rareAction when that action is not listed.
bool HeatReleaseCancel(CharacterBase& c, std::span<const uint16_t> actions, uint16_t rareAction, int32_t rareRange) {
  if (!(c.heat > 500 || c.maxMode > 0)) return false;
  if (!Chance(c, 100, Level(c) * 8)) return false;
  if (!Between(c.Opponent().action, 150, 156)) return false;
  const bool listed = std::find(actions.begin(), actions.end(), c.action) != actions.end();
  if (!listed && !(rareAction != 0 && c.action == rareAction && c.Random(0, rareRange) == 0)) return false;
  c.command = CommandDownDown + kC;
  return true;
}

bool ComboGate(CharacterBase& c, const ComboGateValues& values, int32_t& roll) {
  // hitResult above 1 covers guarded (2) and clean (3) hits.
  if (!(c.hitResult > 1 && c.hitStop == 0)) return false;
  if (!Chance(c, 100, Level(c) * values.scale)) return false;
  if (values.anyPlan ? c.cpuPlan != 0 : (c.cpuPlan == kPlanFollowUp || c.cpuPlan == kPlanJustGuard)) return false;
  roll = c.Random(0, 1000);
  c.cpuRoll = roll;
  return true;
}

bool NeutralGate(CharacterBase& c, int32_t scale, int32_t& roll) {
  if (!Chance(c, 100, Level(c) * scale)) return false;
  roll = c.Random(0, 1000);
  c.cpuRoll = roll;
  return true;
}

// The first draw is always made. When the replan draw passes, cpuPlan is rewritten (cautious or 0)
// even if no jump follows and false is returned.
bool RandomPlans(CharacterBase& c, const RandomPlanValues& values, const Distances& d) {
  if (c.Random(0, 1000) < values.jumpPlanBelow) return Plan(c, kPlanJump);
  if (!Chance(c, 100, values.replanBelow)) return false;
  c.cpuPlan = Chance(c, 100, Level(c) * values.cautiousScale) ? kPlanCautious : 0;
  for (const RandomJump& jump : values.jumps) {
    if (!(Grounded(c) && d.ahead > jump.aheadAbove && d.ahead < jump.aheadBelow)) continue;
    if (jump.oppFree && !(c.Opponent().action < kActionHitFirst)) continue;
    if (jump.chance > 0 && !Chance(c, 100, jump.chance)) continue;
    // forward jumps toward the facing side; otherwise the stick is 0, straight up.
    return JumpToward(c, jump.forward ? c.facing : int8_t{0});
  }
  return false;
}

// A running timer steers the walk; at a wall it is cut to 15 ticks if longer.
void Walk(CharacterBase& c, const WalkValues& v, const Distances& d) {
  if (c.cpuTimerA > 0) {
    c.stickX = 1;
    if (c.EdgeCheck() != 0 && c.cpuTimerA >= 16) c.cpuTimerA = 15;
    return;
  }
  if (c.cpuTimerB > 0) {
    c.stickX = -1;
    if (c.EdgeCheck() != 0 && c.cpuTimerB >= 16) c.cpuTimerB = 15;
    return;
  }
  // Right is the timer A walks by: toward the opponent while facing right.
  int32_t& toward = c.facing == 1 ? c.cpuTimerA : c.cpuTimerB;
  int32_t& away = c.facing == 1 ? c.cpuTimerB : c.cpuTimerA;
  // Chance draws before the distance test, so this draw is always made. The toward-or-away choice
  // after it may overwrite this away timer.
  if (Chance(c, 100, v.awayChance) && d.ahead < v.awayWithin)
    away = c.Random(0, v.length) + (v.awayBase >= 0 ? v.awayBase : v.base);
  if (Chance(c, 100, v.towardChance)) {
    toward = c.Random(0, v.length) + v.base;
  } else {
    away = c.Random(0, v.length) + v.base;
  }
}

bool RowMatches(const CharacterBase& c, const Row& row, int32_t roll, const Distances& d) {
  if (row.onlyAction != 0 && c.action != row.onlyAction) return false;
  // With hi 300, hiWhen kHeat and hiElse 100, a roll of 250 matches at heat 600, but at heat 200
  // it needs 100 or less.
  const int32_t hi = row.hiWhen == 0 || NeedHolds(c, row.hiWhen) ? row.hi : row.hiElse;
  if (roll < row.lo || roll > hi) return false;
  if (!NeedHolds(c, row.need)) return false;
  if (!(d.ahead > row.aheadAbove && d.ahead < row.aheadBelow)) return false;
  if (!(d.height > row.heightAbove && d.height < row.heightBelow)) return false;
  if (c.power < row.powerAtLeast) return false;
  if ((row.oppActionLo != 0 || row.oppActionHi != 0) && !Between(c.Opponent().action, row.oppActionLo, row.oppActionHi))
    return false;
  if (row.when != nullptr && !row.when(c, d)) return false;
  return true;
}

// Writes are ordered so later ones win: an upgrade replaces the command, planDraw replaces plan,
// jumpPlan replaces both, and stickDraw replaces every earlier stickX.
void RowWrite(CharacterBase& c, const Row& row) {
  if (row.button != kNoButton) c.pressed[row.button] = 1;
  switch (row.stickX) {
    case StickX::Keep:
      break;
    case StickX::Forward:
      c.stickX = c.facing;
      break;
    case StickX::Back:
      c.stickX = static_cast<int8_t>(-c.facing);
      break;
    case StickX::Zero:
      c.stickX = 0;
      break;
  }
  if (row.stickY == StickY::Down) c.stickY = 1;
  if (row.stickY == StickY::Up) c.stickY = -1;
  if (row.stickY == StickY::Level) c.stickY = 0;
  if (row.command != CommandNone) {
    c.command = row.command;
    if (row.commandDraw > 0) c.command = static_cast<int16_t>(row.command + c.Random(0, row.commandDraw));
  }
  if (row.upgradeDraw > 0 && NeedHolds(c, row.upgradeNeed) && c.Random(0, row.upgradeDraw) == 0)
    c.command = row.upgradeCommand;
  if (row.plan >= 0) c.cpuPlan = row.plan;
  if (row.planDraw > 0 && c.Random(0, row.planDraw) == 0) c.cpuPlan = row.planOnZero;
  if (row.jumpPlan) {
    c.cpuPlan = kPlanJump;
    JumpStick(c);
  }
  if (row.stickDraw) c.stickX = static_cast<int8_t>(c.Random(0, 2) - 1);
  if (row.guardedFollowChance > 0 && c.hitResult == kHitContact && Chance(c, 100, row.guardedFollowChance)) {
    c.pressed[kC] = 1;
    c.stickY = 1;
  }
  if (row.write != nullptr) row.write(c);
}

bool RowsApply(CharacterBase& c, std::span<const Row> rows, int32_t roll, const Distances& d) {
  for (const Row& row : rows) {
    // This draw is made for every row tried, even if the row then fails. Rows reached later
    // therefore depend on earlier rows.
    if (row.distanceDraw > 0 && !Chance(c, row.distanceDraw, d.ahead + row.distanceDrawOffset)) continue;
    if (!RowMatches(c, row, roll, d)) continue;
    RowWrite(c, row);
    // The first matching row always stops the table; goesOn only returns false so the caller's
    // pass continues.
    return !row.goesOn;
  }
  return false;
}

// The first entry listing the action wins. Unused 0 ids are skipped, so action 0 finds no rows.
std::span<const Row> RowsOf(std::span<const ActionRows> table, uint16_t action) {
  for (const ActionRows& entry : table)
    for (uint16_t id : entry.actions)
      if (id != 0 && id == action) return entry.rows;
  return {};
}

}  // namespace cpu
