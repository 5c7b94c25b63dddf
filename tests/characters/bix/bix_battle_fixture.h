// The battle scene with two bix on bix's placeholder data (its moves, the
// battle display, the effects and the sounds), for fights through the real
// input step.
#pragma once

#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "characters/bix/character_bix.h"
#include "datakit/data_folder.h"
#include "host/headless.h"
#include "korvantis_data/character.h"
#include "korvantis_data/parts.h"
#include "korvantis_data/roster.h"
#include "korvantis_data/writer.h"
#include "support/bix_rig.h"
#include "support/fight_rig.h"

class BixBattleTest : public BattleTest {
 protected:
  // The state hash of a fight. The life preset means nothing while no heat
  // preset is set: a recording leaves it as the fight reset left it, a
  // playback copies the recorded one into it; both fight the same.
  static uint64_t FightHash(CharacterBase& c) {
    const int16_t life = c.trainingLife;
    if (c.trainingHeat == 0) c.trainingLife = 0;
    const uint64_t hash = StateHash(c);
    c.trainingLife = life;
    return hash;
  }

  void SetUp() override {
    BattleTest::SetUp();
    datagen::DataWriter out(dir.path());
    datagen::ObjectPictureWrite(out);
    datagen::EffectsWrite(out);
    datagen::SoundsWrite(out);
    datakit::DataFolderMake(dir.path(), "system\\bix");
    BixPlaceholderWrite(dir.path());
    ContextMake();
    ctx->SystemPicturesLoad();
    ctx->drawEveryFrame = 0;
    host::headless::MessageBoxesClear();
  }
  void TearDown() override {
    for (const auto& box : host::headless::MessageBoxes()) ADD_FAILURE() << box.caption << " " << box.text;
    BattleTest::TearDown();
  }

  // Two loaded bix, computer-held at `level` when it is not 0.
  void BixFighters(int level = 0) {
    for (int side = 0; side < 2; ++side) {
      delete slots[side];
      auto* c = new CharacterBix(&slots[1 - side], ctx.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
      c->cpuControlled = level != 0 ? 1 : 0;
      c->cpuLevel = static_cast<float>(level);
      slots[side] = c;
    }
    for (CharacterBase* c : slots) c->DataLoad();
  }
};
