// Command codes and the motion scanning every class's command reader is built
// from.
//
// A reader looks at the newest entries of the input history (its window),
// oldest first, for a motion given as a list of steps. A scan keeps a step
// counter: an entry that satisfies the next step advances it by one, any
// other entry is skipped, so the steps need not be consecutive, only in order
// within the window. One entry advances a scan by at most one step, with one
// exception a step may ask for: the completing button of a motion may come on
// the same entry as the last direction. A step may also name buttons whose
// press, seen while the scan waits for that step, abandons the scan.
//
// Directions are read from an entry's four direction bits, which must be
// exactly the step's direction (buttons on the entry do not matter unless
// the step says so); forward and back are relative to the facing the reader
// passes in.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

// Codes a reader or a computer player writes into `command`. Codes that
// carry a button are the family's base + b, b = 0 for A up to 3 for D.
constexpr int16_t CommandDoubleTapLeft = 0;
constexpr int16_t CommandDoubleTapRight = 1;
// The high jumps: `GroundControl` reads them, no reader produces them.
constexpr int16_t CommandHighJumpUp = 3;
constexpr int16_t CommandHighJumpForward = 4;
constexpr int16_t CommandHighJumpBack = 5;
constexpr int16_t CommandUpTap = 6;
constexpr int16_t CommandQuarterForward = 10;
constexpr int16_t CommandForwardDownForward = 20;
constexpr int16_t CommandQuarterBack = 30;
constexpr int16_t CommandBackDown = 40;
constexpr int16_t CommandDownDown = 50;  // 52 is the heat release
constexpr int16_t CommandBackDownForward = 70;
constexpr int16_t CommandSecret = 90;  // 90..98, one per class
constexpr int16_t CommandNone = 99;
constexpr int16_t CommandDoubleQuarterForward = 100;
constexpr int16_t CommandDoubleQuarterBack = 110;
constexpr int16_t CommandForwardBackDownForward = 120;
constexpr int16_t CommandDownBackForwardAtOnce = 160;
constexpr int16_t CommandDownBackForward = 170;

// Directions as a motion names them; forward and back follow the facing.
enum class MotionDir : uint8_t {
  Neutral,
  Up,
  Down,
  Forward,
  Back,
  UpForward,
  UpBack,
  DownForward,
  DownBack,
};

// The buttons of an input byte and of a history entry.
constexpr uint8_t kButtonA = 0x10;
constexpr uint8_t kButtonB = 0x20;
constexpr uint8_t kButtonC = 0x40;
constexpr uint8_t kButtonD = 0x80;
constexpr uint8_t kButtonsAll = 0xF0;
constexpr uint8_t kDirectionBits = 0x0F;

// One step of a motion. Build steps with the functions below and refine them
// with the chained setters.
struct MotionStep {
  enum class DirTest : uint8_t {
    Any,        // any direction
    Relative,   // exactly `dir`, forward and back by the facing
    Screen,     // exactly the screen direction bits in `screenBits`
    WithUp,     // the up bit set (other bits free)
    WithoutUp,  // the up bit clear
  };
  DirTest dirTest = DirTest::Any;
  MotionDir dir = MotionDir::Neutral;
  uint8_t screenBits = 0;
  // 0: buttons do not matter; otherwise at least one of these is pressed.
  uint8_t buttonsAny = 0;
  // The entry carries no button at all.
  bool noButton = false;
  // Pressed while the scan waits for this step, these abandon it (the step's
  // own test comes first, so an entry that takes the step never abandons).
  uint8_t abortButtons = 0;
  // The abandoning buttons win over the step: an entry that carries one of
  // them abandons the scan even when it would take the step.
  bool abortFirst = false;
  // May be taken on the entry that took the step before (a completing button
  // on the entry of the last direction).
  bool sameEntry = false;

  constexpr MotionStep NoButton() const {
    MotionStep s = *this;
    s.noButton = true;
    return s;
  }
  constexpr MotionStep AbortOn(uint8_t buttons) const {
    MotionStep s = *this;
    s.abortButtons = buttons;
    return s;
  }
  // Like AbortOn, but an entry carrying one of `buttons` abandons the scan
  // even when it would take the step.
  constexpr MotionStep AbortEvenOnStep(uint8_t buttons) const {
    MotionStep s = *this;
    s.abortButtons = buttons;
    s.abortFirst = true;
    return s;
  }
  constexpr MotionStep OnSameEntry() const {
    MotionStep s = *this;
    s.sameEntry = true;
    return s;
  }
};

// Exactly this direction, relative to the facing; buttons free.
constexpr MotionStep StepDir(MotionDir dir) {
  MotionStep s;
  s.dirTest = MotionStep::DirTest::Relative;
  s.dir = dir;
  return s;
}
// Exactly these screen direction bits (kInputRight and so on); buttons free.
constexpr MotionStep StepScreen(uint8_t bits) {
  MotionStep s;
  s.dirTest = MotionStep::DirTest::Screen;
  s.screenBits = static_cast<uint8_t>(bits & kDirectionBits);
  return s;
}
// No direction; buttons free.
constexpr MotionStep StepNeutral() { return StepDir(MotionDir::Neutral); }
// No direction and no button.
constexpr MotionStep StepEmpty() { return StepNeutral().NoButton(); }
// One of these buttons pressed, any direction.
constexpr MotionStep StepPress(uint8_t buttons) {
  MotionStep s;
  s.buttonsAny = buttons;
  return s;
}
// A button completing a motion: on the entry of the last direction or later.
constexpr MotionStep StepFinish(uint8_t buttons = kButtonsAll) { return StepPress(buttons).OnSameEntry(); }
constexpr MotionStep StepWithUp() {
  MotionStep s;
  s.dirTest = MotionStep::DirTest::WithUp;
  return s;
}
constexpr MotionStep StepWithoutUp() {
  MotionStep s;
  s.dirTest = MotionStep::DirTest::WithoutUp;
  return s;
}

// The outcome of a scan.
struct MotionMatch {
  bool found = false;
  // The entry that completed the motion.
  uint8_t entry = 0;
  // The last step was taken on the same entry as the step before it.
  bool onSameEntry = false;

  explicit operator bool() const { return found; }
  // The highest button of the completing entry, 0 (A) to 3 (D); 0 without one.
  int Button() const;
};

// The highest button of an entry, 0 (A) to 3 (D); -1 without a button.
int EntryButton(uint8_t entry);
// Whether an entry's direction is exactly `dir` for the facing.
bool EntryDirIs(uint8_t entry, MotionDir dir, int8_t facing);

// Scans the `window` newest entries of a 180-entry history ring whose next
// entry goes to `pos` (so the newest is at pos - 1). A window outside 1..180
// is brought into it; a position outside the ring counts as 0.
MotionMatch MotionScan(std::span<const uint8_t> history, int pos, int window, int8_t facing,
                       std::span<const MotionStep> steps);

// One scan of a command reader: the motion, its window and the code it
// gives, plus the completing entry's button when `addButton` is set. A class
// whose scan counts only while its state allows (power at the first step,
// the action being getting up) says so through `open`: the state cannot
// change during a read, so a gate on the first step is a gate on the scan.
struct CommandScan {
  int16_t code = CommandNone;
  int window = 0;
  std::span<const MotionStep> steps;
  bool addButton = false;
  bool open = true;
  // A motion whose completing button may come on the entry of its last
  // direction gives this code instead when it does (CommandNone: its own).
  int16_t atOnce = CommandNone;
};

// The code of the first open scan that completes, in the given order;
// CommandNone when none does.
int16_t CommandFind(std::span<const uint8_t> history, int pos, int8_t facing, std::span<const CommandScan> scans);

// The motions the classes share. The families that carry a button end with
// a step that accepts any button on the entry of the last direction or later.
namespace motion {

// down, down-forward, forward, button
inline constexpr MotionStep kQuarterForward[] = {StepDir(MotionDir::Down), StepDir(MotionDir::DownForward),
                                                 StepDir(MotionDir::Forward), StepFinish()};
// forward, down, down-forward, button
inline constexpr MotionStep kForwardDownForward[] = {StepDir(MotionDir::Forward), StepDir(MotionDir::Down),
                                                     StepDir(MotionDir::DownForward), StepFinish()};
// down, down-back, back, button
inline constexpr MotionStep kQuarterBack[] = {StepDir(MotionDir::Down), StepDir(MotionDir::DownBack),
                                              StepDir(MotionDir::Back), StepFinish()};
// back, down-back, down, button
inline constexpr MotionStep kBackDown[] = {StepDir(MotionDir::Back), StepDir(MotionDir::DownBack),
                                           StepDir(MotionDir::Down), StepFinish()};
// back, down-back, down-forward, button
inline constexpr MotionStep kBackDownForward[] = {StepDir(MotionDir::Back), StepDir(MotionDir::DownBack),
                                                  StepDir(MotionDir::DownForward), StepFinish()};
// the quarter-forward motion twice, button
inline constexpr MotionStep kDoubleQuarterForward[] = {StepDir(MotionDir::Down),
                                                       StepDir(MotionDir::DownForward),
                                                       StepDir(MotionDir::Forward),
                                                       StepDir(MotionDir::Down),
                                                       StepDir(MotionDir::DownForward),
                                                       StepDir(MotionDir::Forward),
                                                       StepFinish()};
// the quarter-back motion twice, button
inline constexpr MotionStep kDoubleQuarterBack[] = {StepDir(MotionDir::Down),
                                                    StepDir(MotionDir::DownBack),
                                                    StepDir(MotionDir::Back),
                                                    StepDir(MotionDir::Down),
                                                    StepDir(MotionDir::DownBack),
                                                    StepDir(MotionDir::Back),
                                                    StepFinish()};
// forward, back, down-back, down-forward, button
inline constexpr MotionStep kForwardBackDownForward[] = {StepDir(MotionDir::Forward), StepDir(MotionDir::Back),
                                                         StepDir(MotionDir::DownBack), StepDir(MotionDir::DownForward),
                                                         StepFinish()};
// down, down-back, back, down-forward, forward, button
inline constexpr MotionStep kDownBackForward[] = {StepDir(MotionDir::Down),    StepDir(MotionDir::DownBack),
                                                  StepDir(MotionDir::Back),    StepDir(MotionDir::DownForward),
                                                  StepDir(MotionDir::Forward), StepFinish()};
// forward, down-forward, down-back, twice, button
inline constexpr MotionStep kDoubleForwardDownBack[] = {
    StepDir(MotionDir::Forward), StepDir(MotionDir::DownForward), StepDir(MotionDir::DownBack),
    StepDir(MotionDir::Forward), StepDir(MotionDir::DownForward), StepDir(MotionDir::DownBack),
    StepFinish(),
};
// an entry without up, then an entry with up
inline constexpr MotionStep kUpTap[] = {StepWithoutUp(), StepWithUp()};
// neutral, right, neutral, right (screen directions)
inline constexpr MotionStep kDoubleTapRight[] = {StepScreen(0), StepScreen(0x01), StepScreen(0), StepScreen(0x01)};
// neutral, left, neutral, left (screen directions)
inline constexpr MotionStep kDoubleTapLeft[] = {StepScreen(0), StepScreen(0x02), StepScreen(0), StepScreen(0x02)};

// neutral, down, neutral, down, then `button` on a later entry.
struct DownDown {
  MotionStep steps[5];
};
constexpr DownDown DownDownWith(uint8_t button) {
  return DownDown{
      {StepNeutral(), StepDir(MotionDir::Down), StepNeutral(), StepDir(MotionDir::Down), StepPress(button)}};
}

}  // namespace motion
