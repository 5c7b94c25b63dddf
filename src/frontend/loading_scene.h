// The screen every fight passes through: a random loading picture fades in,
// the battle set-up completes the two character slots for the mode, reads or
// writes the replay header, loads the stage and both characters' data and
// prepares the context, and the picture fades out into the battle.
#pragma once

#include <cstdint>
#include <functional>

#include "frontend/front_end_scene.h"

class LoadingScene : public FrontEndScene {
 public:
  // How the set-up fills a slot and which roster indices it may draw; the
  // roster factory unless a test puts in its own.
  using Creator = std::function<bool(GameContext& gameContext, uint8_t rosterIndex, CharacterBase** slot,
                                     CharacterBase** otherSlot, uint8_t side)>;
  using BuiltCheck = std::function<bool(uint8_t rosterIndex)>;

  static constexpr int kLoadingPictureCount = 174;

  LoadingScene(host::WindowHandle hwnd, CharacterBase** player1Slot, CharacterBase** player2Slot,
               GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound);

  void Draw() override;
  // The whole loading sequence in one call: the battle next, or the screen
  // to go back to when the fight cannot start (a damaged replay, no
  // character to draw).
  SceneId Update() override;
  void PollSystemKeys() override {}

  // kSceneBattle when both slots hold their fighters and the stage and the
  // characters are loaded; otherwise the screen to go back to, with both
  // slots emptied.
  SceneId BattleSetup();
  // BattleSetup's first part: the fighters, the replay header and the stage
  // number as the mode decides them. False when the fight cannot start.
  bool FightersSetup();
  // The roster factory for one side; the scene's player1 or player2 follows
  // the slot.
  bool CharacterCreate(CharacterBase** slot, CharacterBase** otherSlot, uint8_t side, uint8_t rosterIndex);

  Creator creator;
  BuiltCheck classBuilt;

 private:
  // Each mode's part of the set-up; false when the fight cannot start.
  bool DemoSetup();
  bool ReplaySetup();
  bool LadderSetup();
  // Draws roster indices 0..23 from the generator until one that the mode
  // (a RosterEntry::occurs flag) may show and that is not in the excluded
  // bit set comes up. False, without a draw, when there is none.
  bool RosterDraw(uint8_t mode, uint32_t excluded, uint8_t& rosterIndex) const;
  bool Drawable(int rosterIndex, uint8_t mode, uint32_t excluded) const;
  // An index a replay may name: a class the factory builds.
  bool Producible(uint8_t rosterIndex) const;
  void StageLoad();
  void SlotsEmpty();
};
