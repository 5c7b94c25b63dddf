#include "character/fight_state.h"

#include "character/character_base.h"
#include "character/character_common.h"

namespace {

void AddHead(FightStateHasher& h, const ActorHead& head) {
  h.Add(head.action);
  h.Add(head.frame);
  h.Add(head.frameTimer);
  h.Add(head.x);
  h.Add(head.y);
  h.Add(head.vx);
  h.Add(head.vy);
  h.Add(head.ax);
  h.Add(head.ay);
  h.Add(head.facing);
}

}  // namespace

void CharacterBase::FightStateAdd(FightStateHasher&) const {}

// The fields every class on the shared layer appends.
void CharacterCommon::FightStateAdd(FightStateHasher& h) const {
  h.Add(actionVarA);
  h.Add(actionVarB);
  h.Add(actionVarC);
  h.Add(debrisActive);
  h.Add(objectVarA);
  h.Add(objectVarB);
  h.Add(objectVarC);
  // The form decides which tables the fight reads and which bodies run.
  h.Add(formFlag);
  // Counted only while a hold is on: outside one it adds nothing.
  if (holdOn != 0) h.Add(holdOn);
}

uint64_t FightStateHash(const CharacterBase& character) {
  FightStateHasher hasher;
  FightStateAddBase(hasher, character);
  character.FightStateAdd(hasher);
  return hasher.Value();
}

void FightStateAddBase(FightStateHasher& h, const CharacterBase& c) {
  AddHead(h, c);
  h.Add(c.side);
  h.Add(c.cpuControlled);
  h.Add(c.cpuLevel);
  h.Add(c.roundsWon);
  h.Add(c.pushSpeed);
  h.Add(c.cornerPush);
  h.Add(c.knockbackX);
  h.Add(c.knockbackY);
  h.Add(c.hitLatch);
  h.Add(c.life);
  h.Add(c.redLife);
  h.Add(c.heat);
  h.Add(c.maxMode);
  h.Add(c.power);
  h.Add(c.hurtGauge);
  h.Add(c.juggleTime);
  h.Add(c.juggleFree);
  h.Add(c.landingVariant);
  h.Add(c.throwImmune);
  h.Add(c.armorTimer);
  h.Add(c.noGuardTimer);
  h.Add(c.invulnTimer);
  h.Add(c.markerHideTimer);
  h.Add(c.noKoTimer);
  h.Add(c.specialContact);
  h.Add(c.hitStop);
  h.Add(c.freezeOpponent);
  h.Add(c.backTimer);
  h.Add(c.stickHeld);
  h.Add(c.stickX);
  h.Add(c.stickY);
  h.Add(c.pressed);
  h.Add(c.held);
  h.Add(c.cpuTimerA);
  h.Add(c.cpuTimerB);
  h.Add(c.bufferedAttack);
  h.Add(c.bufferedDash);
  h.Add(c.bufferedDashTimer);
  h.Add(c.inputHistory);
  h.Add(c.inputHistoryPos);
  h.Add(c.command);
  h.Add(c.groundDashes);
  h.Add(c.airDashes);
  h.Add(c.airActions);
  h.Add(c.hitResult);
  h.Add(c.hitsLeft);
  h.Add(c.justGuardEnabled);
  h.Add(c.comboHits);
  h.Add(c.proration);
  h.Add(c.voiceRequest);
  h.Add(c.soundEffectRequest);
  h.Add(c.objectNext);
  h.Add(c.objectOldest);
  h.Add(c.objectActive.Values());
  h.Add(c.objectProtect);
  for (int i = 0; i < kSubObjectCount; ++i) {
    if (!c.objectActive[i]) continue;
    const SubObject& o = c.objects[i];
    AddHead(h, o);
    h.Add(o.screenFixed);
    h.Add(o.hitResult);
    h.Add(o.hitsLeft);
    h.Add(o.hitStop);
    h.Add(o.movesInFreeze);
  }
  h.Add(c.grabPointX);
  h.Add(c.grabPointY);
  h.Add(c.score);
  h.Add(c.scoreHigh);
  h.Add(c.scoreMultiplier);
  h.Add(c.maxCombo);
  h.Add(c.maxComboDamage);
  h.Add(c.lifeBonus);
  h.Add(c.multiplierDecayStep);
  h.Add(c.multiplierDecayTimer);
  h.Add(c.trainingHeat);
  // The life preset means nothing while no heat preset is set: a recording
  // leaves it as the fight reset left it, a playback copies the recorded
  // one into it, and both fight the same.
  h.Add(c.trainingHeat != 0 ? c.trainingLife : int16_t{0});
  h.Add(c.cpuRoll);
  h.Add(c.cpuPlan);
}
