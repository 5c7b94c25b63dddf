// A body attack on a body: the outcome chain (nothing, guard point, just
// guards, blocks, guard, armour, hit), its bookkeeping, the spark, and both
// characters hitting each other in one tick through the snapshots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hit_fixture.h"

namespace {

// Fixture for single body-on-body resolutions: each case calls Fresh and Arrange, edits the frames
// or characters, then calls Resolve and reads the results back from p1, p2 and Sparks().
class BodyAttackTest : public HitFixture {
 protected:
  // The defender stands in this action, so an Outcome whose dAction is still 20 means the
  // resolution left the defender's action unchanged.
  static constexpr uint16_t kDefenceId = 20;  // a class's own free state

  // Player 1 attacks from x 240 (its attack box covers 240..300, -70..-50);
  // player 2 stands at 290 facing it (hurt box 270..310, -80..0).
  void Arrange() {
    Show(*p1, kAttackId);
    // One hit to spend: a landed hit, a guard or a guard point brings it to 0, while an attack
    // that finds nothing keeps it at 1.
    p1->hitsLeft = 1;
    p2->x = 290;
    Show(*p2, kDefenceId);
  }

  // Installs the frames and runs player 1's attack on player 2 from
  // snapshots taken now.
  void Resolve(const FrameRecord& attack, const FrameRecord& own) {
    // The records are installed before the snapshots are taken so that the snapshots carry them.
    // BodyAttackResolve reads both frames from the snapshots, so a reaction that changes a live
    // action during resolution does not change which frame is judged.
    FrameSet(*p1, p1->action, attack);
    FrameSet(*p2, p2->action, own);
    const FrameSnapshot snapA = FrameSnapshotTake(*p1);
    const FrameSnapshot snapD = FrameSnapshotTake(*p2);
    BodyAttackResolve(*context, *p1, *p2, snapA, snapD);
  }
};

using Setup = std::function<void(FrameRecord& attack, FrameRecord& own, TestCharacter& a, TestCharacter& d)>;

// Expected after-state of one resolution. The defaults describe an attack that changed nothing: no
// results, full life of 9999, no power or hit stop, the defender still in 20, the hit unspent and
// no spark.
struct Outcome {
  int32_t aResult = 0;
  int32_t dResult = 0;
  int32_t dLife = 9999;
  int16_t aPower = 0;
  int16_t aHitStop = 0;
  int16_t dHitStop = 0;
  uint16_t dAction = 20;
  int16_t aHitsLeft = 1;
  int spark = -1;  // effect type, -1 none
  // Sound carried by the spark as pendingSound, checked only when a spark is expected.
  int sound = 0;
  // Expected mirrored flag of the spark. With the attacker facing right, the guard family (Guard,
  // kBlock, JustGuard) expects a mirrored spark and the hit family an unmirrored one.
  bool mirrored = false;
};

// One row of the outcome table: the name feeds SCOPED_TRACE, and the setup edits the attack frame,
// the defender's own frame and the two characters after Arrange and before Resolve.
struct BodyCase {
  const char* name;
  Setup setup;
  Outcome out;
};

// ORed into attack flags that a case overwrites, so those attacks still carry strength 1.
constexpr uint16_t kStrength1 = 0x0010;

// The outcomes of the attack, from its frame, in the chain's order.
const Outcome kNothing{};
// The default Attack() frame landing on a standing frame: 999 damage takes life from 9999 to 9000,
// the attacker gains 50 power, hit stop is 8 for the attacker and 12 for the defender, the
// reaction is 51, the hit is spent and spark 5 plays sound 7.
const Outcome kHit{.aResult = 3,
                   .dLife = 9000,
                   .aPower = 50,
                   .aHitStop = 8,
                   .dHitStop = 12,
                   .dAction = 51,
                   .aHitsLeft = 0,
                   .spark = 5,
                   .sound = 7};
// The standard hit with only the reaction and the resulting life changed, for cases where the
// reaction choice or the damage scaling is the point.
Outcome HitWith(uint16_t action, int32_t life = 9000) {
  Outcome o = kHit;
  o.dAction = action;
  o.dLife = life;
  return o;
}
// Armour keeps all the hit's bookkeeping (damage, power, hit stop, spark) but records result 7 and
// leaves the defender in its own action.
Outcome Absorbed() {
  Outcome o = kHit;
  o.aResult = 7;
  o.dAction = 20;
  return o;
}
// A guard point records 6 on both sides and spends the hit, with no damage, power, hit stop or
// spark.
const Outcome kGuardPoint{.aResult = 6, .dResult = 6, .aHitsLeft = 0};
// A guard takes 100 chip damage by default (9999 to 9899), gives the attacker 20 power and plays
// spark 2 with sound 3. The action is the chosen guard reaction.
Outcome Guard(uint16_t action, int32_t life = 9899) {
  return Outcome{.aResult = 2,
                 .dLife = life,
                 .aPower = 20,
                 .aHitStop = 8,
                 .dHitStop = 12,
                 .dAction = action,
                 .aHitsLeft = 0,
                 .spark = 2,
                 .sound = 3,
                 .mirrored = true};
}
// A blocking frame takes the same chip damage and hit stop as a guard, but gives no power and
// keeps the defender's action.
const Outcome kBlock{.aResult = 2,
                     .dLife = 9899,
                     .aHitStop = 8,
                     .dHitStop = 12,
                     .aHitsLeft = 0,
                     .spark = 2,
                     .sound = 3,
                     .mirrored = true};
// A just guard takes no damage and no hit stop, gives 20 power and plays spark 17 with sound 10.
Outcome JustGuard(uint16_t action) {
  return Outcome{
      .aResult = 2, .aPower = 20, .dAction = action, .aHitsLeft = 0, .spark = 17, .sound = 10, .mirrored = true};
}

// A defender prepared to guard. Cases that then add stickY 1 or an airborne y choose the crouching
// or the air guard reaction instead.
void GuardCapable(FrameRecord&, FrameRecord& own, TestCharacter&, TestCharacter& d) {
  own.flags |= kFrameGuardCapable;
  d.stickX = 1;  // back: the attacker is on the left
}

// Every case starts from a fresh fixture, the default attack and a standing own frame. It compares
// every Outcome field and requires either no spark or exactly one spark.
TEST_F(BodyAttackTest, OutcomeTable) {
  const BodyCase cases[] = {
      // Hits and their reactions.
      {"standing hit", [](auto&, auto&, auto&, auto&) {}, kHit},
      {"standing hit, high reaction", [](auto& at, auto&, auto&, auto&) { at.attackFlags |= 0x0008; }, HitWith(54)},
      {"crouching frame", [](auto&, auto& own, auto&, auto&) { own.flags = kFrameCrouching; }, HitWith(57)},
      {"both stance bits knock down",
       [](auto&, auto& own, auto&, auto&) { own.flags = kFrameStanding | kFrameCrouching; }, HitWith(59)},
      {"no stance bit keeps the action", [](auto&, auto& own, auto&, auto&) { own.flags = 0; }, HitWith(20)},
      {"reaction given by the frame", [](auto& at, auto&, auto&, auto&) { at.hitReaction = 80; }, HitWith(80)},
      {"reaction beyond the tables", [](auto& at, auto&, auto&, auto&) { at.hitReaction = 600; }, HitWith(600)},
      {"airborne takes the air reaction", [](auto&, auto&, auto&, auto& d) { d.y = -30; }, HitWith(70)},
      {"airborne without an air reaction",
       [](auto& at, auto&, auto&, auto& d) {
         // A negative y puts the defender above the ground, so the air reaction (70 by default) is
         // chosen over the stance reactions.
         d.y = -30;
         // With no air reaction, the airborne hit falls back to 59, the same reaction as a frame
         // with both stance bits.
         at.airReaction = 0;
       },
       HitWith(59)},
      // Armour.
      {"armour frame absorbs", [](auto&, auto& own, auto&, auto&) { own.flags |= kFrameArmour; }, Absorbed()},
      {"armour timer absorbs", [](auto&, auto&, auto&, auto& d) { d.armorTimer = 5; }, Absorbed()},
      {"breaker goes through armour",
       [](auto& at, auto& own, auto&, auto&) {
         own.flags |= kFrameArmour;
         // A breaker goes through armour, and below it also through a guard point.
         at.attackFlags |= kAttackBreaker;
       },
       kHit},
      {"throw goes through armour",
       [](auto& at, auto& own, auto&, auto&) {
         own.flags |= kFrameArmour;
         at.attackFlags |= kAttackThrow;
       },
       kHit},
      // Throws.
      {"throw refused while throw-immune",
       [](auto& at, auto&, auto&, auto& d) {
         at.attackFlags |= kAttackThrow;
         // Any nonzero throw-immune timer turns the throw into no contact at all.
         d.throwImmune = 5;
       },
       kNothing},
      {"throw needs the push box",
       [](auto& at, auto& own, auto&, auto&) {
         at.attackFlags |= kAttackThrow;
         own.pushBox = Box{0, 0, 5, 80};  // 305..310: out of reach, the hurt box is not
       },
       kNothing},
      // Guard points.
      {"guard point against standing attacks",
       [](auto& at, auto& own, auto&, auto&) {
         own.flags |= kFrameGuardPointStand;
         // The guard point needs the attack's guard class to match the frame's. The crouch-class
         // attack against a standing guard point below is a plain hit.
         at.attackFlags = kAttackGuardStand | kStrength1;
       },
       kGuardPoint},
      {"guard point against crouching attacks",
       [](auto& at, auto& own, auto&, auto&) {
         own.flags |= kFrameGuardPointCrouch;
         at.attackFlags = kAttackGuardCrouch | kStrength1;
       },
       kGuardPoint},
      {"guard point broken",
       [](auto& at, auto& own, auto&, auto&) {
         own.flags |= kFrameGuardPointStand;
         at.attackFlags = kAttackGuardStand | kAttackBreaker | kStrength1;
       },
       kHit},
      {"guard point of the other class",
       [](auto& at, auto& own, auto&, auto&) {
         own.flags |= kFrameGuardPointStand;
         at.attackFlags = kAttackGuardCrouch | kStrength1;
       },
       kHit},
      // Nothing at all.
      {"frame that cannot be hit", [](auto&, auto& own, auto&, auto&) { own.flags |= kFrameUnhittable; }, kNothing},
      {"invulnerable", [](auto&, auto&, auto&, auto& d) { d.invulnTimer = 1; }, kNothing},
      {"invulnerable, negative timer", [](auto&, auto&, auto&, auto& d) { d.invulnTimer = -1; }, kNothing},
      {"attack already connected", [](auto&, auto&, auto& a, auto&) { a.hitResult = 2; },
       Outcome{.aResult = 2}},
      {"no hits left", [](auto&, auto&, auto& a, auto&) { a.hitsLeft = 0; }, Outcome{.aHitsLeft = 0}},
      {"juggle exhausted",
       [](auto&, auto&, auto&, auto& d) {
         d.y = -30;
         // Airborne in the air reaction with no juggle time and no free juggle: the hit is
         // refused. The next two cases lift the refusal with either one.
         d.action = 70;
       },
       Outcome{.dAction = 70}},
      {"juggle time left",
       [](auto&, auto&, auto&, auto& d) {
         d.y = -30;
         d.action = 70;
         d.juggleTime = 5;
       },
       HitWith(70)},
      {"free juggle",
       [](auto&, auto&, auto&, auto& d) {
         d.y = -30;
         d.action = 70;
         d.juggleFree = 1;
       },
       HitWith(70)},
      // Guards.
      {"guard standing", GuardCapable, Guard(151)},
      {"guard crouching",
       [](auto& at, auto& own, auto& a, auto& d) {
         GuardCapable(at, own, a, d);
         // Holding down as well as back picks the crouching guard reaction 154.
         d.stickY = 1;
       },
       Guard(154)},
      {"guard in the air",
       [](auto& at, auto& own, auto& a, auto& d) {
         GuardCapable(at, own, a, d);
         d.y = -30;
       },
       Guard(156)},
      {"guard by strength 2",
       [](auto& at, auto& own, auto& a, auto& d) {
         GuardCapable(at, own, a, d);
         // Swaps the strength bits for another strength, which moves the guard reaction from 151
         // to 152.
         at.attackFlags = (at.attackFlags & ~kAttackStrength) | 0x0020;
       },
       Guard(152)},
      {"guarding keeps 1 life",
       [](auto& at, auto& own, auto& a, auto& d) {
         GuardCapable(at, own, a, d);
         // 300 guard damage against 100 life still leaves 1 life: a guard does not knock out.
         d.life = 100;
         at.guardDamage = 300;
       },
       Guard(151, 1)},
      {"computer stands when the attack shares the standing bit",
       [](auto&, auto& own, auto&, auto& d) {
         own.flags |= kFrameGuardCapable;
         // A computer defender at this level guards with no stick input. Stand or crouch is
         // decided by the bits its frame shares with the attack, as the next two cases show.
         d.cpuControlled = 1;
         d.cpuLevel = 4;
       },
       Guard(151)},
      {"computer crouches when the attack shares no standing bit",
       [](auto&, auto& own, auto&, auto& d) {
         own.flags = kFrameCrouching | kFrameGuardCapable;
         d.cpuControlled = 1;
         d.cpuLevel = 4;
       },
       Guard(154)},
      {"computer stands on a shared armour bit",
       [](auto&, auto& own, auto&, auto& d) {
         own.flags = kFrameCrouching | kFrameGuardCapable | kFrameArmour;
         d.cpuControlled = 1;
         d.cpuLevel = 4;
       },
       Guard(151)},
      {"unguardable is hit",
       [](auto& at, auto& own, auto& a, auto& d) {
         GuardCapable(at, own, a, d);
         // Unguardable goes through a guard-capable frame, but not through a blocking frame below.
         at.attackFlags |= kAttackUnguardable;
       },
       kHit},
      // Blocking frames.
      {"unguardable is blocked standing",
       [](auto& at, auto& own, auto&, auto&) {
         at.attackFlags |= kAttackUnguardable;
         own.flags |= kFrameBlocking;
         // For a blocking frame, its own attackFlags name the class it blocks, and the incoming
         // attack's class must match.
         own.attackFlags = kAttackGuardStand;
       },
       kBlock},
      {"crouching block",
       [](auto& at, auto& own, auto&, auto&) {
         at.attackFlags = kAttackGuardCrouch | kStrength1;
         own.flags |= kFrameBlocking;
         own.attackFlags = kAttackGuardCrouch;
       },
       kBlock},
      {"air block",
       [](auto& at, auto& own, auto&, auto& d) {
         at.attackFlags = kAttackGuardAir | kStrength1;
         own.flags |= kFrameBlocking;
         own.attackFlags = kAttackGuardAir;
         // The air block class works only while the defender is airborne. The same frame on the
         // ground is hit.
         d.y = -30;
       },
       kBlock},
      {"air block class on the ground",
       [](auto& at, auto& own, auto&, auto&) {
         at.attackFlags = kAttackGuardAir | kStrength1;
         own.flags |= kFrameBlocking;
         own.attackFlags = kAttackGuardAir;
       },
       kHit},
      {"blocking frame of another class",
       [](auto& at, auto& own, auto&, auto&) {
         at.attackFlags = kAttackGuardCrouch | kStrength1;
         own.flags |= kFrameBlocking;
         own.attackFlags = kAttackGuardStand;
       },
       kHit},
      // Just guards.
      {"just guard standing",
       [](auto& at, auto& own, auto& a, auto& d) {
         GuardCapable(at, own, a, d);
         // 30 is the edge of the just-guard window: the case with 29 below guards normally.
         d.backTimer = 30;
       },
       JustGuard(168)},
      {"just guard crouching",
       [](auto& at, auto& own, auto& a, auto& d) {
         GuardCapable(at, own, a, d);
         d.backTimer = 30;
         d.stickY = 1;
       },
       JustGuard(169)},
      {"just guard in the air",
       [](auto& at, auto& own, auto& a, auto& d) {
         GuardCapable(at, own, a, d);
         d.backTimer = 30;
         d.y = -30;
       },
       JustGuard(170)},
      {"no just guard out of a just guard",
       [](auto& at, auto& own, auto& a, auto& d) {
         GuardCapable(at, own, a, d);
         d.backTimer = 30;
         // Already in the standing just-guard reaction, so only a normal guard is possible.
         d.action = 168;
       },
       Guard(151)},
      {"back pressed too long ago",
       [](auto& at, auto& own, auto& a, auto& d) {
         GuardCapable(at, own, a, d);
         d.backTimer = 29;
       },
       Guard(151)},
      {"answer just guarded without a guard-capable frame",
       [](auto&, auto&, auto&, auto& d) {
         // justGuardEnabled, set by a just guard the defender suffered, allows a just guard even
         // without a guard-capable frame.
         d.justGuardEnabled = 1;
         d.backTimer = 30;
         d.stickX = 1;
       },
       JustGuard(168)},
      {"answer just guarded in the air",
       [](auto&, auto&, auto&, auto& d) {
         d.justGuardEnabled = 1;
         d.backTimer = 30;
         d.stickX = 1;
         d.y = -30;
       },
       JustGuard(170)},
      {"answer that is unguardable",
       [](auto& at, auto&, auto&, auto& d) {
         d.justGuardEnabled = 1;
         d.backTimer = 30;
         d.stickX = 1;
         at.attackFlags |= kAttackUnguardable;
       },
       kHit},
      {"answer with the back window closed",
       [](auto&, auto&, auto&, auto& d) {
         d.justGuardEnabled = 1;
         // With the back timer below 30, the enabled answer is simply hit.
         d.backTimer = 10;
         d.stickX = 1;
       },
       kHit},
      {"answer during a no-guard timer",
       [](auto&, auto&, auto&, auto& d) {
         d.justGuardEnabled = 1;
         d.backTimer = 30;
         d.stickX = 1;
         d.noGuardTimer = 5;
       },
       kHit},
      // Knock-outs and damage.
      {"knock-out into the air reaction", [](auto&, auto&, auto&, auto& d) { d.life = 500; }, HitWith(70, -25)},
      {"knock-out without an air reaction",
       [](auto& at, auto&, auto&, auto& d) {
         // At 500 life this hit leaves -25, so it knocks out and the knock-out sends the defender
         // into the air reaction.
         d.life = 500;
         at.airReaction = 0;
       },
       HitWith(0, -25)},
      {"no knock-out while protected",
       [](auto&, auto&, auto&, auto& d) {
         d.life = 500;
         // The no-KO timer keeps the ground reaction 51, although life still goes below zero.
         d.noKoTimer = 5;
       },
       HitWith(51, -25)},
      {"damage scaled by life and heat",
       [](auto&, auto&, auto& a, auto& d) {
         // 999 x 0.75 x 1.05 = 786.7, which lands as 787 damage.
         d.life = 5000;   // x 0.75
         a.heat = 500;    // x 1.05
       },
       HitWith(51, 5000 - 787)},
      {"damage scaled by the combo",
       [](auto&, auto&, auto& a, auto&) {
         // 999 x 0.5 = 499.5, which lands as 499 damage.
         a.proration = 5000;  // x 0.5
         a.comboHits = 1;
       },
       HitWith(51, 9999 - 499)},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh resets the whole fixture so no case inherits state from the previous one.
    Fresh();
    Arrange();
    FrameRecord attack = Attack();
    FrameRecord own = Body(kFrameStanding);
    // The setup runs after the defaults so that it can overwrite any of them.
    c.setup(attack, own, *p1, *p2);
    Resolve(attack, own);
    EXPECT_EQ(p1->hitResult, c.out.aResult);
    EXPECT_EQ(p2->hitResult, c.out.dResult);
    EXPECT_EQ(p2->life, c.out.dLife);
    EXPECT_EQ(p1->power, c.out.aPower);
    EXPECT_EQ(p1->hitStop, c.out.aHitStop);
    EXPECT_EQ(p2->hitStop, c.out.dHitStop);
    EXPECT_EQ(p2->action, c.out.dAction);
    EXPECT_EQ(p1->hitsLeft, c.out.aHitsLeft);
    const std::vector<EffectSlot> sparks = Sparks();
    if (c.out.spark < 0) {
      EXPECT_TRUE(sparks.empty());
    } else if (sparks.size() != 1) {
      ADD_FAILURE() << sparks.size() << " sparks";
    } else {
      EXPECT_EQ(sparks[0].type, c.out.spark);
      EXPECT_EQ(sparks[0].pendingSound, c.out.sound);
      EXPECT_EQ(sparks[0].mirrored, c.out.mirrored ? 1 : 0);
    }
  }
}

// Three arrangements of the hit bookkeeping, each traced from the starting proration and life.
TEST_F(BodyAttackTest, HitBookkeeping) {
  // A hit on a frame that could have guarded restarts the combo; the juggle
  // window follows the proration before this hit's factor.
  Arrange();
  p1->comboHits = 3;
  p1->proration = 12000;
  p2->groundDashes = p2->airDashes = p2->airActions = 2;
  FrameRecord attack = Attack();
  attack.attackFlags |= kAttackJuggleFree;
  Resolve(attack, Body(kFrameStanding | kFrameGuardCapable));
  EXPECT_EQ(p1->comboHits, 1);
  // 11980 / 100, the proration before this hit's factor, as shown on screen.
  EXPECT_DOUBLE_EQ(p1->comboShownRate, 119.8);
  // 11980 x 0.8 = 9584 after the attack's factor of 800.
  EXPECT_DOUBLE_EQ(p1->proration, 11980 * (800 * 0.001));
  EXPECT_EQ(p2->juggleTime, 95);  // 11980 x 0.00008 x 100 = 95.84
  EXPECT_EQ(p2->redLife, 9999);
  EXPECT_EQ(p2->life, 9000);
  EXPECT_EQ(p1->comboShownHits, 1);
  EXPECT_EQ(p1->comboShownTimer, 180);
  EXPECT_EQ(p1->comboShownDamage, 999);
  EXPECT_EQ(p2->knockbackX, 3.5);
  EXPECT_EQ(p2->knockbackY, -4.0);
  EXPECT_EQ(p2->hitLatch, 1);
  // Every dash and air-action counter of the defender is cleared by the hit.
  EXPECT_EQ(p2->groundDashes + p2->airDashes + p2->airActions, 0);
  EXPECT_EQ(p2->juggleFree, 1);
  EXPECT_EQ(p2->landingVariant, 0);
  EXPECT_EQ(p1->specialContact, 0);
  // The combo records and the score: 1 hit x 10 x multiplier 1 x max combo 1.
  EXPECT_EQ(p1->maxCombo, 1u);
  EXPECT_EQ(p1->maxComboDamage, 999u);
  EXPECT_EQ(p1->scoreMultiplier, 1);
  EXPECT_EQ(p1->score, 10u);

  // A running combo on a frame that could not guard: the combo goes on and
  // the red life stays where the combo began.
  Fresh();
  Arrange();
  p1->comboHits = 3;
  p1->proration = 12000;
  p2->life = 8000;  // x 0.9
  p2->redLife = 9999;
  attack = Attack();
  attack.attackFlags |= kAttackLanding;
  // The landing flag shows up as landingVariant 1 on the defender.
  Resolve(attack, Body(kFrameStanding));
  EXPECT_EQ(p1->comboHits, 4);
  // Within a running combo, 12000 x 0.00008 x 100 = 96, and proration becomes 12000 x 0.8 = 9600.
  EXPECT_EQ(p2->juggleTime, 96);
  EXPECT_DOUBLE_EQ(p1->proration, 9600);
  EXPECT_EQ(p2->life, 7100);
  EXPECT_EQ(p2->redLife, 9999);
  // 9999 - 7100: the damage is measured from the red life where the combo began.
  EXPECT_EQ(p1->comboShownDamage, 2899);
  EXPECT_EQ(p2->juggleFree, 0);
  EXPECT_EQ(p2->landingVariant, 1);

  // A factor above 1 that lifts proration above full applies twice.
  Fresh();
  Arrange();
  attack = Attack();
  attack.prorationFactor = 1200;
  Resolve(attack, Body(kFrameStanding));
  // 10000 x 1.2 x 1.2 = 14400.
  EXPECT_EQ(p1->proration, 10000 * (1200 * 0.001) * (1200 * 0.001));
}

// specialContact survives as 1 only when both the attack flag and the defender's frame flag are
// set, otherwise it is cleared. The hit lands in every case.
TEST_F(BodyAttackTest, SpecialContactNeedsBothFrames) {
  const struct {
    uint16_t attack, own;
    int32_t expected;
  } cases[] = {
      {kAttackSpecialContact, kFrameSpecialContact, 1},
      {kAttackSpecialContact, 0, 0},
      {0, kFrameSpecialContact, 0},
  };
  for (const auto& c : cases) {
    Fresh();
    Arrange();
    p1->specialContact = 1;
    FrameRecord attack = Attack();
    attack.attackFlags |= c.attack;
    Resolve(attack, Body(kFrameStanding | c.own));
    EXPECT_EQ(p1->specialContact, c.expected) << c.attack << " " << c.own;
    EXPECT_EQ(p1->hitResult, 3);
  }
}

// The hit's 999 damage over 30 gives 33. The attacker's gauge pays first; 10 paid leaves 23, added
// to 350 past the 360 cap to reach 373, while 350 + 33 alone is capped at 360.
TEST_F(BodyAttackTest, HurtGaugeOfBlocksAndGuards) {
  const struct {
    const char* name;
    bool guard;  // guard; else a block
    bool air;
    float attackerGauge, defenderGauge;
    float attackerAfter, defenderAfter;
  } cases[] = {
      {"standing block adds damage / 30", false, false, 0, 0, 0, 33},
      {"block up to the cap", false, false, 0, 350, 0, 360},
      {"air block adds nothing", false, true, 0, 5, 0, 5},
      {"guard adds to the defender", true, false, 0, 0, 0, 33},
      {"guard up to the cap", true, false, 0, 350, 0, 360},
      {"the attacker pays first", true, false, 50, 5, 17, 5},
      {"the rest goes over the cap", true, false, 10, 350, 0, 373},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Arrange();
    p1->hurtGauge = c.attackerGauge;
    p2->hurtGauge = c.defenderGauge;
    FrameRecord attack = Attack();
    FrameRecord own = Body(kFrameStanding);
    if (c.guard) {
      own.flags |= kFrameGuardCapable;
      p2->stickX = 1;
    } else {
      own.flags |= kFrameBlocking;
      own.attackFlags = c.air ? kAttackGuardAir : kAttackGuardStand;
      if (c.air) {
        attack.attackFlags = kAttackGuardAir;
        p2->y = -30;
      }
    }
    Resolve(attack, own);
    EXPECT_EQ(p1->hitResult, 2);
    EXPECT_FLOAT_EQ(p1->hurtGauge, c.attackerAfter);
    EXPECT_FLOAT_EQ(p2->hurtGauge, c.defenderAfter);
  }
}

TEST_F(BodyAttackTest, JustGuardFreezesTheAttackerAndLetsTheAnswerBeJustGuarded) {
  Arrange();
  p2->backTimer = 30;
  p2->stickX = 1;
  p2->hurtGauge = 5;
  p2->facing = 1;  // turned away: the just guard turns it
  for (TestCharacter* c : {p1, p2}) {
    // Nonzero history and command, so that the just guard's clearing of both characters' input can
    // be seen.
    std::fill(std::begin(c->inputHistory), std::end(c->inputHistory), uint8_t{0x11});
    c->command = 5;
  }
  FrameRecord attack = Attack();
  Resolve(attack, Body(kFrameStanding | kFrameGuardCapable));
  ASSERT_EQ(p2->action, 168);
  EXPECT_EQ(p2->facing, -1);
  EXPECT_EQ(p2->life, 9999);
  EXPECT_FLOAT_EQ(p2->hurtGauge, 5);
  EXPECT_EQ(p2->hitLatch, 1);
  // The defender freezes the attacker for 60, and the attacker is granted justGuardEnabled for its
  // answer.
  EXPECT_EQ(p2->freezeOpponent, 60);
  EXPECT_EQ(p1->justGuardEnabled, 1);
  EXPECT_EQ(p1->hitStop, 0);
  EXPECT_EQ(p2->hitStop, 0);
  EXPECT_EQ(Sparks().at(0).mirrored, 0);  // by the facing before the turn
  for (TestCharacter* c : {p1, p2}) {
    EXPECT_EQ(c->command, CommandNone);
    EXPECT_EQ(std::count(std::begin(c->inputHistory), std::end(c->inputHistory), 0), kInputHistoryLength);
  }

  // Player 2 answers at once, while player 1 stands frozen; player 1 may
  // just guard the answer from its attack frame, which cannot guard.
  static constexpr uint16_t kAnswerId = 210;
  // The answer frame is installed under its own action id before player 2 is shown in it.
  FrameSet(*p2, kAnswerId, Attack());
  Show(*p2, kAnswerId);
  p2->hitsLeft = 1;
  p1->backTimer = 30;
  p1->stickX = -1;  // back: player 2 is on the right
  const FrameSnapshot snap1 = FrameSnapshotTake(*p1);
  const FrameSnapshot snap2 = FrameSnapshotTake(*p2);
  // Roles are reversed: player 2 attacks player 1 from fresh snapshots.
  BodyAttackResolve(*context, *p2, *p1, snap2, snap1);
  EXPECT_EQ(p2->hitResult, 2);
  EXPECT_EQ(p1->action, 168);
  EXPECT_EQ(p1->hitsLeft, 0);  // its own attack is over
  // The enable is used up by this just guard and passed on to player 2.
  EXPECT_EQ(p1->justGuardEnabled, 0);
  EXPECT_EQ(p2->justGuardEnabled, 1);
  EXPECT_EQ(p1->freezeOpponent, 60);
  EXPECT_EQ(p1->life, 9999);
}

// x 290 is the middle of 270..310, the span covered by the two overlaps 270..300 and 280..310. y
// -60 is the middle of -70..-50.
TEST_F(BodyAttackTest, SparkDescriptor) {
  // Contact over the touching pairs: attack 240..300 and 280..310, hurt box
  // 270..310.
  Arrange();
  FrameRecord attack = Attack();
  attack.attackBoxes[1] = Box{60, 0, 90, 40};
  Resolve(attack, Body(kFrameStanding));
  std::vector<EffectSlot> sparks = Sparks();
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(sparks[0].type, 5);
  EXPECT_EQ(sparks[0].x, 290);
  EXPECT_EQ(sparks[0].y, -60);
  EXPECT_EQ(sparks[0].mirrored, 0);
  EXPECT_EQ(sparks[0].blendMode, 2);
  EXPECT_EQ(sparks[0].layer, 1);
  EXPECT_EQ(sparks[0].screenFixed, 0);
  EXPECT_EQ(sparks[0].pendingSound, 7);
  EXPECT_EQ(context->effectProtect[0], 0);

  // An attacker facing left mirrors the spark; the spark type is a signed
  // byte.
  Fresh();
  Arrange();
  p1->x = 340;
  p1->facing = -1;
  attack = Attack();
  // Read as a signed byte, 0xFE is -2, which is stored in the 16-bit type as 0xFFFE.
  attack.sparkType = 0xFE;
  Resolve(attack, Body(kFrameStanding));
  sparks = Sparks();
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(sparks[0].type, 0xFFFE);
  EXPECT_EQ(sparks[0].mirrored, 1);

  // A throw's contact point takes all four attack boxes, the unused ones
  // (placed at 220, -80) included, and the first hurt box.
  Fresh();
  Arrange();
  attack = Attack();
  attack.attackFlags |= kAttackThrow;
  Resolve(attack, Body(kFrameStanding));
  sparks = Sparks();
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(p1->hitResult, 3);
  EXPECT_EQ(sparks[0].x, 245);  // (270 + 220) / 2
  EXPECT_EQ(sparks[0].y, -75);  // (-70 + -80) / 2
}

// Reaction ids past the frame tables are stored as given and leave the defender with no present
// frame. Box conversion, the body push and a later resolution must all cope with that.
TEST_F(BodyAttackTest, ReactionIdsFromTheDataNeverReadOutOfBounds) {
  const int16_t reactions[] = {505, 600, 32767};
  for (int16_t reaction : reactions) {
    Fresh();
    Arrange();
    FrameRecord attack = Attack();
    attack.hitReaction = reaction;
    Resolve(attack, Body(kFrameStanding));
    EXPECT_EQ(p2->action, static_cast<uint16_t>(reaction));
    EXPECT_FALSE(p2->CurrentFrame().present);
    // The frame is empty for every reader: boxes, the push and the next
    // resolution.
    BodyPush(*p1, *p2);
    HitResolve(*context, *p1, *p2);
    // The empty frame's push box collapses to a zero-size box at the defender's position.
    EXPECT_EQ(ActorBoxToWorld(*p2, p2->CurrentFrame().record.pushBox), (WorldBox{290, 0, 290, 0}));
  }
  // A knock-out into a negative air reaction.
  Fresh();
  Arrange();
  p2->life = 10;
  FrameRecord attack = Attack();
  attack.airReaction = -3;
  Resolve(attack, Body(kFrameStanding));
  // -3 stored in the 16-bit action is 0xFFFD.
  EXPECT_EQ(p2->action, 0xFFFD);
  EXPECT_FALSE(p2->CurrentFrame().present);
}

TEST_F(BodyAttackTest, BothHitEachOtherInOneTickThroughTheSnapshots) {
  // Both stand in their attack frames, each reaching the other.
  FrameSet(*p1, kAttackId, Attack());
  FrameSet(*p2, kAttackId, Attack());
  Arrange();
  Show(*p2, kAttackId);
  p2->hitsLeft = 1;
  // Empty action hooks keep the sequences from advancing, so only the resolution and the timers
  // act during the tick.
  for (TestCharacter* c : {p1, p2}) c->onActionRun = [](TestCharacter&) {};
  TickDriver driver(slots, input);
  driver.hitResolve = [this] { HitResolve(*context, *p1, *p2); };
  driver.bodyPush = [this] { BodyPush(*p1, *p2); };
  driver.Tick(TickInput{});
  // Player 1's hit was recorded, then its reaction restarted its sequence.
  EXPECT_EQ(p1->hitResult, 0);
  EXPECT_EQ(p2->hitResult, 3);
  EXPECT_EQ(p1->life, 9000);
  EXPECT_EQ(p2->life, 9000);
  EXPECT_EQ(p1->action, 51);
  EXPECT_EQ(p2->action, 51);
  // Each was attacker first (8), then defender (12) for player 1, the other
  // way round for player 2; the timers have run once since.
  EXPECT_EQ(p1->hitStop, 11);
  EXPECT_EQ(p2->hitStop, 7);
  const std::vector<EffectSlot> sparks = Sparks();
  ASSERT_EQ(sparks.size(), 2u);
  EXPECT_EQ(sparks[0].mirrored, 0);  // player 1's hit first
  EXPECT_EQ(sparks[1].mirrored, 1);
}

// Sub-objects resolve before bodies, player 2's first, then the two bodies in player order, each
// leaving its own spark.
TEST_F(BodyAttackTest, ResolutionOrder) {
  // Each of the four strikes shows its own spark: player 1's sub-object 31,
  // player 2's sub-object 32, player 1's body 33, player 2's body 34.
  auto objectAttack = [](uint8_t spark) {
    FrameRecord r = Attack();
    // Empty hurt and push boxes let these frames strike without being struck.
    r.hurtBoxes[0] = Box{};
    r.pushBox = Box{};
    r.sparkType = spark;
    return r;
  };
  FrameSet(*p1, kObjectId, objectAttack(31));
  FrameSet(*p2, kObjectId, objectAttack(32));
  FrameRecord body1 = Attack();
  body1.sparkType = 33;
  FrameRecord body2 = Attack();
  body2.sparkType = 34;
  FrameSet(*p1, kAttackId, body1);
  FrameSet(*p2, kAttackId, body2);
  Arrange();
  Show(*p2, kAttackId);
  p2->hitsLeft = 1;
  SubObject& shot1 = ObjectAdd(*p1, kObjectId, 280, 0, 1);   // reaches 280..340
  SubObject& shot2 = ObjectAdd(*p2, kObjectId, 250, 0, -1);  // reaches 190..250

  HitResolve(*context, *p1, *p2);
  std::vector<int> order;
  for (const EffectSlot& spark : Sparks()) order.push_back(spark.type);
  EXPECT_EQ(order, (std::vector<int>{32, 31, 33, 34}));
  EXPECT_EQ(shot1.hitResult, 3);
  EXPECT_EQ(shot2.hitResult, 3);
  // Player 1 was already reeling from the sub-object when its snapshot
  // frame struck; player 2's answer then restarted its sequence again.
  EXPECT_EQ(p1->hitResult, 0);
  EXPECT_EQ(p2->hitResult, 3);
  // Each side landed two hits, a sub-object and a body, counted in one combo.
  EXPECT_EQ(p1->comboHits, 2);
  EXPECT_EQ(p2->comboHits, 2);
}

}  // namespace
