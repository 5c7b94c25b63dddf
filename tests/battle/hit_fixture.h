// Two test characters with hand-made frames for the hit resolution and the
// body push: every frame shows a 40x80 sprite anchored at its bottom centre
// (anchor 20, 80), so a box (0, 0)-(40, 80) covers x - 20 .. x + 20 and
// y - 80 .. y in the world.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "battle/body_push.h"
#include "battle/hit_boxes.h"
#include "battle/hit_resolution.h"
#include "character/character_base.h"
#include "support/fight_rig.h"

inline void PrintTo(const WorldBox& b, std::ostream* os) {
  *os << "(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
}

class HitFixture : public ::testing::Test, public FightRig {
 protected:
  // Sequences the tests use.
  static constexpr uint16_t kStandId = kActionStand;
  static constexpr uint16_t kAttackId = 200;
  static constexpr uint16_t kObjectId = 400;
  static constexpr uint16_t kCompanionId = 401;

  void SetUp() override { Fresh(); }

  // New characters and an empty effect pool: tables of cases start each case
  // here.
  void Fresh() {
    context->EffectSlotsClear();
    context->effectNext = context->effectOldest = 0;
    p1 = &Make(0);
    p2 = &Make(1);
    p1->FightReset();  // x 240 facing right
    p2->FightReset();  // x 400 facing left
    context->gameMode = GameMode::Versus;
    context->damageLevel = 2;
    context->drawEveryFrame = 1;
    for (TestCharacter* c : {p1, p2}) {
      for (SubObject& object : c->objects) object.spriteTable = c->spriteTable;
      FrameSet(*c, kStandId, Body(kFrameStanding));
    }
  }

  static SpriteFrame Sprite() { return SpriteFrame{10, 0, 20, 80, 40, 80}; }

  // A body that shows the given flags: one hurt box and the push box over
  // the whole sprite.
  static FrameRecord Body(uint16_t flags) {
    FrameRecord r;
    r.hurtBoxes[0] = Box{0, 0, 40, 80};
    r.pushBox = Box{0, 0, 40, 80};
    r.flags = flags;
    return r;
  }

  // A standing attack reaching 60 pixels ahead of the body (x .. x + 60 when
  // facing right) at chest height: damage 1000, guard damage 100, every
  // guard class, strength 1.
  static FrameRecord Attack() {
    FrameRecord r = Body(kFrameStanding);
    r.attackBoxes[0] = Box{20, 10, 80, 30};
    r.damage = 1000;
    r.prorationFactor = 800;
    r.guardDamage = 100;
    r.attackFlags = kAttackGuardStand | kAttackGuardCrouch | kAttackGuardAir | 0x0010;
    r.airReaction = 70;
    r.hitReaction = 0;
    r.juggleWindow = 100;
    r.powerGainHit = 50;
    r.powerGainGuard = 20;
    r.knockbackX = 3.5f;
    r.knockbackY = -4.0f;
    r.sparkType = 5;
    r.hitSound = 7;
    r.attackerHitStop = 8;
    r.defenderHitStop = 12;
    return r;
  }

  // Frame `index` of sequence `id` in both of the character's tables.
  static void FrameSet(CharacterBase& c, int id, const FrameRecord& record, const SpriteFrame& sprite = Sprite(),
                       int16_t rank = 0, int index = 0) {
    FrameList<SpriteFrame>* sprites = c.spriteTable->Find(id);
    FrameList<FrameRecord>* records = c.frameTable->Find(id);
    const size_t count = std::max<size_t>(sprites->frames.size(), static_cast<size_t>(index) + 1);
    sprites->frames.resize(count);
    records->frames.resize(count);
    sprites->frames[static_cast<size_t>(index)] = sprite;
    records->frames[static_cast<size_t>(index)] = record;
    sprites->frameCount = records->frameCount = static_cast<uint8_t>(count);
    records->rank = rank;
  }

  // Puts the character on frame 0 of a sequence.
  static void Show(CharacterBase& c, uint16_t id) {
    c.action = id;
    c.frame = 0;
    c.frameTimer = 0;
  }

  // A live sub-object in the character's ring.
  static SubObject& ObjectAdd(CharacterBase& c, uint16_t action, double x, double y, int8_t facing,
                              int16_t hitsLeft = 1) {
    ObjectDesc desc;
    CharacterBase::ObjectDescInit(desc);
    desc.action = action;
    desc.x = x;
    desc.y = y;
    desc.facing = facing;
    const int16_t index = c.objectNext;
    c.ObjectSpawn(desc);
    SubObject& object = c.objects[index];
    object.spriteTable = c.spriteTable;
    object.hitsLeft = hitsLeft;
    return object;
  }
  static int IndexOf(const CharacterBase& c, const SubObject& object) {
    return static_cast<int>(&object - &c.objects[0]);
  }

  // The effects spawned so far, in spawn order.
  std::vector<EffectSlot> Sparks() const {
    std::vector<EffectSlot> sparks;
    for (int i = 0; i < context->effectNext; ++i)
      if (context->effectActive[i]) sparks.push_back(context->effects[i]);
    return sparks;
  }

  TestCharacter* p1 = nullptr;
  TestCharacter* p2 = nullptr;
};
