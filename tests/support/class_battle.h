// The battle scene with two characters of built classes on their
// placeholder data (their moves, the battle display, the effects and the
// sounds), for fights through the real input step: keys go down on the
// headless keyboard, as scripted players (player_script.h) hold them. A
// message box fails the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/battle_fixture.h"
#include "character/class_profile.h"
#include "support/player_script.h"

class ClassBattleTest : public BattleTest {
 protected:
  // The state digest the stored replay fixtures hold (StateHash). The life
  // preset means nothing while no heat preset is set: a recording leaves it
  // as the fight reset left it, a playback copies the recorded one into it;
  // both fight the same.
  static uint64_t FightHash(CharacterBase& c);

  // The data a fight reads: the system pictures, the effects, the sounds,
  // and the placeholder files of every built class.
  void SetUp() override;
  void TearDown() override;

  // Fighters of these classes made as the roster makes them and loaded,
  // computer-held at `level` when it is not 0.
  void ClassFighters(const ClassProfile& first, const ClassProfile& second, int level = 0);

  // One main-loop pass with the scripted players' holds, each along its
  // character's facing; drawn when asked (the drawing is the slow part
  // under the sanitizers, and the fight does not depend on it).
  SceneId FrameHeld(const Hold& player1 = {}, const Hold& player2 = {}, bool draw = false);
  // Frames without keys until the round is being fought.
  void UntilFightStarts();
  bool Fighting() const { return ctx->roundPhase == 0 && ctx->roundOver == 0; }
  // Both standing on the ground with nothing of theirs on the screen.
  bool Settled();
  // The frames of both characters inside their sequences, both on the
  // stage.
  void ExpectInside(int frame);
};
