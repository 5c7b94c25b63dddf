// The game on a damaged data set: the placeholder set is generated once, then
// for each of a seeded list of damages (a file cut short, emptied, missing or
// with bytes changed) the game runs headless from the title through the select
// screen into a fight of a few hundred ticks, driven by player 1's keys as
// key.ini binds them. Whatever the damage, the game must tell of it in its
// message boxes or go on without it, close cleanly when asked, stay within a
// bounded number of frames, and write nothing but its own files in its own
// folder. The sanitizers catch every read or write out of bounds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "context/game_context.h"
#include "context/pattern_file.h"
#include "characters/class_registry.h"
#include "frontend/character_select_scene.h"
#include "frontend/roster_table.h"
#include "frontend/title_scene.h"
#include "host/dik.h"
#include "host/headless.h"
#include "korvantis_data/data_set.h"
#include "platform/input.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
namespace hl = host::headless;

enum class Damage { Truncated, Emptied, Missing, Flipped, Zeroed };
constexpr Damage kDamages[] = {Damage::Truncated, Damage::Emptied, Damage::Missing, Damage::Flipped, Damage::Zeroed};

const char* DamageName(Damage damage) {
  switch (damage) {
    case Damage::Truncated: return "truncated";
    case Damage::Emptied: return "emptied";
    case Damage::Missing: return "missing";
    case Damage::Flipped: return "bytes flipped";
    case Damage::Zeroed: return "a stretch zeroed";
  }
  return "";
}

// The files a run from the title into a fight on stage 1 with two bix reads,
// by kind. A name ending in '/' stands for every file of that folder (the
// loading picture is drawn at random from them).
struct DataFile {
  const char* kind;
  const char* name;
};
const DataFile kFiles[] = {
    {"picture", "system/title.dat"},
    {"picture", "system/title_ob.dat"},
    {"picture", "system/chr_sel_bg.dat"},
    {"picture", "system/chr_sel_ob.dat"},
    {"picture", "system/nl/"},
    {"picture", "system/bix/bix.dat"},
    {"picture", "bix/bix.dat"},
    {"palette", "bix/bix2.pal"},
    {"pattern", "bix/bix.pat"},
    {"pattern", "system/effect/effect.pat"},
    {"sound", "wave/se/06.wav"},
    {"sound", "wave/se/08.wav"},
    {"sound", "wave/bgm/bgm08.wav"},
    {"sound", "wave/bgm/bgm11.wav"},
    {"sound", "bix/wave/00.wav"},
    {"key.ini", "key.ini"},
    {"stage", "system/stage/all.dat"},
    {"stage", "system/stage/01.dat"},
    {"stage", "system/bg/bg01.dat"},
    {"stage", "system/bg/bg01b.dat"},
    {"stage", "system/bg/bg01/bg01.pat"},
    {"stage", "system/bg/bg01/000.dat"},
    {"system", "system/object.dat"},
    {"system", "system/effect/effect.dat"},
};

struct Corruption {
  const DataFile* file;
  Damage damage;
  uint32_t seed;  // where the cut falls, which bytes change

  // An emptied sound, or an emptied picture that is decoded on its own, is
  // read and refused with a message. (A missing file is passed over in
  // silence, and the effect sheet's walk simply ends with the file.)
  bool MustReport() const {
    if (damage != Damage::Emptied) return false;
    const std::string kind = file->kind;
    const std::string name = file->name;
    if (kind == "sound") return true;
    const bool picture = kind == "picture" || kind == "stage" || kind == "system";
    return picture && name.ends_with(".dat") && name != "system/effect/effect.dat";
  }
};

const DataFile* FileNamed(const char* name) {
  for (const DataFile& file : kFiles) {
    if (std::string(file.name) == name) return &file;
  }
  return nullptr;
}

// Two damages for each kind of file, every damage for several kinds; the
// file of each kind, where the cut falls and which bytes change are drawn
// from a fixed seed. (Each run is a whole game: all the pairs of kind and
// damage would take too long under the sanitizers.)
std::vector<Corruption> CorruptionsDraw() {
  std::mt19937 random(20240611u);
  std::map<std::string, std::vector<const DataFile*>> byKind;
  for (const DataFile& file : kFiles) byKind[file.kind].push_back(&file);
  std::vector<Corruption> list;
  size_t k = 0;
  for (const auto& [kind, files] : byKind) {
    for (size_t j = 0; j < 2; ++j) {
      const Damage damage = kDamages[(2 * k + j) % std::size(kDamages)];
      const DataFile* file = files[random() % files.size()];
      list.push_back({file, damage, static_cast<uint32_t>(random())});
    }
    ++k;
  }
  // The sheets of many pictures with a zeroed stretch: a row of empty
  // records, once reported for every picture left.
  list.push_back({FileNamed("bix/bix.dat"), Damage::Zeroed, 7});
  list.push_back({FileNamed("system/effect/effect.dat"), Damage::Zeroed, 8});
  return list;
}

std::string FileRead(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the file by a new one (the data root's files are links to the
// generated set, which must stay whole).
void FileRewrite(const fs::path& path, const std::string& bytes) {
  fs::remove(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Corrupt(const fs::path& path, Damage damage, std::mt19937& random) {
  if (damage == Damage::Missing) {
    fs::remove(path);
    return;
  }
  std::string bytes = FileRead(path);
  switch (damage) {
    case Damage::Truncated: bytes.resize(bytes.empty() ? 0 : random() % bytes.size()); break;
    case Damage::Emptied: bytes.clear(); break;
    case Damage::Flipped: {
      // A few bytes anywhere, and a few among the first 64 where the sizes
      // and counts are.
      for (int i = 0; i < 16 && !bytes.empty(); ++i) {
        const size_t span = i < 8 ? bytes.size() : std::min<size_t>(64, bytes.size());
        bytes[random() % span] ^= static_cast<char>(1 + random() % 255);
      }
      break;
    }
    case Damage::Zeroed: {
      // 4 KiB, a block of a disk, from an offset past the colour table.
      const size_t from = bytes.size() > 1024 ? 1024 + random() % (bytes.size() - 1024) : 0;
      for (size_t i = from; i < bytes.size() && i < from + 4096; ++i) bytes[i] = 0;
      break;
    }
    case Damage::Missing: break;
  }
  FileRewrite(path, bytes);
}

// Every file and folder below root with its size and change time, the folder
// `skip` (and what is in it) left out.
using Listing = std::map<std::string, std::pair<uintmax_t, int64_t>>;
Listing List(const fs::path& root, const fs::path& skip = {}) {
  Listing listing;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (!skip.empty() && it->path() == skip) {
      it.disable_recursion_pending();
      continue;
    }
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0) continue;
    const int64_t changed = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    listing[fs::relative(it->path(), root).string()] = {it->is_directory() ? 0 : static_cast<uintmax_t>(st.st_size),
                                                        changed};
  }
  return listing;
}

// Player 1's pads pressed through whatever key.ini bound them to: a key, or a
// button or direction of one of the two joysticks.
enum Pad { kRight, kLeft, kDown, kUp, kA, kB, kC, kD };
void PadsHold(const Input& input, std::initializer_list<Pad> pads, bool escape = false) {
  hl::KeysClear();
  host::JoystickState sticks[2];
  for (Pad pad : pads) {
    const uint16_t binding = input.binding[0][pad];
    const uint8_t code = static_cast<uint8_t>(binding & 0xFF);
    const int device = binding >> 8;
    if (device == 0) {
      hl::KeySet(code, true);
    } else if (device <= 2) {
      host::JoystickState& s = sticks[device - 1];
      switch (code) {
        case kJoystickUp: s.y = -1000; break;
        case kJoystickDown: s.y = 1000; break;
        case kJoystickLeft: s.x = -1000; break;
        case kJoystickRight: s.x = 1000; break;
        default:
          if (code < 16) s.buttons[code] = 0x80;
      }
    }
  }
  if (escape) hl::KeySet(DIK_ESCAPE, true);
  hl::JoystickSet(0, sticks[0]);
  hl::JoystickSet(1, sticks[1]);
}

constexpr uint8_t kBixCell = 1;
constexpr uint8_t kStage = 1;
// Fight frames of three ticks each: the round call and a little fighting.
constexpr uint64_t kFightFrames = 150;
// The title, the select screen and the loading take well under this.
constexpr uint64_t kFrameLimit = 1500;
// The virtual clock moves by the fades' waits and the frames' pacing; a game
// caught waiting on it for ever would pass this.
constexpr uint32_t kVirtualTimeLimitMs = 10 * 60 * 1000;
// A damaged file is reported in a message box or two, for each time it is
// read; every box waits for the player.
constexpr size_t kMessageLimit = 12;

struct RunResult {
  int exitCode = -1;
  uint64_t frames = 0;
  uint64_t fightFrames = 0;
  std::vector<hl::MessageBoxRecord> boxes;
};

// The ladder's last battle: a boss is met there and nowhere on the grid.
constexpr uint8_t kLadderLastBattle = 8;
constexpr int kWeltaRoster = 19;

// One game from the title into a fight: versus the computer, the class of
// the select cell for both sides (the computer's in its second colour with
// the alternate palette), on stage 1, then closed. A class the select grid
// does not offer (a boss, `boss`) is met as the ladder's last opponent of a
// bix: welta with the extra content and no continue, fendro without it.
RunResult GameRun(int cell = kBixCell, bool boss = false) {
  RunResult result;
  Shell shell;
  bool closed = false;
  const auto close = [&] {
    if (!closed) host::MessagePost(shell.hwnd, host::kMsgClose);
    closed = true;
  };
  hl::FrameWaitHookSet([&] {
    const uint64_t n = hl::FrameWaitCount();
    result.frames = n;
    // Each press is held for one frame and released for the next.
    const bool press = n % 2 == 1;
    PadsHold(shell.input, {});
    if (n >= kFrameLimit) {
      close();
      return;
    }
    const SceneId id = shell.currentSceneId;
    if (result.fightFrames > 0 && id != kSceneBattle) {
      // Left the fight: done.
      close();
    } else if (id == kSceneLoading && boss) {
      // Between the select screen and the loading: the ladder jumps to its
      // last battle.
      shell.gameContext->ladderNumber = kLadderLastBattle;
      shell.gameContext->extraContent = cell == kWeltaRoster ? 1 : 0;
      shell.gameContext->continueLadderNumber = 0;
    } else if (id == kSceneTitle && press) {
      auto* title = dynamic_cast<TitleScene*>(shell.sceneTable[kSceneTitle]);
      const int item = boss ? TitleScene::kItemLadder : TitleScene::kItemVersusCpu;
      if (title && title->menuCursor != item) {
        PadsHold(shell.input, {title->menuCursor < item ? kDown : kUp});
      } else {
        PadsHold(shell.input, {kA});
      }
    } else if (id == kSceneCharacterSelect && press) {
      auto* select = dynamic_cast<CharacterSelectScene*>(shell.sceneTable[kSceneCharacterSelect]);
      if (!select) return;
      // Player 1 chooses for the computer once its own choice is made.
      const int side = select->sideState[0] == SelectSideState::Decided ? 1 : 0;
      switch (select->sideState[side]) {
        case SelectSideState::Choosing:
          // The cursor is put on the cell: the way there is the select
          // screen's own business.
          select->cursorCell[side] = static_cast<int8_t>(boss ? kBixCell : cell);
          PadsHold(shell.input, {kA});
          break;
        case SelectSideState::Colour:
          PadsHold(shell.input, {side == 0 ? kA : (select->colourChoice[side] == 1 ? kD : kRight)});
          break;
        case SelectSideState::Stage:
          PadsHold(shell.input, {shell.gameContext->stageNumber == kStage ? kA : kUp});
          break;
        default: break;
      }
    } else if (id == kSceneBattle) {
      ++result.fightFrames;
      // Player 1 walks in and tries its buttons; the computer fights back.
      static constexpr Pad kMoves[] = {kRight, kA, kRight, kB, kDown, kC, kRight, kD};
      if (press) PadsHold(shell.input, {kMoves[(n / 8) % 8]});
      // Then Escape leaves it.
      if (result.fightFrames >= kFightFrames) PadsHold(shell.input, {}, true);
    }
  });
  result.exitCode = shell.Run();
  hl::FrameWaitHookSet(nullptr);
  result.boxes = hl::MessageBoxes();
  return result;
}

class CorruptData : public ::testing::Test {
 protected:
  // The generated set, then a data root nested two folders down with
  // neighbours on each level, so that a write beside it shows.
  void SetUp() override {
    pristine_ = fs::path(dir_.path()) / "pristine";
    datagen::DataSetGenerate(pristine_.string());
    std::ofstream(fs::path(dir_.path()) / "beside-the-game.txt") << "untouched";
  }

  fs::path RootMake() {
    const fs::path game = fs::path(dir_.path()) / "run" / "game";
    fs::remove_all(fs::path(dir_.path()) / "run");
    fs::create_directories(game);
    std::ofstream(game / "beside-the-data.txt") << "untouched";
    const fs::path root = game / "data";
    fs::copy(pristine_, root, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    return root;
  }

  // The files a run may write: the settings, replays and the statistics.
  static bool OwnFile(const std::string& name) {
    static const std::regex own(R"(key\.ini|replay/data[1-9]-[1-9]\.rep|system/([A-Za-z]+)/\1\.rec)");
    return std::regex_match(name, own);
  }

  // Runs the game on root after the damage and checks what holds for every
  // run, damaged or not.
  RunResult Check(const fs::path& root, const std::string& what, int cell = kBixCell,
                  size_t messageLimit = kMessageLimit, bool boss = false) {
    SCOPED_TRACE(what);
    hl::Use();
    PatternFileReportsClear();
    hl::JoystickAttach(2);
    host::DataRootSet(root.string());
    const fs::path top(dir_.path());
    const Listing outsideBefore = List(top, root);
    const Listing insideBefore = List(root);

    RunResult run = GameRun(cell, boss);

    EXPECT_EQ(run.exitCode, 1000) << "the game did not close the ordinary way";
    EXPECT_LT(run.frames, kFrameLimit) << "the game never finished its run";
    EXPECT_LT(hl::ClockNow(), kVirtualTimeLimitMs) << "the game waited too long";
    for (const hl::MessageBoxRecord& box : run.boxes) EXPECT_FALSE(box.text.empty()) << "an empty message";
    EXPECT_LE(run.boxes.size(), messageLimit) << "a flood of message boxes";
    EXPECT_EQ(List(top, root), outsideBefore) << "written outside the data folder";
    const Listing insideAfter = List(root);
    for (const auto& [name, entry] : insideAfter) {
      auto before = insideBefore.find(name);
      if (before != insideBefore.end() && before->second == entry) continue;
      if (fs::is_directory(root / name)) continue;
      EXPECT_TRUE(OwnFile(name)) << "wrote " << name;
    }
    for (const auto& [name, entry] : insideBefore) EXPECT_TRUE(insideAfter.count(name)) << "removed " << name;
    return run;
  }

  TempDir dir_;
  fs::path pristine_;
};

TEST_F(CorruptData, TheGameReportsDamagedFilesAndGoesOn) {
  // The undamaged set first: the fight is reached, and nothing is reported.
  {
    const RunResult run = Check(RootMake(), "the undamaged set");
    EXPECT_GE(run.fightFrames, kFightFrames);
    for (const auto& box : run.boxes) ADD_FAILURE() << "message box: " << box.caption << " " << box.text;
  }

  for (const Corruption& c : CorruptionsDraw()) {
    const std::string what = std::string(c.file->name) + " " + DamageName(c.damage);
    const fs::path root = RootMake();
    std::mt19937 random(c.seed);
    const fs::path target = root / c.file->name;
    if (fs::is_directory(target)) {
      for (const auto& entry : fs::directory_iterator(target)) Corrupt(entry.path(), c.damage, random);
    } else {
      Corrupt(target, c.damage, random);
    }
    const RunResult run = Check(root, what);
    if (c.MustReport()) {
      EXPECT_FALSE(run.boxes.empty()) << what << ": not reported";
    }
    // Only bindings damaged beyond use may keep player 1 from the fight.
    if (std::string(c.file->kind) != "key.ini") {
      EXPECT_GE(run.fightFrames, kFightFrames) << what << ": the fight was not reached";
    }
    std::string told;
    for (const auto& box : run.boxes) told += " [" + box.caption + "] " + box.text;
    std::cout << what << ": " << run.frames << " frames, " << run.boxes.size() << " messages" << told.substr(0, 300)
              << "\n";
  }
}

// Every other built class on its own files: the undamaged set first, then
// every file of the class (its sheet, patterns, colours, sounds and select
// portrait) damaged at once, each its own way, the damages taken in turn
// from a place that moves with the class. The class fights itself. (A run
// of the whole game for each file would cost each class seconds of CI.)
class CorruptClassData : public CorruptData, public ::testing::WithParamInterface<size_t> {};

TEST_P(CorruptClassData, TheGameReportsTheClassesDamagedFilesAndGoesOn) {
  const ClassProfile& profile = *BuiltClasses()[GetParam()].profile;
  const std::string n = profile.dataName;
  if (FileNamed((n + "/" + n + ".pat").c_str()) != nullptr) GTEST_SKIP() << n << "'s files are damaged above";
  const int cell = profile.rosterIndices[0];
  const bool boss = (RosterTable[cell].occurs & kRosterGrid) == 0;
  {
    const RunResult run = Check(RootMake(), n + ": the undamaged set", cell, kMessageLimit, boss);
    EXPECT_GE(run.fightFrames, kFightFrames);
    for (const auto& box : run.boxes) ADD_FAILURE() << "message box: " << box.caption << " " << box.text;
  }
  std::vector<std::string> names = {n + "/" + n + ".dat", n + "/" + n + ".pat", n + "/" + n + "1.pal",
                                    n + "/" + n + "2.pal", n + "/wave/", "system/" + n + "/" + n + ".dat"};
  if (profile.secondPatternFile != nullptr) names.push_back(n + "/" + profile.secondPatternFile);
  const char* const kinds[] = {"picture", "pattern", "palette", "palette", "sound", "picture", "pattern"};
  std::mt19937 draw(20240611u + static_cast<uint32_t>(GetParam()));
  const fs::path root = RootMake();
  std::string what = n + ":";
  size_t damaged = 0;
  bool mustReport = false;
  for (size_t i = 0; i < names.size(); ++i) {
    const DataFile file{kinds[i], names[i].c_str()};
    Damage damage = kDamages[(i + GetParam()) % std::size(kDamages)];
    // Without cubrin's data file the extra content is locked, and with it
    // cubrin's own cell: the fight could not be chosen at all. That file
    // is damaged in its place instead, which the loading still reports.
    if (damage == Damage::Missing && names[i] == "cubrin/cubrin.dat") damage = Damage::Truncated;
    const Corruption c{&file, damage, static_cast<uint32_t>(draw())};
    what += " " + names[i] + " " + DamageName(c.damage) + ";";
    mustReport = mustReport || c.MustReport();
    std::mt19937 random(c.seed);
    const fs::path target = root / file.name;
    ASSERT_TRUE(fs::exists(target)) << "no file " << file.name;
    if (fs::is_directory(target)) {
      for (const auto& entry : fs::directory_iterator(target)) {
        Corrupt(entry.path(), c.damage, random);
        ++damaged;
      }
    } else {
      Corrupt(target, c.damage, random);
      ++damaged;
    }
  }
  // A message or two for each file damaged.
  const RunResult run = Check(root, what, cell, std::max(kMessageLimit, 2 * damaged), boss);
  if (mustReport) {
    EXPECT_FALSE(run.boxes.empty()) << what << " not reported";
  }
  EXPECT_GE(run.fightFrames, kFightFrames) << what << " the fight was not reached";
}

INSTANTIATE_TEST_SUITE_P(Classes, CorruptClassData, ::testing::Range<size_t>(0, BuiltClasses().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(BuiltClasses()[info.param].profile->dataName);
                         });

}  // namespace
