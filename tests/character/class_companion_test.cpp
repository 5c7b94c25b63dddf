// The kit's lasting sub-objects: a companion spawned at the end of every
// fight's reset, kept by the ring through everything else the fight spawns,
// with the class's fields that decide the fight in its state digest and
// what only the drawing reads kept out.
#include <gtest/gtest.h>

#include <cmath>

#include "character/character_common.h"
#include "character/fight_state.h"
#include "support/class_rig.h"

namespace {

constexpr uint16_t kCompanion = 400;
constexpr uint16_t kSpark = 401;

inline constexpr uint8_t kCompanionRoster[] = {0};
inline constexpr ClassProfile kCompanionProfile = [] {
  ClassProfile p;
  p.dataName = "mate";
  p.pictureMax = 9;
  p.winQuoteCount = 1;
  p.rosterIndices = kCompanionRoster;
  return p;
}();

// A class whose companion floats behind and above it for the whole fight,
// noting where it is; its overlay animates a step of its own.
class CompanionCharacter : public CharacterCommon {
 public:
  CompanionCharacter(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                     Sound* sound, int8_t side)
      : CharacterCommon(opponentSlot, gameContext, graphics, input, sound, side, kCompanionProfile,
                        kReferenceMovement) {}
  void CommandRead() override { command = CommandNone; }
  void ActionSelect() override {}
  void FightReset() override {
    FieldsClear(companionX, companionY, companionBusy, overlayStep);
    CharacterCommon::FightReset();
  }
  void DrawOverlay() override { overlayStep = (overlayStep + 1) % 30; }
  void FightStateAdd(FightStateHasher& hasher) const override {
    CharacterCommon::FightStateAdd(hasher);
    // overlayStep only animates the overlay: a recording and its playback
    // may draw different frames.
    hasher.Add(companionX);
    hasher.Add(companionY);
    hasher.Add(companionBusy);
  }
  // A spark spawned on the ring, as the moves do.
  void Spark() {
    ObjectDesc desc{};
    ObjectDescInit(desc);
    desc.action = kSpark;
    desc.layer = 1;
    ObjectSpawn(desc);
  }

  int32_t companionX = 0;
  int32_t companionY = 0;
  int32_t companionBusy = 0;
  int32_t overlayStep = 0;

 protected:
  void LastingObjectsSpawn() override {
    ObjectDesc desc{};
    ObjectDescInit(desc);
    desc.action = kCompanion;
    desc.x = 320;
    desc.y = -320;
    desc.facing = facing;
    desc.layer = 1;
    desc.shadowOn = 1;
    LastingObjectSpawn(desc);
  }
  bool ObjectBody(int index, Tick& tick) override {
    SubObject& o = objects[index];
    if (o.action != kCompanion) return false;
    o.x = x - 30 * facing;
    o.y = y - 60;
    companionX = static_cast<int32_t>(std::trunc(o.x));
    companionY = static_cast<int32_t>(std::trunc(o.y));
    ObjectAdvance(o, tick);
    if (o.frame >= tick.frameCount) o.frame = 0;
    return true;
  }
};

class ClassCompanionTest : public ClassRig<CompanionCharacter, kCompanionProfile> {
 protected:
  void SetUp() override {
    ClassRig::SetUp();
    SequenceDurations s = SharedSequences();
    s[kCompanion] = UnitFrames(4);
    Fighters(s);
  }
};

TEST_F(ClassCompanionTest, EveryFightStartsWithOneCompanionThatOutlastsEverythingElseTheFightSpawns) {
  CompanionCharacter& c = P1();
  ASSERT_EQ(Objects(kCompanion).size(), 1u) << "there from the first tick of the fight";
  const int slot = Objects(kCompanion)[0];
  EXPECT_EQ(Obj(slot).x, 320);
  EXPECT_EQ(Obj(slot).y, -320);
  EXPECT_EQ(Obj(slot).facing, 1);
  EXPECT_EQ(Obj(slot).shadowOn, 1);
  EXPECT_EQ(c.objectProtect[slot], 1);
  Run(1);
  EXPECT_EQ(c.companionX, 240 - 30);
  EXPECT_EQ(c.companionY, -60);

  // The ring goes round more than once; the companion's slot is never
  // handed out.
  for (int i = 0; i < 2 * kSubObjectCount; ++i) c.Spark();
  EXPECT_EQ(Objects(kCompanion), std::vector<int>{slot});
  // A round's restart gives back life and places; the companion stays.
  c.life = 9999;
  c.x = 240;
  Run(30);
  EXPECT_EQ(Objects(kCompanion), std::vector<int>{slot});

  // A new fight empties the ring and brings one companion anew.
  c.DataLoad();
  EXPECT_EQ(Objects(kSpark).size(), 0u);
  ASSERT_EQ(Objects(kCompanion).size(), 1u);
  EXPECT_EQ(Obj(Objects(kCompanion)[0]).frame, 0);
  EXPECT_EQ(c.companionX, 0);

  // Made but never reset for a fight, a character has none.
  FightersUnloaded();
  EXPECT_EQ(Objects(kCompanion).size(), 0u);
}

TEST_F(ClassCompanionTest, TheCompanionsFieldsDecideTheFightAndTheOverlaysStepDoesNot) {
  CompanionCharacter& c = P1();
  Run(1);
  const uint64_t before = FightStateHash(c);
  c.DrawOverlay();
  EXPECT_EQ(FightStateHash(c), before) << "drawing changes nothing the fight reads";
  for (int32_t CompanionCharacter::*field :
       {&CompanionCharacter::companionX, &CompanionCharacter::companionY, &CompanionCharacter::companionBusy}) {
    c.*field += 1;
    EXPECT_NE(FightStateHash(c), before);
    c.*field -= 1;
  }
  EXPECT_EQ(FightStateHash(c), before);
}

}  // namespace
