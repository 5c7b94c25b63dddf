// Pieces the menu screens over the dimmed title share.
#pragma once

#include <cstdint>

#include "platform/graphics.h"

class Scene;

// Degrees to radians as the front end has always turned its animation
// angles (pi taken as 3.141592).
constexpr double kDegreesToRadians = 0.01745328888888889;

// The palette entries the title picture takes on every menu screen.
constexpr uint8_t kTitleColourFirst = 1;
constexpr int kTitleColourCount = 192;
// The screen's own overlay colours, after the title's.
constexpr uint8_t kMenuColourFirst = 193;
constexpr int kMenuColourCount = 62;
// How bright the title stays behind a menu screen.
constexpr uint8_t kTitleDimPercent = 40;

// The options screen's and the replay menu's system keys: Escape asks the
// scene to leave backwards.
void EscapeExitPoll(Scene& scene);

// A cursor moved past either end of lowest .. highest comes in at the other.
int8_t CursorWrap(int value, int lowest, int highest);

// The whole palette to the hardware, then the title's colours at 40 percent.
void PaletteApplyTitleDimmed(Graphics& graphics, const PaletteEntry* palette);
