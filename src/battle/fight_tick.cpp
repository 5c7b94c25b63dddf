/*
 * Runs one fight tick: each character operation goes to player 1, then to player 2, with the
 * battle's steps placed between them in one fixed sequence.
 */
#include "battle/fight_tick.h"

#include "character/character_base.h"

void FightTickRun(CharacterBase& p1, CharacterBase& p2, FightTickSteps& steps, bool player2Acts) {
  auto each = [&](auto step) {
    step(p1);
    if (player2Acts) step(p2);
  };
  each([](CharacterBase& c) { c.InputRead(); });
  steps.RoundCall();
  each([](CharacterBase& c) { c.TickControl(); });
  each([](CharacterBase& c) { c.ActionPre(); });
  each([](CharacterBase& c) { c.ActionRun(); });
  steps.ActionsRan();
  each([](CharacterBase& c) { c.ObjectUpdate(); });
  steps.HitResolve();
  // Body push follows hit resolution and precedes Move, so this tick's Move uses the new
  // pushSpeed.
  steps.BodyPush();
  each([](CharacterBase& c) { c.Move(); });
  each([](CharacterBase& c) { c.TimersTick(); });
  steps.SoundsAndJudge();
}
