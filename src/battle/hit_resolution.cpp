#include "battle/hit_resolution.h"

#include <bit>
#include <cstring>
#include <memory>

#include "character/sound_ids.h"
#include "context/game_context.h"

namespace {

// --- Numbers of the fight's contact rules ---
constexpr int16_t kReactionKnockDown = 59;
constexpr int16_t kReactionStandFirst = 50;
constexpr int16_t kReactionStandHighOffset = 3;
constexpr int16_t kReactionCrouchFirst = 56;
constexpr uint16_t kGuardStandFirst = 150;
constexpr uint16_t kGuardCrouchOffset = 3;
constexpr uint16_t kGuardAir = 156;
constexpr uint16_t kJustGuardStand = 168;
constexpr uint16_t kJustGuardCrouch = 169;
constexpr uint16_t kJustGuardAir = 170;
// A just guard stops the attacker for this many ticks.
constexpr int16_t kJustGuardFreeze = 60;
constexpr int16_t kComboShownTicks = 180;
constexpr float kHurtGaugeMax = 360.0f;
// A guard or a block hurts no character below this life.
constexpr int32_t kGuardLifeFloor = 1;
// A hit on a guard-capable frame restarts the combo at full proration.
constexpr double kProrationFull = 10000;
constexpr double kProrationRecovery = 20;

// Sparks: the guard spark and its sound, the just-guard spark and its sound.
constexpr uint16_t kSparkGuard = 2;
constexpr uint16_t kSparkJustGuard = 17;
// Armour flashes the absorbing character: against bodies, against
// sub-objects, and against a strike passed on through a companion.
constexpr uint8_t kTintArmourBody = 223;
constexpr uint8_t kTintArmourObject = 233;
constexpr int32_t kTintArmourFrames = 3;
constexpr int32_t kTintArmourPassFrames = 2;

bool InAir(const CharacterBase& c) { return c.y < 0; }

int Strength(uint16_t attackFlags) { return (attackFlags >> 4) & 3; }

// The spark type of a frame is a signed byte.
uint16_t SparkType(uint8_t sparkType) {
  return static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(sparkType)));
}

void SparkSpawn(GameContext& context, uint16_t type, uint8_t sound, const ContactArea& contact, bool mirrored) {
  EffectDesc desc;
  desc.protect = 0;
  desc.action = type;
  desc.x = contact.X();
  desc.y = contact.Y();
  desc.mirrored = mirrored ? 1 : 0;
  desc.blendMode = 2;  // additive
  desc.layer = 1;
  desc.screenFixed = 0;
  desc.spawnSound = sound;
  context.EffectSpawn(desc);
}

void LifeAfterGuard(CharacterBase& defender, int16_t guardDamage) {
  defender.life -= guardDamage;
  if (defender.life < kGuardLifeFloor) defender.life = kGuardLifeFloor;
}

void HurtGaugeAdd(CharacterBase& c, int32_t amount) {
  c.hurtGauge += static_cast<float>(amount);
  if (c.hurtGauge > kHurtGaugeMax) c.hurtGauge = kHurtGaugeMax;
}

const PlacedBoxes kNoBoxes{};

bool SubObjectIndexValid(int index) { return index >= 0 && index < kSubObjectCount; }

// The attack boxes of one frame against the hurt boxes of another: every
// touching pair joins the contact area. Empty boxes touch nothing.
bool BoxesContact(const PlacedBoxes& attacker, const PlacedBoxes& struck, ContactArea& contact) {
  bool touch = false;
  // Only the boxes that hold something, in the order of their numbers.
  for (unsigned attacks = attacker.attackUsed & 0xFu; attacks != 0; attacks &= attacks - 1) {
    const int a = std::countr_zero(attacks);
    for (unsigned hurts = struck.hurtUsed & 0x1Fu; hurts != 0; hurts &= hurts - 1) {
      const int h = std::countr_zero(hurts);
      if (!RectsOverlap(attacker.attack[a], struck.hurt[h])) continue;
      touch = true;
      contact.Add(attacker.attack[a]);
      contact.Add(struck.hurt[h]);
    }
  }
  return touch;
}

const FrameRecord& ObjectFrame(const CharacterBase& owner, const SubObject& object) {
  return owner.FrameGet(object.action, object.frame).record;
}

// The sub-objects' boxes, each part placed when a test first needs it: an
// object striking the other character needs its attack boxes only, one
// struck its hurt boxes, a clash its push box. Nothing moves a sub-object
// or changes its frame while the tests run until a contact lets class code
// run (a restarted sequence may move anything), so a contact forgets them
// all.
class ObjectBoxes {
 public:
  ObjectBoxes(const CharacterBase& player1, const CharacterBase& player2) : owners_{&player1, &player2} {}

  // Its boxes with at least `parts` placed; only those may be read.
  const PlacedBoxes& Of(const CharacterBase& owner, int index, uint8_t parts) {
    const int side = &owner == owners_[0] ? 0 : 1;
    Slot& slot = slots_[side][index];
    uint8_t& have = placed_[side][index];
    if ((have & parts) != parts) {
      if (have == 0) std::construct_at(&slot.boxes);
      const SubObject& object = owner.objects[index];
      const SpriteFrame& sprite = SpriteFrameGet(object.spriteTable, object.action, object.frame);
      BoxesPlaceParts(slot.boxes, object.x, object.y, object.facing, sprite, ObjectFrame(owner, object),
                      static_cast<uint8_t>(parts & ~have));
      have = static_cast<uint8_t>(have | parts);
    }
    return slot.boxes;
  }
  void Forget() { std::memset(placed_, 0, sizeof placed_); }

 private:
  // Left unset until placed: a tick clears only the marks.
  union Slot {
    Slot() {}
    PlacedBoxes boxes;
  };
  const CharacterBase* owners_[2];
  uint8_t placed_[2][kSubObjectCount] = {};
  Slot slots_[2][kSubObjectCount];
};


// Who strikes, and where its results go.
enum class StrikeKind {
  Body,         // a character's body attack on the other character
  Object,       // a sub-object's attack on the other character
  PassThrough,  // a strike on a sub-object passed on to its owner
};

struct Strike {
  StrikeKind kind;
  // The character whose combo, proration, gauges, score and just-guard
  // answer the strike feeds: the attacker itself or the sub-object's owner.
  CharacterBase& owner;
  const FrameRecord& attack;
  // Where the strike's own bookkeeping goes: the attacker's or the
  // sub-object's. A pass-through leaves hitResult and hitsLeft alone.
  int32_t* hitResult;
  int16_t* hitsLeft;
  int16_t& hitStop;
  int8_t objectFacing;  // the sub-object's, for Object strikes
  // The attack boxes in the world: a body's, or (null) the sub-object's,
  // placed only once a test reaches them.
  const PlacedBoxes* placed;
  ObjectBoxes* objectBoxes = nullptr;
  int objectIndex = 0;

  // Only the attack boxes of a sub-object's are placed.
  const PlacedBoxes& Boxes() const { return placed ? *placed : objectBoxes->Of(owner, objectIndex, kAttackBoxes); }

  void Result(int32_t value) const {
    if (hitResult) *hitResult = value;
  }
  void HitUsed() const {
    if (hitsLeft) *hitsLeft = static_cast<int16_t>(*hitsLeft - 1);
  }
};

// The struck character turns: toward its opponent, or against a sub-object
// to face it.
void FaceStrike(const Strike& strike, CharacterBase& defender) {
  if (strike.kind == StrikeKind::Object) {
    defender.facing = static_cast<int8_t>(-strike.objectFacing);
  } else {
    defender.FacingUpdate();
  }
}

int16_t ReactionFor(const FrameRecord& attack, const FrameRecord& defenderFrame, const CharacterBase& defender) {
  if (InAir(defender)) return attack.airReaction >= 1 ? attack.airReaction : kReactionKnockDown;
  if (attack.hitReaction >= 1) return attack.hitReaction;
  const uint16_t stance = defenderFrame.flags & (kFrameStanding | kFrameCrouching);
  const int strength = Strength(attack.attackFlags);
  if (stance == (kFrameStanding | kFrameCrouching)) return kReactionKnockDown;
  if (stance & kFrameStanding) {
    const int high = (attack.attackFlags & kAttackStandReactionHigh) ? kReactionStandHighOffset : 0;
    return static_cast<int16_t>(kReactionStandFirst + high + strength);
  }
  if (stance & kFrameCrouching) return static_cast<int16_t>(kReactionCrouchFirst + strength);
  return static_cast<int16_t>(defender.action);
}

// A strike that gets through (or is absorbed by armour, which still takes
// the damage).
void HitApply(GameContext& context, const Strike& strike, CharacterBase& defender, const FrameRecord& defenderFrame,
              const ContactArea& contact) {
  const FrameRecord& attack = strike.attack;
  CharacterBase& owner = strike.owner;
  const uint16_t flags = attack.attackFlags;

  const bool armoured = (defenderFrame.flags & kFrameArmour) || defender.armorTimer > 0;
  const bool through = (!(defenderFrame.flags & kFrameArmour) && defender.armorTimer == 0) ||
                       (armoured && (flags & kAttackBreaker)) || (flags & kAttackThrow);
  if (through) {
    // A reaction id from the data may lie outside the tables; every frame
    // access is checked, so such an id shows the empty frame.
    defender.action = static_cast<uint16_t>(ReactionFor(attack, defenderFrame, defender));
    strike.Result(kHitHit);
    defender.SequenceRestart();
    FaceStrike(strike, defender);
  } else {
    owner.comboHits = 0;
    if (strike.kind == StrikeKind::Object) {
      defender.TintSet(kTintArmourObject, kTintArmourFrames);
    } else if (strike.kind == StrikeKind::PassThrough) {
      defender.TintSet(kTintArmourBody, kTintArmourPassFrames);
    } else {
      defender.TintSet(kTintArmourBody, kTintArmourFrames);
    }
    strike.Result(kHitAbsorbed);
  }

  // A hit on a frame that could have guarded starts a new combo.
  if (defenderFrame.flags & kFrameGuardCapable) {
    owner.comboHits = 0;
    owner.proration = owner.proration > kProrationFull ? owner.proration - kProrationRecovery : kProrationFull;
  }

  defender.knockbackX = attack.knockbackX;
  defender.knockbackY = attack.knockbackY;
  defender.hitLatch = strike.kind == StrikeKind::Object ? 0 : 1;
  if (owner.comboHits == 0) defender.redLife = defender.life;
  const bool special = (flags & kAttackSpecialContact) && (defenderFrame.flags & kFrameSpecialContact);
  if (strike.kind == StrikeKind::Body) owner.specialContact = special ? 1 : 0;

  const double damage =
      defender.DamageScaleLife() * owner.DamageScaleCombo() * owner.DamageScaleAttacker() * attack.damage;
  defender.life -= WorldTrunc(damage);

  // The juggle window follows the proration before this hit's factor; a
  // sub-object's special contact doubles it.
  if (strike.kind == StrikeKind::Object) {
    const int c = special ? 1 : 0;
    defender.juggleTime = static_cast<int16_t>(WorldTrunc((1 + c) * owner.proration * 0.0001 * attack.juggleWindow));
  } else {
    defender.juggleTime = static_cast<int16_t>(WorldTrunc(owner.proration * 0.00008 * attack.juggleWindow));
  }

  defender.groundDashes = 0;
  defender.airDashes = 0;
  defender.airActions = 0;
  defender.juggleFree = (flags & kAttackJuggleFree) ? 1 : 0;
  defender.landingVariant = (flags & kAttackLanding) ? 1 : 0;

  owner.comboShownRate = owner.proration * 0.01;
  owner.proration = owner.proration * (attack.prorationFactor * 0.001);
  if (owner.proration > kProrationFull) owner.proration = owner.proration * (attack.prorationFactor * 0.001);

  owner.comboHits = static_cast<int16_t>(owner.comboHits + 1);
  owner.comboShownHits = owner.comboHits;
  owner.comboShownTimer = kComboShownTicks;
  strike.hitStop = attack.attackerHitStop;
  owner.comboShownDamage = defender.redLife - defender.life;
  owner.power = static_cast<int16_t>(owner.power + attack.powerGainHit);
  defender.hitStop = attack.defenderHitStop;
  strike.HitUsed();

  SparkSpawn(context, SparkType(attack.sparkType), attack.hitSound, contact, owner.facing < 0);

  // A knock-out throws the character into the attack's air reaction,
  // whatever that value is.
  if (defender.life <= 0 && defender.noKoTimer == 0) {
    defender.action = static_cast<uint16_t>(attack.airReaction);
    defender.SequenceRestart();
    FaceStrike(strike, defender);
  }

  owner.ComboScoreAdd(attack);
}

// The spark, freeze and answer of a just guard, around the defender's new
// action.
template <class SetAction>
void JustGuardApply(GameContext& context, const Strike& strike, CharacterBase& defender, const ContactArea& contact,
                    SetAction setAction) {
  CharacterBase& owner = strike.owner;
  owner.power = static_cast<int16_t>(owner.power + strike.attack.powerGainGuard);
  strike.HitUsed();
  strike.Result(kHitContact);
  SparkSpawn(context, kSparkJustGuard, sfx::kJustGuard, contact, defender.facing == -1);
  defender.hitLatch = 1;
  defender.SequenceRestart();
  FaceStrike(strike, defender);
  setAction();
  owner.InputHistoryClear();
  defender.InputHistoryClear();
  defender.freezeOpponent = kJustGuardFreeze;
  // The attacker may in turn just guard the answer, with the relaxed test,
  // until its next action change.
  owner.justGuardEnabled = 1;
}

uint16_t JustGuardGroundAction(const CharacterBase& defender) {
  return defender.stickY == 1 ? kJustGuardCrouch : kJustGuardStand;
}

// The decision chain of a strike on a character's body, which a body attack
// and a sub-object attack share.
// True when the strike touched (whatever the outcome then was).
bool AttackChain(GameContext& context, const Strike& strike, CharacterBase& defender,
                 const FrameSnapshot& defenderSnapshot) {
  const FrameRecord& attack = strike.attack;
  const FrameRecord& own = defenderSnapshot.record;
  const uint16_t flags = attack.attackFlags;
  CharacterBase& owner = strike.owner;

  // 1. One outcome per attack until its sequence restarts; and the states
  // in which nothing can touch the defender.
  if (*strike.hitResult != 0) return false;
  if (own.flags & kFrameUnhittable) return false;
  if (*strike.hitsLeft <= 0) return false;
  if (defender.throwImmune > 0 && (flags & kAttackThrow)) return false;
  if (defender.JuggleExhausted()) return false;
  if (defender.invulnTimer != 0) return false;

  // 2. Contact. A throw takes the push box, and its contact point is made
  // of all four attack boxes (empty ones too) and the first hurt box.
  const PlacedBoxes& attackBoxes = strike.Boxes();
  const PlacedBoxes& defenderBoxes = defenderSnapshot.boxes;
  ContactArea contact;
  bool touch = false;
  if (flags & kAttackThrow) {
    if (defenderBoxes.pushUsed) {
      for (int k = 0; k < 4; ++k) {
        if (attackBoxes.attackUsed & (1 << k)) touch = touch || RectsOverlap(attackBoxes.attack[k], defenderBoxes.push);
      }
    }
    if (touch) {
      for (int k = 0; k < 4; ++k) {
        contact.Add((attackBoxes.attackUsed & (1 << k)) ? attackBoxes.attack[k]
                                                          : attackBoxes.Place(attack.attackBoxes[k]));
      }
      contact.Add((defenderBoxes.hurtUsed & 1) ? defenderBoxes.hurt[0] : defenderBoxes.Place(own.hurtBoxes[0]));
    }
  } else {
    touch = BoxesContact(attackBoxes, defenderBoxes, contact);
  }
  if (!touch) return false;

  // 3. Guard points against bodies; sub-object immunity against
  // sub-objects. Breakers go through both.
  if (strike.kind == StrikeKind::Object) {
    if ((own.flags & kFrameObjectImmune) && !(flags & kAttackBreaker)) {
      strike.HitUsed();
      strike.Result(kHitContact);
      owner.hitResult = kHitGuardPoint;
      defender.hitResult = kHitGuardPoint;
      return true;
    }
  } else {
    const bool point = ((own.flags & kFrameGuardPointStand) && (flags & kAttackGuardStand)) ||
                       ((own.flags & kFrameGuardPointCrouch) && (flags & kAttackGuardCrouch));
    if (point && !(flags & kAttackBreaker)) {
      strike.HitUsed();
      strike.Result(kHitGuardPoint);
      defender.hitResult = kHitGuardPoint;
      return true;
    }
  }

  // 4. A defender whose own attack was just guarded may just guard the
  // answer without the guard-capable frame the usual test needs.
  bool airJustGuard = true;
  if (defender.justGuardEnabled != 0) {
    if (!defender.BackWindowOpen()) {
      airJustGuard = false;
    } else if (defender.noGuardTimer == 0 && defender.GuardDirectionCheck(attack) && !(flags & kAttackUnguardable)) {
      JustGuardApply(context, strike, defender, contact, [&] {
        defender.hitsLeft = 0;
        defender.action = InAir(defender) ? kJustGuardAir : JustGuardGroundAction(defender);
        defender.justGuardEnabled = 0;
      });
      return true;
    }
  }

  // 5. Air just guard.
  if (airJustGuard && defender.BackWindowOpen() && InAir(defender) && defender.GuardCheck(attack, own)) {
    JustGuardApply(context, strike, defender, contact, [&] { defender.action = kJustGuardAir; });
    return true;
  }

  // 6. Ground just guard, not again from a just guard.
  if (defender.GuardCheck(attack, own) && defender.BackWindowOpen() && !InAir(defender) &&
      defender.action != kJustGuardStand && defender.action != kJustGuardCrouch) {
    JustGuardApply(context, strike, defender, contact, [&] { defender.action = JustGuardGroundAction(defender); });
    return true;
  }

  // 7. A blocking frame stops the classes of attack its own attack flags
  // name, even unguardable ones. No power, no change of action.
  if (own.flags & kFrameBlocking) {
    const uint16_t classes = own.attackFlags;
    const bool standing = (classes & kAttackGuardStand) && (flags & kAttackGuardStand);
    const bool crouching = !standing && (classes & kAttackGuardCrouch) && (flags & kAttackGuardCrouch);
    const bool air =
        !standing && !crouching && (classes & kAttackGuardAir) && (flags & kAttackGuardAir) && InAir(defender);
    if (standing || crouching || air) {
      strike.HitUsed();
      SparkSpawn(context, kSparkGuard, sfx::kGuard, contact, defender.facing == -1);
      strike.Result(kHitContact);
      strike.hitStop = attack.attackerHitStop;
      defender.hitStop = attack.defenderHitStop;
      LifeAfterGuard(defender, attack.guardDamage);
      if (!air) HurtGaugeAdd(defender, attack.damage / 30);
      return true;
    }
  }

  // 8. Guard.
  if (defender.GuardCheck(attack, own)) {
    owner.power = static_cast<int16_t>(owner.power + attack.powerGainGuard);
    strike.HitUsed();
    strike.Result(kHitContact);
    defender.hitLatch = strike.kind == StrikeKind::Object ? 0 : 1;

    // The computer crouches unless the attack shares the standing bit (or
    // the armour bit) with the frame it shows.
    const bool crouching =
        defender.stickY == 1 || (defender.cpuControlled != 0 && !(flags & own.flags & kAttackGuardStand) &&
                                 !(flags & own.flags & kAttackGuardAir));
    if (InAir(defender)) {
      defender.action = kGuardAir;
    } else {
      defender.action =
          static_cast<uint16_t>(kGuardStandFirst + (crouching ? kGuardCrouchOffset : 0) + Strength(flags));
    }
    defender.SequenceRestart();
    FaceStrike(strike, defender);

    strike.hitStop = attack.attackerHitStop;
    LifeAfterGuard(defender, attack.guardDamage);
    defender.hitStop = attack.defenderHitStop;

    // The attacker's own hurt gauge is paid off first; what it cannot pay
    // goes to the defender, past the usual cap.
    const int32_t g = attack.damage / 30;
    if (owner.hurtGauge > 0) {
      owner.hurtGauge -= static_cast<float>(g);
      if (owner.hurtGauge < 0) {
        defender.hurtGauge += -owner.hurtGauge;
        owner.hurtGauge = 0;
      }
    } else {
      HurtGaugeAdd(defender, g);
    }

    const bool mirrored = strike.kind == StrikeKind::Object ? owner.facing < 0 : defender.facing == -1;
    SparkSpawn(context, kSparkGuard, sfx::kGuard, contact, mirrored);
    return true;
  }

  // 9. Hit, or absorbed by armour.
  HitApply(context, strike, defender, own, contact);
  return true;
}

// A strike that touched a sub-object: the struck one is marked, the striker
// uses up a hit unless the frame lets attacks pass, and a frame of special
// contact passes the strike on to the sub-object's owner. The owner's hit
// sparks and sounds as every hit does, and the strike on the sub-object then
// sparks as well, at the same point.
void ObjectStruck(GameContext& context, CharacterBase& striker, const FrameRecord& attack, int32_t& hitResult,
                  int16_t& hitsLeft, CharacterBase& ownerB, SubObject& struck, const FrameRecord& struckFrame,
                  const FrameRecord& ownerFrame, const ContactArea& contact) {
  if (!(struckFrame.flags & kFrameGuardCapable)) {
    hitsLeft = static_cast<int16_t>(hitsLeft - 1);
    hitResult = kHitStruckObject;
  }
  struck.hitResult = kHitStruckObject;
  if (struckFrame.flags & kFrameSpecialContact) {
    // A strike passed on has touched already: its boxes are not looked at.
    Strike pass{StrikeKind::PassThrough, striker, attack, nullptr, nullptr, striker.hitStop, 0, &kNoBoxes};
    HitApply(context, pass, ownerB, ownerFrame, contact);
  }
  SparkSpawn(context, SparkType(attack.sparkType), attack.hitSound, contact, striker.facing < 0);
}

// Whether a walk over the ring would meet any live sub-object.
bool AnyLiveObject(const CharacterBase& c) {
  return c.objectActive.Bits() != 0 && c.RingPositionsValid() && c.LiveOrNextFrom(c.objectOldest) != c.objectNext;
}

// The tests of one tick, sharing the sub-objects' placed boxes.
void ObjectClashIn(ObjectBoxes& placed, CharacterBase& player1, CharacterBase& player2, int i, int j) {
  if (!SubObjectIndexValid(i) || !SubObjectIndexValid(j)) return;
  SubObject& a = player1.objects[i];
  SubObject& b = player2.objects[j];
  if (a.hitResult != 0 || b.hitResult != 0) return;
  if (a.hitsLeft <= 0 || b.hitsLeft <= 0) return;
  const int16_t rankA = player1.Rank(a.action);
  const int16_t rankB = player2.Rank(b.action);
  if (rankA <= 0 || rankB <= 0) return;
  const PlacedBoxes& boxesA = placed.Of(player1, i, kPushBox);
  const PlacedBoxes& boxesB = placed.Of(player2, j, kPushBox);
  if (!boxesA.pushUsed || !boxesB.pushUsed || !RectsOverlap(boxesA.push, boxesB.push)) return;

  // A clash changes only the two marks: no class code runs, nothing moves.
  if (rankA <= rankB) a.hitResult = kHitClashDestroyed;
  if (rankB <= rankA) b.hitResult = kHitClashDestroyed;
  // Rank-1 objects clash without using up the other's hits.
  if (rankB > 1) a.hitsLeft = static_cast<int16_t>(a.hitsLeft - 1);
  if (rankA > 1) b.hitsLeft = static_cast<int16_t>(b.hitsLeft - 1);
}

void ObjectAttackResolveIn(ObjectBoxes& placed, GameContext& context, CharacterBase& owner, CharacterBase& defender,
                           int s, const FrameSnapshot& defenderSnapshot) {
  if (!SubObjectIndexValid(s)) return;
  SubObject& object = owner.objects[s];
  // An object whose attack is spent or used up strikes nothing: the chain's
  // first tests, made before its frame is looked up.
  if (object.hitResult != 0 || object.hitsLeft <= 0) return;
  const FrameRecord& attack = ObjectFrame(owner, object);
  Strike strike{StrikeKind::Object, owner,  attack, &object.hitResult, &object.hitsLeft, object.hitStop, object.facing,
                nullptr,            &placed, s};
  if (AttackChain(context, strike, defender, defenderSnapshot)) placed.Forget();
}

void ObjectVsObjectAttackIn(ObjectBoxes& placed, GameContext& context, CharacterBase& ownerA, CharacterBase& ownerB,
                            int a, int b) {
  if (!SubObjectIndexValid(a) || !SubObjectIndexValid(b)) return;
  SubObject& striker = ownerA.objects[a];
  SubObject& struck = ownerB.objects[b];
  if (striker.hitResult != 0 || striker.hitsLeft <= 0) return;
  const FrameRecord& attack = ObjectFrame(ownerA, striker);
  if (attack.attackFlags & kAttackThrow) return;

  ContactArea contact;
  if (!BoxesContact(placed.Of(ownerA, a, kAttackBoxes), placed.Of(ownerB, b, kHurtBoxes), contact)) return;
  placed.Forget();

  // The owner is hurt as its frame stands now, after what this tick's
  // earlier tests did to it.
  const FrameRecord& ownerFrame = ownerB.CurrentFrame().record;
  ObjectStruck(context, ownerA, attack, striker.hitResult, striker.hitsLeft, ownerB, struck, ObjectFrame(ownerB, struck),
               ownerFrame, contact);
}

void BodyVsObjectAttackIn(ObjectBoxes& placed, GameContext& context, CharacterBase& attacker, CharacterBase& ownerB,
                          const FrameSnapshot& attackerSnapshot, const FrameSnapshot& ownerSnapshot, int b) {
  if (!SubObjectIndexValid(b)) return;
  const FrameRecord& attack = attackerSnapshot.record;
  if (attacker.hitResult != 0 || attacker.hitsLeft <= 0 || (attack.attackFlags & kAttackThrow)) return;
  // No attack box in the frame touches nothing: the object's boxes are not
  // placed for it.
  if (attackerSnapshot.boxes.attackUsed == 0) return;

  SubObject& struck = ownerB.objects[b];
  ContactArea contact;
  if (!BoxesContact(attackerSnapshot.boxes, placed.Of(ownerB, b, kHurtBoxes), contact)) return;
  placed.Forget();

  ObjectStruck(context, attacker, attack, attacker.hitResult, attacker.hitsLeft, ownerB, struck,
               ObjectFrame(ownerB, struck), ownerSnapshot.record, contact);
}

}  // namespace

void HitResolve(GameContext& context, CharacterBase& player1, CharacterBase& player2) {
  const FrameSnapshot snapshot1 = FrameSnapshotTake(player1);
  const FrameSnapshot snapshot2 = FrameSnapshotTake(player2);
  player1.specialContact = 0;
  player2.specialContact = 0;
  ObjectBoxes placed(player1, player2);

  // Pairs exist only when both sides have a live sub-object. A companion
  // that stays the whole fight keeps its owner's ring wide, so its walks
  // are skipped when the other side has nothing for it to meet (no pair's
  // test runs then, so nothing else changes).
  if (AnyLiveObject(player1) && AnyLiveObject(player2)) {
    player1.ForEachLiveObject(
        [&](int i) { player2.ForEachLiveObject([&](int j) { ObjectClashIn(placed, player1, player2, i, j); }); });

    player1.ForEachLiveObject([&](int i) {
      player2.ForEachLiveObject([&](int j) {
        ObjectVsObjectAttackIn(placed, context, player1, player2, i, j);
        ObjectVsObjectAttackIn(placed, context, player2, player1, j, i);
      });
    });
  }

  // Player 2's sub-objects reach player 1 before player 1's reach player 2.
  player2.ForEachLiveObject([&](int j) {
    ObjectAttackResolveIn(placed, context, player2, player1, j, snapshot1);
    BodyVsObjectAttackIn(placed, context, player1, player2, snapshot1, snapshot2, j);
  });
  player1.ForEachLiveObject([&](int i) {
    ObjectAttackResolveIn(placed, context, player1, player2, i, snapshot2);
    BodyVsObjectAttackIn(placed, context, player2, player1, snapshot2, snapshot1, i);
  });

  BodyAttackResolve(context, player1, player2, snapshot1, snapshot2);
  BodyAttackResolve(context, player2, player1, snapshot2, snapshot1);
}

void ObjectClash(CharacterBase& player1, CharacterBase& player2, int i, int j) {
  ObjectBoxes placed(player1, player2);
  ObjectClashIn(placed, player1, player2, i, j);
}

void BodyAttackResolve(GameContext& context, CharacterBase& attacker, CharacterBase& defender,
                       const FrameSnapshot& attackerSnapshot, const FrameSnapshot& defenderSnapshot) {
  Strike strike{StrikeKind::Body,
                attacker,
                attackerSnapshot.record,
                &attacker.hitResult,
                &attacker.hitsLeft,
                attacker.hitStop,
                0,
                &attackerSnapshot.boxes};
  AttackChain(context, strike, defender, defenderSnapshot);
}

void ObjectAttackResolve(GameContext& context, CharacterBase& owner, CharacterBase& defender, int s,
                         const FrameSnapshot& defenderSnapshot) {
  ObjectBoxes placed(owner, defender);
  ObjectAttackResolveIn(placed, context, owner, defender, s, defenderSnapshot);
}

void ObjectVsObjectAttack(GameContext& context, CharacterBase& ownerA, CharacterBase& ownerB, int a, int b) {
  ObjectBoxes placed(ownerA, ownerB);
  ObjectVsObjectAttackIn(placed, context, ownerA, ownerB, a, b);
}

void BodyVsObjectAttack(GameContext& context, CharacterBase& attacker, CharacterBase& ownerB,
                        const FrameSnapshot& attackerSnapshot, const FrameSnapshot& ownerSnapshot, int b) {
  ObjectBoxes placed(attacker, ownerB);
  BodyVsObjectAttackIn(placed, context, attacker, ownerB, attackerSnapshot, ownerSnapshot, b);
}
