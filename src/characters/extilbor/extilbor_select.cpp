// EXtilbor's command reader and move selection.
#include "characters/extilbor/character_extilbor.h"

namespace {

constexpr motion::DownDown kDownDownA = motion::DownDownWith(kButtonA);
constexpr motion::DownDown kDownDownB = motion::DownDownWith(kButtonB);
constexpr motion::DownDown kDownDownC = motion::DownDownWith(kButtonC);
constexpr motion::DownDown kDownDownD = motion::DownDownWith(kButtonD);

// The supers by the power they pay for: the waves on the double quarter
// circle back, the rush grabs on the forward one. D starts none.
constexpr CommandRow kSuperRows[] = {
    {.first = 112, .last = 112, .power = 3000, .groundOnly = true, .ground = 317, .air = 317},
    {.first = 111, .last = 112, .power = 2000, .groundOnly = true, .ground = 316, .air = 316},
    {.first = 110, .last = 112, .power = 1000, .groundOnly = true, .ground = 315, .air = 315},
    {.first = 102, .last = 102, .power = 3000, .groundOnly = true, .ground = 313, .air = 313},
    {.first = 101, .last = 102, .power = 2000, .groundOnly = true, .ground = 311, .air = 311},
    {.first = 100, .last = 102, .power = 1000, .groundOnly = true, .ground = 309, .air = 309},
};

// The specials on the ground: C with heat is the strong version of the
// advancing and projectile ones; the grabs need none.
constexpr CommandRow kSpecialRows[] = {
    {.first = 22, .last = 22, .heat = true, .groundOnly = true, .ground = 276, .air = 276},
    {.first = 21, .last = 22, .groundOnly = true, .ground = 275, .air = 275},
    {.first = 20, .last = 20, .groundOnly = true, .ground = 274, .air = 274},
    {.first = 32, .last = 32, .heat = true, .groundOnly = true, .ground = 273, .air = 273},
    {.first = 31, .last = 32, .groundOnly = true, .ground = 272, .air = 272},
    {.first = 30, .last = 30, .groundOnly = true, .ground = 271, .air = 271},
    {.first = 72, .last = 72, .groundOnly = true, .ground = 250, .air = 250},
    {.first = 71, .last = 72, .groundOnly = true, .ground = 253, .air = 253},
    {.first = 70, .last = 70, .groundOnly = true, .ground = 252, .air = 252},
};

// One air dash a jump (it uses up the air jump); toward the opponent only
// 40 pixels up, and never out of the air just guard.
constexpr DashRules kDashes{.airDashLimit = 1,
                            .airDashUsesAirAction = true,
                            .backStepCountsGround = false,
                            .airDashTowardHeight = -40,
                            .airJustGuardBlocks = true};

// B close in is the near one only, and C held toward the opponent lunges.
constexpr ButtonRows kButtons{.closeRange = 50, .closeBOnly = true, .towardC = 210};

}  // namespace

void CharacterEXtilbor::CommandRead() {
  const bool powered = power >= 1000;
  const CommandScan scans[] = {
      {CommandDoubleQuarterBack, 90, motion::kDoubleQuarterBack, true, powered},
      {CommandDoubleQuarterForward, 90, motion::kDoubleQuarterForward, true, powered},
      {CommandBackDownForward, 75, motion::kBackDownForward, true, true},
      {CommandForwardDownForward, 60, motion::kForwardDownForward, true, true},
      {CommandQuarterForward, 45, motion::kQuarterForward, true, true},
      {CommandBackDown, 45, motion::kBackDown, true, true},
      {CommandQuarterBack, 45, motion::kQuarterBack, true, true},
      {CommandUpTap, 5, motion::kUpTap, false, true},
      // The get-up version counts only while EXtilbor is getting up.
      {CommandDownDown + 3, 90, kDownDownD.steps, false, action == kActionGetUp},
      {CommandDownDown + 2, 90, kDownDownC.steps, false, true},
      {CommandDownDown + 1, 45, kDownDownB.steps, false, true},
      {CommandDownDown, 45, kDownDownA.steps, false, true},
      {CommandDoubleTapRight, 45, motion::kDoubleTapRight, false, true},
      {CommandDoubleTapLeft, 45, motion::kDoubleTapLeft, false, true},
  };
  command = CommandFind(inputHistory, inputHistoryPos, facing, scans);
}

void CharacterEXtilbor::ActionSelect() {
  SelectBuffersUpkeep();
  // The heat release only cuts short an attack that connected (a clash
  // aside): never from a free state.
  if (ConnectedHeatReleaseTry()) return;
  if (CommandRowsTry(kSuperRows)) return;
  if (CommandRowsTry(kSpecialRows)) return;
  if (DashSelect(command, kDashes)) return;
  if (command == CommandUpTap && AirJumpSelect()) return;

  ButtonsSelect(kButtons);
}
