// EXtilbor's sub-objects through their lives on their own ticks: how long
// each plays and how it ends, when a spent hit comes back, whether a
// contact stands through its frames, whom it follows, and the finisher's
// flag that sends the charge sparks away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extilbor_rig.h"

namespace extilbor_test {
namespace {

using X = CharacterEXtilbor;

class EXtilborObjectsTest : public EXtilborRig {};

// Frames first..last in order.
std::vector<int> FrameRun(int first, int last) {
  std::vector<int> frames;
  for (int f = first; f <= last; ++f) frames.push_back(f);
  return frames;
}

std::vector<int> Joined(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const std::vector<int>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Where a sub-object stands while EXtilbor walks on: where it was put, on
// EXtilbor (x and y), or 80 pixels ahead of it.
enum class Follows { Nobody, Pinned, Ahead80 };

// Each sub-object is put 60 pixels ahead of EXtilbor, 80 up, with a contact
// already made (a hit it has just landed), and stepped while EXtilbor walks
// on by 2 pixels a step; before every step whatever hit it has is spent.
// Every sequence here has frames of three ticks: the shots four frames, the
// aura 31, the carry seven, the others three.
TEST_F(EXtilborObjectsTest, EachSubObjectPlaysStrikesFollowsAndGoesAsItsKindDoes) {
  struct Row {
    const char* name;
    std::vector<uint16_t> ids;
    uint16_t ownerAction;
    uint16_t ownerFrame;
    int32_t finisherOut;  // before the first step
    int hitStopFrom;      // EXtilbor held in a hit stop on these steps
    int hitStopTo;
    int ownerLeavesAt;  // the step before which EXtilbor stands (0: never)
    int steps;
    std::vector<int> frames;  // shown after each step, repeats folded
    int removedAt;            // 0: still there after all the steps
    std::vector<int> armed;   // the steps that gave a spent hit back
    int contactLiftedAt;      // 0: the contact stands for good
    Follows follows;
    int32_t flagWhileLive;
    int32_t flagAfter;
  };
  const Row rows[] = {
      {"the small catch's finisher plays once; a contact stands", {X::kFinisherSmall}, kActionStand, 0, 0, 0, -1, 0,
       30, FrameRun(0, 2), 9, {}, 0, Follows::Nobody, 0, 0},
      {"a shot is armed on its first tick alone and its contact stands: it hits once",
       {401, 402, 403}, kActionStand, 0, 0, 0, -1, 0, 30, FrameRun(0, 3), 12, {1}, 0, Follows::Nobody, 0, 0},
      {"the plain effects play once, each frame may strike anew",
       {X::kUppercutBlast, X::kImpact, X::kWaveGround, X::kCarryLoop}, kActionStand, 0, 0, 0, -1, 0, 30,
       FrameRun(0, 2), 9, {}, 3, Follows::Nobody, 0, 0},
      {"a wave is armed through its frame 1 alone", {412, 413, 414, X::kChainWave}, kActionStand, 0, 0, 0, -1, 0, 30,
       FrameRun(0, 2), 9, {4, 5, 6}, 3, Follows::Nobody, 0, 0},
      {"the finisher keeps its flag up while it plays", {X::kFinisher}, kActionStand, 0, 0, 0, -1, 0, 30,
       FrameRun(0, 2), 9, {}, 3, Follows::Nobody, 1, 0},
      {"the glow and the sparks hold their last frame", {X::kGlow, X::kSpark}, kActionStand, 0, 0, 0, -1, 0, 30,
       FrameRun(0, 2), 0, {}, 3, Follows::Nobody, 0, 0},
      {"the glow and the sparks go at once while a finisher is out", {X::kGlow, X::kSpark}, kActionStand, 0, 1, 0,
       -1, 0, 30, {}, 1, {}, 0, Follows::Nobody, 1, 1},
      {"the aura, its move over, closes at once", {404, 405, 406}, kActionStand, 0, 0, 0, -1, 0, 30, {29, 30}, 6, {},
       3, Follows::Pinned, 0, 0},
      {"the aura beside another advancing special closes at once", {404}, 275, 5, 0, 0, -1, 0, 30, {29, 30}, 6, {}, 3,
       Follows::Pinned, 0, 0},
      {"the aura, its move past frame 7, closes at once", {405}, 275, 8, 0, 0, -1, 0, 30, {29, 30}, 6, {}, 3,
       Follows::Pinned, 0, 0},
      // 87 steps to its frame 29, five more in the hit stop: back to 15 on
      // step 92, on to 17 by step 98; at step 100 EXtilbor stands and the
      // aura closes through 29 and 30.
      {"the aura loops 15 to 28 while its move runs, and stands still in a hit stop", {404}, 274, 7, 0, 40, 44, 100,
       120, Joined({FrameRun(0, 28), FrameRun(15, 17), {29, 30}}), 105, {}, 3, Follows::Pinned, 0, 0},
      {"the carry rides 80 ahead and loops from its frame 5", {X::kCarry}, X::kCarrySuper, 5, 0, 0, -1, 0, 30,
       Joined({FrameRun(0, 6), {5, 6, 5, 6}}), 0, {}, 3, Follows::Ahead80, 0, 0},
      {"the carry goes once its move has", {X::kCarry}, X::kCarrySuper, 5, 0, 0, -1, 10, 30,
       Joined({FrameRun(0, 3)}), 10, {}, 3, Follows::Ahead80, 0, 0},
      {"the carry goes once its move is past frame 10", {X::kCarry}, X::kCarrySuper, 11, 0, 0, -1, 0, 30, {}, 1, {},
       0, Follows::Ahead80, 0, 0},
  };
  for (const Row& r : rows) {
    for (uint16_t id : r.ids) {
      SCOPED_TRACE(testing::Message() << r.name << ": " << id);
      Start(kActionStand);
      CharacterEXtilbor& c = P1();
      c.action = r.ownerAction;
      c.frame = r.ownerFrame;
      c.finishObjectOut = r.finisherOut;
      const int slot = ObjectPut(id, 300, -80);
      Obj(slot).hitResult = kHitHit;
      std::vector<int> frames;
      std::vector<int> armedAt;
      int removedAt = 0;
      int liftedAt = 0;
      for (int step = 1; step <= r.steps; ++step) {
        c.x += 2;
        c.hitStop = step >= r.hitStopFrom && step <= r.hitStopTo ? 1 : 0;
        if (step == r.ownerLeavesAt) Enter(c, kActionStand);
        Obj(slot).hitsLeft = 0;
        ObjectStep();
        if (!Live(slot)) {
          removedAt = step;
          break;
        }
        const SubObject& o = Obj(slot);
        if (frames.empty() || frames.back() != o.frame) frames.push_back(o.frame);
        if (o.hitsLeft == 1) armedAt.push_back(step);
        if (liftedAt == 0 && o.hitResult == kHitNone) liftedAt = step;
        EXPECT_EQ(c.finishObjectOut, r.flagWhileLive) << "step " << step;
        switch (r.follows) {
          case Follows::Nobody:
            EXPECT_EQ(o.x, 300) << "step " << step;
            EXPECT_EQ(o.y, -80) << "step " << step;
            break;
          case Follows::Pinned:
            EXPECT_EQ(o.x, c.x) << "step " << step;
            EXPECT_EQ(o.y, c.y) << "step " << step;
            break;
          case Follows::Ahead80: EXPECT_EQ(o.x, c.x + 80) << "step " << step; break;
        }
      }
      EXPECT_EQ(frames, r.frames);
      EXPECT_EQ(removedAt, r.removedAt);
      EXPECT_EQ(armedAt, r.armed);
      EXPECT_EQ(liftedAt, r.contactLiftedAt);
      EXPECT_EQ(c.finishObjectOut, r.flagAfter);
    }
  }
}

}  // namespace
}  // namespace extilbor_test
