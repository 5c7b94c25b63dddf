// The result screen: the quote chosen against the loser, the records written
// one side at a time (a mirror match counts both sides, the demo and the
// computer's side nothing), the result music's two tables, the panels and
// where the slide stops, the continue prompt, the ladder's next battle, the
// staff roll after the eighth win, the demo's return to the title, and which
// characters survive each way out.
#include "frontend/result_scene.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage_animation.h"
#include "frontend/menu_fixture.h"
#include "support/rand_seed.h"
#include "support/test_character.h"

namespace {

using namespace menutest;
namespace hl = host::headless;

// Stored colours of the fixture pictures; the system pictures land 175 up.
constexpr uint8_t kSystem = 175;
// Fill colour of the winner picture, which covers everything except its top-left pixel (set to 0)
// and the panorama band in rows 320 to 479.
constexpr uint8_t kTileInk = 3;
constexpr uint8_t kPanoramaInk = 40;  // + x / 80 of the panorama
constexpr uint8_t kPromptInk = 10;    // + 0 panel, 1 yes lit, 2 no lit, 3 yes plain, 4 no plain
constexpr uint8_t kQuoteInk = 2;      // + the quote number
constexpr uint8_t kPortraitInk = 30;  // the winner's portrait block

// Each name is both a fighter's name and the folder under system holding its portrait, its quote
// pictures and its record file.
const char* const kNames[2] = {"alpha", "beta"};

using Fighter = TestCharacter;

// A stage animation that notes its deletion.
class NotedAnimation : public StageAnimation {
 public:
  // The flag belongs to the caller and must outlive the animation, because the destructor writes
  // through the pointer.
  explicit NotedAnimation(bool* deleted) : deleted_(deleted) {}
  ~NotedAnimation() override { *deleted_ = true; }
  void Update() override {}
  void Draw(int32_t, int32_t, uint8_t) override {}

 private:
  bool* deleted_;
};

// Each music track gets its own length so MusicPlaying can tell tracks apart by buffer size; for
// example, track 9 has 400 + 360 = 760 bytes, which is 760 samples of 8-bit mono silence (0x80).
int MusicSize(int n) { return 400 + 40 * n; }

class Result : public MenuTest {
 protected:
  // Versus mode at damage level 2 is the default because the records cases show combos are counted
  // only at that level. The scene is made last so it sees the finished context.
  void SetUp() override {
    MenuTest::SetUp();
    PicturesWrite();
    for (int n : {2, 3, 4, 9}) {
      dir.Write("wave/bgm/bgm0" + std::to_string(n) + ".wav",
                datakit::WavBytes(datakit::WavFormat{1, 11025, 8}, std::string(MusicSize(n), '\x80')));
    }
    if (!dir.Exists("wave/se/07.wav")) dir.Write("wave/se/07.wav", LongSound());
    ContextMake();
    ctx->gameMode = GameMode::Versus;
    ctx->damageLevel = 2;
    scene = SceneMake<ResultScene>();
  }
  // The scene goes first, before the fighters it was given. Deleting an empty slot does nothing.
  // Resetting the stage animation last fires NotedAnimation's destructor while the ladder
  // fixture's flag still exists.
  void TearDown() override {
    scene.reset();
    for (CharacterBase*& slot : slots) {
      delete slot;
      slot = nullptr;
    }
    ctx->stageAnimation.reset();
  }

  void PicturesWrite() {
    datakit::Image winner(640, 480, kTileInk);
    winner.Set(0, 0, 0);
    for (int x = 0; x < 640; ++x) {
      // The panorama ink steps up every 80 columns, so a pixel's colour tells which eighth of the
      // panorama was drawn there.
      for (int y = 320; y < 480; ++y) winner.Set(x, y, static_cast<uint8_t>(kPanoramaInk + x / 80));
    }
    PictureWrite("system\\winner.dat", winner, datakit::ColourRamp({1, 2, 3}, {200, 201, 202}, 80));

    datakit::Image result(160, 540, 0);
    // The rectangles are in the same order as kPromptInk's legend: panel, yes lit, no lit, yes
    // plain, no plain.
    const datakit::Rect pieces[5] = {
        {0, 474, 153, 25}, {0, 499, 51, 21}, {51, 500, 39, 20}, {0, 520, 38, 15}, {38, 520, 30, 16}};
    for (int i = 0; i < 5; ++i) datakit::RectFill(result, pieces[i], static_cast<uint8_t>(kPromptInk + i));
    PictureWrite("system\\result.dat", result, datakit::ColourRamp({1, 2, 3}, {200, 201, 202}, 80));

    for (int n = 0; n < 2; ++n) {
      const std::string name = kNames[n];
      datakit::Image portrait(320, 240, 0);
      datakit::RectFill(portrait, {100, 50, 40, 40}, kPortraitInk);
      datakit::ColourTable colours;
      // Each entry's red is its own index and its green is the side number, so a palette read back
      // shows both which entries were taken and whose table they came from.
      for (int i = 0; i < 240; ++i) colours.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(n), 9});
      PictureWrite("system\\" + name + "\\" + name + ".dat", portrait, colours);
      // Only quotes 0, 1, 2 and 13 exist. Each has a 40-row band at the bottom inked with
      // kQuoteInk plus its number, so one pixel in the band identifies the quote shown.
      for (int q : {0, 1, 2, 13}) {
        datakit::Image quote(320, 240, 0);
        datakit::RectFill(quote, {0, 200, 320, 40}, static_cast<uint8_t>(kQuoteInk + q));
        char file[8];
        std::snprintf(file, sizeof file, "%02d", q);
        PictureWrite("system\\" + name + "\\" + file + ".dat", quote, datakit::ColourRamp({1, 2, 3}, {4, 5, 6}, 80));
      }
    }
  }

  // A fighter of the roster index in the side's slot, played by a person
  // unless cpu; its quotes list nobody.
  Fighter& Put(int side, uint8_t roster, const char* name, bool cpu = false) {
    // Replacing a fighter deletes the old one first, so the table loops can reuse the slots. The
    // new fighter is handed the address of the other side's slot.
    delete slots[side];
    auto* f = new Fighter(&slots[1 - side], ctx.get(), &graphics, &input, &sound, static_cast<int8_t>(side), name);
    f->rosterIndex = roster;
    f->cpuControlled = cpu ? 1 : 0;
    f->winQuoteCount = 3;
    // 255 matches no roster index used here, so no entry lists the opponent unless a test sets
    // one.
    for (uint8_t& o : f->winQuoteOpponents) o = 255;
    f->soundEffectRequest = kRequestNone;
    f->onActionRun = [](TestCharacter&) {};
    // The only record of a fighter's deletion; the exit tests read these flags.
    f->onDestroy = [this, side] { deleted[side] = true; };
    slots[side] = f;
    return *f;
  }

  // Frames without input until the scene leaves or the limit is reached;
  // the id of the last frame.
  SceneId Run(int frames) {
    // If the limit runs out while the scene is still showing, the result is kSceneResult.
    SceneId id = kSceneResult;
    for (int i = 0; i < frames && id == kSceneResult; ++i) id = Frame(*scene);
    return id;
  }

  // The pose, the slides and the quote, up to the quote in place.
  void UntilQuoteIn() {
    // Each frame must stay on the result scene until quoteY stops being negative. A failed ASSERT
    // here ends only this helper, not the calling test.
    for (int i = 0; i < 400 && scene->quoteY < 0; ++i) ASSERT_EQ(Frame(*scene), kSceneResult);
    ASSERT_EQ(scene->quoteY, 0);
  }

  int MusicPlaying() {
    // -1 means nothing is playing, a track number means that track's buffer is on the music
    // channel, and 0 means some other sound is.
    if (ctx->bgmChannel == NoChannel || !Buffer(ctx->bgmChannel)) return -1;
    for (int n : {2, 3, 4, 9}) {
      if (Buffer(ctx->bgmChannel)->Size() == static_cast<uint32_t>(MusicSize(n))) return n;
    }
    return 0;
  }

  // The records cases expect a fighter with no record file to read back as all zeros.
  CharacterRecord RecordOf(const char* name) {
    CharacterRecord r;
    r.Load(name);
    return r;
  }

  std::unique_ptr<ResultScene> scene;
  bool deleted[2] = {false, false};
};

// --- The quote ---------------------------------------------------------------

TEST_F(Result, QuoteChosenByOpponent) {
  struct Case {
    const char* what;
    uint8_t count;
    // A listed pair sets winQuoteOpponents[k] to a roster index. The cases show such an entry
    // yields quote 10 + k when it names the loser: entry 2 gives 12, entry 4 gives 14.
    std::vector<std::pair<int, uint8_t>> listed;  // k, roster index
    uint8_t winnerRoster, loserRoster;
    int r;
    int expected;
  };
  const Case cases[] = {
      {"a generic quote by rand", 3, {{0, 4}}, 1, 5, 7, 1},
      {"the opponent's own quote", 3, {{2, 5}}, 1, 5, 7, 12},
      {"the last listing wins", 3, {{1, 5}, {4, 5}}, 1, 5, 8, 14},
      {"the mirror match's entry 10", 4, {{10, 9}}, 9, 9, 3, 20},
      {"no generic quotes says quote 0", 0, {}, 1, 5, 11, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fighter& winner = Put(0, c.winnerRoster, kNames[0]);
    Fighter& loser = Put(1, c.loserRoster, kNames[1]);
    winner.winQuoteCount = c.count;
    for (auto [k, roster] : c.listed) winner.winQuoteOpponents[k] = roster;
    // From the same seed, the draw after QuoteChoose must equal the second draw taken by hand.
    // This proves QuoteChoose uses exactly one random value, whether the quote came from a
    // listing, from rand, or is quote 0.
    rand_seed::Next(c.r);
    EXPECT_EQ(ResultScene::QuoteChoose(winner, loser), c.expected);
    // One value is taken whatever the class has.
    rand_seed::Next(c.r);
    host::Rand();
    const int after = host::Rand();
    rand_seed::Next(c.r);
    ResultScene::QuoteChoose(winner, loser);
    EXPECT_EQ(host::Rand(), after);
  }
}

TEST_F(Result, TheChosenQuoteAndTheWinnersPortraitAreShown) {
  Fighter& winner = Put(1, 2, kNames[1]);
  Put(0, 6, kNames[0]);
  winner.colour = 2;
  // Entry 3 names the loser's roster 6, so the quote is 10 + 3 = 13.
  winner.winQuoteOpponents[3] = 6;
  ctx->winnerSide = 1;
  UntilQuoteIn();
  EXPECT_EQ(scene->quoteNumber, 13);
  // Row 220 falls in the quote's bottom band once quoteY is 0.
  EXPECT_EQ(Pixel(5, 220), kSystem + kQuoteInk + 13);
  // The portrait, keyed by its own top-left colour, slid to -160 + 80: its
  // block at 100 lands at 20; its colours from variant 2 sit at 135.
  EXPECT_EQ(scene->portraitX, -160);
  EXPECT_EQ(Pixel(25, 60), 135 + kPortraitInk);
  // The winner's colour 2 brings its table entries 80 to 119 (red 80 + i) into palette 135 onward.
  // Green 1 shows they come from side 1's table.
  for (int i = 0; i < 40; ++i) {
    ASSERT_EQ(ctx->palette[135 + i].red, 80 + i) << i;
    ASSERT_EQ(ctx->palette[135 + i].green, 1) << i;
  }
}

// --- Records -----------------------------------------------------------------

TEST_F(Result, MirrorMatchCountsBothSidesInOneFile) {
  CharacterRecord before;
  before.wins = 5;
  before.losses = 3;
  before.maxCombo = 10;
  before.maxComboDamage = 4000;
  before.unused = 77;
  // The field the scene does not touch must come back unchanged.
  before.Save(kNames[0]);

  Fighter& one = Put(0, 4, kNames[0]);
  Fighter& two = Put(1, 4, kNames[0]);
  one.maxCombo = 12;
  one.maxComboDamage = 3000;
  two.maxCombo = 9;
  two.maxComboDamage = 4500;
  ctx->winnerSide = 1;
  // One frame is enough: the records are written on entry.
  Frame(*scene);

  // Both sides share one file, so it gains one win and one loss. Each maximum is kept separately:
  // the combo 12 comes from side 0 and the damage 4500 from side 1, both beating the stored 10 and
  // 4000.
  const CharacterRecord after = RecordOf(kNames[0]);
  EXPECT_EQ(after.wins, 6);
  EXPECT_EQ(after.losses, 4);
  EXPECT_EQ(after.maxCombo, 12);
  EXPECT_EQ(after.maxComboDamage, 4500);
  EXPECT_EQ(after.unused, 77);
}

TEST_F(Result, WinsAndLossesAtTheLargestValueStayThere) {
  CharacterRecord before;
  before.wins = std::numeric_limits<int32_t>::max();
  before.losses = std::numeric_limits<int32_t>::max();
  before.Save(kNames[0]);
  Put(0, 4, kNames[0]);
  Put(1, 4, kNames[0]);
  ctx->winnerSide = 1;
  // The counts do not wrap past the int32 maximum.
  Frame(*scene);
  const CharacterRecord after = RecordOf(kNames[0]);
  EXPECT_EQ(after.wins, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(after.losses, std::numeric_limits<int32_t>::max());
}

TEST_F(Result, RecordsByModeDamageAndPerson) {
  struct Case {
    const char* what;
    GameMode mode;
    uint8_t damage;
    bool cpu0, cpu1;
    CharacterRecord expect0, expect1;  // wins, losses, maxCombo, maxComboDamage checked
    bool file0, file1;
  };
  auto rec = [](int wins, int losses, int combo, int damage) {
    CharacterRecord r;
    r.wins = wins;
    r.losses = losses;
    r.maxCombo = combo;
    r.maxComboDamage = damage;
    return r;
  };
  const Case cases[] = {
      {"versus counts both", GameMode::Versus, 2, false, false, rec(1, 0, 7, 700), rec(0, 1, 5, 500), true, true},
      {"versus at another damage: no combos", GameMode::Versus, 3, false, false, rec(1, 0, 0, 0), rec(0, 1, 0, 0),
       true, true},
      {"against the computer: combos of the person only", GameMode::VersusCpu, 2, false, true, rec(0, 0, 7, 700),
       rec(0, 0, 0, 0), true, false},
      {"ladder: no wins or losses", GameMode::Ladder, 2, true, false, rec(0, 0, 0, 0), rec(0, 0, 5, 500), false, true},
      {"a computer side in versus is not counted", GameMode::Versus, 2, true, false, rec(0, 0, 0, 0),
       rec(0, 1, 5, 500), false, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string number = std::to_string(n);
    // Fresh names per case keep earlier cases' files out of the count.
    const std::string a = std::string("a") + number, b = std::string("b") + number;
    ++n;
    // The record folders exist; the files do not yet.
    dir.Write("system/" + a + "/x", "");
    dir.Write("system/" + b + "/x", "");
    Fighter& one = Put(0, 4, a.c_str(), c.cpu0);
    Fighter& two = Put(1, 5, b.c_str(), c.cpu1);
    one.maxCombo = 7;
    one.maxComboDamage = 700;
    two.maxCombo = 5;
    two.maxComboDamage = 500;
    ctx->gameMode = c.mode;
    ctx->damageLevel = c.damage;
    ctx->winnerSide = 0;
    // humanSide is 1 in every case, yet in the computer case side 0 gets the combos. Records
    // follow each fighter's own cpuControlled, not humanSide.
    ctx->humanSide = 1;
    // Resetting the state and calling Setup directly writes the records without running a frame.
    scene->state = kSceneEnter;
    scene->Setup();
    EXPECT_EQ(dir.Exists("system/" + a + "/" + a + ".rec"), c.file0);
    EXPECT_EQ(dir.Exists("system/" + b + "/" + b + ".rec"), c.file1);
    const CharacterRecord got[2] = {RecordOf(a.c_str()), RecordOf(b.c_str())};
    const CharacterRecord want[2] = {c.expect0, c.expect1};
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(got[s].wins, want[s].wins) << s;
      EXPECT_EQ(got[s].losses, want[s].losses) << s;
      EXPECT_EQ(got[s].maxCombo, want[s].maxCombo) << s;
      EXPECT_EQ(got[s].maxComboDamage, want[s].maxComboDamage) << s;
    }
  }
}

TEST_F(Result, TheDemoWritesNoRecordsAndReturnsToTheTitleByItself) {
  // The context still says two people played the last versus match; the
  // demo's characters are the computer's.
  ctx->gameMode = GameMode::Demo;
  ctx->cpuControlled[0] = ctx->cpuControlled[1] = 0;
  Fighter& one = Put(0, 4, kNames[0], true);
  Put(1, 5, kNames[1], true);
  one.maxCombo = 30;
  ctx->winnerSide = 0;
  // With no input at all, the demo leaves by itself within 400 frames.
  const SceneId id = Run(400);
  EXPECT_EQ(id, kSceneTitle);
  EXPECT_FALSE(dir.Exists("system/alpha/alpha.rec"));
  EXPECT_FALSE(dir.Exists("system/beta/beta.rec"));
  EXPECT_TRUE(deleted[0]);
  EXPECT_TRUE(deleted[1]);
  EXPECT_EQ(slots[0], nullptr);
  EXPECT_EQ(slots[1], nullptr);
  // The scene is back at entry with no exit pending, ready to be shown again.
  EXPECT_EQ(scene->state, kSceneEnter);
  EXPECT_EQ(scene->exitRequest, kExitNone);
}

// --- Music and the panels ------------------------------------------------------

TEST_F(Result, MusicTables) {
  // The two tables agree except for roster 14 (9 after the pose, 3 at the prompt) and rosters 13
  // and 15 (2 after the pose, 3 at the prompt).
  const struct {
    uint8_t roster;
    int afterPose, atPrompt;
  } cases[] = {{19, 4, 4}, {20, 4, 4}, {21, 4, 4}, {23, 4, 4}, {14, 9, 3}, {13, 2, 3}, {15, 2, 3},
               {1, 2, 2},  {2, 2, 2},  {3, 2, 2},  {8, 2, 2},  {9, 2, 2},  {10, 2, 2}, {0, 3, 3},
               {4, 3, 3},  {11, 3, 3}, {24, 3, 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(ResultScene::MusicAfterPose(c.roster), c.afterPose) << int(c.roster);
    EXPECT_EQ(ResultScene::MusicAtPrompt(c.roster), c.atPrompt) << int(c.roster);
  }
}

TEST_F(Result, MusicStartsWhenThePoseEndsAndThePanelsSlideIn) {
  Put(0, 14, kNames[0]);
  Fighter& loser = Put(1, 5, kNames[1]);
  int runs = 0;
  loser.onActionRun = [&runs](TestCharacter& c) {
    // A sound request raised on the tenth run must not survive; it reads back as none below.
    if (++runs == 10) c.soundEffectRequest = 7;
  };
  ctx->winnerSide = 0;
  EXPECT_EQ(Frame(*scene), kSceneResult);
  // Entry: the loser placed for its pose, the music stopped.
  EXPECT_EQ(loser.action, kActionResultPose);
  EXPECT_EQ(loser.facing, -1);
  // The loser's action runs three times a frame during the pose: 3 after frame one, 3 × 59 after
  // 59 frames, and 180 after frame 60, after which it stops.
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(MusicPlaying(), -1);
  SoundsQuiet();
  for (int f = 2; f < 60; ++f) Frame(*scene);
  EXPECT_EQ(runs, 3 * 59);
  EXPECT_EQ(loser.soundEffectRequest, kRequestNone);
  EXPECT_EQ(MusicPlaying(), -1);
  // Nothing slides and nothing plays until frame 60. That frame starts roster 14's after-pose
  // track 9 and moves the window 6, from 240 to 234.
  EXPECT_EQ(scene->winnerWindowX, 240);
  Frame(*scene);
  EXPECT_EQ(runs, 180);
  EXPECT_EQ(scene->musicPhase, ResultScene::kMusicStarted);
  EXPECT_EQ(MusicPlaying(), 9);
  EXPECT_EQ(scene->winnerWindowX, 234);
  Run(300);
  EXPECT_EQ(runs, 180);
  // The slide runs its speed down to 1, a third of which moves nothing.
  EXPECT_EQ(scene->winnerWindowX, 69);
  EXPECT_EQ(scene->curtainX, 160);
  EXPECT_EQ(scene->portraitX, -160);
  EXPECT_EQ(scene->quoteY, 0);
  // The panorama's window from 69, the band, the curtain over all.
  scene->curtainX = 0;
  scene->Draw();
  // With the window at 69, screen x 0 shows panorama column 69 (ink + 0) and x 12 shows column 81
  // (ink + 1).
  EXPECT_EQ(Pixel(0, 0), kSystem + kPanoramaInk + 0);
  EXPECT_EQ(Pixel(12, 0), kSystem + kPanoramaInk + 1);
  EXPECT_EQ(Pixel(300, 170), 176);
  // With the curtain at 160, the winner picture's fill shows at (300, 100).
  scene->curtainX = 160;
  scene->Draw();
  EXPECT_EQ(Pixel(300, 100), kSystem + kTileInk);
}

TEST_F(Result, AButtonBeforeThePoseEndsLeavesWithoutMusic) {
  Put(0, 14, kNames[0]);
  Put(1, 5, kNames[1]);
  ctx->winnerSide = 0;
  Frame(*scene);
  // The button comes through the second input, from the person on side 1. The scene leaves on the
  // next frame, before the music would start at frame 60, and deletes both fighters.
  EXPECT_EQ(Frame(*scene, {kC}, 1), kSceneResult);
  EXPECT_EQ(Frame(*scene), kSceneCharacterSelect);
  EXPECT_EQ(MusicPlaying(), -1);
  EXPECT_TRUE(deleted[0] && deleted[1]);
}

// --- The ladder ----------------------------------------------------------------

class LadderResult : public Result {
 protected:
  // The human is on side 0 and the computer on side 1. Roster bit 2 is already marked defeated,
  // the stage is 9, and a noted animation shows whether the exit frees it.
  void Ladder(uint8_t battle, bool humanWins, uint8_t humanRoster = 4, uint8_t opponentRoster = 13) {
    ctx->gameMode = GameMode::Ladder;
    ctx->humanSide = 0;
    ctx->ladderNumber = battle;
    ctx->defeatedMask = 1u << 2;
    ctx->continued = 0;
    ctx->stageNumber = 9;
    ctx->stageAnimation.reset(new NotedAnimation(&animationDeleted));
    Put(0, humanRoster, kNames[0]);
    Put(1, opponentRoster, kNames[1], true);
    ctx->winnerSide = humanWins ? 0 : 1;
  }
  bool animationDeleted = false;
};

TEST_F(LadderResult, AWinGoesToTheNextBattleWithTheHumansCharacter) {
  Ladder(3, true);
  Frame(*scene);
  Frame(*scene, {kA});
  EXPECT_EQ(Frame(*scene), kSceneLoading);
  EXPECT_EQ(ctx->ladderNumber, 4);
  // The defeated opponent's roster index, 13, joins the mask.
  EXPECT_EQ(ctx->defeatedMask, (1u << 2) | (1u << 13));
  EXPECT_EQ(ctx->continued, 0);
  EXPECT_FALSE(deleted[0]);
  EXPECT_TRUE(deleted[1]);
  // Only the human's fighter survives into the next battle.
  EXPECT_NE(slots[0], nullptr);
  EXPECT_EQ(slots[1], nullptr);
  EXPECT_TRUE(animationDeleted);
  EXPECT_EQ(ctx->stageAnimation, nullptr);
  // The played stage, 9, is marked.
  EXPECT_EQ(ctx->stagesPlayedMask, 1u << 9);
}

TEST_F(LadderResult, WinningTheEighthBattleRollsTheStaffRoll) {
  Ladder(8, true);
  Frame(*scene);
  Frame(*scene, {kB}, 1);
  EXPECT_EQ(Frame(*scene), kSceneStaffRoll);
  EXPECT_TRUE(deleted[0] && deleted[1]);
  EXPECT_EQ(slots[0], nullptr);
  EXPECT_EQ(slots[1], nullptr);
  // The eighth win leaves the ladder number as it was.
  EXPECT_EQ(ctx->ladderNumber, 8);
}

TEST_F(LadderResult, ALossOpensTheContinuePrompt) {
  Ladder(3, false, 4, 13);
  Frame(*scene);
  // Before the music: the prompt's own table, 13 gets 3.
  EXPECT_EQ(Frame(*scene, {kD}), kSceneResult);
  EXPECT_EQ(scene->musicPhase, ResultScene::kMusicPrompt);
  EXPECT_EQ(MusicPlaying(), 3);
  EXPECT_EQ(scene->poseFrames, 60);
  EXPECT_EQ(scene->portraitX, -160);
  EXPECT_EQ(scene->curtainX, 160);
  EXPECT_EQ(scene->winnerWindowX, 40);
  Frame(*scene);
  // Panel and lit yes are drawn at the default choice, with no plain beside them.
  ExpectBlock(87, 90, 153, 25, kSystem + kPromptInk, "panel");
  ExpectBlock(104, 124, 51, 21, kSystem + kPromptInk + 1, "yes lit");
  ExpectBlock(180, 126, 30, 16, kSystem + kPromptInk + 4, "no plain");
  SoundsQuiet();
  // The computer's side cannot answer.
  Frame(*scene, {kRight}, 1);
  // Only side 0, the human, can move or confirm the choice.
  Frame(*scene, {kA}, 1);
  EXPECT_EQ(scene->continueChoice, ResultScene::kContinueYes);
  // A held direction flips once.
  Frame(*scene, {kRight});
  Frame(*scene, {kRight});
  EXPECT_EQ(scene->continueChoice, ResultScene::kContinueNo);
  ExpectCue(8, "flip");
  ExpectBlock(110, 126, 38, 15, kSystem + kPromptInk + 3, "yes plain");
  ExpectBlock(175, 124, 39, 20, kSystem + kPromptInk + 2, "no lit");
  Frame(*scene);
  Tap(*scene, kLeft);
  EXPECT_EQ(scene->continueChoice, ResultScene::kContinueYes);
  SoundsQuiet();
  Frame(*scene, {kA});
  // Taking the continue keeps both fighters, the ladder number and the defeated mask, but frees
  // the stage animation.
  ExpectCue(6, "decision");
  EXPECT_EQ(ctx->continued, 1);
  EXPECT_EQ(ctx->continueLadderNumber, 3);
  EXPECT_EQ(Frame(*scene), kSceneLoading);
  EXPECT_FALSE(deleted[0] || deleted[1]);
  EXPECT_TRUE(animationDeleted);
  EXPECT_EQ(ctx->ladderNumber, 3);
  EXPECT_EQ(ctx->defeatedMask, 1u << 2);
}

TEST_F(LadderResult, ContinueLadderNumberByBattle) {
  for (uint8_t battle = 1; battle <= 8; ++battle) {
    SCOPED_TRACE(int(battle));
    Ladder(battle, false);
    Frame(*scene);
    Tap(*scene, kA);  // opens the prompt
    EXPECT_EQ(Frame(*scene, {kA}), kSceneResult);
    EXPECT_EQ(Frame(*scene), kSceneLoading);
    EXPECT_EQ(ctx->continued, 1);
    // The continue ladder number is the battle lost, except that a loss at the eighth battle
    // stores 0.
    EXPECT_EQ(ctx->continueLadderNumber, battle == 8 ? 0 : battle);
  }
}

TEST_F(LadderResult, DecliningOrEscapingEndsTheLadder) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "escape" : "no");
    deleted[0] = deleted[1] = false;
    Ladder(5, false);
    // A continue taken earlier in this ladder does not carry over.
    ctx->continued = 1;
    Frame(*scene);
    Tap(*scene, kA);
    SceneId id;
    if (escape) {
      id = EscapeFrame(*scene);
    } else {
      // Tapping right moves the choice to no before confirming.
      Tap(*scene, kRight);
      id = Frame(*scene, {kA});
    }
    EXPECT_EQ(id, kSceneResult);
    // Declining or escaping clears continued, and the exit then frees both fighters.
    EXPECT_EQ(ctx->continued, 0);
    EXPECT_EQ(Frame(*scene), kSceneCharacterSelect);
    EXPECT_TRUE(deleted[0] && deleted[1]);
  }
}

TEST_F(LadderResult, ThePromptAfterTheMusicKeepsIt) {
  Ladder(2, false, 4, 13);
  // Sixty idle frames end the pose, so roster 13's after-pose track 2 is playing. Opening the
  // prompt afterwards leaves that track on instead of switching to 3.
  Run(60);
  EXPECT_EQ(MusicPlaying(), 2);
  Frame(*scene, {kA});
  EXPECT_EQ(scene->musicPhase, ResultScene::kMusicPrompt);
  EXPECT_EQ(MusicPlaying(), 2);
}

}  // namespace
