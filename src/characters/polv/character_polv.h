// Polv, roster entry 5: a grappler. Its command grabs and grab supers catch
// the opponent, carry it through held poses placed frame by frame and slam
// it; it jumps off the walls and dives, and has no projectiles. The secret
// super calls two stomping figures onto the stage.
//
// The moves are spread over the files of this folder by family: the command
// reader and move selection, the normals, the specials, the grabs with their
// holds, the supers, the sub-objects and the computer player.
#pragma once

#include <cstdint>
#include <span>

#include "character/character_common.h"
#include "characters/polv/polv_profile.h"

// Polv's action and sub-object ids, shared by the files of the class.
namespace polv {

enum : uint16_t {
  // Normals.
  kStandA = 200,
  kCloseB = 201,
  kFarB = 202,
  kStandC = 203,
  kCrouchA = 204,
  kCrouchB = 205,
  kCrouchC = 206,
  kJumpA = 207,
  kJumpB = 208,
  kJumpC = 209,
  kForwardB = 210,
  kDownBackB = 211,
  // Grabs and their holds.
  kGroundThrow = 220,
  kGroundThrowHold = 221,
  kDashA = 230,
  kDashB = 231,
  kDashC = 232,
  kDashLanding = 233,
  kAirThrow = 248,
  kAirThrowHold = 249,
  kRunGrabA = 250,
  kRunGrabB = 251,
  kRunGrabC = 252,
  kRunGrabHold = 253,
  kRunGrabHoldEx = 254,
  // Specials.
  kWallDive = 256,
  kWallDiveLanding = 257,
  kJumpStrikeLanding = 258,
  kLungeA = 259,
  kLeapB = 260,
  kLungeEx = 261,
  kUppercut = 262,
  kLeapFollow = 263,
  kWallDropLanding = 264,
  kWallDiveFinish = 265,
  kLeapStrikeA = 266,
  kLeapStrikeB = 267,
  kLeapStrikeEx = 268,
  kWallAttackA = 269,
  kWallAttackB = 270,
  kWallAttackC = 271,
  kWallJumpA = 272,
  kWallJumpGrab = 273,
  kWallJumpC = 274,
  kWallJumpGrabHold = 275,
  kAirDiveA = 280,
  kAirDiveB = 281,
  kAirDiveEx = 282,
  kQuickGrab = 283,
  kQuickGrabHold = 284,
  kWallDropNear = 285,
  kWallDropMiddle = 286,
  kWallDropFar = 287,
  kWallDropRebound = 288,
  kWallJumpB = 289,
  kUppercutFollow = 290,
  // Supers.
  kSecretFar = 303,
  kSecretClose = 304,
  kSecretLift = 305,
  kSecretCloseHold = 306,
  kSecretStomps = 307,
  kRisingGrab1 = 308,
  kRisingGrab2 = 309,
  kRisingGrab3 = 310,
  kRisingGrabHold1 = 311,
  kRisingGrabHold2 = 312,
  kRisingGrabHold3 = 313,
  kFlurry1 = 314,
  kFlurry2 = 315,
  kFlurry3 = 316,
  kDashGrab1 = 317,
  kDashGrabHold1 = 318,
  kDashGrab2 = 319,
  kDashGrabHold2 = 320,
  kDashGrab3 = 321,
  kDashGrabHold3 = 322,
  // Sub-objects of the secret super.
  kFigureFront = 401,
  kFigureBack = 402,
  kFigureFrontLeaving = 403,
  kFigureBackLeaving = 404,
  kDebris = 405,
};

// The held poses the grabs put the opponent in.
enum : uint16_t {
  kPoseOverhead = 103,
  kPoseUpside = 104,
  kPoseCaught = 107,
  kPoseTwistedLow = 117,
  kPoseTwistedHigh = 118,
};

// The secret super's own command code.
constexpr int16_t kCommandSecret = 98;

// Polv's numbers for the shared states (polv_states.cpp).
extern const MovementValues kMovement;

// Polv's computer player (polv_cpu.cpp): one pass over the character's
// fields, installable in any class.
void CpuPass(CharacterCommon& self, const CpuPlayer& player);
inline constexpr CpuPlayer kCpuPlayer{&CpuPass};

// How a hold turns the opponent: left as it is, facing the way polv faces,
// or facing polv.
enum class HoldFacing : uint8_t { Keep, Same, Turned };

// One frame of a hold: where the opponent is put and in which pose, on
// every tick of polv's frame. The offset is from where polv will be after
// this tick's movement, unless it is taken from polv's position alone.
struct HoldPose {
  uint16_t frame;
  uint16_t pose;
  int16_t dx;
  int16_t dy;
  HoldFacing facing;
  bool fromPosition = false;
};

}  // namespace polv

class CharacterPolv : public CharacterCommon {
 public:
  CharacterPolv(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                Sound* sound, int8_t side);

  void CommandRead() override;   // polv_select.cpp
  void ActionSelect() override;  // polv_select.cpp
  // Frees a slot with its entries of the three per-object arrays: the
  // body the classes with polv's arrays share.
  void ObjectRemove(int16_t index) override;

 protected:
  bool ActionBody(Tick& tick) override;
  bool ObjectBody(int index, Tick& tick) override;

 private:
  // A hold left before it lets go drops the opponent, and a knock-out held
  // off for the last slam is allowed again once polv is out of the slams.
  void HoldsLostCheck();

  // --- Move selection (polv_select.cpp) ---
  // Each true when the selection is over for this tick.
  bool SuperSelect();
  bool SpecialSelect();
  bool NormalSelect();

  // --- Pieces the moves share (character_polv.cpp) ---
  // Landings: the body reaches the ground with this tick's speed (a slam
  // wants it to go past the ground).
  bool Lands() const { return y + vy >= 0; }
  bool Slams() const { return y + vy > 0; }
  void Gravity() { vy += ay; }
  // vx moves toward 0 by `step` a tick and stops there.
  void VxDecay(double step);
  // Advance, clearing the hit result at each new frame while the attack
  // still has hits left, so every frame of a multi-hit may connect.
  bool AdvanceClearingWhileHits(const Tick& tick, bool& ended);
  // End 3: the crouch, facing the opponent.
  void EndCrouch();
  // Follow-up on command 10 (down, down-forward, forward with A).
  bool FollowOnTen(uint16_t next);
  // An EX move's price on its first tick: heat, and the flash with its sound.
  void HeatFlash(Tick& tick);
  // The opponent at an offset from where polv will be after this tick's
  // movement, or from its position alone (abs).
  void OpponentOffset(int dx, int dy);
  void OpponentAbs(int dx, int dy);
  // A thrown opponent put down: stopped, restarted in the ground hit 98.
  void OpponentGround();
  // The row of a hold table for polv's current frame, if it has one, put
  // into effect.
  void HoldApply(std::span<const polv::HoldPose> table);

  // --- The shared states polv plays its own way (polv_states.cpp) ---
  bool StateBody(Tick& tick);
  void ForwardHop(Tick& tick);
  void BackHop(Tick& tick);
  void DashBrake(Tick& tick);

  // --- The normals 200..211 and the dash attacks 230..233 (polv_normals.cpp) ---
  bool NormalBody(Tick& tick);
  void StandC(Tick& tick);
  void DownBackB(Tick& tick);
  void CrouchB(Tick& tick);
  void CrouchC(Tick& tick);
  void ForwardB(Tick& tick);
  void DashAttack(Tick& tick);
  void DashLanding(Tick& tick);

  // --- The specials (polv_specials.cpp) ---
  bool SpecialBody(Tick& tick);
  void LungeA(Tick& tick);
  void LeapB(Tick& tick);
  void LungeEx(Tick& tick);
  void AirDive(Tick& tick);
  void WallDive(Tick& tick);
  void DiveLanding(Tick& tick);
  void Uppercut(Tick& tick);
  void LeapFollow(Tick& tick);
  void LeapStrike(Tick& tick);
  void WallJump(Tick& tick);
  void WallAttackDive(Tick& tick);
  void WallAttackC(Tick& tick);
  void WallDrop(Tick& tick);
  void WallDropRebound(Tick& tick);
  void WallLanding(Tick& tick);
  // The flight the four wall jumps share; true when the body is over for
  // this tick.
  bool WallFlight();

  // --- The grabs and their holds (polv_grabs.cpp) ---
  bool GrabBody(Tick& tick);
  // The catch of most grabs: both stopped and restarted.
  void CatchBoth();
  // Polv 12 pixels in front of the opponent from its own grab point 0.
  void StandardPlacement();
  void GroundThrow(Tick& tick);
  void GroundThrowHold(Tick& tick);
  void AirThrow(Tick& tick);
  void AirThrowHold(Tick& tick);
  void RunGrab(Tick& tick);
  void RunGrabHold(Tick& tick);
  void WallJumpGrab(Tick& tick);
  void WallJumpGrabHold(Tick& tick);
  void QuickGrab(Tick& tick);
  void QuickGrabHold(Tick& tick);

  // --- The supers (polv_supers.cpp) ---
  bool SuperBody(Tick& tick);
  void SecretStart(Tick& tick);
  void SecretFar(Tick& tick);
  void SecretClose(Tick& tick);
  void SecretCloseHold(Tick& tick);
  void SecretLift(Tick& tick);
  void SecretStomps(Tick& tick);
  // The opponent put down by a stomp of polv itself.
  void StompLanding(Tick& tick, bool last);
  void RisingGrab(Tick& tick);
  void RisingGrabHold(Tick& tick);
  void Flurry(Tick& tick);
  void DashGrab(Tick& tick);
  void DashGrabHold(Tick& tick);
  // The rising grabs' wall limit: polv kept within 60..580.
  void RisingWallLimit();

  // --- The figures of the secret super (polv_objects.cpp) ---
  bool OwnObjectBody(int index, Tick& tick);
  void FigureObject(int index, Tick& tick);
  void LeavingWalkerObject(int index, const Tick& tick);
  void LeavingHopperObject(int index, const Tick& tick);
  void StompDebrisObject(int index, const Tick& tick);
  // The stomp counter the figures keep time by; once polv has left the
  // stomps it reads as run out, so the figures jump off.
  int32_t StompCounter() const;
};
