// The rows a class writes its simple moves in, read by the shared runners
// of CharacterCommon: the normal-move row (a move that strikes on one frame
// and ends by a rule) and the command row (which move a command code
// starts, on what power and footing, in which stance and at which frame).
// The order in which a class tries its rows is its own.
#pragma once

#include <cstdint>
#include <span>

#include "character/character_base.h"

// How a normal stands on the ground or flies.
enum class Footing : uint8_t {
  Ground,       // still on its first tick only
  GroundStill,  // held still on every tick
  Air,          // keeps the jump's speed and falls on
  // Still, unless started while a run's momentum lasts (groundDashes 1):
  // then it slides on, runSlideDecay slower every tick, until it stops.
  RunSlide,
};

// What hit result lets the move be left by jumping.
enum class JumpOut : uint8_t {
  None,
  Contact,  // guarded or hit
  Clean,    // hit only
  Air,      // an air jump, once per jump, guarded or hit
  Touched,  // any contact but a guard point
  // A hit, or any result rated above one (a struck sub-object, a guard
  // point, armour).
  HitOrAbove,
};

// Stand (turned to the opponent); stand or crouch by the stick (turned);
// the fall; stand up (7) or crouch by the stick, turned to the opponent.
enum class NormalEnd : uint8_t { Stand, StandOrCrouch, Fall, StandUpOrCrouch };

struct NormalRow {
  uint16_t id = 0;
  Footing footing = Footing::Ground;
  JumpOut jumpOut = JumpOut::None;
  // On the first tick of this frame the move strikes: power gained, the
  // swing's sound, one hit armed.
  uint16_t strikeFrame = 0;
  int16_t power = 0;
  uint8_t sound = kRequestNone;
  // A new frame below this one may connect again.
  int clearBelow = 0;
  NormalEnd end = NormalEnd::Stand;
  // A step forward on the first tick of a frame, worn off by `slideDecay` a
  // tick from the strike on.
  int slideFrame = -1;
  double slideVx = 0;
  double slideDecay = 0;
  // An effect on the first tick of a frame (-1: none) at an offset, with its
  // sound, and a voice with it.
  int effectFrame = -1;
  uint16_t effectType = 0;
  int effectDx = 0;
  int effectDy = 0;
  uint8_t effectBlend = 0;
  uint8_t effectLayer = 0;
  uint8_t effectSound = kRequestNone;
  uint8_t voice = kRequestNone;
  // Footing::RunSlide's loss of speed a tick.
  double runSlideDecay = 0.06;
  // The hits the strike arms.
  int16_t hits = 1;
  // A step to loopFrame goes back to loopBack, `loops` times (0: none); the
  // count is kept in actionVarA.
  uint16_t loopFrame = 0;
  uint16_t loopBack = 0;
  int32_t loops = 0;
};

// A normal's clearBelow that lets every new frame connect anew for as long
// as the move has a hit armed.
inline constexpr int kClearWhileArmed = -1;

// The row of `id` in a class's table, or nullptr.
inline const NormalRow* NormalFind(std::span<const NormalRow> rows, uint16_t id) {
  for (const NormalRow& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// A command's move: the codes that call it, the power and heat it needs,
// whether it needs the ground, the ground and air ids, the id whose rank is
// tested when it is not the one started (0: the started one), the frame the
// move starts at, the stances (bit n: stance n) the row holds in, and
// whether it needs the air.
struct CommandRow {
  int16_t first = 0;
  int16_t last = 0;
  int16_t power = 0;
  bool heat = false;
  bool groundOnly = false;
  uint16_t ground = 0;
  uint16_t air = 0;
  uint16_t rankOf = 0;
  uint16_t startFrame = 0;
  uint32_t stances = ~uint32_t{0};
  bool airOnly = false;
};

// The moves of the A, B and C buttons (index 0 to 2) of a class whose
// buttons all go the same way: during the run each starts its run attack,
// with down its low one; in the air its air normal (C first tries the air
// throw); on the ground down starts the crouching normal, else the standing
// one, B its close version within `closeRange` and C the throw when a
// direction is held within `throwRange` of a free opponent. The defaults
// are the usual ids; a class names only where its own differ.
struct ButtonRows {
  // The action whose buttons start the run attacks (0: none).
  uint16_t run = kActionForwardDash;
  uint16_t runAttack[3] = {230, 231, 232};
  uint16_t runLow[3] = {233, 234, 235};
  uint16_t air[3] = {207, 208, 209};
  uint16_t crouch[3] = {204, 205, 206};
  uint16_t stand[3] = {200, 202, 203};
  uint16_t closeB = 201;
  double closeRange = 70;
  uint16_t groundThrow = 220;
  uint16_t airThrow = 248;
  // The ground throw takes an opponent only on its feet.
  bool throwNeedsFooting = false;
  // Close by, B is the close version only: when that cannot start, no far
  // one starts in its place.
  bool closeBOnly = false;
  // The standing C with the stick held toward the opponent (0: the plain C);
  // where it may not start, the plain C is tried.
  uint16_t towardC = 0;
  // How close (either side) the ground throw reaches.
  double throwRange = 30;
  // The air C with the stick held toward the opponent, tried after the air
  // throw (0: the plain air C).
  uint16_t airForwardC = 0;
};
