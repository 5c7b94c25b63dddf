// Dov's computer player: one pass of rules a tick, the first rule that ends
// the pass leaving the input as it stands. It places its object with D,
// sets a waiting one off, and jumps in more readily while nothing is
// placed. Every decision is a recorded draw, made in the order the rules
// are read and only once the conditions before it hold.
#include <cmath>

#include "character/cpu_player.h"
#include "characters/dov/character_dov.h"

namespace {

// Values the pass stores in c_.cpuPlan, which outlive the tick: JumpIn and Dive make Plans() steer
// later passes, JustGuard and FollowUp stop OpponentJustGuards() and FollowUps() from firing again
// while they stand, and Cautious keeps NeutralInAir() from running.
enum : int32_t { kPlanNone = 0, kPlanFollowUp = 1, kPlanJustGuard = 2, kPlanCautious = 3, kPlanJumpIn = 4, kPlanDive = 6 };

// Both bounds are inclusive, so In(156, 150, 156) is true and In(157, 150, 156) is false.
bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// One pass; true when a rule ended it.
class DovCpu {
 public:
  // The level and the distances are read once, as the pass starts, so every rule in one pass sees
  // the same numbers even after earlier rules have written input.
  explicit DovCpu(CharacterDov& c)
      : c_(c), o_(c.Opponent()), level_(cpu::Level(c)), d_(cpu::Measure(c)) {}

  void Run();

 private:
  // A fresh draw of 0..99 below k times the level.
  bool R(double k) { return c_.Random(0, 100) < k * level_; }
  // A y of 0 is the ground and up is negative, so a y above 0 counts as neither grounded nor
  // airborne.
  bool Grounded() const { return c_.y == 0; }
  bool Airborne() const { return c_.y < 0; }
  bool OppGrounded() const { return o_.y == 0; }
  bool OppAirborne() const { return o_.y < 0; }
  // Nothing placed and no mode object; or placed and not yet waiting.
  bool M0() const { return c_.mode == CharacterDov::kModeFree && c_.placedObjectOut == 0; }
  // The same as M0() but with the object already out, which is the case in which the rules below
  // add a set-off press.
  bool MP() const { return c_.mode == CharacterDov::kModeFree && c_.placedObjectOut == 1; }

  // Writes.
  void Press(int b) { c_.pressed[b] = 1; }
  // Only stickY is reset, and stickX is kept, so callers that want a forward press write stickX
  // after this.
  void PressLevel(int b) {
    c_.pressed[b] = 1;
    c_.stickY = 0;
  }
  // A stickY of 1 holds down, which turns the button into its crouching version.
  void PressDown(int b) {
    c_.pressed[b] = 1;
    c_.stickY = 1;
  }
  void Command(int16_t code) { c_.command = code; }
  // The tap goes toward the way dov faces: facing 1 picks the right double tap and facing -1 the
  // left. BackTap mirrors this.
  void ForwardTap() { c_.command = c_.facing == 1 ? CommandDoubleTapRight : CommandDoubleTapLeft; }
  void BackTap() { c_.command = c_.facing == -1 ? CommandDoubleTapRight : CommandDoubleTapLeft; }
  void JumpForward() {
    c_.stickY = -1;
    c_.stickX = c_.facing;
  }
  // The cast is needed because negating an int8_t yields an int.
  void JumpBack() {
    c_.stickY = -1;
    c_.stickX = static_cast<int8_t>(-c_.facing);
  }
  void JumpUp() {
    c_.stickY = -1;
    c_.stickX = 0;
  }
  // D with the stick level: the placing special in the free mode.
  void PlacePress() {
    // Both stick axes are zeroed so that a stick written earlier in the same pass does not turn
    // the press into another move.
    c_.pressed[cpu::kD] = 1;
    c_.stickX = 0;
    c_.stickY = 0;
  }
  // D, forward or level by a draw: sets a waiting object off.
  void SetOffPress() {
    c_.pressed[cpu::kD] = 1;
    // Random(0, 2) gives 0 or 1, so the stick points forward half the time and is level otherwise;
    // stickY is left as it is.
    c_.stickX = c_.Random(0, 2) == 0 ? c_.facing : int8_t{0};
  }
  // Storing the plan lets Plans() carry the jump on into an air dash on later ticks.
  void JumpInStart() {
    c_.cpuPlan = kPlanJumpIn;
    c_.stickY = -1;
    c_.stickX = static_cast<int8_t>(c_.Random(0, 2) - 1);
  }
  // The variant is drawn from 0 to n-1 past CommandBackDown, so n = 2 picks +0 or +1. After a
  // clean hit with heat above 500 it is replaced by +2, the variant that the other rules also
  // allow only above 500 heat.
  void RisingSpecial(int n) {
    c_.command = static_cast<int16_t>(CommandBackDown + c_.Random(0, n));
    if (c_.hitResult == kHitHit && c_.heat > 500) c_.command = CommandBackDown + 2;
  }
  // Picks +0 or +1 past CommandDoubleQuarterForward.
  void RushCommand() { c_.command = static_cast<int16_t>(CommandDoubleQuarterForward + c_.Random(0, 2)); }

  // Each rule returns true when it has ended the pass; Run() calls them in the order declared
  // here.
  bool JustGuardAnswers();
  bool AirJustGuard();
  bool OpponentJustGuards();
  bool HeatReleases();
  bool PlacedOrders();
  bool Plans();
  bool FollowUps();
  bool Neutral();
  bool NeutralGrounded();
  bool NeutralAgainstAir();
  bool NeutralInAir();
  bool Moves();
  void Walk();

  // Writes go straight into the character's own input fields (pressed, stickX, stickY, command),
  // and cpuPlan, cpuRoll and the walk timers also live on the character.
  CharacterDov& c_;
  CharacterBase& o_;
  // Scales every R(k): at level 2, R(3) passes on a draw below 6, about a 6% chance.
  double level_;
  cpu::Distances d_;
};

// The order decides priority: a rule reached earlier shadows the later ones, and Walk() runs only
// when none of them ends the pass.
void DovCpu::Run() {
  // Its recovery press is the one draw against the distance ahead.
  if (cpu::Opening(c_, cpu::OpeningValues{.guard = {}, .press = cpu::RecoveryPress::AheadOnly})) return;
  // While the opponent is in a reaction (50 to 149) and a kRollB still has two or more hits to
  // come, the pass writes nothing, so the roll is left to run.
  if (In(o_.action, 50, 149) && c_.action == CharacterDov::kRollB && c_.hitsLeft >= 2) return;
  if (JustGuardAnswers()) return;
  if (AirJustGuard()) return;
  if (OpponentJustGuards()) return;
  if (HeatReleases()) return;
  if (PlacedOrders()) return;
  if (cpu::PlanUpkeep(c_)) return;
  if (Plans()) return;
  if (FollowUps()) return;
  if (Neutral()) return;
  if (Moves()) return;
  Walk();
}

// Each R() is a fresh draw, so the rules in one band are independent chances, tried in turn. The
// first block answers only during the first 6 timer ticks of a standing just guard, and only once
// the opponent is grounded with no hits left.
bool DovCpu::JustGuardAnswers() {
  const double dx = d_.ahead;
  if (c_.action == kActionJustGuardStand && c_.frameTimer < 6) {
    if (o_.action < 250 && o_.action != 200 && o_.action != 204 && OppGrounded() && o_.hitsLeft == 0) {
      if (dx < 60 && R(3)) return PressDown(cpu::kA), true;
      if (dx < 60 && R(3)) return PressLevel(cpu::kB), true;
      if (dx < 100 && R(3)) return PressDown(cpu::kB), true;
    }
    if ((o_.action == 201 || o_.action == 202 || o_.action == 205) && OppGrounded() && o_.hitsLeft == 0) {
      if (dx < 80 && R(3) && c_.heat > 500) return Command(CommandBackDown + 2), true;
      if (dx < 120 && R(3) && c_.power >= 1000) return RushCommand(), true;
    }
  }
  // From here on the rules apply to either just guard, at any timer value.
  if (c_.action != kActionJustGuardStand && c_.action != kActionJustGuardCrouch) return false;
  // The reaches are tried in turn, and the near one falls through to the
  // middle one's rules: close by, every answer is on the table.
  if (dx < 120) {
    if (dx < 60 && R(3)) return PressDown(cpu::kA), true;
    if (dx < 60 && R(3)) return PressLevel(cpu::kB), true;
    if (R(3) && c_.power >= 1000) return Command(CommandDoubleQuarterBack), true;
    if (dx < 100 && R(3)) return PressDown(cpu::kB), true;
    if (dx < 80 && R(3) && c_.heat > 500) return Command(CommandBackDown + 2), true;
    if (R(3) && c_.power >= 1000) return RushCommand(), true;
  }
  if (dx < 160) {
    if (R(3) && c_.power >= 1000) return Command(CommandDoubleQuarterBack), true;
    if (R(3) && c_.heat > 500) return Command(CommandBackDown + 2), true;
    if (R(3) && c_.heat > 500) return Command(CommandQuarterBack + 2), true;
  }
  if (dx > 160 && dx < 220) {
    // This needs exactly 3000 power, three levels at 1000 a level.
    if (R(2) && c_.power == 3000) return Command(CommandDoubleQuarterForward + 2), true;
    if (R(2)) return Command(CommandBackDown), true;
    // B with the stick toward the opponent, and only from the ground.
    if (R(3) && Grounded()) {
      Press(cpu::kB);
      c_.stickX = c_.facing;
      return true;
    }
    if (R(3) && Grounded()) {
      Press(cpu::kC);
      c_.stickX = c_.facing;
      return true;
    }
  }
  if (dx > 220) {
    if (R(2)) return Command(CommandBackDown), true;
  }
  return false;
}

// Runs once per air just guard, on its first tick (frame 1, timer 0). "higher" means dy strictly
// between -60 and 0, and ady is the height gap from the measure.
bool DovCpu::AirJustGuard() {
  if (!(c_.action == kActionJustGuardAir && c_.frame == 1 && c_.frameTimer == 0)) return false;
  const double dx = d_.ahead;
  const double ady = d_.height;
  const bool higher = d_.dy > -60 && d_.dy < 0;
  // One time in R(5), the cautious plan is set and the pass ends with no input.
  if (R(5)) return c_.cpuPlan = kPlanCautious, true;
  if (ady < 70 && dx < 80 && R(5) && c_.heat > 500) return Command(CommandForwardDownForward + 2), true;
  if (ady < 60 && dx < 70 && R(5)) return Command(CommandForwardDownForward), true;
  if (higher && dx < 80 && R(5)) return Press(cpu::kA), true;
  if (ady < 40 && dx < 120 && R(5)) return Press(cpu::kB), true;
  if (higher && dx < 80 && R(5)) return Press(cpu::kC), true;
  return false;
}

// A single roll, stored in cpuRoll, is compared in rising bands. A roll that fails its own band's
// other conditions falls through to the JustGuard plan if it is under 30. For example, roll 2 with
// heat 400 fails the first two rules and only sets the plan. From 30 up the pass goes on.
bool DovCpu::OpponentJustGuards() {
  if (!In(o_.action, kActionJustGuardStand, kActionJustGuardAir)) return false;
  const double dx = d_.ahead;
  if (Grounded() && R(15) && c_.cpuPlan != kPlanJustGuard && o_.freezeOpponent == 0) {
    c_.cpuRoll = c_.Random(0, 100);
    const int32_t roll = c_.cpuRoll;
    // 72 starts nothing: the tick passes without input.
    if (roll < 3 && c_.heat > 500 && dx < 90 && OppGrounded()) return Command(72), true;
    if (roll < 7 && c_.heat > 500 && dx < 70) return Command(CommandQuarterBack + 2), true;
    if (In(roll, 13, 16) && c_.power >= 1000 && dx < 140) {
      Command(static_cast<int16_t>(CommandDoubleQuarterBack + c_.Random(0, 2)));
      return true;
    }
    if (roll < 30) return c_.cpuPlan = kPlanJustGuard, true;
  }
  // In the air only two results exist: the plan for rolls below 30, and the dive command for 30 to
  // 41 when within 100.
  if (Airborne() && R(15) && c_.cpuPlan != kPlanJustGuard && o_.freezeOpponent == 0) {
    c_.cpuRoll = c_.Random(0, 100);
    const int32_t roll = c_.cpuRoll;
    if (roll < 30) return c_.cpuPlan = kPlanJustGuard, true;
    if (roll < 42 && dx < 100) return Command(CommandForwardDownForward), true;
  }
  return false;
}

// A maximum mode of any value counts as heat here. The first rule fires against a guarding
// opponent (150 to 156) during kRisingA, kRisingB, kRisingEx, kDashStrikeEx or kRush1 to kRush3.
bool DovCpu::HeatReleases() {
  const bool heat = c_.heat > 500 || c_.maxMode > 0;
  const uint16_t a = c_.action;
  if (heat && R(8) && In(o_.action, 150, 156) &&
      (a == 250 || a == 251 || a == 252 || a == 256 || a == 303 || a == 304 || a == 305))
    return Command(CommandDownDown + 2), true;
  // This draw is compared with level_ itself, so it passes level_ percent of the time; it needs a
  // clean hit with kDashStrikeEx, or with kForwardC within 60.
  if (heat && c_.Random(0, 100) < level_ && c_.hitResult == kHitHit && (a == 256 || (a == 212 && d_.ahead < 60)))
    return Command(CommandDownDown + 2), true;
  return false;
}

// forwardD leaves stickY untouched. The first two rules order a placed object that is still out
// while the mode is free; the third places one whenever nothing is out and the opponent's action
// is from 59 to 156.
bool DovCpu::PlacedOrders() {
  const auto forwardD = [&] {
    c_.pressed[cpu::kD] = 1;
    c_.stickX = c_.facing;
  };
  if ((c_.action == CharacterDov::kChargedA || c_.action == CharacterDov::kChargedB) && MP() && R(5))
    return forwardD(), true;
  if (c_.action == kActionGetUp && d_.ahead < 120 && MP() && R(5)) return forwardD(), true;
  if (In(o_.action, 59, 156) && c_.placedObjectOut == 0 && R(5)) return PlacePress(), true;
  return false;
}

// With the JumpIn plan, the pass holds up until a jump action appears. It then double-taps forward
// with the stick level, and once kActionAirDashForward is reached it clears the plan. On a tick
// still on the ground it returns false, so later rules can add to or overwrite the held stick.
bool DovCpu::Plans() {
  if (c_.cpuPlan == kPlanJumpIn) {
    if (c_.action == kActionAirDashForward) {
      c_.cpuPlan = kPlanNone;
      c_.stickX = 0;
      c_.stickY = 0;
      return true;
    }
    c_.stickY = -1;
    c_.stickX = static_cast<int8_t>(c_.Random(0, 2) - 1);
    if (In(c_.action, kActionJumpUp, kActionJumpBack)) {
      ForwardTap();
      c_.stickX = 0;
      c_.stickY = 0;
      return true;
    }
  }
  // The Dive plan always ends the pass: a forward jump from the ground, the dive command in the
  // air, and once kRisingA has started the plan is cleared, with a set-off if an object is
  // waiting.
  if (c_.cpuPlan == kPlanDive) {
    if (Grounded()) {
      JumpForward();
    } else {
      Command(CommandForwardDownForward);
    }
    if (c_.action == CharacterDov::kRisingA) {
      c_.cpuPlan = kPlanNone;
      if (MP()) SetOffPress();
    }
    return true;
  }
  return false;
}

// Runs only after a hit result of 2 or more, once hit stop is over. A 0 to 999 roll is stored in
// cpuRoll and checked per move, and overlapping ranges make the order matter: in kStandA, r = 150
// takes the first rule against an airborne opponent and the third against a grounded one within
// 125.
bool DovCpu::FollowUps() {
  if (!(c_.hitResult >= 2 && c_.hitStop == 0 && R(25) && c_.cpuPlan != kPlanFollowUp &&
        c_.cpuPlan != kPlanJustGuard))
    return false;
  c_.cpuRoll = c_.Random(0, 1000);
  const int32_t r = c_.cpuRoll;
  const double dx = d_.ahead;
  const bool out = c_.placedObjectOut == 1;
  const bool m0 = M0();
  const bool mp = MP();
  switch (c_.action) {
    case CharacterDov::kStandA:
      if (r <= 299 && OppAirborne()) return PressLevel(cpu::kB), true;
      if (r <= 9 && dx < 160) return PressDown(cpu::kC), true;
      if (In(r, 101, 399) && dx < 125) return PressLevel(cpu::kB), true;
      if (In(r, 401, 439)) return PressDown(cpu::kB), true;
      // With nothing placed (M0), rolls 701 to 999 jump in, about 30%; otherwise only 901 to 999
      // do.
      if (r > (m0 ? 700 : 900)) return JumpInStart(), true;
      if (r > (mp ? 399 : 699)) return c_.cpuPlan = kPlanFollowUp, true;
      return false;
    case CharacterDov::kCloseB:
      if (r <= 199 && OppAirborne() && c_.hitResult == kHitHit) return JumpForward(), true;
      // This does not return: the dive plan is set and the rules below may still end the pass with
      // other input, and Plans() picks the plan up on a later tick.
      if (r <= 149 && dx < 50 && c_.hitResult == kHitContact && c_.Random(0, 3) == 0) c_.cpuPlan = kPlanDive;
      if (In(r, 201, 499) && OppAirborne()) return PressLevel(cpu::kC), true;
      if (In(r, 1, 129) && !out) return PlacePress(), true;
      if (In(r, 131, 399) && dx < 140) return PressLevel(cpu::kB), true;
      if (In(r, 401, 459) && dx < 140) return PressLevel(cpu::kC), true;
      // This covers 571 to 679 with nothing out and 421 to 679 with an object out, less whatever
      // the earlier rules took.
      if (r > (out ? 420 : 570) && r < 680) return RisingSpecial(2), true;
      if (In(r, 461, 559) && OppGrounded() && dx < 100 && !out) return Command(CommandQuarterBack), true;
      if (r > (m0 ? 700 : 900)) {
        JumpInStart();
        if (mp) SetOffPress();
        return true;
      }
      // The follow-up plan is set without ending the pass, so Neutral() and the later rules still
      // run this tick.
      if (r > (m0 ? 500 : 700)) {
        c_.cpuPlan = kPlanFollowUp;
        if (mp) SetOffPress();
      }
      return false;
    case CharacterDov::kFarB:
      if (r <= 299 && OppAirborne() && dx < 90) return PressLevel(cpu::kC), true;
      if (In(r, 301, 499) && OppAirborne() && dx > 150) {
        PressLevel(cpu::kB);
        c_.stickX = c_.facing;
        return true;
      }
      if (In(r, 501, 599) && OppAirborne() && !out) return PlacePress(), true;
      if (r <= 99 && dx < 110) return PressLevel(cpu::kC), true;
      if (In(r, 101, 299)) return PressDown(cpu::kC), true;
      if (In(r, 301, 449) && OppGrounded()) {
        // Beyond 120 the +1 variant is used.
        return Command(dx > 120 ? CommandQuarterBack + 1 : CommandQuarterBack), true;
      }
      if (In(r, 571, 619)) return RisingSpecial(1), true;
      if (r > (m0 ? 700 : 900)) {
        JumpInStart();
        if (mp) SetOffPress();
        return true;
      }
      if (In(r, 701, 999)) {
        c_.cpuPlan = kPlanFollowUp;
        if (mp) SetOffPress();
      }
      return false;
    case CharacterDov::kStandC:
      if (In(r, 201, 499) && !out) return PlacePress(), true;
      if (In(r, 1, 299) && OppGrounded()) {
        PressLevel(cpu::kC);
        c_.stickX = c_.facing;
        return true;
      }
      if (In(r, 501, 549) && OppGrounded()) {
        return Command(dx > 120 ? CommandQuarterBack + 1 : CommandQuarterBack), true;
      }
      if (In(r, 651, 699)) return RisingSpecial(1), true;
      if (In(r, 701, 999)) {
        c_.cpuPlan = kPlanFollowUp;
        if (mp) SetOffPress();
      }
      return false;
    case CharacterDov::kCrouchA:
      if (r <= 299 && OppAirborne() && dx < 50) {
        // A third of the time it sets the dive plan with stick level instead of pressing.
        if (c_.Random(0, 3) == 0) {
          c_.cpuPlan = kPlanDive;
          c_.stickY = 0;
        } else {
          PressDown(cpu::kA);
        }
        return true;
      }
      if (r <= 299 && OppAirborne()) return PressDown(cpu::kB), true;
      if (r <= 399 && dx < 50) return PressLevel(cpu::kB), true;
      if (r > (m0 ? 800 : 900)) {
        JumpInStart();
        if (mp) SetOffPress();
        return true;
      }
      if (In(r, 801, 999)) return c_.cpuPlan = kPlanFollowUp, true;
      return false;
    case CharacterDov::kCrouchB:
      if (r <= 299) return PressLevel(cpu::kB), true;
      if (In(r, 300, 399) && dx > 140 && OppGrounded()) return PressDown(cpu::kC), true;
      if (In(r, 300, 399) && dx < 100) return Press(cpu::kC), true;
      if (r > (out ? 400 : 550) && r < 700) return RisingSpecial(2), true;
      if (r > (m0 ? 700 : 900) && c_.hitResult == kHitHit) return JumpInStart(), true;
      if (r > (m0 ? 700 : 900)) {
        c_.cpuPlan = kPlanFollowUp;
        if (mp) SetOffPress();
        return true;
      }
      return false;
    case CharacterDov::kCrouchC:
      if (In(r, 201, 499) && !out) return PlacePress(), true;
      if (In(r, 1, 299)) return Command(CommandQuarterBack + 1), true;
      if (In(r, 351, 399) && c_.heat > 500) return Command(CommandDownDown + 2), true;
      if (r > (out ? 400 : 550) && r < 700) return RisingSpecial(2), true;
      if (In(r, 701, 999)) return c_.cpuPlan = kPlanFollowUp, true;
      return false;
    case CharacterDov::kAirA:
      if (r <= 299 && OppAirborne()) return Press(cpu::kB), true;
      if (r <= 399 && dx < 60) return Press(cpu::kA), true;
      if (In(r, 400, 699) && dx < 125) return PressLevel(cpu::kC), true;
      if (r > (mp ? 399 : 699)) {
        c_.cpuPlan = kPlanFollowUp;
        if (c_.Random(0, 4) == 0) c_.cpuPlan = kPlanCautious;
        return true;
      }
      return false;
    case CharacterDov::kAirB:
    case CharacterDov::kAirC:
      if (c_.action == CharacterDov::kAirB && In(r, 81, 299)) return Press(cpu::kC), true;
      // stickX is drawn as -1 or 0.
      if (In(r, 951, 999)) return c_.stickX = static_cast<int8_t>(c_.Random(0, 2) - 1), true;
      if (In(r, 650, 950)) return c_.cpuPlan = kPlanCautious, true;
      return false;
    default: return false;
  }
}

// One R(25) gate, then a 0 to 999 roll in cpuRoll shared by the three helpers. A lying opponent,
// or an airborne dov with the cautious plan, gets nothing here.
bool DovCpu::Neutral() {
  if (!R(25)) return false;
  c_.cpuRoll = c_.Random(0, 1000);
  if (Grounded() && OppGrounded() && o_.action != kActionLying) return NeutralGrounded();
  if (Grounded() && OppAirborne()) return NeutralAgainstAir();
  if (Airborne() && c_.cpuPlan != kPlanCautious) return NeutralInAir();
  return false;
}

// A guarding opponent (150 to 156) widens the crouching A band from 24 to 74. Bands overlap: r =
// 18 at 100 fails the earlier ranges and takes the level A.
bool DovCpu::NeutralGrounded() {
  const int32_t r = c_.cpuRoll;
  const double dx = d_.ahead;
  const bool guarding = In(o_.action, 150, 156);
  if (r <= 2 && dx < 40) {
    PressLevel(cpu::kC);
    // A back C, used only within 40.
    c_.stickX = static_cast<int8_t>(-c_.facing);
    return true;
  }
  if (r <= 4 && dx < 60 && o_.action < 50) return c_.cpuPlan = kPlanDive, true;
  if (r <= (guarding ? 74 : 24) && dx < 50 && o_.action < 200) return PressDown(cpu::kA), true;
  if (r <= 9 && dx < 80 && c_.power >= 1000 && o_.action >= 200) return RushCommand(), true;
  if (r <= 19 && dx > 80 && dx < 120) return PressLevel(cpu::kA), true;
  if (In(r, 16, 29) && dx > 80 && dx < 130) return PressDown(cpu::kB), true;
  if (In(r, 21, 29) && dx > 90 && dx < 150) return PressLevel(cpu::kB), true;
  if (In(r, 31, 44) && dx > 160 && dx < 200) {
    PressLevel(c_.Random(0, 2) == 0 ? cpu::kC : cpu::kB);
    c_.stickX = c_.facing;
    return true;
  }
  return false;
}

// An opponent whose vy is 0 gets no answer. A rising one has a single rule, and the falling rules
// come after.
bool DovCpu::NeutralAgainstAir() {
  const int32_t r = c_.cpuRoll;
  const double dx = d_.ahead;
  const double ady = d_.height;
  const bool rising = o_.vy < 0;
  const bool falling = o_.vy > 0;
  if (!rising && !falling) return false;
  if (r <= 29 && dx < 80 && ady > 90 && ady < 180) return JumpBack(), true;
  if (In(r, 31, 69) && dx > 130 && ady > 90 && ady < 180) return JumpBack(), true;
  if (rising) {
    if (In(r, 71, 109) && dx > 60 && dx < 150) {
      PressLevel(cpu::kA);
      c_.stickX = c_.facing;
      return true;
    }
    return false;
  }
  if (In(r, 71, 109) && dx > 60 && dx < 150 && ady > 130) return PressDown(cpu::kB), true;
  if (In(r, 1, 139) && dx < 100 && ady > 160 && ady < 240) return PressLevel(cpu::kC), true;
  if (In(r, 161, 219) && dx > 90 && dx < 140 && ady > 90) return PressLevel(cpu::kB), true;
  if (In(r, 221, 299) && dx < 130 && ady < 80 && c_.heat > 500) return PressLevel(cpu::kB), true;
  return false;
}

// Against a grounded opponent only the three button rules apply. Against an airborne one, the last
// rule checks distance only and no roll, since Neutral() already spent its draw.
bool DovCpu::NeutralInAir() {
  const int32_t r = c_.cpuRoll;
  const double dx = d_.ahead;
  const double ady = d_.height;
  if (OppGrounded()) {
    if (r <= 199 && dx < 100 && ady < 100) return Press(cpu::kA), true;
    if (In(r, 201, 259) && dx < 140 && ady < 80) return Press(cpu::kB), true;
    if (In(r, 261, 264) && dx > 80 && dx < 140 && ady > 40 && ady < 80) return Press(cpu::kC), true;
    return false;
  }
  if (!OppAirborne()) return false;
  // Larger y is lower, since up is negative.
  const bool lower = o_.y > c_.y;
  if (r <= 109 && dx < 120 && ady < 90 && lower) return Press(cpu::kA), true;
  if (r <= 209 && dx < 140 && ady < 90) return Press(cpu::kB), true;
  if (dx > 100 && dx < 150 && ady < 90 && lower) return Press(cpu::kC), true;
  return false;
}

// A waiting object is mode kModePlaced with the object out, and it triples the dash-in chance. The
// back dash stays inside x 120 to 520 and needs nothing out.
bool DovCpu::Moves() {
  const double dx = d_.ahead;
  // Dash in on a guarding or reeling opponent; three times as keen while
  // an object waits.
  const bool waiting = c_.mode == CharacterDov::kModePlaced && c_.placedObjectOut == 1;
  if (c_.action < 50 && Grounded() && (In(o_.action, 150, 155) || In(o_.action, 50, 58)) && R(waiting ? 3 : 1) &&
      dx > 80)
    return ForwardTap(), true;
  if (c_.action < 50 && o_.action < 50 && dx > 60 && dx < 140 && R(2) && c_.x > 120 && c_.x < 520 &&
      c_.placedObjectOut == 0)
    return BackTap(), true;
  if (c_.Random(0, 1000) < (c_.placedObjectOut == 1 ? 3 : 2)) return c_.cpuPlan = kPlanJumpIn, true;
  // About 2% of passes reset the plan, to Cautious on R(8) and otherwise to none, dropping any
  // plan in progress, before the grounded jump choices.
  if (c_.Random(0, 100) < 2) {
    c_.cpuPlan = R(8) ? kPlanCautious : kPlanNone;
    if (Grounded()) {
      if (dx > 160 && c_.Random(0, 100) < 3) return JumpUp(), true;
      if (dx < 100 && c_.Random(0, 100) < 2 && o_.action < 168) return JumpUp(), true;
      if (dx > 120 && dx < 170) return JumpForward(), true;
    }
  }
  return false;
}

// While timer A is positive the stick walks right, and while timer B is positive it walks left; A
// is checked first. A nonzero EdgeCheck() caps the active timer at 15.
void DovCpu::Walk() {
  if (c_.cpuTimerA > 0) {
    c_.stickX = 1;
    if (c_.EdgeCheck() != 0 && c_.cpuTimerA > 15) c_.cpuTimerA = 15;
    return;
  }
  if (c_.cpuTimerB > 0) {
    c_.stickX = -1;
    if (c_.EdgeCheck() != 0 && c_.cpuTimerB > 15) c_.cpuTimerB = 15;
    return;
  }
  // Timer A walks right, B left: toward the front is A while facing right.
  int32_t& front = c_.facing == 1 ? c_.cpuTimerA : c_.cpuTimerB;
  int32_t& rear = c_.facing == 1 ? c_.cpuTimerB : c_.cpuTimerA;
  // When within 150, a 60% chance sets the rear timer to 60 to 259. The next draw then sets the
  // front timer to 30 to 229 at 40%, or else rewrites the rear timer to 30 to 229.
  if (c_.Random(0, 100) < 60 && d_.ahead < 150) rear = 60 + c_.Random(0, 200);
  if (c_.Random(0, 100) < 40) {
    front = 30 + c_.Random(0, 200);
  } else {
    rear = 30 + c_.Random(0, 200);
  }
}

}  // namespace

// The constructor installs this with CpuInstall; the cast requires self to be a CharacterDov, and
// the player argument is unused. A new DovCpu on each call re-reads the level and the distances.
void dov::CpuPass(CharacterCommon& self, const CpuPlayer&) {
  DovCpu pass(static_cast<CharacterDov&>(self));
  pass.Run();
}
