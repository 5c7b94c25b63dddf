// Bix, roster entry 1: the first character class. Its shared states run on
// the reference movement values; its moves, its own sub-objects and its
// computer player are spread over the files of this folder by family.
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

  void CommandRead() override;   // bix_select.cpp
  void ActionSelect() override;  // bix_select.cpp
  void CpuThink() override;      // bix_cpu.cpp
  void FightReset() override;

  // The speed a super hands to each sub-object it releases, in tenths of a
  // pixel per tick.
  int32_t superObjectSpeed = 0;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  void GrabPointsWrite();

  // --- Move selection (bix_select.cpp) ---
  // Each returns true when the selection is over for this tick (a move
  // started, or a rule ended it without one).
  bool CommandMoveSelect();
  bool NormalSelect();

  // --- The glide and the normals 200..214 (bix_normals.cpp) ---
  // True when the current action is one of them and its body ran.
  bool NormalBody(Tick& tick);

  // --- The throws 220, 221, 240, 241 (bix_throws.cpp) ---
  bool ThrowBody(Tick& tick);

  // --- The specials 250..263 (bix_specials.cpp) ---
  bool SpecialBody(Tick& tick);

  // --- The supers 300..318 (bix_supers.cpp) ---
  bool SuperBody(Tick& tick);

  // --- Bix's own sub-objects 400..421 (bix_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);

  // --- The computer player (bix_cpu.cpp) ---
};
