// Pieces the menu screens over the dimmed title share.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/graphics.h"

class Scene;

// Degrees to radians as the front end has always turned its animation
// angles (pi taken as 3.141592).
constexpr double kDegreesToRadians = 0.01745328888888889;

// Animation arithmetic: cosine and sine of an angle in degrees, and a
// position truncated toward zero.
namespace menu_math {
inline int32_t Trunc(double value) { return static_cast<int32_t>(value); }
inline double Cos(double degrees) { return std::cos(degrees * kDegreesToRadians); }
inline double Sin(double degrees) { return std::sin(degrees * kDegreesToRadians); }
}  // namespace menu_math

// The palette entries the title picture takes on every menu screen.
constexpr uint8_t kTitleColourFirst = 1;
constexpr int kTitleColourCount = 192;
// The screen's own overlay colours, after the title's.
constexpr uint8_t kMenuColourFirst = 193;
constexpr int kMenuColourCount = 62;
// How bright the title stays behind a menu screen.
constexpr uint8_t kTitleDimPercent = 40;
// The title picture, behind every menu screen.
constexpr const char* kTitlePicture = "system\\title.dat";

// A fade over the whole palette; entry 255 is never faded.
constexpr uint8_t kFadeAllFrom = 0;
constexpr uint8_t kFadeAllTo = 255;

// The menu sound effects: a choice confirmed, the cursor moved.
constexpr int kSoundDecision = 6;
constexpr int kSoundCursor = 8;
// The menu buttons, as GameContext::menuPressed indexes them.
constexpr int kMenuButtonA = 0;
constexpr int kMenuButtonB = 1;

// The options screen's and the replay menu's system keys: Escape asks the
// scene to leave backwards.
void EscapeExitPoll(Scene& scene);

// A cursor moved past either end of lowest .. highest comes in at the other.
int8_t CursorWrap(int value, int lowest, int highest);

// The whole palette to the hardware, then the title's colours at 40 percent.
void PaletteApplyTitleDimmed(Graphics& graphics, const PaletteEntry* palette);
