// Bix, roster entry 1: the first character class. Its shared states run on
// the reference movement values; its moves, its own sub-objects and its
// computer player come on top of this frame.
#pragma once

#include <cstdint>

#include "character/character_common.h"

class CharacterBix : public CharacterCommon {
 public:
  static constexpr const char* kDataName = "bix";
  static constexpr uint8_t kRosterIndex = 1;
  static constexpr uint16_t kPictureMax = 701;
  static constexpr uint8_t kWinQuoteCount = 4;
  static constexpr int16_t kGrabPoints[kGrabPointCount][2] = {{-17, -51}, {13, 0}, {12, -14}, {22, -19}, {27, -41}};

  CharacterBix(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound,
               int8_t side);

  void CommandRead() override;
  void ActionSelect() override;
  void CpuThink() override;
  void FightReset() override;

  // The speed a super hands to each sub-object it releases, in tenths of a
  // pixel per tick.
  int32_t superObjectSpeed = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  void GrabPointsWrite();
};
