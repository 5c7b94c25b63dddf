#include "korvantis_data/roster.h"

#include <array>
#include <cstring>

#include "characters/class_profiles.h"

namespace datagen {
namespace {

// The voices of a class whose own moves are not built yet: the footsteps and
// the jump of the common states, and a few for its attacks to come.
const std::vector<int> kCommonVoices = {0, 1, 2, 3, 4, 5};

// The hand-written move writers, by data name.
struct MoveWriter {
  const char* dataName;
  void (*moves)(CharacterBuilder& builder);
};
constexpr MoveWriter kMoveWriters[] = {{"bix", BixMoves}};

// A built class's identity from its profile, and its moves.
void ProfileApply(ClassInfo& c, const ClassProfile& profile) {
  c.profile = &profile;
  c.pictureMax = profile.pictureMax;
  c.winQuoteCount = profile.winQuoteCount;
  c.quoteOpponents.clear();
  for (const QuoteOpponent& q : profile.quoteOpponents) c.quoteOpponents.emplace_back(q.entry, q.rosterIndex);
  c.voices.assign(profile.voices.begin(), profile.voices.end());
  c.extraPatternFiles.clear();
  if (profile.secondPatternFile != nullptr) c.extraPatternFiles.emplace_back(profile.secondPatternFile);
  c.moves = ProfileMoves;
  for (const MoveWriter& writer : kMoveWriters) {
    if (std::strcmp(writer.dataName, profile.dataName) == 0) c.moves = writer.moves;
  }
}

std::vector<ClassInfo> MakeClasses() {
  auto entry = [](std::string name, int pictureMax, int quotes, std::vector<std::pair<int, int>> opponents,
                  ClassLook look) {
    ClassInfo c;
    c.dataName = std::move(name);
    c.pictureMax = pictureMax;
    c.winQuoteCount = quotes;
    c.quoteOpponents = std::move(opponents);
    c.look = look;
    c.voices = kCommonVoices;
    return c;
  };
  std::vector<ClassInfo> classes;
  // Roster index 0..15.
  classes.push_back(entry("tilbor", 660, 5, {{0, 6}, {1, 2}, {2, 5}, {3, 12}, {10, 0}},
                          {20, 200, 1.05, 1.1, true, 'T'}));
  classes.push_back(entry("bix", 701, 4, {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 10}}, {210, 30, 1.0, 1.0, false, 'B'}));
  classes.push_back(entry("dov", 791, 3, {{0, 0}, {1, 1}, {2, 9}, {3, 2}}, {120, 280, 0.95, 0.9, false, 'D'}));
  // Gorwen's build, like polv's, leaves room for its close throw.
  classes.push_back(entry("gorwen", 447, 5, {{0, 1}, {1, 5}, {10, 3}}, {40, 160, 1.0, 1.0, true, 'G'}));
  classes.push_back(entry("verdo", 614, 4, {{0, 2}, {1, 11}, {2, 1}, {3, 18}, {4, 4}},
                          {270, 60, 1.0, 0.9, false, 'V'}));
  // Polv's build leaves room for its close throw, which reaches within 30.
  classes.push_back(entry("polv", 381, 5, {{0, 0}, {1, 6}, {2, 3}, {3, 4}, {10, 5}}, {0, 45, 1.1, 1.0, true, 'P'}));
  classes.push_back(entry("brustelk", 716, 5, {{0, 0}, {1, 5}, {2, 10}, {3, 1}, {10, 6}},
                          {330, 90, 1.0, 1.1, false, 'S'}));
  classes.push_back(entry("dolvek", 469, 5, {{0, 1}, {1, 11}, {2, 18}, {3, 7}}, {90, 240, 0.95, 1.0, true, 'K'}));
  classes.push_back(entry("quenda", 777, 5, {{0, 1}, {1, 11}, {2, 0}, {3, 13}, {10, 8}},
                          {300, 180, 0.9, 0.85, false, 'Q'}));
  classes.push_back(entry("plinto", 571, 5, {{0, 1}, {1, 2}, {10, 9}}, {60, 300, 0.9, 0.9, true, 'I'}));
  // Hoskel's build, like polv's, leaves room for its close throw, which
  // reaches within 30.
  classes.push_back(entry("hoskel", 503, 7, {{0, 1}, {1, 6}, {10, 10}}, {150, 20, 1.1, 1.0, false, 'H'}));
  classes.push_back(entry("vut", 832, 5, {{0, 4}, {1, 7}, {2, 1}, {10, 11}}, {180, 330, 1.0, 1.0, true, 'U'}));
  classes.push_back(entry("EXtilbor", 957, 5, {{0, 6}, {1, 2}, {2, 5}, {10, 0}}, {350, 200, 1.05, 1.1, true, 'E'}));
  classes.push_back(entry("yalde", 425, 5, {{0, 8}, {10, 13}}, {240, 120, 0.95, 0.9, false, 'Y'}));
  classes.push_back(entry("nuspa", 1143, 7, {{0, 8}, {1, 13}, {10, 14}}, {100, 20, 1.0, 1.0, false, 'N'}));
  classes.push_back(entry("lunket", 1298, 7, {{0, 3}, {10, 15}}, {30, 270, 0.9, 0.95, true, 'L'}));
  // 18, 19, 20, 21, 23 and the boss at 24.
  // FendroB's build, as fendro's, leaves room for every class's close throw.
  classes.push_back(entry("fendroB", 846, 6, {{0, 6}, {1, 1}, {2, 7}, {10, 18}}, {280, 0, 1.15, 1.0, false, 'R'}));
  classes.push_back(entry("welta", 1238, 4, {{0, 1}, {1, 6}, {2, 23}}, {320, 50, 1.15, 1.0, true, 'W'}));
  classes.push_back(entry("jask", 1071, 5, {{0, 23}, {1, 24}, {10, 20}}, {10, 190, 0.95, 0.95, false, 'J'}));
  classes.push_back(entry("trovel", 624, 8, {{0, 1}, {1, 0}, {2, 11}, {3, 24}, {4, 2}, {5, 19}, {6, 23}, {10, 7}},
                          {170, 40, 1.0, 1.05, true, 'O'}));
  // Cubrin's build, short and thick, stays tall enough for the air throws
  // of every class to reach it and slim enough for its own close throw.
  classes.push_back(entry("cubrin", 867, 5, {{0, 1}, {1, 19}, {2, 2}, {3, 0}, {4, 1}, {5, 6}, {10, 23}},
                          {200, 100, 0.9, 1.15, false, 'C'}));
  // Fendro's build leaves room for every class's close throw (polv's
  // reaches within 30).
  classes.push_back(entry("fendro", 663, 6, {{0, 6}, {1, 1}, {2, 7}, {10, 18}}, {260, 10, 1.15, 1.0, true, 'F'}));
  for (ClassInfo& c : classes) {
    // The two-form classes read a second pattern file on every load.
    if (c.dataName == "tilbor") c.extraPatternFiles = {"tilbor2.pat"};
    if (c.dataName == "nuspa") c.extraPatternFiles = {"nuspa2.pat"};
    if (const ClassProfile* profile = ClassProfileFind(c.dataName.c_str())) ProfileApply(c, *profile);
  }
  return classes;
}

// Roster index to data name; 16, 17 and 22 repeat classes.
constexpr std::array<const char*, 25> kRoster = {
    "tilbor",  "bix",    "dov",  "gorwen",   "verdo",  "polv",   "brustelk", "dolvek", "quenda",
    "plinto",  "hoskel", "vut",  "EXtilbor", "yalde",  "nuspa",  "lunket",   "verdo",  "polv",
    "fendroB", "welta",  "jask", "trovel",   "hoskel", "cubrin", "fendro"};

}  // namespace

std::vector<int> ClassInfo::QuoteNumbers() const {
  std::vector<int> numbers;
  for (int q = 0; q < winQuoteCount; ++q) numbers.push_back(q);
  for (const auto& [k, opponent] : quoteOpponents) numbers.push_back(10 + k);
  return numbers;
}

const std::vector<ClassInfo>& Classes() {
  static const std::vector<ClassInfo> classes = MakeClasses();
  return classes;
}

const ClassInfo* ClassOfRoster(int rosterIndex) {
  if (rosterIndex < 0 || rosterIndex >= static_cast<int>(kRoster.size())) return nullptr;
  for (const ClassInfo& c : Classes()) {
    if (c.dataName == kRoster[static_cast<size_t>(rosterIndex)]) return &c;
  }
  return nullptr;
}

}  // namespace datagen
