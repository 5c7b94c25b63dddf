// A body attack on a body: the outcome chain (nothing, guard point, just
// guards, blocks, guard, armour, hit), its bookkeeping, the spark, and both
// characters hitting each other in one tick through the snapshots.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hit_fixture.h"

namespace {

class BodyAttackTest : public HitFixture {
 protected:
  static constexpr uint16_t kDefenceId = 20;  // a class's own free state

  // Player 1 attacks from x 240 (its attack box covers 240..300, -70..-50);
  // player 2 stands at 290 facing it (hurt box 270..310, -80..0).
  void Arrange() {
    Show(*p1, kAttackId);
    p1->hitsLeft = 1;
    p2->x = 290;
    Show(*p2, kDefenceId);
  }

  // Installs the frames and runs player 1's attack on player 2 from
  // snapshots taken now.
  void Resolve(const FrameRecord& attack, const FrameRecord& own) {
    FrameSet(*p1, p1->action, attack);
    FrameSet(*p2, p2->action, own);
    const FrameSnapshot snapA = FrameSnapshotTake(*p1);
    const FrameSnapshot snapD = FrameSnapshotTake(*p2);
    BodyAttackResolve(*context, *p1, *p2, snapA, snapD);
  }
};

using Setup = std::function<void(FrameRecord& attack, FrameRecord& own, TestCharacter& a, TestCharacter& d)>;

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
  int sound = 0;
  bool mirrored = false;
};

struct BodyCase {
  const char* name;
  Setup setup;
  Outcome out;
};

constexpr uint16_t kStrength1 = 0x0010;

// The outcomes of the attack, from its frame, in the chain's order.
const Outcome kNothing{};
const Outcome kHit{.aResult = 3,
                   .dLife = 9000,
                   .aPower = 50,
                   .aHitStop = 8,
                   .dHitStop = 12,
                   .dAction = 51,
                   .aHitsLeft = 0,
                   .spark = 5,
                   .sound = 7};
Outcome HitWith(uint16_t action, int32_t life = 9000) {
  Outcome o = kHit;
  o.dAction = action;
  o.dLife = life;
  return o;
}
Outcome Absorbed() {
  Outcome o = kHit;
  o.aResult = 7;
  o.dAction = 20;
  return o;
}
const Outcome kGuardPoint{.aResult = 6, .dResult = 6, .aHitsLeft = 0};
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
const Outcome kBlock{.aResult = 2,
                     .dLife = 9899,
                     .aHitStop = 8,
                     .dHitStop = 12,
                     .aHitsLeft = 0,
                     .spark = 2,
                     .sound = 3,
                     .mirrored = true};
Outcome JustGuard(uint16_t action) {
  return Outcome{
      .aResult = 2, .aPower = 20, .dAction = action, .aHitsLeft = 0, .spark = 17, .sound = 10, .mirrored = true};
}

void GuardCapable(FrameRecord&, FrameRecord& own, TestCharacter&, TestCharacter& d) {
  own.flags |= kFrameGuardCapable;
  d.stickX = 1;  // back: the attacker is on the left
}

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
         d.y = -30;
         at.airReaction = 0;
       },
       HitWith(59)},
      // Armour.
      {"armour frame absorbs", [](auto&, auto& own, auto&, auto&) { own.flags |= kFrameArmour; }, Absorbed()},
      {"armour timer absorbs", [](auto&, auto&, auto&, auto& d) { d.armorTimer = 5; }, Absorbed()},
      {"breaker goes through armour",
       [](auto& at, auto& own, auto&, auto&) {
         own.flags |= kFrameArmour;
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
         at.attackFlags = (at.attackFlags & ~kAttackStrength) | 0x0020;
       },
       Guard(152)},
      {"guarding keeps 1 life",
       [](auto& at, auto& own, auto& a, auto& d) {
         GuardCapable(at, own, a, d);
         d.life = 100;
         at.guardDamage = 300;
       },
       Guard(151, 1)},
      {"computer stands when the attack shares the standing bit",
       [](auto&, auto& own, auto&, auto& d) {
         own.flags |= kFrameGuardCapable;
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
         at.attackFlags |= kAttackUnguardable;
       },
       kHit},
      // Blocking frames.
      {"unguardable is blocked standing",
       [](auto& at, auto& own, auto&, auto&) {
         at.attackFlags |= kAttackUnguardable;
         own.flags |= kFrameBlocking;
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
         d.life = 500;
         at.airReaction = 0;
       },
       HitWith(0, -25)},
      {"no knock-out while protected",
       [](auto&, auto&, auto&, auto& d) {
         d.life = 500;
         d.noKoTimer = 5;
       },
       HitWith(51, -25)},
      {"damage scaled by life and heat",
       [](auto&, auto&, auto& a, auto& d) {
         d.life = 5000;   // x 0.75
         a.heat = 500;    // x 1.05
       },
       HitWith(51, 5000 - 787)},
      {"damage scaled by the combo",
       [](auto&, auto&, auto& a, auto&) {
         a.proration = 5000;  // x 0.5
         a.comboHits = 1;
       },
       HitWith(51, 9999 - 499)},
  };
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Arrange();
    FrameRecord attack = Attack();
    FrameRecord own = Body(kFrameStanding);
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

}  // namespace
