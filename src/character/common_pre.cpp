// The pieces ActionPre work is made of: an action the character goes into
// by itself, tint cycles and auras.
#include "character/character_common.h"
#include "character/common_detail.h"
#include "context/game_context.h"

using namespace common_detail;

void CharacterCommon::ActionTakeOver(uint16_t id) {
  SequenceRestart();
  VelocityClear();
  action = id;
}

void CharacterCommon::TintCycleStep(int32_t& step, const TintCycle& cycle) {
  ++step;
  if (step > cycle.last) step = 0;
  for (const TintStep& at : cycle.steps) {
    if (at.step == step) TintSet(at.colour, cycle.frames);
  }
}

bool CharacterCommon::AuraDue(int32_t timer) const {
  // No aura rises from a character being hit or held.
  return timer <= 0 && !(action >= kActionHitFirst && action < kActionGuardFirst);
}

void CharacterCommon::AuraSpawn(ObjectDesc& desc, uint16_t type, int32_t& timer) {
  desc.action = type;
  const int32_t across = 20 - Random(0, 40);
  desc.x = Whole(x) + across * facing;
  desc.y = Whole(y) - Random(0, 90);
  desc.blendMode = 2;
  desc.layer = 1;
  gameContext->EffectSpawn(desc);
  timer = kAuraEvery;
}
