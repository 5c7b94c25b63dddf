/*
 * Matches motions against the input history ring: MotionScan reads its window oldest first and
 * advances a step counter through StepTakes, and CommandFind tries the scans in order and turns
 * the first match into a code. DirBits maps a facing-relative direction to screen bits, so each
 * direction test compares the whole four-bit value.
 */
#include "character/motion_scan.h"

namespace {

constexpr uint8_t kRight = 0x01;
constexpr uint8_t kLeft = 0x02;
constexpr uint8_t kDown = 0x04;
constexpr uint8_t kUp = 0x08;

// With facing -1, Forward gives kLeft (0x02) and DownForward gives kDown | kLeft = 0x06; a facing
// of 0 counts as right.
uint8_t DirBits(MotionDir dir, int8_t facing) {
  const uint8_t forward = facing < 0 ? kLeft : kRight;
  const uint8_t back = facing < 0 ? kRight : kLeft;
  switch (dir) {
    case MotionDir::Neutral: return 0;
    case MotionDir::Up: return kUp;
    case MotionDir::Down: return kDown;
    case MotionDir::Forward: return forward;
    case MotionDir::Back: return back;
    case MotionDir::UpForward: return static_cast<uint8_t>(kUp | forward);
    case MotionDir::UpBack: return static_cast<uint8_t>(kUp | back);
    case MotionDir::DownForward: return static_cast<uint8_t>(kDown | forward);
    case MotionDir::DownBack: return static_cast<uint8_t>(kDown | back);
  }
  return 0;
}

// A step with buttonsAny 0 and noButton false accepts any buttons, so a StepDir step takes its
// direction whether or not a button is held.
bool StepTakes(const MotionStep& step, uint8_t entry, int8_t facing) {
  const uint8_t dirs = entry & kDirectionBits;
  switch (step.dirTest) {
    case MotionStep::DirTest::Any: break;
    case MotionStep::DirTest::Relative:
      if (dirs != DirBits(step.dir, facing)) return false;
      break;
    case MotionStep::DirTest::Screen:
      if (dirs != step.screenBits) return false;
      break;
    case MotionStep::DirTest::WithUp:
      if (!(dirs & kUp)) return false;
      break;
    case MotionStep::DirTest::WithoutUp:
      if (dirs & kUp) return false;
      break;
  }
  const uint8_t buttons = entry & kButtonsAll;
  if (step.noButton && buttons) return false;
  if (step.buttonsAny && !(buttons & step.buttonsAny)) return false;
  return true;
}

}  // namespace

// Tries D (0x80) down to A, so the highest held button wins: entry 0x30, A and B, gives 1.
int EntryButton(uint8_t entry) {
  for (int b = 3; b >= 0; --b)
    if (entry & (kButtonA << b)) return b;
  return -1;
}

int MotionMatch::Button() const {
  int b = EntryButton(entry);
  // Without a button the match reports A, so an addButton scan adds 0.
  return b < 0 ? 0 : b;
}

bool EntryDirIs(uint8_t entry, MotionDir dir, int8_t facing) {
  return (entry & kDirectionBits) == DirBits(dir, facing);
}

MotionMatch MotionScan(std::span<const uint8_t> history, int pos, int window, int8_t facing,
                       std::span<const MotionStep> steps) {
  MotionMatch match;
  const int size = static_cast<int>(history.size());
  if (size == 0 || steps.empty()) return match;
  if (window < 1) window = 1;
  if (window > size) window = size;
  if (pos < 0 || pos >= size) pos = 0;

  const size_t count = steps.size();
  size_t taken = 0;
  for (int i = 0; i < window; ++i) {
    // Adding size keeps the dividend non-negative: size 180, pos 5, window 10 reads indices 175
    // through 4.
    const uint8_t entry = history[static_cast<size_t>((pos - window + i + size) % size)];
    if (steps[taken].abortFirst && (entry & steps[taken].abortButtons)) return match;
    if (StepTakes(steps[taken], entry, facing)) {
      ++taken;
      bool chained = false;
      // Only sameEntry steps may share an entry: with kQuarterForward, one entry of forward plus A
      // takes both the third step and the finish, setting chained.
      while (taken < count && steps[taken].sameEntry && StepTakes(steps[taken], entry, facing)) {
        ++taken;
        chained = true;
      }
      if (taken == count) {
        match.found = true;
        match.entry = entry;
        match.onSameEntry = chained;
        return match;
      }
    } else if (entry & steps[taken].abortButtons) {
      return match;
    }
  }
  return match;
}

int16_t CommandFind(std::span<const uint8_t> history, int pos, int8_t facing, std::span<const CommandScan> scans) {
  for (const CommandScan& scan : scans) {
    if (!scan.open) continue;
    const MotionMatch match = MotionScan(history, pos, scan.window, facing, scan.steps);
    if (!match) continue;
    // With atOnce set and the finish taken on the last direction's entry, code 170, atOnce 160 and
    // C with addButton give 162.
    const int16_t code = scan.atOnce != CommandNone && match.onSameEntry ? scan.atOnce : scan.code;
    return static_cast<int16_t>(code + (scan.addButton ? match.Button() : 0));
  }
  return CommandNone;
}
