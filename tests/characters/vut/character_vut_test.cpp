// Vut's class frame: what the constructor writes, what a fight reset and an
// action change clear (and what they keep: the stance), the per-object
// arrays freed with their slot, and the stance icon beside the life bar.
#include "characters/vut/character_vut.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "support/fixture_checks.h"
#include "vut_rig.h"

namespace {

static_assert(std::is_base_of_v<CharacterCommon, CharacterVut>, "vut runs on the shared machine");

class CharacterVutTest : public VutRig {
 protected:
  static void Dirty(CharacterVut& vut) {
    vut.actionVarA = 5;
    vut.actionRealA = 1.5;
    vut.actionRealB = -2.5;
    vut.stance = 1;
    vut.debrisActive = 1;
    for (int i = 0; i < kSubObjectCount; ++i) {
      vut.objectVarA[i] = i + 1;
      vut.objectVarB[i] = -i - 1;
      vut.objectVarC[i] = 7;
    }
    for (int i = 0; i < kGrabPointCount; ++i) vut.grabPointX[i] = vut.grabPointY[i] = 99;
  }
  static void ExpectGrabPoints(const CharacterVut& vut) {
    const int16_t grab[kGrabPointCount][2] = {{-22, -56}, {17, 0}, {15, -23}, {22, -26}, {33, -52}};
    for (int i = 0; i < kGrabPointCount; ++i) {
      EXPECT_EQ(vut.grabPointX[i], grab[i][0]) << i;
      EXPECT_EQ(vut.grabPointY[i], grab[i][1]) << i;
    }
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class CharacterVutChecks : public CharacterVutTest {
 public:
  void TheConstructorWritesTheClassValues();
  void AFightResetClearsTheStanceAndEverythingOfTheClass();
  void AnActionChangeClearsThePerActionValuesAndKeepsTheStanceAndTheBurstFlag();
  void FreeingASlotClearsItsThreeEntriesOnly();
};

void CharacterVutChecks::TheConstructorWritesTheClassValues() {
  CharacterBase* other = nullptr;
  CharacterVut vut(&other, context.get(), &graphics, &input, &sound, 1);
  EXPECT_STREQ(vut.dataName, "vut");
  EXPECT_EQ(vut.pictureMax, 832);
  EXPECT_EQ(vut.side, 1);
  EXPECT_EQ(vut.winQuoteCount, 5);
  // Quote 10 + k after the k-th opponent: verdo, dolvek, bix, and vut
  // itself in entry 10; every other entry empty.
  uint8_t opponents[kWinQuoteOpponentCount];
  std::fill(std::begin(opponents), std::end(opponents), uint8_t{0xFF});
  opponents[0] = 4;
  opponents[1] = 7;
  opponents[2] = 1;
  opponents[10] = 11;
  for (int i = 0; i < kWinQuoteOpponentCount; ++i) EXPECT_EQ(vut.winQuoteOpponents[i], opponents[i]) << i;
  ExpectGrabPoints(vut);
  EXPECT_EQ(vut.stance, 0);
  EXPECT_EQ(vut.debrisActive, 0);
  EXPECT_EQ(vut.actionRealA, 0);
  EXPECT_EQ(vut.actionRealB, 0);
}

void CharacterVutChecks::AFightResetClearsTheStanceAndEverythingOfTheClass() {
  Fighters();
  CharacterVut& vut = P1();
  Dirty(vut);
  vut.DataLoad();  // a new fight: the base load ends in the class's reset
  EXPECT_EQ(vut.stance, 0);
  EXPECT_EQ(vut.actionVarA, 0);
  EXPECT_EQ(vut.actionRealA, 0);
  EXPECT_EQ(vut.actionRealB, 0);
  EXPECT_EQ(vut.debrisActive, 0);
  for (int i = 0; i < kSubObjectCount; ++i) {
    ASSERT_EQ(vut.objectVarA[i], 0) << i;
    ASSERT_EQ(vut.objectVarB[i], 0) << i;
    ASSERT_EQ(vut.objectVarC[i], 0) << i;
  }
  ExpectGrabPoints(vut);
  EXPECT_EQ(vut.command, CommandNone);
}

void CharacterVutChecks::AnActionChangeClearsThePerActionValuesAndKeepsTheStanceAndTheBurstFlag() {
  Fighters();
  CharacterVut& vut = P1();
  Dirty(vut);
  vut.hitResult = 3;
  Enter(vut, kActionWalkForward);
  EXPECT_EQ(vut.actionVarA, 0);
  EXPECT_EQ(vut.actionRealA, 0);
  EXPECT_EQ(vut.actionRealB, 0);
  EXPECT_EQ(vut.hitResult, 0);
  EXPECT_EQ(vut.stance, 1);
  EXPECT_EQ(vut.debrisActive, 1);
  EXPECT_EQ(vut.objectVarA[3], 4);
}

void CharacterVutChecks::FreeingASlotClearsItsThreeEntriesOnly() {
  Fighters();
  CharacterVut& vut = P1();
  Dirty(vut);
  ObjectDesc desc;
  CharacterBase::ObjectDescInit(desc);
  desc.action = 407;
  const int16_t slot = vut.objectNext;
  vut.ObjectSpawn(desc);  // the spawn frees its slot first
  EXPECT_EQ(vut.objectVarA[slot], 0);
  EXPECT_EQ(vut.objectVarB[slot], 0);
  EXPECT_EQ(vut.objectVarC[slot], 0);
  vut.objectVarA[slot] = 9;
  vut.ObjectRemove(slot);
  EXPECT_EQ(vut.objectActive[slot], 0);
  EXPECT_EQ(vut.objectVarA[slot], 0);
  const int other = (slot + 1) % kSubObjectCount;
  EXPECT_EQ(vut.objectVarA[other], other + 1);
  EXPECT_EQ(vut.objectVarB[other], -other - 1);
  EXPECT_EQ(vut.objectVarC[other], 7);
}

// --- The stance icon ---

class VutIconTest : public CharacterVutTest {
 protected:
  static constexpr uint8_t kKey = 5;
  static constexpr uint8_t kLeftColumn = 60;
  static constexpr uint8_t kBody[2] = {61, 62};  // stance 0, stance 1

  void SetUp() override {
    CharacterVutTest::SetUp();
    Fighters();
    graphics.backBuffer = SurfaceCreate(kScreenWidth, kScreenHeight);
    // Two icons of 12 x 7: the stance's colour with a marked left column
    // and a see-through corner.
    for (CharacterBase* c : slots) {
      for (int s = 0; s < 2; ++s) {
        auto picture = SurfaceCreate(12, 7);
        for (int y = 0; y < 7; ++y)
          for (int x = 0; x < 12; ++x) picture->Row(y)[x] = x == 0 ? kLeftColumn : kBody[s];
        picture->Row(0)[11] = kKey;
        c->pictures[static_cast<size_t>(10 + s)] = std::move(picture);
        SpriteFrame& f = c->spriteTable->Find(43 + s)->frames[0];
        f.picture = static_cast<uint16_t>(10 + s);
        f.width = 12;
        f.height = 7;
        f.anchorX = 3;
        f.anchorY = 9;
      }
      c->colourKey = kKey;
    }
    std::fill(graphics.backBuffer->pixels.begin(), graphics.backBuffer->pixels.end(), uint8_t{1});
  }
  uint8_t At(int x, int y) { return graphics.backBuffer->Row(y)[x]; }
  // The rectangle of the screen that shows the colour, as left, top,
  // right, bottom (exclusive); all -1 when none does.
  Rect Showing(uint8_t colour) {
    Rect r{-1, -1, -1, -1};
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (At(x, y) != colour) continue;
        if (r.left < 0 || x < r.left) r.left = x;
        if (r.top < 0) r.top = y;
        r.right = std::max(r.right, x + 1);
        r.bottom = y + 1;
      }
    }
    return r;
  }
};

// The checks, each a test on a fixture of its own; the test cases at the
// end of the file group them.
class VutIconChecks : public VutIconTest {
 public:
  void EachSideShowsItsStanceFromSequence43Or44PlacedByTheAnchorNeverMirrored();
  void NoIconForAStanceOtherThanZeroOrOne();
};

void VutIconChecks::EachSideShowsItsStanceFromSequence43Or44PlacedByTheAnchorNeverMirrored() {
  struct Case {
    int side;
    int32_t stance;
    int left;  // the icon's left edge on the screen
  } cases[] = {
      {0, 0, 45 - 3},
      {0, 1, 45 - 3},
      // Player 2's anchor sits 45 pixels in from the right edge, counted
      // from the mirrored anchor: 275 + anchorX - width.
      {1, 0, 275 + 3 - 12},
      {1, 1, 275 + 3 - 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << " stance " << c.stance);
    std::fill(graphics.backBuffer->pixels.begin(), graphics.backBuffer->pixels.end(), uint8_t{1});
    Fighter(c.side).stance = c.stance;
    Fighter(c.side).DrawOverlay();
    const Rect body = Showing(kBody[c.stance]);
    EXPECT_EQ(body.left, c.left + 1);
    EXPECT_EQ(body.top, 31 - 9);
    EXPECT_EQ(body.right, c.left + 12);
    EXPECT_EQ(body.bottom, 31 - 9 + 7);
    EXPECT_EQ(Showing(kBody[1 - c.stance]).left, -1) << "the other stance's icon";
    // The marked column stays on the left: the picture is not mirrored.
    EXPECT_EQ(Showing(kLeftColumn).left, c.left);
    EXPECT_EQ(Showing(kLeftColumn).right, c.left + 1);
    // The see-through corner keeps the screen behind it.
    EXPECT_EQ(At(c.left + 11, 31 - 9), 1);
  }
}

void VutIconChecks::NoIconForAStanceOtherThanZeroOrOne() {
  P1().stance = 2;
  P1().DrawOverlay();
  EXPECT_EQ(Showing(kLeftColumn).left, -1);
  EXPECT_EQ(Showing(kBody[0]).left, -1);
  EXPECT_EQ(Showing(kBody[1]).left, -1);
}

// --- The test cases ---

TEST(CharacterVut, TheFieldsAndTheirResets) {
  EachOnItsOwnFixture<CharacterVutChecks>({
      {"the constructor writes the class values",
       &CharacterVutChecks::TheConstructorWritesTheClassValues},
      {"a fight reset clears the stance and everything of the class",
       &CharacterVutChecks::AFightResetClearsTheStanceAndEverythingOfTheClass},
      {"an action change clears the per action values and keeps the stance and the burst flag",
       &CharacterVutChecks::AnActionChangeClearsThePerActionValuesAndKeepsTheStanceAndTheBurstFlag},
      {"freeing a slot clears its three entries only",
       &CharacterVutChecks::FreeingASlotClearsItsThreeEntriesOnly},
  });
}

TEST(CharacterVut, TheStanceIcon) {
  EachOnItsOwnFixture<VutIconChecks>({
      {"each side shows its stance from sequence 43 or 44 placed by the anchor never mirrored",
       &VutIconChecks::EachSideShowsItsStanceFromSequence43Or44PlacedByTheAnchorNeverMirrored},
      {"no icon for a stance other than zero or one",
       &VutIconChecks::NoIconForAStanceOtherThanZeroOrOne},
  });
}

}  // namespace
