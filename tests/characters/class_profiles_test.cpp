// Every built class's profile, in one table: the identity each class's
// set-up gives it (data name, picture count, win quotes, grab points, the
// roster indices it is built for), checked against the roster table and
// against the character the registry makes of it. A class joins by its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "character/character_base.h"
#include "characters/class_profiles.h"
#include "characters/class_registry.h"
#include "frontend/roster_table.h"
#include "platform/sound.h"
#include "support/fight_rig.h"

namespace {

struct Identity {
  const char* dataName;
  uint16_t pictureMax;
  uint8_t winQuoteCount;
  // Entry k of winQuoteOpponents, 0xFF for none.
  std::vector<std::pair<int, int>> quoteOpponents;
  int16_t grab[5][2];
  std::set<int> rosterIndices;
  // A class whose constructor holds its first grab point elsewhere until
  // the first fight's reset (kAsProfile: where the profile has it).
  int16_t firstGrabXAtBirth = kAsProfile;
  static constexpr int16_t kAsProfile = INT16_MIN;
  // A class whose constructor holds all its grab points elsewhere until the
  // first fight's reset: those points (none: as the profile has them).
  std::vector<std::pair<int, int>> grabAtBirth = {};
};

const Identity kIdentities[] = {
    {"tilbor",
     660,
     5,
     {{0, 6}, {1, 2}, {2, 5}, {3, 12}, {10, 0}},
     {{-12, -58}, {18, 0}, {16, -9}, {21, -14}, {33, -26}},
     {0}},
    {"bix",
     701,
     4,
     {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 10}},
     {{-17, -51}, {13, 0}, {12, -14}, {22, -19}, {27, -41}},
     {1}},
    {"dov", 791, 3, {{0, 0}, {1, 1}, {2, 9}, {3, 2}}, {{-23, -58}, {-24, 0}, {4, -8}, {7, -12}, {30, -22}}, {2}, -20},
    {"gorwen",
     447,
     5,
     {{0, 1}, {1, 5}, {10, 3}},
     {{-7, -51}, {6, 0}, {17, -15}, {19, -11}, {22, -30}},
     {3}},
    {"verdo",
     614,
     4,
     {{0, 2}, {1, 11}, {2, 1}, {3, 18}, {4, 4}},
     {{-8, -53}, {21, 0}, {0, -5}, {2, -13}, {31, -29}},
     {4, 16}},
    {"polv",
     381,
     5,
     {{0, 0}, {1, 6}, {2, 3}, {3, 4}, {10, 5}},
     {{-8, -46}, {-16, 0}, {14, -5}, {25, -19}, {28, -35}},
     {5, 17}},
    {"brustelk",
     716,
     5,
     {{0, 0}, {1, 5}, {2, 10}, {3, 1}, {10, 6}},
     {{-2, -61}, {21, 0}, {12, -5}, {22, -18}, {25, -23}},
     {6}},
    {"dolvek",
     469,
     5,
     {{0, 1}, {1, 11}, {2, 18}, {3, 7}},
     {{-13, -60}, {14, 0}, {17, -6}, {7, -25}, {27, -25}},
     {7}},
    {"quenda",
     777,
     5,
     {{0, 1}, {1, 11}, {2, 0}, {3, 13}, {10, 8}},
     {{-4, -57}, {18, 0}, {21, -12}, {18, -15}, {38, -39}},
     {8}},
    {"plinto", 571, 5, {{0, 1}, {1, 2}, {10, 9}}, {{0, -64}, {19, 0}, {-24, -13}, {12, -16}, {21, -47}}, {9}},
    {"hoskel", 503, 7, {{0, 1}, {1, 6}, {10, 10}}, {{-5, -58}, {18, 0}, {14, -17}, {20, -25}, {36, -44}}, {10, 22}},
    {"vut",
     832,
     5,
     {{0, 4}, {1, 7}, {2, 1}, {10, 11}},
     {{-22, -56}, {17, 0}, {15, -23}, {22, -26}, {33, -52}},
     {11}},
    {"lunket",
     1298,
     7,
     {{0, 3}, {10, 15}},
     {{-4, -57}, {18, 0}, {21, -12}, {18, -15}, {38, -39}},
     {15}},
    {"fendro", 663, 6, {{0, 6}, {1, 1}, {2, 7}, {10, 18}}, {{-13, -60}, {14, 0}, {0, 0}, {0, 0}, {0, 0}}, {24}},
    {"jask",
     1071,
     5,
     {{0, 23}, {1, 24}, {10, 20}},
     {{-4, -57}, {18, 0}, {21, -12}, {18, -15}, {38, -39}},
     {20}},
    {"nuspa",
     1143,
     7,
     {{0, 8}, {1, 13}, {10, 14}},
     {{-4, -57}, {18, 0}, {21, -12}, {18, -15}, {38, -39}},
     {14}},
    {"trovel",
     624,
     8,
     {{0, 1}, {1, 0}, {2, 11}, {3, 24}, {4, 2}, {5, 19}, {6, 23}, {10, 7}},
     {{-13, -60}, {14, 0}, {17, -6}, {7, -25}, {27, -25}},
     {21},
     Identity::kAsProfile,
     {{-8, -66}, {-19, 0}, {3, -7}, {9, -2}, {35, -37}}},
    {"cubrin",
     867,
     5,
     {{0, 1}, {1, 19}, {2, 2}, {3, 0}, {4, 1}, {5, 6}, {10, 23}},
     {{-13, -60}, {14, 0}, {17, -6}, {7, -25}, {27, -25}},
     {23},
     -2,
     {{-2, -62}, {1, -10}, {24, -18}, {-11, -23}, {21, -22}}},
    {"welta",
     1238,
     4,
     {{0, 1}, {1, 6}, {2, 23}},
     {{-13, -60}, {14, 0}, {17, -6}, {7, -25}, {27, -25}},
     {19}},
};

const Identity* IdentityOf(const ClassProfile& profile) {
  for (const Identity& identity : kIdentities)
    if (std::strcmp(identity.dataName, profile.dataName) == 0) return &identity;
  return nullptr;
}

class ClassProfiles : public ::testing::Test, public FightRig {};

TEST_F(ClassProfiles, EachBuiltClassHasItsIdentity) {
  ASSERT_EQ(BuiltClasses().size(), std::size(kClassProfiles));
  for (size_t i = 0; i < std::size(kClassProfiles); ++i) {
    const ClassProfile& profile = *kClassProfiles[i];
    SCOPED_TRACE(profile.dataName);
    EXPECT_EQ(BuiltClasses()[i].profile, &profile) << "the registry lists the profiles in their order";
    const Identity* identity = IdentityOf(profile);
    ASSERT_NE(identity, nullptr) << "a built class has its row here";
    EXPECT_EQ(profile.pictureMax, identity->pictureMax);
    EXPECT_EQ(profile.winQuoteCount, identity->winQuoteCount);
    std::vector<std::pair<int, int>> quotes;
    for (const QuoteOpponent& q : profile.quoteOpponents) quotes.emplace_back(q.entry, q.rosterIndex);
    EXPECT_EQ(quotes, identity->quoteOpponents);
    for (int p = 0; p < 5; ++p) {
      EXPECT_EQ(profile.grabPoints[p].x, identity->grab[p][0]) << "grab point " << p;
      EXPECT_EQ(profile.grabPoints[p].y, identity->grab[p][1]) << "grab point " << p;
    }
    EXPECT_EQ(std::set<int>(profile.rosterIndices.begin(), profile.rosterIndices.end()), identity->rosterIndices);
  }
}

TEST_F(ClassProfiles, ProfilesAgreeWithTheRosterTable) {
  std::set<int> claimed;
  for (const ClassProfile* profile : kClassProfiles) {
    SCOPED_TRACE(profile->dataName);
    EXPECT_LT(std::strlen(profile->dataName), kDataNameSize) << "the name fits the field";
    // Exactly the indices the roster builds this class for, the repeats
    // no mode produces included; each index belongs to one class.
    std::set<int> expected;
    for (int i = 0; i < kRosterCount; ++i)
      if (std::strcmp(RosterTable[i].dataName, profile->dataName) == 0) expected.insert(i);
    ASSERT_FALSE(expected.empty()) << "a class of the roster";
    const std::set<int> listed(profile->rosterIndices.begin(), profile->rosterIndices.end());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(listed.size(), profile->rosterIndices.size()) << "each index once";
    for (int i : listed) {
      EXPECT_TRUE(claimed.insert(i).second) << i;
      ASSERT_NE(BuiltClassOfRoster(i), nullptr) << i;
      EXPECT_EQ(BuiltClassOfRoster(i)->profile, profile) << i;
    }
    // Quotes 0 .. count - 1 are generic, 10 + k the opponents'; every
    // opponent a roster index, each entry once.
    EXPECT_GE(profile->winQuoteCount, 1);
    EXPECT_LE(profile->winQuoteCount, 10);
    std::set<int> entries;
    for (const QuoteOpponent& q : profile->quoteOpponents) {
      EXPECT_LT(q.entry, kWinQuoteOpponentCount);
      EXPECT_LT(q.rosterIndex, kRosterCount);
      EXPECT_TRUE(entries.insert(q.entry).second) << "entry " << static_cast<int>(q.entry);
    }
    // Voices 0..49, each once; both fighters' voices fit the channels left
    // by the 65 sound effects and the music.
    std::set<int> voices(profile->voices.begin(), profile->voices.end());
    EXPECT_EQ(voices.size(), profile->voices.size());
    for (int voice : voices) EXPECT_LT(voice, kVoiceCount);
    EXPECT_LE(65 + 2 * static_cast<int>(voices.size()) + 1, 150);
    // What the moves need lies in the class's part of the sequence ids, and
    // a strike within the frames asked for.
    for (const SequenceNeed& need : profile->sequences) {
      EXPECT_LT(need.id, kSequenceIdCount) << need.id;
      EXPECT_GE(need.frames, 1) << need.id;
      if (need.strike != StrikeKind::None) {
        EXPECT_LE(need.strikeFrom, need.strikeTo) << need.id;
        EXPECT_LT(need.strikeTo, need.frames) << need.id;
        EXPECT_EQ(need.strike == StrikeKind::Object, need.id >= kActionObjectFirst) << need.id;
      }
    }
    for (const FrameHold& hold : profile->holds) {
      const bool listed = std::any_of(profile->sequences.begin(), profile->sequences.end(),
                                      [&](const SequenceNeed& n) { return n.id == hold.id && hold.frame < n.frames; });
      EXPECT_TRUE(listed) << "the held frame " << hold.frame << " of " << hold.id << " is among the frames asked for";
    }
  }
}

TEST_F(ClassProfiles, TheRegistryMakesEachClassWithItsIdentity) {
  for (const BuiltClass& built : BuiltClasses()) {
    const ClassProfile& profile = *built.profile;
    SCOPED_TRACE(profile.dataName);
    for (int8_t side : {int8_t{0}, int8_t{1}}) {
      CharacterBase* character = built.make(&slots[1 - side], context.get(), &graphics, &input, &sound, side);
      ASSERT_NE(character, nullptr);
      slots[side] = character;
      EXPECT_STREQ(character->dataName, profile.dataName);
      EXPECT_EQ(character->side, side);
      EXPECT_EQ(character->pictureMax, profile.pictureMax);
      EXPECT_EQ(character->winQuoteCount, profile.winQuoteCount);
      uint8_t opponents[kWinQuoteOpponentCount];
      std::fill(std::begin(opponents), std::end(opponents), 0xFF);
      for (const QuoteOpponent& q : profile.quoteOpponents) opponents[q.entry] = q.rosterIndex;
      for (int k = 0; k < kWinQuoteOpponentCount; ++k) EXPECT_EQ(character->winQuoteOpponents[k], opponents[k]) << k;
      const Identity* identity = IdentityOf(profile);
      ASSERT_NE(identity, nullptr);
      for (int p = 0; p < kGrabPointCount; ++p) {
        const bool born = p == 0 && identity->firstGrabXAtBirth != Identity::kAsProfile;
        int16_t x = born ? identity->firstGrabXAtBirth : profile.grabPoints[p].x;
        int16_t y = profile.grabPoints[p].y;
        if (!identity->grabAtBirth.empty()) {
          x = static_cast<int16_t>(identity->grabAtBirth[static_cast<size_t>(p)].first);
          y = static_cast<int16_t>(identity->grabAtBirth[static_cast<size_t>(p)].second);
        }
        EXPECT_EQ(character->grabPointX[p], x) << p;
        EXPECT_EQ(character->grabPointY[p], y) << p;
      }
      // The front end's fields are the caller's.
      EXPECT_EQ(character->rosterIndex, 0);
      EXPECT_EQ(character->colour, 0);
      for (uint16_t voice : character->voices) EXPECT_EQ(voice, NoChannel);
      // Each fight writes the grab points again; the quotes and the picture
      // count are not the fight's.
      for (int p = 0; p < kGrabPointCount; ++p) character->grabPointX[p] = character->grabPointY[p] = 99;
      character->winQuoteCount = 9;
      character->FightReset();
      for (int p = 0; p < kGrabPointCount; ++p) {
        EXPECT_EQ(character->grabPointX[p], profile.grabPoints[p].x) << p;
        EXPECT_EQ(character->grabPointY[p], profile.grabPoints[p].y) << p;
      }
      EXPECT_EQ(character->winQuoteCount, 9);
      Clear(side);
    }
  }
}

}  // namespace
