// Quenda's summon: the call 309, the companion 423 and its time through its
// appearance, its loop and its departure, what stops it, and the meter
// beside the life bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "characters/quenda/quenda_rig.h"
#include "host/host.h"
#include "support/screen_area.h"

namespace quenda_test {
namespace {

class QuendaSummonTest : public QuendaRig {
 protected:
  // Player 1 summons, up to the tick the companion comes out.
  void Summon() {
    Start(CharacterQuenda::kSummon, 240.7);
    RunTo(5);
    Run(1);
  }
  SubObject& Companion() { return OneObject(CharacterQuenda::kCompanion); }
};

TEST_F(QuendaSummonTest, TheCallStandsStillAndBringsTheCompanionOutAtFrameFive) {
  Start(CharacterQuenda::kSummon, 240.7);
  P1().vx = 1.0;
  P1().ay = 0.5;
  P1().groundDashes = 1;
  Run(1);
  EXPECT_EQ(P1().vx, 0);
  EXPECT_EQ(P1().ay, 0);
  EXPECT_EQ(P1().groundDashes, 0);
  RunTo(5);
  EXPECT_EQ(P1().summonTime, 0);
  EXPECT_TRUE(Objects(CharacterQuenda::kCompanion).empty());
  // Frame 5 of three ticks each: the sixteenth tick.
  EXPECT_EQ(Now(), 15);
  P2().x = 100;  // the end turns quenda toward the opponent
  Run(1);
  const std::vector<int> found = Objects(CharacterQuenda::kCompanion);
  ASSERT_EQ(found.size(), 1u);
  const SubObject& companion = Object(found[0]);
  EXPECT_EQ(P1().objectProtect[found[0]], 1);
  EXPECT_EQ(companion.blendMode, 2);
  EXPECT_EQ(companion.layer, 1);
  // Spawned at quenda's whole-pixel feet and moved above it in the same
  // tick's walk, which spent the first 4 of its time.
  EXPECT_EQ(companion.x, 240.7);
  EXPECT_EQ(companion.y, -50);
  EXPECT_EQ(P1().summonTime, CharacterQuenda::kSummonBudget - 4);
  EXPECT_EQ(RunWhile(CharacterQuenda::kSummon), 8);
  EXPECT_EQ(P1().action, kActionCrouch);
  EXPECT_EQ(P1().frame, 0);
  EXPECT_EQ(P1().facing, -1);
}

TEST_F(QuendaSummonTest, TheCompanionRidesAboveQuendaLoopsAndLeavesAfterNineHundredTicks) {
  Summon();
  ASSERT_EQ(P1().summonTime, 3596);  // its first tick
  // Its appearance plays once, then frames 8 to 27 loop.
  int seenLoopTop = 0;
  for (int t = 2; t <= 900; ++t) {
    P1().x = 200 + t % 7;
    Run(1);
    const SubObject& c = Companion();
    ASSERT_EQ(c.x, P1().x);
    ASSERT_EQ(c.y, P1().y - 50);
    ASSERT_LT(c.frame, 28);
    if (t > 24) {
      ASSERT_GE(c.frame, 8) << t;
    }
    if (c.frame == 27) seenLoopTop = t;
    ASSERT_EQ(P1().summonTime, 3600 - 4 * t);
  }
  EXPECT_GT(seenLoopTop, 0);
  EXPECT_EQ(P1().summonTime, 0);
  Run(1);
  EXPECT_EQ(P1().summonTime, -4);
  EXPECT_LT(Companion().frame, 28);
  // The 902nd tick starts the departure and does nothing else.
  Run(1);
  EXPECT_EQ(Companion().frame, 28);
  EXPECT_EQ(Companion().frameTimer, 0);
  EXPECT_EQ(P1().summonTime, 0);
  // Frames 28 to 31 at the normal stepping, the time running negative again.
  Run(1);
  EXPECT_EQ(P1().summonTime, -4);
  EXPECT_EQ(Companion().frameTimer, 1);
  int ticks = 1;
  while (!Objects(CharacterQuenda::kCompanion).empty() && ticks < 100) {
    Run(1);
    ++ticks;
  }
  EXPECT_EQ(ticks, 4 * 3);
  EXPECT_EQ(P1().summonTime, 0);
}

TEST_F(QuendaSummonTest, TheCompanionWaitsThroughEitherFreezeAndKeepsItsTimeBetweenRounds) {
  Summon();
  const SubObject& c = Companion();
  const int time = P1().summonTime;
  const uint16_t frame = c.frame;
  const uint16_t timer = c.frameTimer;
  // The opponent's super flash: the whole walk is skipped.
  P2().freezeOpponent = 30;
  Run(10);
  EXPECT_EQ(P1().summonTime, time);
  EXPECT_EQ(c.frameTimer, timer);
  // Quenda's own flash: the companion does not move in it either.
  P2().freezeOpponent = 0;
  P1().freezeOpponent = 30;
  P1().x = 300;
  Run(10);
  EXPECT_EQ(P1().summonTime, time);
  EXPECT_EQ(c.frame, frame);
  EXPECT_EQ(c.frameTimer, timer);
  EXPECT_NE(c.x, 300);
  P1().freezeOpponent = 0;
  Run(1);
  EXPECT_EQ(P1().summonTime, time - 4);
  EXPECT_EQ(c.x, 300);
}

TEST_F(QuendaSummonTest, ANewFightStartsWithoutTheCompanion) {
  Summon();
  P1().projectileOut = 1;
  P1().grabAnchorX = 5;
  P1().slowMotionHeld = 1;
  P1().objectVarA[3] = P1().objectVarB[4] = P1().objectVarC[5] = 7;
  P1().DataLoad();
  EXPECT_EQ(P1().summonTime, 0);
  EXPECT_EQ(P1().projectileOut, 0);
  EXPECT_EQ(P1().grabAnchorX, 0);
  EXPECT_EQ(P1().slowMotionHeld, 0);
  EXPECT_EQ(P1().objectVarA[3] + P1().objectVarB[4] + P1().objectVarC[5], 0);
  EXPECT_TRUE(Objects(CharacterQuenda::kCompanion).empty());
  EXPECT_EQ(P1().grabPointX[4], 38);
  EXPECT_EQ(P1().grabPointY[0], -57);
}

// --- The meter ---

constexpr uint8_t kKey = 1;
constexpr uint8_t kFrameColour = 60;
constexpr uint8_t kBarColour = 70;

class QuendaMeterTest : public QuendaRig {
 protected:
  void SetUp() override {
    QuendaRig::SetUp();
    ASSERT_TRUE(host::WindowClassRegister("K", host::DefaultWindowProc));
    hwnd = host::WindowCreate("K", "KORVANTIS");
    graphics.Init(hwnd, 0);
    ASSERT_TRUE(graphics.backBuffer);
    // The frame: 100x10 anchored (4, 2); the bar: 80x6 anchored (2, 0), its
    // columns numbered by colour so the part shown can be read.
    for (CharacterQuenda* c : {&P1(), &P2()}) {
      c->colourKey = kKey;
      Picture(*c, 700, 100, 10, [](int, int) { return kFrameColour; });
      Picture(*c, 701, 80, 6, [](int x, int) { return static_cast<uint8_t>(kBarColour + x); });
      Sprite(*c, CharacterQuenda::kMeterFrame, {1, 700, 4, 2, 100, 10});
      Sprite(*c, CharacterQuenda::kMeterBar, {1, 701, 2, 0, 80, 6});
    }
  }
  template <class Fn>
  static void Picture(CharacterQuenda& c, int index, int w, int h, Fn fn) {
    std::unique_ptr<Surface> s = SurfaceCreate(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->Row(y)[x] = fn(x, y);
    c.pictures[static_cast<size_t>(index)] = std::move(s);
  }
  static void Sprite(CharacterQuenda& c, int id, const SpriteFrame& f) {
    FrameList<SpriteFrame>* list = c.spriteTable->Find(id);
    list->frameCount = 1;
    list->frames = {f};
  }
  void Clear() { std::fill(graphics.backBuffer->pixels.begin(), graphics.backBuffer->pixels.end(), 0); }
  Area FrameArea() const { return AreaFind(*graphics.backBuffer, kFrameColour); }
  // The bar's columns drawn: the left and right screen columns and the
  // first and last picture columns they show.
  struct Bar {
    int left = -1, right = -1, first = -1, last = -1;
    bool operator==(const Bar&) const = default;
  };
  Bar BarDrawn() const {
    Bar b;
    const int row = 31;
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint8_t v = graphics.backBuffer->Row(row)[x];
      if (v < kBarColour || v >= kBarColour + 80) continue;
      if (b.left < 0) {
        b.left = x;
        b.first = v - kBarColour;
      }
      b.right = x + 1;
      b.last = v - kBarColour;
    }
    return b;
  }

  host::WindowHandle hwnd = nullptr;
};

TEST_F(QuendaMeterTest, TheBarShrinksTowardTheLifeBarsOuterEdgeAndIsHiddenWithoutTime) {
  struct Case {
    int side;
    int32_t time;
    bool drawn;
    int width;
  } cases[] = {
      {0, 3600, true, 80}, {0, 1800, true, 40}, {0, 45, true, 1}, {0, 44, true, 0}, {0, 0, false, 0},
      {0, -4, false, 0},   {1, 3600, true, 80}, {1, 1800, true, 40}, {1, 45, true, 1}, {1, -4, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "side " << k.side << " time " << k.time);
    CharacterQuenda& c = Q(k.side);
    c.summonTime = k.time;
    Clear();
    c.DrawOverlay();
    if (!k.drawn) {
      EXPECT_EQ(FrameArea(), Area{});
      EXPECT_EQ(BarDrawn(), Bar{});
      continue;
    }
    // The frame hangs from its anchor at (49, 31), or for player 2 with its
    // right edge at 271 + anchorX.
    const int frameLeft = k.side == 0 ? 49 - 4 : 271 + 4 - 100;
    EXPECT_EQ(FrameArea(), (Area{frameLeft, 29, frameLeft + 100, 39, 100 * 10 - 6 * k.width}));
    if (k.width == 0) {
      EXPECT_EQ(BarDrawn(), Bar{});
      continue;
    }
    const int barLeft = k.side == 0 ? 49 - 2 : 271 + 2 - k.width;
    EXPECT_EQ(BarDrawn(), (Bar{barLeft, barLeft + k.width, 0, k.width - 1}));
  }
}

}  // namespace
}  // namespace quenda_test
