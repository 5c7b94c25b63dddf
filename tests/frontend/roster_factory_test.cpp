// The roster factory: which indices it builds, what it builds for them, and
// that a slot never loses a character it still held.
#include "frontend/roster_factory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "character/character_base.h"
#include "characters/class_profiles.h"
#include "context/context_fixture.h"
#include "frontend/roster_table.h"
#include "support/test_character.h"

namespace {

// The roster indices whose classes the game has so far (by their profiles),
// but for the repeats no mode produces; every other index is locked like
// extra content.
const std::set<int> kBuiltIndices = [] {
  std::set<int> indices;
  for (const ClassProfile* profile : kClassProfiles) {
    for (uint8_t i : profile->rosterIndices)
      if (RosterTable[i].occurs != 0) indices.insert(i);
  }
  return indices;
}();

class RosterFactory : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    ctx = Make();
  }
  void TearDown() override {
    for (CharacterBase*& slot : slots) {
      delete slot;
      slot = nullptr;
    }
  }
  // A character in the slot that notes its destruction.
  void Occupy(int side, bool& destroyed) {
    auto* old = new TestCharacter(&slots[1 - side], ctx.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
    old->onDestroy = [&destroyed] { destroyed = true; };
    slots[side] = old;
  }

  std::unique_ptr<GameContext> ctx;
  CharacterBase* slots[2] = {nullptr, nullptr};
};

TEST_F(RosterFactory, OnlyTheIndicesOfBuiltClassesAreBuilt) {
  for (int i = 0; i <= 255; ++i) {
    SCOPED_TRACE(i);
    const bool expected = kBuiltIndices.count(i) != 0;
    EXPECT_EQ(RosterClassBuilt(static_cast<uint8_t>(i)), expected);
    for (uint8_t side : {uint8_t{0}, uint8_t{1}}) {
      EXPECT_EQ(CharacterCreate(*ctx, static_cast<uint8_t>(i), &slots[side], side), expected);
      EXPECT_EQ(slots[side] != nullptr, expected);
    }
    TearDown();
  }
}

TEST_F(RosterFactory, EachBuiltIndexMakesItsClassForEitherSide) {
  ctx->cpuControlled[0] = 1;
  ctx->cpuControlled[1] = 0;
  for (int i : kBuiltIndices) {
    for (uint8_t side : {uint8_t{0}, uint8_t{1}}) {
      SCOPED_TRACE(std::to_string(i) + " side " + std::to_string(side));
      ASSERT_TRUE(CharacterCreate(*ctx, static_cast<uint8_t>(i), &slots[side], side));
      const CharacterBase& made = *slots[side];
      EXPECT_EQ(made.DataName(), RosterTable[i].dataName);
      EXPECT_EQ(made.rosterIndex, i);
      EXPECT_EQ(made.side, side);
      EXPECT_EQ(made.cpuControlled, ctx->cpuControlled[side]);
      EXPECT_EQ(made.colour, 0);
      EXPECT_GT(made.pictureMax, 0);
      // The character sees whatever is in the other slot of the pair.
      EXPECT_EQ(made.opponentSlot, &slots[1 - side]);
      EXPECT_EQ(made.gameContext, ctx.get());
    }
    TearDown();
  }
}

TEST_F(RosterFactory, TheExplicitFormTakesTheOpponentsSlotAsGiven) {
  CharacterBase* elsewhere = nullptr;
  for (int i : kBuiltIndices) {
    ASSERT_TRUE(RosterCharacterCreate(*ctx, static_cast<uint8_t>(i), &slots[1], &elsewhere, 1));
    EXPECT_EQ(slots[1]->opponentSlot, &elsewhere);
    EXPECT_EQ(slots[1]->rosterIndex, i);
  }
  EXPECT_FALSE(RosterCharacterCreate(*ctx, 1, &slots[0], &slots[1], 2));
  EXPECT_EQ(slots[0], nullptr);
}

TEST_F(RosterFactory, TheRepeatedIndicesAreNeverProduced) {
  // 16, 17 and 22 name classes of other indices, but no mode may produce
  // them, whether or not that class is built.
  for (uint8_t i : {uint8_t{16}, uint8_t{17}, uint8_t{22}}) {
    SCOPED_TRACE(static_cast<int>(i));
    EXPECT_FALSE(RosterClassBuilt(i));
    bool destroyed = false;
    Occupy(0, destroyed);
    EXPECT_FALSE(CharacterCreate(*ctx, i, &slots[0], 0));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(slots[0], nullptr);
  }
}

TEST_F(RosterFactory, ASlotIsEmptiedBeforeItIsFilled) {
  // Every index, built or not: the character the slot held is destroyed,
  // the other slot's is left alone.
  for (int i = 0; i < kRosterCount; ++i) {
    SCOPED_TRACE(i);
    bool oldDestroyed = false;
    bool otherDestroyed = false;
    Occupy(1, oldDestroyed);
    Occupy(0, otherDestroyed);
    CharacterBase* other = slots[0];
    CharacterCreate(*ctx, static_cast<uint8_t>(i), &slots[1], 1);
    EXPECT_TRUE(oldDestroyed);
    EXPECT_FALSE(otherDestroyed);
    EXPECT_EQ(slots[0], other);
    if (slots[1] != nullptr) {
      EXPECT_EQ(slots[1]->rosterIndex, i);
    }
    TearDown();
  }
}

}  // namespace
