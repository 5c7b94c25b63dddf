// One fight tick: the characters' operations and the battle's own steps in
// the fixed order that the replay format depends on (the recorded input
// bytes and random numbers are read back in the order they are used).
#pragma once

class CharacterBase;

// The battle's own steps between the characters' operations. The battle
// scene fills them with its round call, hit resolution, body push, sounds
// and round judge; a test rig puts in stand-ins.
class FightTickSteps {
 public:
  virtual void RoundCall() {}
  // After both characters' ActionRun, before their sub-objects move: what
  // the moves spawned stands where they put it. The battle does nothing here.
  virtual void ActionsRan() {}
  virtual void HitResolve() {}
  virtual void BodyPush() {}
  virtual void SoundsAndJudge() {}

 protected:
  ~FightTickSteps() = default;
};

// One tick: player 1 before player 2 in every pair. When player2Acts is
// false, player 2 only stands in its slot as player 1's opponent (the class
// tests drive one character against a still one).
void FightTickRun(CharacterBase& player1, CharacterBase& player2, FightTickSteps& steps, bool player2Acts = true);
