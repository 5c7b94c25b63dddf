// The loading screen and the battle set-up: the order in which a fight is
// prepared, the ladder's opponents and bosses, continues, the demo's
// characters, replay headers read and written, damaged headers, and a
// roster with classes still missing.
#include "frontend/loading_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/shell.h"
#include "battle/stage_animation.h"
#include "character/character_base.h"
#include "characters/class_registry.h"
#include "datakit/data_folder.h"
#include "datakit/image.h"
#include "datakit/key_ini.h"
#include "datakit/pattern_writer.h"
#include "datakit/picture_writer.h"
#include "frontend/frontend_fixture.h"
#include "frontend/roster_factory.h"
#include "frontend/roster_table.h"
#include "support/rand_seed.h"
#include "support/test_character.h"

namespace {

namespace hl = host::headless;
using datakit::Colour;
using datakit::ColourRamp;
using datakit::ColourTable;

// A test class whose data loading can be watched.
class SetupCharacter : public TestCharacter {
 public:
  using TestCharacter::TestCharacter;
  // The hook runs before the base class's own loading, so it sees the context, palette and sound
  // exactly as they are when the scene asks this fighter for its data.
  void DataLoad() override {
    if (onDataLoad) onDataLoad(*this);
    TestCharacter::DataLoad();
  }
  // Empty unless set. Place and the fixture's creator copy the fixture's hook into each new
  // character at the moment it is made.
  std::function<void(SetupCharacter&)> onDataLoad;
};

// Every index some mode produces.
std::set<int> AllProduced() {
  // Keeps each roster index whose occurs mask is non-zero. This is the fixture's default `built`
  // set, so every index a mode could draw gets a test class.
  std::set<int> all;
  for (int i = 0; i < kRosterCount; ++i) {
    if (RosterTable[i].occurs != 0) all.insert(i);
  }
  return all;
}

// The fourth field is zeroed, and Same ignores it, so entries read back from the headless screen
// compare on red, green and blue only.
PaletteEntry Entry(const Colour& c) { return PaletteEntry{c.red, c.green, c.blue, 0}; }
bool Same(const PaletteEntry& a, const PaletteEntry& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Runs a LoadingScene over the fixture's two slots. Its factory is replaced by one that builds
// SetupCharacters and records each call, and its class list is driven by `built`.
class Loading : public FrontEndTest {
 protected:
  // The base set-up runs first so the folder and devices exist. ContextMake follows so the context
  // and its sound effects exist before the scene keeps a pointer to them.
  void SetUp() override {
    FrontEndTest::SetUp();
    ContextMake();
    scene = std::make_unique<LoadingScene>(hwnd, &slots[0], &slots[1], ctx.get(), &graphics, &input, &sound);
    // Test classes for every index the test says is built; the factory's
    // contract otherwise: the slot emptied first, the index and the side's
    // computer flag set.
    scene->creator = [this](GameContext& context, uint8_t index, CharacterBase** slot, CharacterBase** other,
                            uint8_t side) {
      // The old occupant is deleted and the slot nulled before the built check, so a refused index
      // leaves the slot empty. The failure tests rely on this.
      delete *slot;
      *slot = nullptr;
      if (!built.count(index)) return false;
      auto* made = new SetupCharacter(other, &context, &graphics, &input, &sound, static_cast<int8_t>(side));
      made->rosterIndex = index;
      // The computer flag is copied once, at creation, so changing the context afterwards does not
      // touch a character already made.
      made->cpuControlled = context.cpuControlled[side];
      made->onDataLoad = onDataLoad;
      *slot = made;
      // Only characters made by this factory are listed. An empty `created` therefore proves the
      // scene kept the fighters that were already in the slots.
      created.push_back({index, side});
      return true;
    };
    // Answers from the same `built` set as the factory. A test that narrows `built` changes what
    // the scene may draw and what can be made together.
    scene->classBuilt = [this](uint8_t index) { return built.count(index) != 0; };
  }
  // Tests that loop call this between cases, and gtest calls it again at the end. Nulling each
  // slot means the second call finds nothing left to delete.
  void TearDown() override {
    for (CharacterBase*& slot : slots) {
      delete slot;
      slot = nullptr;
    }
    ctx->stageAnimation.reset();
  }

  // A character already in a slot, as the select screen leaves it.
  SetupCharacter* Place(int side, uint8_t index, uint8_t colour) {
    // The opponent pointer is the other side's slot. The new character is made before the old one
    // is deleted, and it replaces it.
    auto* made = new SetupCharacter(&slots[1 - side], ctx.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
    made->rosterIndex = index;
    made->colour = colour;
    made->cpuControlled = ctx->cpuControlled[side];
    made->onDataLoad = onDataLoad;
    delete slots[side];
    slots[side] = made;
    return made;
  }
  // Assumes the slot holds a SetupCharacter, that is, one made by Place or by the fixture's
  // creator.
  SetupCharacter& Fighter(int side) { return *static_cast<SetupCharacter*>(slots[side]); }

  // The ladder with the human on side humanSide and the computer on the
  // other.
  void LadderStart(int humanSide, uint8_t humanIndex, uint8_t humanColour) {
    // Only the human is placed. The computer's slot is left as it was, for FightersSetup to fill.
    ctx->gameMode = GameMode::Ladder;
    ctx->cpuControlled[humanSide] = 0;
    ctx->cpuControlled[1 - humanSide] = 1;
    ctx->humanSide = static_cast<uint8_t>(humanSide);
    Place(humanSide, humanIndex, humanColour);
  }

  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(datakit::DataFileWrite(dir.path(), name, bytes));
  }

  // One factory call: the roster index asked for and the side it was made for.
  struct Made {
    uint8_t index;
    uint8_t side;
  };
  std::unique_ptr<LoadingScene> scene;
  // Read through the lambdas on every call, so a test can reassign it before calling the scene.
  std::set<int> built = AllProduced();
  std::vector<Made> created;
  // Copied into characters when they are made, so it must be set before Place or the factory runs.
  std::function<void(SetupCharacter&)> onDataLoad;
};

// ---------------------------------------------------------------------------
// The order of loading

TEST_F(Loading, AFightIsPreparedInItsOrderBetweenTheFades) {
  // The loading picture has 254 colours, the stage 94 and the fighter 240. The stage's colours
  // take palette entries 1 to 94, and the fighters' colours start at 95.
  const ColourTable loadingColours = ColourRamp({40, 0, 0}, {250, 200, 0}, 254);
  const ColourTable stageColours = ColourRamp({0, 10, 20}, {0, 250, 120}, 94);
  const ColourTable fighterColours = ColourRamp({200, 0, 200}, {10, 10, 250}, 240);
  // The loading picture the generator picks: 300 % 174 = 126.
  Write("system\\nl\\nl126.dat", datakit::PictureFileBytes(loadingColours, datakit::Image(320, 240, 5)));
  // Stage 16's own picture, followed by the backdrop picture.
  Write("system\\bg\\bg16.dat", datakit::PictureFileBytes(stageColours, datakit::Image(640, 480, 3)));
  Write("system\\bg\\bg16b.dat", datakit::PictureFileBytes(ColourRamp({}, {}, 80), datakit::Image(64, 48, 2)));
  // Stage 16's animation: four pictures and their patterns.
  for (int k = 0; k < 4; ++k) {
    char name[40];
    // Names the four animation pictures 000 to 003.
    std::snprintf(name, sizeof name, "system\\bg\\bg16\\%03d.dat", k);
    Write(name, datakit::PictureFileBytes(ColourRamp({}, {}, 3), datakit::Image(40, 10, 1)));
  }
  std::vector<datakit::PatternData> patterns(4);
  // Each pattern has one frame, which uses picture k.
  for (int k = 0; k < 4; ++k) patterns[k].frames = {datakit::PatternFrame(1, k)};
  ASSERT_TRUE(datakit::PatternFileWrite(dir.path(), "system\\bg\\bg16\\bg16.pat", patterns));
  // The test class's four pictures and its six colour variants.
  datakit::PictureFileBuilder fighter(fighterColours);
  for (int i = 0; i < 4; ++i) fighter.Add(datakit::Image(4, 4, 1), 128);
  Write("testchr\\testchr.dat", fighter.Bytes());
  // Written under the name the stage's music is looked up by, so the music can start at the end of
  // loading.
  Write("wave\\bgm\\bgm26.wav", LongSound());

  ctx->gameMode = GameMode::VersusCpu;
  ctx->cpuControlled[1] = 1;
  ctx->stageNumber = 16;
  // The level, round and flash are given non-default values so that the hook can tell they have
  // not yet been reset, and the end of the test can tell that they have.
  ctx->cpuLevel = 3;
  ctx->roundNumber = 7;
  ctx->flashMode = kFlashWhite;
  Place(0, 3, 0);
  Place(1, 5, 2);

  std::vector<std::string> log;
  onDataLoad = [&](SetupCharacter& c) {
    const std::string who = c.side == 0 ? "player 1" : "player 2";
    SCOPED_TRACE(who);
    log.push_back(who);
    // Between the fades: the loading picture is fully shown.
    const std::vector<PaletteEntry> shown = hl::Palette();
    EXPECT_TRUE(Same(shown[1], Entry(loadingColours[0])));
    EXPECT_TRUE(Same(shown[254], Entry(loadingColours[253])));
    // Stage picture and colours, backdrop, animation and parallax are there.
    EXPECT_NE(ctx->stagePicture, nullptr);
    EXPECT_TRUE(Same(ctx->palette[1], Entry(stageColours[0])));
    EXPECT_TRUE(Same(ctx->palette[94], Entry(stageColours[93])));
    EXPECT_NE(ctx->backdropPicture, nullptr);
    EXPECT_NE(ctx->stageAnimation, nullptr);
    EXPECT_EQ(ctx->stageParallax, 0.125);
    // The computer level and the context's reset come afterwards.
    EXPECT_EQ(c.cpuLevel, 0.0f);
    EXPECT_EQ(ctx->roundNumber, 7);
    EXPECT_EQ(ctx->flashMode, kFlashWhite);
  };
  // Set here because Place copied the still-empty fixture hook when the fighters were made.
  Fighter(0).onDataLoad = onDataLoad;
  Fighter(1).onDataLoad = onDataLoad;
  // The tables must come from the finished palette, not be left as they are.
  std::fill(graphics.blendTable.begin(), graphics.blendTable.end(), uint8_t{0xAB});

  // The scene's next draw will be 300, which opens the picture written above.
  rand_seed::Next(300);
  // A single Update runs the fade in, all the loading and the fade out.
  EXPECT_EQ(scene->Update(), kSceneBattle);

  EXPECT_EQ(log, (std::vector<std::string>{"player 1", "player 2"}));
  EXPECT_EQ(Fighter(0).Count(TestCharacter::Op::DataLoad), 1);
  EXPECT_EQ(Fighter(1).Count(TestCharacter::Op::DataLoad), 1);
  // In VersusCpu the fighters placed at select are kept, so no factory call is made.
  EXPECT_TRUE(created.empty());
  // The context's level 3 goes to both sides, the human's included.
  for (int side = 0; side < 2; ++side) EXPECT_EQ(Fighter(side).cpuLevel, 3.0f);
  EXPECT_EQ(ctx->roundNumber, 1);
  EXPECT_EQ(ctx->flashMode, kFlashOff);
  // Both characters' colours are in the palette the tables were built from.
  EXPECT_TRUE(Same(ctx->palette[95], Entry(fighterColours[0])));
  EXPECT_TRUE(Same(ctx->palette[135], Entry(fighterColours[80])));
  // The tables are saved, rebuilt from the finished context palette, and compared. They are equal
  // only if the scene built them from that same palette.
  const std::vector<uint8_t> tables = graphics.blendTable;
  graphics.BlendTablesBuild(ctx->palette);
  EXPECT_TRUE(tables == graphics.blendTable);
  // The loading picture is gone, the screen black, and the stage's music
  // (10 + 16) has started.
  EXPECT_EQ(scene->backgroundPicture, nullptr);
  // Entries 0 to 254 are all black after the fade out.
  for (int e = 0; e < 255; ++e) EXPECT_TRUE(Same(hl::Palette()[e], PaletteEntry{})) << e;
  ASSERT_NE(Buffer(ctx->bgmChannel), nullptr);
  EXPECT_TRUE(sound.IsPlaying(ctx->bgmChannel));
}

TEST_F(Loading, TheFadesShowTheLoadingPictureAndTakeTheMusicDown) {
  // Music is already playing when the scene starts, so the fade out has a volume to lower.
  Write("wave\\bgm\\bgm01.wav", LongSound());
  ctx->BgmPlay(1);
  ctx->gameMode = GameMode::Versus;
  ctx->stageNumber = 3;
  Place(0, 1, 0);
  Place(1, 2, 0);
  // A second, watched scene is given the fixture's factory and class list so that it draws and
  // builds as `scene` would.
  Observed<LoadingScene> watched(hwnd, &slots[0], &slots[1], ctx.get(), &graphics, &input, &sound);
  watched.creator = scene->creator;
  watched.classBuilt = scene->classBuilt;
  const ColourTable colours = ColourRamp({100, 100, 100}, {200, 200, 200}, 254);
  Write("system\\nl\\nl005.dat", datakit::PictureFileBytes(colours, datakit::Image(320, 240, 9)));
  // 174 * 3 + 5 = 527, and 527 % 174 = 5, which picks nl005 written above.
  rand_seed::Next(174 * 3 + 5);
  // The channel of the old music, so the check after loading can see that it was replaced.
  const uint16_t music = ctx->bgmChannel;
  EXPECT_EQ(watched.Update(), kSceneBattle);
  // One draw before the fade in, 21 in it and 21 in the fade out.
  ASSERT_EQ(watched.seen.size(), 43u);
  // The first fade-in draw still sees the black step that came before it.
  EXPECT_TRUE(Same(watched.seen[1].palette[10], PaletteEntry{}));
  // seen[22] is the first fade-out draw. It sees the finished fade in, with entry 10 holding the
  // picture's tenth colour, because the colours start at entry 1.
  EXPECT_TRUE(Same(watched.seen[22].palette[10], Entry(colours[9])));
  // Fade-out draws k = 1 to 20 see volumes -500, -600 and so on down to -2400.
  for (int k = 1; k < 21; ++k) EXPECT_EQ(watched.seen[22 + k].volume, -500 - 100 * (k - 1)) << k;
  // The old music was replaced: stage 3 has no music file here.
  EXPECT_NE(ctx->bgmChannel, music);
}

// ---------------------------------------------------------------------------
// The ladder

// The opponent the ladder's rule gives for the generator's values from
// position `from` on; `used` is how many values it takes.
struct Draw {
  int index;
  int used;
};
// Tries values from `from` on, using r = value % 24. It rejects 16 to 19, 22, beaten indices, 20,
// 21 and 23 without the extra content, and classes that are not built. For example, the values
// {40, 9} give 40 % 24 = 16, which is rejected, then 9, which is accepted, so index 9 is returned
// with 2 values used. If the values run out, it returns {-1, 0}.
Draw LadderModel(const std::vector<int>& values, int from, uint32_t defeated, bool extra, const std::set<int>& built) {
  for (int k = from; k < static_cast<int>(values.size()); ++k) {
    const int r = values[k] % 24;
    const bool locked = (r >= 16 && r <= 19) || r == 22 || ((defeated >> r) & 1u) ||
                        (!extra && (r == 20 || r == 21 || r == 23)) || !built.count(r);
    if (!locked) return {r, k - from + 1};
  }
  return {-1, 0};
}

// The stage for each roster index, as the tests expect it. Index 9 gives stage 2, 19 gives 16, and
// 24 gives 12.
constexpr uint8_t kStageOf[25] = {4, 7, 0, 6, 10, 11, 3, 5, 22, 2, 8, 9, 4, 1, 19, 20, 0, 0, 12, 16, 14, 13, 0, 15, 12};

TEST_F(Loading, EveryLadderBattleDrawsItsOpponentAndTheLastOneItsBoss) {
  struct Case {
    uint8_t extra;
    uint8_t continueAt;
    int boss;  // the last battle's opponent
  };
  // The boss is 19 only with the extra content and a continue at 0 or 8. A continue at 3 or 7, or
  // no extra content, gives 24.
  const Case cases[] = {{1, 0, 19}, {1, 8, 19}, {1, 3, 24}, {1, 7, 24}, {0, 0, 24}, {0, 8, 24}, {0, 5, 24}};
  const uint32_t seed = 4242;
  for (const Case& c : cases) {
    for (uint8_t battle = 1; battle <= 8; ++battle) {
      SCOPED_TRACE("extra " + std::to_string(c.extra) + " continue " + std::to_string(c.continueAt) + " battle " +
                   std::to_string(battle));
      const uint32_t defeated = 0x00F0F1u;  // 0, 4..7, 12..15 beaten already
      // The human is on side 1 with index 6, so the computer is made on side 0.
      LadderStart(1, 6, 0);
      ctx->extraContent = c.extra;
      ctx->ladderNumber = battle;
      ctx->continueLadderNumber = c.continueAt;
      ctx->defeatedMask = defeated;
      // The test relies on Values returning the sequence that host::Rand yields after Srand with
      // the same seed.
      const std::vector<int> values = rand_seed::Values(seed + battle, 64);
      host::Srand(seed + battle);
      created.clear();
      ASSERT_TRUE(scene->FightersSetup());

      // The battle draws like the others; the last one then puts the boss in.
      const Draw draw = LadderModel(values, 0, defeated, c.extra != 0, built);
      // Battle 8 still makes the ordinary draw, so draw.used holds for it too. Only the opponent
      // is replaced by the boss.
      const int expected = battle == 8 ? c.boss : draw.index;
      ASSERT_EQ(created.size(), 1u);
      EXPECT_EQ(created[0].index, expected);
      EXPECT_EQ(created[0].side, 0);
      EXPECT_EQ(slots[0]->rosterIndex, expected);
      EXPECT_EQ(slots[0]->cpuControlled, 1);
      EXPECT_EQ(slots[0]->opponentSlot, &slots[1]);
      EXPECT_EQ(slots[1]->rosterIndex, 6);
      EXPECT_EQ(ctx->stageNumber, kStageOf[expected]);
      // Exactly the draws of the rule were taken.
      EXPECT_EQ(host::Rand(), values[draw.used]);
      TearDown();
    }
  }
}

TEST_F(Loading, LadderDrawsNeverShowLockedOrBeatenCharacters) {
  for (uint8_t extra : {uint8_t{0}, uint8_t{1}}) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE("extra " + std::to_string(extra) + " seed " + std::to_string(seed));
      LadderStart(0, 2, 1);
      ctx->extraContent = extra;
      // Battles 1 to 7 only, so no boss replaces the draw.
      ctx->ladderNumber = static_cast<uint8_t>(1 + seed % 7);
      // Each seed gives a different set of beaten indices within the low 24 bits.
      ctx->defeatedMask = (seed * 2654435761u) & 0x00FFFFFFu;
      const uint32_t defeated = ctx->defeatedMask;
      bool freshLeft = false;
      // Someone can be met if a built index is on the ladder and unbeaten, and, without the extra
      // content, is not an extra-content character.
      for (int i : built)
        freshLeft |= (RosterTable[i].occurs & kRosterLadder) && !((defeated >> i) & 1u) &&
                     (extra || !(RosterTable[i].occurs & kRosterExtraContent));
      host::Srand(seed);
      // With everyone beaten there is nobody left to meet.
      ASSERT_EQ(scene->FightersSetup(), freshLeft);
      if (freshLeft) {
        const int r = slots[1]->rosterIndex;
        EXPECT_TRUE(r <= 15 || r == 20 || r == 21 || r == 23) << r;
        if (!extra) {
          EXPECT_TRUE(r != 20 && r != 21 && r != 23) << r;
        }
        // A beaten character is not met again.
        EXPECT_FALSE((defeated >> r) & 1u) << r;
      }
      TearDown();
    }
  }
}

TEST_F(Loading, TheLadderOpponentsColourAndSide) {
  struct Case {
    int humanSide;
    uint8_t humanIndex;
    uint8_t humanColour;
    uint8_t opponentColour;
  };
  // Only class 9 is drawable: a mirror match whenever the human plays it.
  built = {9};
  // The computer takes colour 0 unless that matches the human's colour, in which case it takes 1.
  // A human on 9 with colour 0 gets a computer on colour 1. A human on 9 with colour 3, or a human
  // on index 2, gets colour 0.
  const Case cases[] = {{0, 9, 0, 1}, {1, 9, 0, 1}, {0, 9, 3, 0}, {1, 2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.humanSide);
    LadderStart(c.humanSide, c.humanIndex, c.humanColour);
    ctx->ladderNumber = 1;
    ASSERT_TRUE(scene->FightersSetup());
    const CharacterBase& cpu = *slots[1 - c.humanSide];
    EXPECT_EQ(cpu.rosterIndex, 9);
    EXPECT_EQ(cpu.side, 1 - c.humanSide);
    EXPECT_EQ(cpu.colour, c.opponentColour);
    EXPECT_EQ(slots[c.humanSide]->colour, c.humanColour);
    // Stage 2 is index 9's stage.
    EXPECT_EQ(ctx->stageNumber, 2);
    TearDown();
  }
}

TEST_F(Loading, TheLastBattleMeetsItsBossOrDoesNotStart) {
  struct Case {
    const char* name;
    std::set<int> built;
    uint8_t continueAt;
    int boss;  // -1: no fight
  };
  // The boss is put in whatever the draw gave; one that cannot be made
  // leaves the player at select rather than facing someone else.
  const Case cases[] = {
      {"welta", {3, 11, 19, 24}, 0, 19},
      {"fendro after an early continue", {3, 11, 19, 24}, 4, 24},
      {"welta cannot be made", {3, 11, 24}, 0, -1},
      {"fendro cannot be made", {3, 11, 19}, 4, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only these classes can be made or drawn. The human plays 3, so the draw can give 11, 19 or
    // 24.
    built = c.built;
    LadderStart(1, 3, 0);
    ctx->extraContent = 1;
    ctx->ladderNumber = 8;
    ctx->continueLadderNumber = c.continueAt;
    ASSERT_EQ(scene->FightersSetup(), c.boss >= 0);
    if (c.boss >= 0) {
      EXPECT_EQ(slots[0]->rosterIndex, c.boss);
      EXPECT_EQ(ctx->stageNumber, kStageOf[c.boss]);
    } else {
      // The opponent that was drawn is not kept when the boss cannot be made.
      EXPECT_EQ(slots[0], nullptr);
    }
    TearDown();
  }
}

TEST_F(Loading, ALadderWithEveryOpponentBeatenDoesNotStart) {
  built = {1};
  LadderStart(1, 1, 0);
  ctx->ladderNumber = 2;
  // The only built class is the human's, and it is already beaten.
  ctx->defeatedMask = 1u << 1;
  // The first value after the seed is noted, then the seed is reset. If the scene makes no draw,
  // the next value is still that one.
  host::Srand(31);
  const int next = host::Rand();
  host::Srand(31);
  EXPECT_EQ(scene->BattleSetup(), kSceneCharacterSelect);
  // No endless drawing, and nobody left in the slots.
  EXPECT_EQ(host::Rand(), next);
  // The human's slot is emptied as well.
  EXPECT_EQ(slots[0], nullptr);
  EXPECT_EQ(slots[1], nullptr);
}

TEST_F(Loading, WithNothingToDrawTheFightDoesNotStart) {
  struct Case {
    GameMode mode;
    SceneId back;
  };
  built = {};
  // A failed ladder goes back to select, and a failed demo goes back to the title.
  for (const Case& c : {Case{GameMode::Ladder, kSceneCharacterSelect}, Case{GameMode::Demo, kSceneTitle}}) {
    if (c.mode == GameMode::Ladder) {
      LadderStart(0, 1, 0);
      ctx->ladderNumber = 1;
    } else {
      ctx->gameMode = GameMode::Demo;
    }
    host::Srand(77);
    const int next = host::Rand();
    host::Srand(77);
    EXPECT_EQ(scene->BattleSetup(), c.back);
    // No endless drawing, nothing left behind, nothing loaded.
    EXPECT_EQ(host::Rand(), next);
    EXPECT_EQ(slots[0], nullptr);
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(ctx->stagePicture, nullptr);
  }
  // The whole screen goes back too, without the battle's music.
  ctx->gameMode = GameMode::Demo;
  // The full Update returns to the title without starting any music.
  EXPECT_EQ(scene->Update(), kSceneTitle);
  EXPECT_EQ(ctx->bgmChannel, NoChannel);
}

TEST_F(Loading, AContinueKeepsBothFightersAndTheStage) {
  LadderStart(0, 4, 0);
  // The computer is already in place, as after the previous attempt.
  Place(1, 4, 1);
  ctx->ladderNumber = 3;
  ctx->continued = 1;
  ctx->continueLadderNumber = 3;
  ctx->stageNumber = 10;
  CharacterBase* human = slots[0];
  CharacterBase* cpu = slots[1];
  // Two passes show that repeating the set-up neither draws nor replaces the fighters.
  for (int pass = 1; pass <= 2; ++pass) {
    host::Srand(9);
    const int next = host::Rand();
    host::Srand(9);
    ASSERT_EQ(scene->BattleSetup(), kSceneBattle);
    EXPECT_EQ(host::Rand(), next);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(slots[0], human);
    EXPECT_EQ(slots[1], cpu);
    EXPECT_EQ(cpu->colour, 1);
    EXPECT_EQ(ctx->stageNumber, 10);
    // The data is loaded again for every fight.
    EXPECT_EQ(Fighter(0).Count(TestCharacter::Op::DataLoad), pass);
    EXPECT_EQ(Fighter(1).Count(TestCharacter::Op::DataLoad), pass);
  }
}

TEST_F(Loading, TheModesChosenAtSelectKeepTheirFighters) {
  for (GameMode mode : {GameMode::VersusCpu, GameMode::Versus, GameMode::Training}) {
    ctx->gameMode = mode;
    ctx->stageNumber = 7;
    Place(0, 8, 2);
    Place(1, 8, 3);
    host::Srand(5);
    const int next = host::Rand();
    host::Srand(5);
    ASSERT_EQ(scene->BattleSetup(), kSceneBattle);
    EXPECT_EQ(host::Rand(), next);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(slots[0]->colour, 2);
    EXPECT_EQ(slots[1]->colour, 3);
    EXPECT_EQ(ctx->stageNumber, 7);
    // In these modes stage 7 gets a parallax of 1.0.
    EXPECT_EQ(ctx->stageParallax, 1.0);
    TearDown();
  }
}

// ---------------------------------------------------------------------------
// The demo

TEST_F(Loading, TheDemoDrawsTwoComputerPlayersAndAStage) {
  // The indices a demo may show: 0 to 15, plus 20, 21 and 23 with the extra content.
  const std::set<int> demo = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21, 23};
  int mirrors = 0;
  for (uint8_t extra : {uint8_t{0}, uint8_t{1}}) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      SCOPED_TRACE("extra " + std::to_string(extra) + " seed " + std::to_string(seed));
      ctx->gameMode = GameMode::Demo;
      ctx->extraContent = extra;
      // Both flags are set to values the demo must overwrite, so the checks below see the scene's
      // own setting.
      ctx->altPalette[0] = ctx->altPalette[1] = 1;
      ctx->cpuControlled[0] = ctx->cpuControlled[1] = 0;
      host::Srand(seed);
      created.clear();
      ASSERT_TRUE(scene->FightersSetup());
      ASSERT_EQ(created.size(), 2u);
      EXPECT_EQ(created[0].side, 0);
      EXPECT_EQ(created[1].side, 1);
      for (int side = 0; side < 2; ++side) {
        const int r = slots[side]->rosterIndex;
        EXPECT_TRUE(demo.count(r)) << r;
        if (!extra) {
          EXPECT_TRUE(r != 20 && r != 21 && r != 23) << r;
        }
        EXPECT_EQ(slots[side]->cpuControlled, 1);
      }
      const bool mirror = slots[0]->rosterIndex == slots[1]->rosterIndex;
      // Counted across all 600 runs to prove that the mirror-colour rule was actually exercised.
      mirrors += mirror;
      EXPECT_EQ(slots[0]->colour, 0);
      EXPECT_EQ(slots[1]->colour, mirror ? 1 : 0);
      // Without the extra content, stages 13 to 16 are excluded.
      EXPECT_LE(ctx->stageNumber, 22);
      if (!extra) {
        EXPECT_TRUE(ctx->stageNumber < 13 || ctx->stageNumber > 16) << int{ctx->stageNumber};
      }
      EXPECT_EQ(ctx->altPalette[0], 0);
      EXPECT_EQ(ctx->altPalette[1], 0);
      TearDown();
    }
  }
  EXPECT_GT(mirrors, 0);
}

TEST_F(Loading, TheDemoTakesItsDrawsInOrder) {
  // Player 1, player 2, then the stage, each drawn again until allowed.
  const uint32_t seed = 31337;
  const std::vector<int> values = rand_seed::Values(seed, 64);
  // Advances k until the value % 24 is at most 15, and returns that index with k left on the value
  // it accepted.
  auto demoPick = [&](int& k) {
    for (;; ++k) {
      // Without the extra content only 0..15 may show.
      const int r = values[k] % 24;
      if (r <= 15) return r;
    }
  };
  int k = 0;
  const int first = demoPick(k);
  // Steps past the accepted value so that the next draw starts on a fresh one.
  ++k;
  const int second = demoPick(k);
  ++k;
  int stage;
  for (;; ++k) {
    // The stage is a value % 23, so 0 to 22, drawn again while it is 13 to 16.
    stage = values[k] % 23;
    if (stage < 13 || stage > 16) break;
  }
  ++k;
  ctx->gameMode = GameMode::Demo;
  host::Srand(seed);
  ASSERT_TRUE(scene->FightersSetup());
  EXPECT_EQ(slots[0]->rosterIndex, first);
  EXPECT_EQ(slots[1]->rosterIndex, second);
  EXPECT_EQ(ctx->stageNumber, stage);
  // k now counts every value used, so the next value is values[k] only if the scene took exactly
  // that many.
  EXPECT_EQ(host::Rand(), values[k]);
}

// With a single class, both demo sides are 1, and the second side takes colour 1 to tell them
// apart.
TEST_F(Loading, ADemoOfTheOnlyBuiltClassIsAMirrorMatch) {
  built = {1};
  ctx->gameMode = GameMode::Demo;
  ASSERT_TRUE(scene->FightersSetup());
  EXPECT_EQ(slots[0]->rosterIndex, 1);
  EXPECT_EQ(slots[1]->rosterIndex, 1);
  EXPECT_EQ(slots[0]->colour, 0);
  EXPECT_EQ(slots[1]->colour, 1);
}

// ---------------------------------------------------------------------------
// Replays

class LoadingReplay : public Loading {
 protected:
  // Page 2 and row 6 select the file data3-7.rep that the tests write.
  void SetUp() override {
    Loading::SetUp();
    ASSERT_TRUE(datakit::DataFolderMake(dir.path(), "replay"));
    ctx->gameMode = GameMode::Replay;
    ctx->replaySlotPage = 2;
    ctx->replaySlotRow = 6;
  }
  static constexpr const char* kFile = "replay/data3-7.rep";
};

TEST_F(LoadingReplay, APlayedReplayMakesItsFightersFromTheHeader) {
  struct Case {
    const char* what;
    std::string bytes;
    uint8_t roster[2];
    uint8_t stage;
    uint8_t version;
    uint8_t colour[2];
  };
  // In these cases, a third word of 104 marks the six-word header (roster, roster, version, stage,
  // colour, colour). Any other third word is read as the stage of a five-word header, with version
  // 0. The word after the header begins the stream.
  const Case cases[] = {
      {"six words", Words({1, 5, 104, 12, 2, 3, 0x77}), {1, 5}, 12, 104, {2, 3}},
      {"old five words", Words({4, 4, 7, 1, 0, 0x55}), {4, 4}, 7, 0, {1, 0}},
      {"third word 22 is a stage", Words({23, 20, 22, 0, 5, 0x55}), {23, 20}, 22, 0, {0, 5}},
      {"an empty file reads as zeros", "", {0, 0}, 0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("replay\\data3-7.rep", c.bytes);
    ctx->replayMode = ReplayMode::Play;
    // Both flags are cleared, and the checks expect them to stay cleared for replayed fighters.
    ctx->cpuControlled[0] = ctx->cpuControlled[1] = 0;
    created.clear();
    ASSERT_TRUE(scene->FightersSetup());
    ASSERT_EQ(created.size(), 2u);
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(created[side].side, side);
      EXPECT_EQ(slots[side]->rosterIndex, c.roster[side]);
      EXPECT_EQ(slots[side]->colour, c.colour[side]);
      EXPECT_EQ(slots[side]->cpuControlled, 0);
    }
    EXPECT_EQ(ctx->stageNumber, c.stage);
    EXPECT_EQ(ctx->replayVersion, c.version);
    // The stream goes on right after the header.
    if (!c.bytes.empty()) {
      EXPECT_EQ(ctx->replayFile.ReadWord(), c.version ? 0x77 : 0x55);
    }
    EXPECT_EQ(ctx->replayMode, ReplayMode::Play);
    EXPECT_TRUE(hl::MessageBoxes().empty());
    // The file is closed before the next case rewrites it.
    ctx->replayFile.Close();
    TearDown();
  }
}

TEST_F(LoadingReplay, ADamagedHeaderIsReportedOnceAndLeadsBackToTheMenu) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"player 1 beyond the roster", Words({25, 1, 104, 3, 0, 0})},
      {"player 2 far beyond", Words({1, 0xFFFF, 104, 3, 0, 0})},
      {"a repeated index", Words({16, 1, 104, 3, 0, 0})},
      {"another repeated index", Words({1, 22, 104, 3, 0, 0})},
      {"a class not built", Words({1, 7, 104, 3, 0, 0})},
      {"stage beyond 22", Words({1, 2, 104, 23, 0, 0})},
      {"old format, stage beyond 22", Words({1, 2, 100, 0, 0})},
      {"colour beyond 5", Words({1, 2, 104, 3, 6, 0})},
      {"negative colour", Words({1, 2, 104, 3, 0, 0xFFFF})},
  };
  // Index 7 is unbuilt, so the "class not built" case refers to a class that cannot be made.
  built.erase(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared each case, so the count of one box applies to this header alone.
    hl::MessageBoxesClear();
    Write("replay\\data3-7.rep", c.bytes);
    ctx->replayMode = ReplayMode::Play;
    // Stage 0 makes a non-null stage picture a sign of this case's own loading.
    ctx->stageNumber = 0;
    created.clear();
    EXPECT_EQ(scene->Update(), kSceneReplayMenu);
    ASSERT_EQ(hl::MessageBoxes().size(), 1u);
    EXPECT_EQ(hl::MessageBoxes()[0].text, kReplayReadErrorText);
    EXPECT_EQ(hl::MessageBoxes()[0].caption, kReplayReadErrorCaption);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(slots[0], nullptr);
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(ctx->stagePicture, nullptr);
    EXPECT_EQ(ctx->bgmChannel, NoChannel);
    // Nothing is being played any more.
    EXPECT_EQ(ctx->replayMode, ReplayMode::Off);
    // The replay file reads as ended: the word is 0 and the end flag is set.
    EXPECT_EQ(ctx->replayFile.ReadWord(), 0);
    EXPECT_EQ(ctx->replayFile.endFlag, 1);
  }
}

TEST_F(LoadingReplay, ARecordingStartsWithTheHeaderOfTheChosenFight) {
  ctx->replayMode = ReplayMode::Record;
  ctx->stageNumber = 14;
  Place(0, 3, 2);
  Place(1, 20, 5);
  ASSERT_TRUE(scene->FightersSetup());
  EXPECT_TRUE(created.empty());
  // The 0x1234 comes after the header that FightersSetup wrote: 3, 20, 104, 14, 2, 5.
  ctx->replayFile.ReplaySave(0x1234);
  ctx->replayFile.Close();
  EXPECT_EQ(dir.Read(kFile), Words({3, 20, 104, 14, 2, 5, 0x1234}));
  EXPECT_EQ(slots[0]->rosterIndex, 3);
  EXPECT_EQ(slots[1]->rosterIndex, 20);
}

// ---------------------------------------------------------------------------
// With the game's own factory

class LoadingFlow : public ::testing::Test, public HeadlessTest {};

TEST_F(LoadingFlow, AnIdleTitleWithoutAnyClassToShowReturnsToTheTitle) {
  // The demo starts, finds nobody to draw and hands back to the title,
  // which goes on as before.
  ASSERT_TRUE(datakit::KeyIniBuilder().Resize(200).Write(dir.path()));
  StartUpPatternsWrite();
  Shell shell;
  // The game's scenes are built as usual, but the loading scene is told that no class is built.
  shell.sceneFactory = [](Shell& s) {
    ScenesCreate(s);
    static_cast<LoadingScene*>(s.sceneTable[kSceneLoading])->classBuilt = [](uint8_t) { return false; };
  };
  std::vector<SceneId> scenes;
  // Runs on each frame wait. It records each change of scene and posts a close after three scenes,
  // or after 5000 frames at most.
  hl::FrameWaitHookSet([&] {
    if (scenes.empty() || scenes.back() != shell.currentSceneId) scenes.push_back(shell.currentSceneId);
    if (scenes.size() == 3 || hl::FrameWaitCount() > 5000) host::MessagePost(shell.hwnd, host::kMsgClose);
  });
  EXPECT_EQ(shell.Run(), 1000);
  EXPECT_EQ(scenes, (std::vector<SceneId>{kSceneTitle, kSceneLoading, kSceneTitle}));
  EXPECT_EQ(shell.characterSlot[0], nullptr);
  EXPECT_EQ(shell.characterSlot[1], nullptr);
  EXPECT_TRUE(hl::MessageBoxes().empty());
}

TEST_F(Loading, WithTheGamesOwnClassesTheDemoAndTheLadderMeetBuiltClasses) {
  // The demo draws its two fighters from the classes built so far, and the
  // last ladder battle with the extra content and no continue meets its
  // boss welta, on welta's stage 16.
  std::set<std::string> built;
  // The data names of the classes the game has built so far.
  for (const BuiltClass& b : BuiltClasses()) built.insert(b.profile->dataName);
  scene->creator = RosterCharacterCreate;
  scene->classBuilt = RosterClassBuilt;
  ctx->gameMode = GameMode::Demo;
  ASSERT_TRUE(scene->FightersSetup());
  for (int side = 0; side < 2; ++side) {
    EXPECT_TRUE(built.count(slots[side]->DataName())) << slots[side]->DataName();
    EXPECT_EQ(slots[side]->cpuControlled, 1);
  }
  EXPECT_EQ(slots[0]->colour, 0);
  EXPECT_EQ(slots[1]->colour, slots[0]->rosterIndex == slots[1]->rosterIndex ? 1 : 0);
  TearDown();
  ctx->gameMode = GameMode::Ladder;
  ctx->cpuControlled[0] = 0;
  ctx->cpuControlled[1] = 1;
  ctx->ladderNumber = 8;
  ctx->extraContent = 1;
  // The human is made on side 0 with index 1 through the game's own factory, so the ladder draws
  // only the computer's slot.
  ASSERT_TRUE(CharacterCreate(*ctx, 1, &slots[0], 0));
  ASSERT_TRUE(scene->FightersSetup());
  // Index 19 and stage 16 agree with kStageOf[19].
  EXPECT_EQ(std::string(slots[1]->DataName()), "welta");
  EXPECT_EQ(slots[1]->rosterIndex, 19);
  EXPECT_EQ(slots[1]->cpuControlled, 1);
  EXPECT_EQ(ctx->stageNumber, 16);
}

TEST(LoadingFactory, TheSceneUsesTheRosterFactory) {
  // The defaults are the game's factory and its list of built classes.
  CharacterBase* none[2] = {nullptr, nullptr};
  // Null devices and context: only the defaults filled in at construction are inspected.
  LoadingScene scene(nullptr, &none[0], &none[1], nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(scene.creator);
  ASSERT_TRUE(scene.classBuilt);
  // Each roster index gets the same answer from the default as from RosterClassBuilt.
  for (int i = 0; i < kRosterCount; ++i) EXPECT_EQ(scene.classBuilt(static_cast<uint8_t>(i)), RosterClassBuilt(i));
}

}  // namespace
