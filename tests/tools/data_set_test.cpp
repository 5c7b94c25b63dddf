// The checker of the placeholder data set: the set is generated once into a
// temporary folder and the game's own loaders are run on it. A missing file,
// a message box, a picture smaller than a rectangle a scene cuts, a colour
// outside the range a scene loads, or a sequence that a class starts and that
// is absent or shorter than the frames its code steps to fails here. What a
// built class's code needs of its data comes from its profile.
#include "korvantis_data/data_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/shell.h"
#include "battle/stage_animation.h"
#include "characters/class_profiles.h"
#include "frontend/staff_roll_scene.h"
#include "frontend/title_scene.h"
#include "context/character_record.h"
#include "context/effect_types.h"
#include "context/game_context.h"
#include "context/pattern_file.h"
#include "host/headless.h"
#include "korvantis_data/roster.h"
#include "platform/config_file.h"
#include "platform/graphics.h"
#include "platform/sound.h"
#include "korvantis_data/character.h"
#include "korvantis_data/writer.h"
#include "support/class_data_check.h"
#include "support/temp_dir.h"
#include "support/test_character.h"

namespace {

namespace hl = host::headless;

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
std::string Three(int n) { return (n < 100 ? "0" : "") + Two(n); }

host::WindowHandle Window() {
  static int tag;
  return reinterpret_cast<host::WindowHandle>(&tag);
}

// The data names of the roster, one per class.
const std::vector<std::string> kClassNames = {
    "tilbor", "bix",      "dov",   "gorwen", "verdo",  "polv",    "brustelk", "dolvek", "quenda", "plinto", "hoskel",
    "vut",    "EXtilbor", "yalde", "nuspa",  "lunket", "fendroB", "welta",    "jask",   "trovel", "cubrin", "fendro"};

// Frame counts the shared action machine needs of every class: the frames it
// steps to by number, plus one.
const std::map<int, int> kCommonNeeds = [] {
  std::map<int, int> needs;
  for (int id = 0; id <= 16; ++id) needs[id] = 1;
  for (int id : {4, 5, 6, 14, 15, 16}) needs[id] = 4;  // take-off at frame 2, landing from frame 3
  needs[1] = needs[2] = 7;                             // footsteps at frames 2 and 6
  needs[47] = 3;                                       // the result pose lands at frame 2
  for (int id : {45, 48, 49}) needs[id] = 1;           // the battle display's pictures
  for (int id = 50; id <= 99; ++id) needs[id] = 1;
  for (int id = 59; id <= 67; ++id) needs[id] = 3;  // rising at 1, falling at 2
  needs[70] = needs[71] = 3;
  needs[81] = 2;
  needs[82] = 7;  // spin frames 0..3, the launch at 4, then two that loop
  needs[83] = needs[84] = 3;
  needs[97] = needs[98] = 3;                          // a throw's tumble enters 98 at frame 2
  for (int id = 100; id <= 149; ++id) needs[id] = 1;  // held, by any class's throws
  for (int id = 150; id <= 158; ++id) needs[id] = 1;
  needs[161] = 1;
  needs[162] = 13;              // frames 2, 3 and 12
  needs[163] = needs[164] = 3;  // the hover starts at frame 1; last two loop
  needs[165] = needs[166] = 2;
  needs[167] = 3;
  needs[168] = needs[169] = needs[170] = 1;
  needs[171] = 2;
  needs[180] = 8;  // lands at frame 7
  for (int id = 495; id <= 499; ++id) needs[id] = 1;
  needs[496] = 2;
  return needs;
}();

// One test generates the set once and runs every check on it: generating
// is the expensive part, and each test of the suite runs in a process of
// its own.
class DataSet : public ::testing::Test, public HeadlessTest {
 protected:
  void SetUp() override { summary_ = datagen::DataSetGenerate(dir.path()); }
  void TearDown() override {
    for (const auto& box : hl::MessageBoxes()) ADD_FAILURE() << "message box: " << box.caption << " " << box.text;
  }

  static std::string Read(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(host::FileReadAll(name.c_str(), bytes)) << name;
    return bytes;
  }
  static bool Exists(const std::string& name) {
    host::File file;
    return file.Open(name.c_str(), host::kFileRead, host::FileDisposition::OpenExisting);
  }
  static bool IsFolder(const std::string& name) {
    return std::filesystem::is_directory(host::PathResolve(name.c_str()));
  }

  // The pictures of a file decoded as the game decodes them, with colour
  // base 0 so the stored colours can be checked.
  struct Decoded {
    int colours = 0;
    std::vector<std::unique_ptr<Surface>> pictures;
    bool exact = false;  // the records end where the file ends
    int maxColour = -1;
    int minColour = 256;
  };
  Decoded Decode(const std::string& name, uint8_t runBase, size_t count, bool character = false) {
    Decoded d;
    std::string bytes = Read(name);
    std::span<const uint8_t> file(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (file.empty()) return d;
    d.colours = file[0];
    std::span<const uint8_t> records = PictureRecords(file);
    size_t offset = 0;
    for (size_t i = 0; i < count; ++i) {
      std::unique_ptr<Surface> s;
      size_t used = character ? graphics.SurfaceFromCharacterPicture(s, records.subspan(offset), runBase, 0)
                              : graphics.SurfaceFromPicture(s, records.subspan(offset), runBase, 0);
      if (used == 0 || !s) {
        ADD_FAILURE() << name << ": picture " << i << " does not decode";
        return d;
      }
      offset += used;
      const Surface& surface = *s;
      int low = d.minColour;
      int high = d.maxColour;
      for (int y = 0; y < surface.height; ++y) {
        const uint8_t* row = surface.Row(y);
        for (const uint8_t* p = row; p != row + surface.width; ++p) {
          if (*p < low) low = *p;
          if (*p > high) high = *p;
        }
      }
      d.minColour = low;
      d.maxColour = high;
      d.pictures.push_back(std::move(s));
    }
    d.exact = offset == records.size();
    return d;
  }

 public:
  void Files();
  void KeyIni();
  void FrontEndPictures();
  void EffectPictures();
  void EffectPatterns();
  void StageAnimations();
  void Sounds();
  void CharacterCheck(const std::string& name, int pictureMax, const std::map<int, int>& needs,
                      const std::string& patternFile, const FormNeeds* form);
  void Bix();
  void EveryClass();
  void StartUp();
  void Fight(Shell& shell);
  void Scenes();

 protected:
  datagen::DataSetSummary summary_;
  Graphics graphics;
};

std::vector<int> MusicNumbers() {
  std::vector<int> n = {2, 3, 4, 5, 8, 9};
  for (int stage = 0; stage <= 22; ++stage) n.push_back(10 + stage);
  return n;
}

void DataSet::Files() {
  std::vector<std::string> names = {"key.ini",
                                    "system\\object.dat",
                                    "system\\effect\\effect.dat",
                                    "system\\effect\\effect.pat",
                                    "system\\title.dat",
                                    "system\\title_ob.dat",
                                    "system\\config_ob.dat",
                                    "system\\score.dat",
                                    "system\\replay.dat",
                                    "system\\chr_sel_bg.dat",
                                    "system\\chr_sel_ob.dat",
                                    "system\\result.dat",
                                    "system\\winner.dat",
                                    "system\\stfr.dat",
                                    "system\\stage\\all.dat"};
  for (int n = 0; n < 174; ++n) names.push_back("system\\nl\\nl" + Three(n) + ".dat");
  for (int s = 0; s <= 22; ++s) {
    names.push_back("system\\bg\\bg" + Two(s) + ".dat");
    names.push_back("system\\bg\\bg" + Two(s) + "b.dat");
    names.push_back("system\\stage\\" + Two(s) + ".dat");
  }
  const std::map<int, int> animationPictures = {{1, 58}, {10, 5}, {12, 2}, {16, 4}};
  for (const auto& [stage, pictures] : animationPictures) {
    names.push_back("system\\bg\\bg" + Two(stage) + "\\bg" + Two(stage) + ".pat");
    for (int i = 0; i < pictures; ++i) names.push_back("system\\bg\\bg" + Two(stage) + "\\" + Three(i) + ".dat");
  }
  for (int id = 0; id < 65; ++id) names.push_back("wave\\se\\" + Two(id) + ".wav");
  for (int piece : MusicNumbers()) names.push_back("wave\\bgm\\bgm" + Two(piece) + ".wav");
  for (const std::string& c : kClassNames) {
    names.push_back(c + "\\" + c + ".dat");
    names.push_back(c + "\\" + c + ".pat");
    for (int n = 1; n <= 6; ++n) names.push_back(c + "\\" + c + std::to_string(n) + ".pal");
    names.push_back("system\\" + c + "\\" + c + ".dat");
    EXPECT_TRUE(IsFolder("system\\" + c)) << c;
  }
  // The second pattern files of the two-form classes; bix's win quotes.
  names.push_back("tilbor\\tilbor2.pat");
  names.push_back("nuspa\\nuspa2.pat");
  for (int q : {0, 1, 2, 3, 10, 12, 13, 14, 15}) names.push_back("system\\bix\\" + Two(q) + ".dat");
  for (const datagen::ClassInfo& c : datagen::Classes()) {
    for (int q : c.QuoteNumbers()) names.push_back("system\\" + c.dataName + "\\" + Two(q) + ".dat");
    for (const std::string& extra : c.extraPatternFiles) names.push_back(c.dataName + "\\" + extra);
  }
  // A built class's voices, as its profile lists them.
  for (const ClassProfile* profile : kClassProfiles) {
    for (uint8_t voice : profile->voices)
      names.push_back(std::string(profile->dataName) + "\\wave\\" + Two(voice) + ".wav");
  }
  for (const std::string& name : names) EXPECT_TRUE(Exists(name)) << name;
  EXPECT_TRUE(IsFolder("replay"));
  EXPECT_EQ(datagen::Classes().size(), kClassNames.size());
  // Some files are named twice above (a second form's pattern file, bix's
  // quotes); with every class built the names above cover the whole set.
  EXPECT_GE(summary_.files, std::set<std::string>(names.begin(), names.end()).size());
}

void DataSet::KeyIni() {
  std::string bytes = Read("key.ini");
  ASSERT_EQ(bytes.size(), 160u);
  // CPU level, draw every frame + 1, bursts + 1, damage level, unused,
  // rounds: the game's defaults; screen mode 0; presets equal to set 0.
  EXPECT_EQ(ConfigByteRead(32), 0);
  EXPECT_EQ(ConfigByteRead(33), 2);
  EXPECT_EQ(ConfigByteRead(34), 2);
  EXPECT_EQ(ConfigByteRead(35), 2);
  EXPECT_EQ(ConfigByteRead(36), 2);
  EXPECT_EQ(ConfigByteRead(38), 2);
  for (size_t preset : {39u, 78u, 117u}) EXPECT_EQ(bytes.substr(preset, 32), bytes.substr(0, 32));
  EXPECT_EQ(ConfigByteRead(152), 0);
  EXPECT_EQ(ConfigByteRead(156), 0);
}

struct PictureNeed {
  std::string name;
  int width;  // the rectangles the scene cuts reach this far
  int height;
  int colours;  // colour-table entries the scene loads
  int first;    // the stored colours lie in first .. last
  int last;
};

void DataSet::FrontEndPictures() {
  std::vector<PictureNeed> needs = {
      {"system\\title.dat", 320, 240, 192, 0, 191},
      {"system\\title_ob.dat", 65, 152, 48, 0, 47},    // menu block, highlighted items to 77 + 66 + 9
      {"system\\config_ob.dat", 320, 333, 62, 0, 61},  // the panel at 182, 151 high
      {"system\\score.dat", 287, 256, 62, 0, 20},      // 214..253 belong to the record page's portrait
      {"system\\replay.dat", 320, 920, 62, 0, 61},     // the cursor rule at 918
      {"system\\chr_sel_bg.dat", 320, 474, 48, 0, 47},
      {"system\\chr_sel_ob.dat", 320, 1600, 174, 48, 173},  // its first 48 are chr_sel_bg's
      {"system\\stage\\all.dat", 297, 69 * 23, 16, 0, 15},
      {"system\\result.dat", 153, 536, 80, 0, 79},
      {"system\\winner.dat", 560, 480, 80, 0, 79},
      {"system\\stfr.dat", 320, 2520, 250, 0, 249},
      {"system\\object.dat", 320, 319, 80, 0, 79},
  };
  for (int n = 0; n < 174; ++n) needs.push_back({"system\\nl\\nl" + Three(n) + ".dat", 320, 240, 254, 0, 253});
  for (int s = 0; s <= 22; ++s) {
    needs.push_back({"system\\stage\\" + Two(s) + ".dat", 297, 69, 64, 0, 63});
    needs.push_back({"system\\bg\\bg" + Two(s) + ".dat", 640, 480, 94, 0, 93});
    needs.push_back({"system\\bg\\bg" + Two(s) + "b.dat", 640, 480, 0, 0, 79});
  }
  for (const datagen::ClassInfo& c : datagen::Classes()) {
    needs.push_back({"system\\" + c.dataName + "\\" + c.dataName + ".dat", 320, 240, 240, 0, 39});
    for (int q : c.QuoteNumbers())
      needs.push_back({"system\\" + c.dataName + "\\" + Two(q) + ".dat", 320, 240, 0, 0, 79});
  }
  for (const PictureNeed& need : needs) {
    SCOPED_TRACE(need.name);
    Decoded d = Decode(need.name, 0, 1);
    ASSERT_EQ(d.pictures.size(), 1u);
    EXPECT_TRUE(d.exact);
    EXPECT_GE(d.pictures[0]->width, need.width);
    EXPECT_GE(d.pictures[0]->height, need.height);
    EXPECT_GE(d.colours, need.colours);
    EXPECT_GE(d.minColour, need.first);
    EXPECT_LE(d.maxColour, need.last);
  }
}

void DataSet::EffectPictures() {
  // The object picture's top-left colour is the key of every effect, whose
  // transparent colour is the same stored 0.
  Decoded object = Decode("system\\object.dat", 0, 1);
  ASSERT_EQ(object.pictures.size(), 1u);
  EXPECT_EQ(object.pictures[0]->Row(0)[0], 0);
  Decoded effects = Decode("system\\effect\\effect.dat", 81, 920);
  ASSERT_EQ(effects.pictures.size(), 920u);
  EXPECT_TRUE(effects.exact);
  EXPECT_LE(effects.maxColour, 79);
  for (const auto& p : effects.pictures) EXPECT_EQ(p->Row(0)[0], 0);
}

void DataSet::EffectPatterns() {
  SpriteTable effects;
  ASSERT_TRUE(PatternFileLoad("system\\effect\\effect.pat", PatternLayout::SpritesOnly, effects, nullptr));
  Decoded sheet = Decode("system\\effect\\effect.dat", 81, 920);
  ASSERT_EQ(sheet.pictures.size(), 920u);
  // Up to 56 + the last round number, and every type the characters use.
  ASSERT_GE(effects.Size(), 72u);
  for (int type = 0; type < static_cast<int>(effects.Size()); ++type) {
    SCOPED_TRACE(type);
    ASSERT_GE(effects.FrameCount(type), 1);
    for (int f = 0; f < effects.FrameCount(type); ++f) {
      const SpriteFrame* frame = effects.FrameAt(type, f);
      ASSERT_NE(frame, nullptr);
      EXPECT_GE(frame->duration, 1);
      EXPECT_LE(frame->duration, 10);
      ASSERT_LT(frame->picture, 920);
      EXPECT_EQ(frame->width, sheet.pictures[frame->picture]->width);
      EXPECT_EQ(frame->height, sheet.pictures[frame->picture]->height);
    }
  }
  // The announcer steps type 27 to frame 26 and type 5 to frames 10 and 15.
  EXPECT_GE(effects.FrameCount(27), 27);
  EXPECT_GE(effects.FrameCount(5), 16);
  // The chain's length in frames: 27 up to its step to frame 26, 5 up to its
  // step to frame 10, then 21 .. 25 to their ends.
  auto frames = [&](int type, int upTo) {
    int total = 0;
    int n = upTo < 0 ? effects.FrameCount(type) : upTo;
    for (int f = 0; f < n; ++f) total += effects.FrameAt(type, f)->duration;
    return total;
  };
  int chain = frames(27, 26) + frames(5, 10);
  for (int type = 21; type <= 25; ++type) chain += frames(type, -1);
  EXPECT_GT(chain, 60);
  EXPECT_LT(chain, 360) << "the round call takes " << chain << " frames";
}

void DataSet::StageAnimations() {
  struct Need {
    int stage;
    int pictures;
    int patterns;
  };
  for (const Need& need : {Need{1, 58, 2}, Need{10, 5, 1}, Need{12, 2, 2}, Need{16, 4, 4}}) {
    SCOPED_TRACE(need.stage);
    std::string folder = "system\\bg\\bg" + Two(need.stage) + "\\";
    std::vector<std::unique_ptr<Surface>> pictures;
    for (int i = 0; i < need.pictures; ++i) {
      Decoded d = Decode(folder + Three(i) + ".dat", 0, 1);
      ASSERT_EQ(d.pictures.size(), 1u);
      EXPECT_LE(d.maxColour, 93);  // the stage's colours
      pictures.push_back(std::move(d.pictures[0]));
    }
    SpriteTable sprites;
    ASSERT_TRUE(PatternFileLoad((folder + "bg" + Two(need.stage) + ".pat").c_str(), PatternLayout::SpritesOnly, sprites,
                                nullptr));
    ASSERT_GE(static_cast<int>(sprites.Size()), need.patterns);
    for (int p = 0; p < need.patterns; ++p) {
      ASSERT_GE(sprites.FrameCount(p), 1);
      for (int f = 0; f < sprites.FrameCount(p); ++f) {
        const SpriteFrame* frame = sprites.FrameAt(p, f);
        EXPECT_GE(frame->duration, 1);
        ASSERT_LT(frame->picture, need.pictures);
        EXPECT_EQ(frame->width, pictures[frame->picture]->width);
        EXPECT_EQ(frame->height, pictures[frame->picture]->height);
      }
    }
  }
  // Stage 16's layers wrap at their picture widths, which are drawn twice
  // side by side.
  SpriteTable quad;
  ASSERT_TRUE(PatternFileLoad("system\\bg\\bg16\\bg16.pat", PatternLayout::SpritesOnly, quad, nullptr));
  const int wraps[] = {850, 806, 789, 947};
  for (int p = 0; p < 4; ++p) EXPECT_EQ(quad.FrameAt(p, 0)->width, wraps[p]);
}

void DataSet::Sounds() {
  Sound sound;
  sound.Init(Window());
  ASSERT_TRUE(sound.directSound);
  std::set<std::string> distinct;
  for (int id = 0; id < 65; ++id) {
    std::string name = "wave\\se\\" + Two(id) + ".wav";
    EXPECT_NE(sound.WaveLoad(name.c_str()), NoChannel) << name;
    distinct.insert(Read(name));
  }
  EXPECT_EQ(distinct.size(), 65u) << "every sound effect sounds different";
  // Both fighters' voices of any class fit beside the effects and the music.
  for (const std::string& c : kClassNames) {
    int voices = 0;
    for (int v = 0; v < 50; ++v) voices += Exists(c + "\\wave\\" + Two(v) + ".wav") ? 1 : 0;
    EXPECT_LE(65 + 2 * voices + 1, 150) << c;
    // A class voices what it plays: bix its footsteps and jump, dolvek only
    // its volley's shards, polv only its jump.
    EXPECT_GE(voices, 1) << c;
  }
  std::vector<uint16_t> bixVoices;
  for (int side = 0; side < 2; ++side) {
    for (int v = 0; v < 50; ++v) {
      std::string name = "bix\\wave\\" + Two(v) + ".wav";
      if (Exists(name)) bixVoices.push_back(sound.WaveLoad(name.c_str()));
    }
  }
  for (uint16_t channel : bixVoices) EXPECT_NE(channel, NoChannel);
  for (int piece : MusicNumbers()) {
    std::string name = "wave\\bgm\\bgm" + Two(piece) + ".wav";
    SCOPED_TRACE(name);
    uint16_t channel = sound.WaveLoad(name.c_str());
    ASSERT_NE(channel, NoChannel);
    sound.LoopPointsRead(name.c_str());
    // The loop ends before the data does, so the play position passes it.
    EXPECT_GT(sound.loopLength, 0);
    EXPECT_GT(sound.loopEnd, sound.loopLength);
    EXPECT_LT(static_cast<uint32_t>(sound.loopEnd), sound.pcmSize[channel]);
    EXPECT_EQ(sound.loopLength % 4, 0);
    sound.ChannelFree(channel);
  }
}

// What every class's data must do for the fight: pictures in the class's
// colours and as many as its pictureMax says, every sequence the shared
// states (and, for the built classes, its own moves) start, long enough,
// with boxes that make hits, guards, throws and pushes happen.
void DataSet::CharacterCheck(const std::string& name, int pictureMax, const std::map<int, int>& needs,
                             const std::string& patternFile, const FormNeeds* form) {
  SCOPED_TRACE(name + " " + patternFile);
  Decoded pictures = Decode(name + "\\" + name + ".dat", 128, static_cast<size_t>(pictureMax) + 1, true);
  ASSERT_EQ(pictures.pictures.size(), static_cast<size_t>(pictureMax) + 1);
  EXPECT_TRUE(pictures.exact) << "pictures 0.." << pictureMax << " and nothing after";
  EXPECT_EQ(pictures.colours, 240) << "six colour variants of 40";
  EXPECT_LE(pictures.maxColour, 39) << "the character's own 40 colours";
  for (const auto& p : pictures.pictures) EXPECT_EQ(p->Row(0)[0], 0) << "one colour key for all pictures";
  for (int n = 1; n <= 6; ++n) {
    PaletteEntry palette[256] = {};
    EXPECT_EQ(graphics.PaletteLoad(palette, (name + "\\" + name + std::to_string(n) + ".pal").c_str(), 0, 95, 40), 1);
  }

  SpriteTable sprites;
  RecordTable records;
  ASSERT_TRUE(PatternFileLoad((name + "\\" + patternFile).c_str(), PatternLayout::Character, sprites, &records));
  for (const auto& [id, count] : needs) {
    EXPECT_GE(static_cast<int>(sprites.FrameCount(id)), count) << "sequence " << id;
  }
  if (form != nullptr) {
    for (const std::string& unmet : FormNeedsUnmet(*form, sprites, records)) ADD_FAILURE() << unmet;
  }
  for (int id = 0; id < kSequenceIdCount; ++id) {
    for (int f = 0; f < sprites.FrameCount(id); ++f) {
      SCOPED_TRACE("sequence " + std::to_string(id) + " frame " + std::to_string(f));
      const SpriteFrame* s = sprites.FrameAt(id, f);
      const FrameRecord* r = records.FrameAt(id, f);
      ASSERT_NE(s, nullptr);
      ASSERT_NE(r, nullptr);
      EXPECT_GE(s->duration, 3);
      ASSERT_LE(s->picture, pictureMax);
      const Surface& picture = *pictures.pictures[s->picture];
      EXPECT_EQ(s->width, picture.width);
      EXPECT_EQ(s->height, picture.height);
      bool display = id >= 43 && id <= 49 && id != 47;
      if (id < 400 && !display) {
        EXPECT_FALSE(r->pushBox.Empty()) << "pushes need a push box";
        EXPECT_FALSE(r->hurtBoxes[0].Empty()) << "hits need a hurt box";
        // The actor's position lies inside the push box's width.
        EXPECT_LE(r->pushBox.x1, s->anchorX);
        EXPECT_GE(r->pushBox.x2, s->anchorX);
      }
      bool attacking = false;
      for (const Box& b : r->attackBoxes) attacking = attacking || !b.Empty();
      if (!attacking) continue;
      const Box& a = r->attackBoxes[0];
      // The reach is drawn: the attack box lies in the picture.
      EXPECT_GE(a.x1, 0);
      EXPECT_GE(a.y1, 0);
      EXPECT_LE(a.x2, s->width);
      EXPECT_LE(a.y2, s->height);
      bool isThrow = (r->attackFlags & 0x0040) != 0;
      EXPECT_TRUE(isThrow || (r->attackFlags & 0x0007) != 0) << "a guard class or a throw";
      EXPECT_GE(r->damage, 0);
      EXPECT_LE(r->damage, 2000);
      EXPECT_GE(r->guardDamage, 0);
      EXPECT_LE(r->guardDamage, r->damage);
      EXPECT_GE(r->airReaction, 1) << "a knock-out needs a reaction";
      EXPECT_GE(r->attackerHitStop, 0);
      EXPECT_LE(r->attackerHitStop, 60);
      EXPECT_GE(r->defenderHitStop, 0);
      EXPECT_LE(r->defenderHitStop, 60);
      EXPECT_GT(r->prorationFactor, 0.0f);
      EXPECT_LE(r->prorationFactor, 1000.0f);
      EXPECT_LE(r->knockbackX, 0.0f) << "pushes away";
      EXPECT_GE(r->powerGainHit, 0);
      EXPECT_LE(r->powerGainHit, 200);
      EXPECT_LT(r->sparkType, 72);
      EXPECT_LT(r->hitSound, 65);
    }
  }
}

void DataSet::Bix() {
  // Its pictures and sequences are checked with every class; here what its
  // moves need besides.
  SpriteTable sprites;
  RecordTable records;
  ASSERT_TRUE(PatternFileLoad("bix\\bix.pat", PatternLayout::Character, sprites, &records));
  // Lying in 99 past tick 99 lets a living character get up. (What its own
  // moves need is checked with every built class, from its profile.)
  EXPECT_GT(sprites.FrameAt(99, 0)->duration, 99);
  // The throws follow only a grab made at frame 1, and see it on a later
  // tick of that frame: they reach out at frame 1 alone, and it lasts.
  for (int id : {220, 240}) {
    for (int f = 0; f < sprites.FrameCount(id); ++f) {
      bool reaches = false;
      for (const Box& b : records.FrameAt(id, f)->attackBoxes) reaches = reaches || !b.Empty();
      EXPECT_EQ(reaches, f == 1) << id << " frame " << f;
    }
    EXPECT_GT(sprites.FrameAt(id, 1)->duration, 1) << id;
  }
  // Free states can be guarded from and cancelled into moves.
  for (int id : {0, 1, 2, 3}) {
    EXPECT_TRUE(records.FrameAt(id, 0)->flags & 0x0010) << id;
    EXPECT_TRUE(records.FrameAt(id, 0)->flags & 0x0008) << id;
  }
  // Ranks let specials cancel normals and supers cancel specials.
  EXPECT_GE(records.Find(250)->rank, records.Find(200)->cancelLevel);
  EXPECT_GE(records.Find(300)->rank, records.Find(250)->cancelLevel);
  EXPECT_LT(records.Find(250)->rank, records.Find(250)->cancelLevel);
}

void DataSet::EveryClass() {
  for (const datagen::ClassInfo& c : datagen::Classes()) {
    // A built class's data is its profile's.
    const ClassProfile* profile = ClassProfileFind(c.dataName.c_str());
    EXPECT_EQ(c.profile, profile) << c.dataName;
    if (profile != nullptr) {
      EXPECT_EQ(c.pictureMax, profile->pictureMax) << c.dataName;
      EXPECT_EQ(c.extraPatternFiles.size(), profile->secondPatternFile != nullptr ? 1u : 0u) << c.dataName;
    }
    // Each form's file is held to what that form's code needs.
    const FormNeeds first = profile != nullptr ? profile->FirstForm() : FormNeeds{};
    const FormNeeds* second = profile != nullptr ? &profile->secondForm : nullptr;
    CharacterCheck(c.dataName, c.pictureMax, kCommonNeeds, c.dataName + ".pat", profile != nullptr ? &first : nullptr);
    for (const std::string& extra : c.extraPatternFiles)
      CharacterCheck(c.dataName, c.pictureMax, kCommonNeeds, extra, second);
  }
  for (const ClassProfile* profile : kClassProfiles) {
    EXPECT_NE(datagen::ClassOfRoster(profile->rosterIndices[0]), nullptr) << profile->dataName;
  }
}

// The game's start-up on the set (the context loads its sounds, effect
// patterns and pictures), then what a battle set-up loads: both fighters'
// data and every stage with its backdrop, animation and music.
void DataSet::StartUp() {
  Shell shell;
  bool started = false;
  shell.sceneFactory = [&](Shell& s) {
    started = true;
    Fight(s);
    host::MessagePost(s.hwnd, host::kMsgClose);
  };
  EXPECT_EQ(shell.Run(), 1000);
  EXPECT_TRUE(started);
}

void DataSet::Fight(Shell& shell) {
  GameContext& context = *shell.gameContext;
  for (int id = 0; id < 65; ++id) EXPECT_NE(context.seChannels[id], NoChannel) << "sound effect " << id;
  EXPECT_GE(context.effectPatterns.Size(), 72u);
  EXPECT_GE(context.effectPatterns.FrameCount(27), 27);
  for (int i = 0; i < kEffectPictureCount; ++i) EXPECT_TRUE(context.effectPictures[i]) << "effect picture " << i;
  ASSERT_TRUE(context.objectPicture);
  EXPECT_EQ(context.objectColourKey, 175);
  // The system colours are the object picture's: the darkening colour 176
  // is dark, the colour key's entry is never shown.
  EXPECT_LT(context.palette[176].red + context.palette[176].green + context.palette[176].blue, 100);

  // The round call runs through the announcer's effects to the fight, for
  // the first round (type 27) and for a later one (type 5), drawn as it goes.
  context.BattleReset();
  for (int round : {1, 2}) {
    SCOPED_TRACE("round " + std::to_string(round));
    context.roundNumber = static_cast<uint8_t>(round);
    context.roundPhase = 99;
    EffectDesc call;
    call.action = round == 1 ? 27 : 5;
    call.x = 160;
    call.y = 120;
    call.blendMode = 2;
    call.layer = 2;
    call.screenFixed = 1;
    call.spawnSound = round == 1 ? NoSound : static_cast<uint8_t>(11 + round);
    context.EffectSpawn(call);
    int frames = 0;
    while (context.roundPhase != 0 && frames < 1000) {
      context.EffectUpdateAll();
      for (uint8_t layer = 0; layer < 4; ++layer) context.EffectDrawLayer(-160, 0, layer);
      ++frames;
    }
    EXPECT_EQ(context.roundPhase, 0) << "the fight never begins";
    EXPECT_LT(frames, 360);
  }

  // Both fighters bix, as a versus fight loads them: player 2 in colour 1
  // with its alternate palette.
  context.gameMode = GameMode::Versus;
  context.altPalette[1] = 1;
  TestCharacter* fighters[2];
  for (int side = 0; side < 2; ++side) {
    fighters[side] = new TestCharacter(&shell.characterSlot[1 - side], &context, &shell.graphics, &shell.input,
                                       &shell.sound, static_cast<int8_t>(side), "bix");
    fighters[side]->pictureMax = 701;
    fighters[side]->colour = static_cast<uint8_t>(side);
    shell.characterSlot[side] = fighters[side];
  }
  for (TestCharacter* fighter : fighters) fighter->DataLoad();
  for (TestCharacter* fighter : fighters) {
    SCOPED_TRACE("side " + std::to_string(fighter->side));
    ASSERT_EQ(fighter->pictures.size(), 702u);
    for (const auto& picture : fighter->pictures) EXPECT_TRUE(picture);
    EXPECT_EQ(fighter->colourKey, 95 + 40 * fighter->side);
    int voices = 0;
    for (uint16_t channel : fighter->voices) voices += channel != NoChannel ? 1 : 0;
    EXPECT_EQ(voices, 7);
    EXPECT_GE(static_cast<int>(fighter->spriteTable->FrameCount(318)), 17);
  }
  // The fight counted in the statistics record, which the game writes into
  // its system folder but never creates.
  CharacterRecord record;
  record.Load("bix");
  EXPECT_EQ(record.playCount, 2);

  for (int stage = 0; stage <= 22; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    std::string name = "system\\bg\\bg" + Two(stage);
    context.stagePicture.reset();
    context.PictureLoad(context.stagePicture, (name + ".dat").c_str(), 0, 1);
    EXPECT_EQ(shell.graphics.PaletteLoad(context.palette, (name + ".dat").c_str(), 0, 1, 94), 1);
    context.backdropPicture.reset();
    context.PictureLoad(context.backdropPicture, (name + "b.dat").c_str(), 0, 175);
    ASSERT_TRUE(context.stagePicture);
    ASSERT_TRUE(context.backdropPicture);
    EXPECT_EQ(context.stagePicture->width, 640);
    EXPECT_EQ(context.stagePicture->height, 480);
    std::unique_ptr<StageAnimation> animation = StageAnimationCreate(&shell.graphics, stage);
    bool animated = stage == 1 || stage == 10 || stage == 12 || stage == 16;
    EXPECT_EQ(animation != nullptr, animated);
    if (animation) {
      EXPECT_TRUE(animation->FilesPresent());
      for (int frame = 0; frame < 100; ++frame) {
        animation->Update();
        animation->Draw(-160, 0, 0);
        animation->Draw(-160, 0, 1);
      }
    }
    EXPECT_NE(context.BgmPlay(10 + stage), 0);
  }
  // The blend tables from the fight's palette: stage, fighters and system
  // colours all loaded.
  shell.graphics.BlendTablesBuild(context.palette);
  for (int piece : {2, 3, 4, 5, 8, 9}) EXPECT_NE(context.BgmPlay(piece), 0) << "music " << piece;
  context.BgmStop();
}

// The game as it starts: its own scenes on the set, the title running for a
// second.
void DataSet::Scenes() {
  Shell shell;
  const uint64_t frames = 60;
  hl::FrameWaitHookSet([&shell, frames] {
    if (hl::FrameWaitCount() == frames) host::MessagePost(shell.hwnd, host::kMsgClose);
  });
  TitleScene* title = nullptr;
  StaffRollScene* roll = nullptr;
  shell.sceneFactory = [&](Shell& s) {
    ScenesCreate(s);
    title = dynamic_cast<TitleScene*>(s.sceneTable[kSceneTitle]);
    roll = dynamic_cast<StaffRollScene*>(s.sceneTable[kSceneStaffRoll]);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(roll, nullptr);
    ASSERT_TRUE(title->backgroundPicture);
    ASSERT_TRUE(title->overlayPicture);
    EXPECT_EQ(title->backgroundPicture->width, 320);
    EXPECT_GE(title->overlayPicture->height, 152);
    ASSERT_TRUE(roll->backgroundPicture);
    EXPECT_GE(roll->backgroundPicture->height, 2520);
  };
  EXPECT_EQ(shell.Run(), 1000);
  EXPECT_GE(hl::PresentCount(), frames - 1);
  hl::FrameWaitHookSet(nullptr);
}

TEST_F(DataSet, GeneratedSetLoadsInTheGame) {
  const std::pair<const char*, void (DataSet::*)()> checks[] = {
      {"files and folders", &DataSet::Files},
      {"key.ini", &DataSet::KeyIni},
      {"front-end, stage and portrait pictures", &DataSet::FrontEndPictures},
      {"effect pictures", &DataSet::EffectPictures},
      {"effect patterns", &DataSet::EffectPatterns},
      {"stage animations", &DataSet::StageAnimations},
      {"sounds", &DataSet::Sounds},
      {"every class", &DataSet::EveryClass},
      {"bix", &DataSet::Bix},
      {"start-up and a fight's set-up", &DataSet::StartUp},
      {"the game's scenes", &DataSet::Scenes},
  };
  for (const auto& [what, check] : checks) {
    SCOPED_TRACE(what);
    (this->*check)();
  }
}

// Two classes can meet in any colours, and a mirror match shifts one side's
// hues, so colour alone does not tell them apart: the letter each figure and
// portrait wears must be its class's own.
TEST(DataSetArt, EveryClassWearsALetterNoOtherClassWears) {
  const std::vector<datagen::ClassInfo>& classes = datagen::Classes();
  for (size_t i = 0; i < classes.size(); ++i) {
    const char mark = classes[i].look.mark;
    EXPECT_TRUE(mark >= 'A' && mark <= 'Z') << classes[i].dataName << " wears no letter";
    for (size_t j = 0; j < i; ++j) {
      EXPECT_NE(classes[j].look.mark, mark) << classes[j].dataName << " and " << classes[i].dataName;
    }
  }
}

// The check of a built class's needs on data that falls short of them, one
// shortfall at a time: a sequence a frame short, a strike without its box or
// with the wrong flags, a held frame too short, a follower that ends first.
class ProfileCheck : public ::testing::Test, public HeadlessTest {};

TEST_F(ProfileCheck, DataShorterThanTheClassNeedsIsRefused) {
  const datagen::ClassInfo& info = *datagen::ClassOfRoster(1);
  struct Case {
    const char* what;
    std::function<void(datagen::CharacterBuilder&)> damage;
    const char* unmet;  // the line the check gives
  };
  const datagen::FrameDef still = datagen::Still(3, datagen::poses::Stand());
  const Case cases[] = {
      {"as written", [](datagen::CharacterBuilder&) {}, ""},
      {"the secret super a frame short",
       [&](datagen::CharacterBuilder& b) { b.Sequence(318, 3, 5, std::vector<datagen::FrameDef>(16, still)); },
       "sequence 318 has 16 frames, the class needs 17"},
      {"the standing A without its strike",
       [&](datagen::CharacterBuilder& b) { b.Sequence(200, 1, 1, std::vector<datagen::FrameDef>(4, still)); },
       "sequence 200 frame 1 strikes without an attack box"},
      {"the lunge's top too short",
       [&](datagen::CharacterBuilder& b) {
         std::vector<datagen::FrameDef> frames(8, still);
         for (datagen::FrameDef& f : frames) f.attacking = true, f.attack.attackFlags = 7;
         frames[6].duration = 40;
         b.Sequence(256, 2, 3, frames);
       },
       "sequence 256 frame 4 lasts 9 ticks, the class waits in it longer than 62"},
      {"a throw that is no throw",
       [&](datagen::CharacterBuilder& b) {
         std::vector<datagen::FrameDef> frames(4, still);
         frames[1].attacking = true;
         frames[1].attack.attackFlags = 7;
         b.Sequence(220, 1, 9, frames);
       },
       "sequence 220 frame 1 strikes with the wrong guard or throw flags"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    datagen::CharacterBuilder builder(info);
    datagen::CommonStates(builder);
    datagen::CommonObjects(builder);
    info.moves(builder);
    c.damage(builder);
    datagen::DataWriter out(dir.path());
    builder.PatternsWrite(out, "bix.pat");
    SpriteTable sprites;
    RecordTable records;
    ASSERT_TRUE(PatternFileLoad("bix\\bix.pat", PatternLayout::Character, sprites, &records));
    const std::vector<std::string> unmet = ProfileNeedsUnmet(kBixProfile, sprites, records);
    if (*c.unmet == '\0') {
      EXPECT_TRUE(unmet.empty()) << unmet.front();
    } else {
      EXPECT_NE(std::find(unmet.begin(), unmet.end(), c.unmet), unmet.end())
          << (unmet.empty() ? std::string("nothing refused") : unmet.front());
    }
  }
  // A follower that must outlast what it follows.
  ClassProfile follower = kBixProfile;
  const SequenceOutlast outlast[] = {{401, 318}};
  follower.outlasts = outlast;
  datagen::CharacterBuilder builder(info);
  datagen::CommonStates(builder);
  datagen::CommonObjects(builder);
  info.moves(builder);
  datagen::DataWriter out(dir.path());
  builder.PatternsWrite(out, "bix.pat");
  SpriteTable sprites;
  RecordTable records;
  ASSERT_TRUE(PatternFileLoad("bix\\bix.pat", PatternLayout::Character, sprites, &records));
  EXPECT_EQ(ProfileNeedsUnmet(follower, sprites, records),
            std::vector<std::string>{"sequence 401 ends no later than sequence 318, which it must outlast"});
  // A guard point the data does not give.
  ClassProfile stance = kBixProfile;
  const SequenceNeed point[] = {{200, 4, StrikeKind::GuardPoint, 1, 1}};
  stance.sequences = point;
  stance.holds = {};
  EXPECT_EQ(ProfileNeedsUnmet(stance, sprites, records),
            std::vector<std::string>{"sequence 200 frame 1 has no guard point"});
}

// A class built without a hand-written data writer gets its data from its
// profile: here a class of polv's picture count with a full move list, every
// kind of strike, a held frame and a follower.
TEST_F(ProfileCheck, DataWrittenFromAProfileMeetsIt) {
  // 60 and 96 are shared states the class plays further.
  std::vector<SequenceNeed> sequences = {{30, 3}, {178, 4}, {60, 14}};
  for (uint16_t id = 200; id < 212; ++id) sequences.push_back({id, 6, StrikeKind::Mid, 2, 3});
  sequences.push_back({212, 5, StrikeKind::Low, 2, 2});
  sequences.push_back({213, 4, StrikeKind::Overhead, 1, 2});
  sequences.push_back({220, 4, StrikeKind::Throw, 1, 1});
  sequences.push_back({221, 8});
  sequences.push_back({240, 3, StrikeKind::AirThrow, 1, 1});
  for (uint16_t id = 250; id < 290; ++id) sequences.push_back({id, 12, StrikeKind::Mid, 4, 7});
  sequences.push_back({290, 5, StrikeKind::GuardPoint, 3, 3});
  for (uint16_t id = 300; id < 320; ++id) {
    sequences.push_back({id, 30, StrikeKind::Mid, 10, 12});
    sequences.push_back({id, 30, StrikeKind::Mid, 20, 22});
  }
  for (uint16_t id = 400; id < 430; ++id) sequences.push_back({id, 10, StrikeKind::Object, 0, 9});
  sequences.push_back({430, 1});
  const FrameHold holds[] = {{250, 3, 100}, {400, 9, 200}, {96, 2, 50}};
  // Frames over quickly, reaching past the frames asked for.
  const FrameQuick quick[] = {{251, 2, 14, 6}};
  const SequenceOutlast outlasts[] = {{430, 300}, {178, 99}};
  const uint8_t roster[] = {5};
  const uint8_t voices[] = {0, 1};
  // Labelled one by one, and by family where the pictures would run out.
  for (const uint16_t pictureMax : {uint16_t{381}, uint16_t{300}}) {
    SCOPED_TRACE(pictureMax);
    ClassProfile profile;
    profile.dataName = "polv";
    profile.pictureMax = pictureMax;
    profile.rosterIndices = roster;
    profile.voices = voices;
    profile.sequences = sequences;
    profile.holds = holds;
    profile.quick = quick;
    profile.outlasts = outlasts;
    profile.secondPatternFile = "polv2.pat";

    datagen::ClassInfo info = *datagen::ClassOfRoster(5);
    info.profile = &profile;
    info.pictureMax = pictureMax;
    datagen::CharacterBuilder builder(info);
    datagen::CommonStates(builder);
    datagen::CommonObjects(builder);
    datagen::ProfileMoves(builder);
    datagen::DataWriter out(dir.path());
    builder.PicturesWrite(out);
    builder.PatternsWrite(out, "polv.pat");

    SpriteTable sprites;
    RecordTable records;
    ASSERT_TRUE(PatternFileLoad("polv\\polv.pat", PatternLayout::Character, sprites, &records));
    for (const std::string& unmet : ProfileNeedsUnmet(profile, sprites, records)) ADD_FAILURE() << unmet;
    // Labelled pictures, within the class's count; every move is a move.
    for (const SequenceNeed& need : profile.sequences) {
      const SpriteFrame* frame = sprites.FrameAt(need.id, 0);
      ASSERT_NE(frame, nullptr) << need.id;
      EXPECT_LE(frame->picture, profile.pictureMax) << need.id;
    }
    EXPECT_GE(records.Find(250)->rank, records.Find(200)->cancelLevel) << "specials cancel normals";
    EXPECT_GE(records.Find(300)->rank, records.Find(250)->cancelLevel) << "supers cancel specials";
    EXPECT_TRUE(records.FrameAt(201, 2)->flags & kFrameCancelable) << "a normal is cancelled from its strike on";
    EXPECT_FALSE(records.FrameAt(201, 1)->flags & kFrameCancelable);
    // A shared state played further keeps its look and flags: its last
    // frame repeated, a held frame drawn out in place.
    EXPECT_EQ(sprites.FrameCount(60), 14);
    EXPECT_EQ(sprites.FrameAt(60, 13)->picture, sprites.FrameAt(60, 3)->picture);
    EXPECT_EQ(records.FrameAt(60, 13)->flags, records.FrameAt(60, 3)->flags);
    EXPECT_EQ(sprites.FrameCount(96), 4);
    EXPECT_GT(sprites.FrameAt(96, 2)->duration, 50);
    EXPECT_FALSE(records.FrameAt(301, 12)->flags & kFrameCancelable) << "a super is never cancelled";
    EXPECT_TRUE(records.FrameAt(212, 2)->flags & kFrameCrouching);
    EXPECT_TRUE(records.FrameAt(30, 0)->flags & kFrameGuardCapable) << "a free state of the class";
    // A guard point turns blows aside on its frame, with no box of its own.
    const uint16_t points = kFrameGuardPointStand | kFrameGuardPointCrouch;
    EXPECT_EQ(records.FrameAt(290, 3)->flags & points, points);
    EXPECT_EQ(records.FrameAt(290, 2)->flags & points, 0);
    EXPECT_TRUE(records.FrameAt(290, 3)->attackBoxes[0].Empty());
    // The shared states stay as every class has them; one the class plays
    // further (the run's brake 178) keeps its frames and flags, lengthened.
    EXPECT_EQ(sprites.FrameCount(163), 5);
    EXPECT_EQ(sprites.FrameCount(178), 4);
    EXPECT_TRUE(records.FrameAt(178, 3)->flags & kFrameCancelable) << "free to cut short";
    EXPECT_EQ(sprites.FrameCount(251), 15);
    EXPECT_EQ(sprites.FrameAt(251, 14)->duration, 6);
    EXPECT_EQ(sprites.FrameAt(251, 1)->duration, 9);

    // The checker holds the data to the quick frames too.
    const FrameQuick quicker[] = {{251, 2, 2, 5}};
    profile.quick = quicker;
    EXPECT_EQ(ProfileNeedsUnmet(profile, sprites, records),
              std::vector<std::string>{"sequence 251 frame 2 lasts 6 ticks, the class needs it over within 5"});
  }
}

// A class with two forms: each form's file is written from that form's
// needs, over the one set of pictures, and the checker holds each file to
// its own form's needs.
TEST_F(ProfileCheck, EachFormsFileIsWrittenFromItsOwnNeedsAndHeldToThem) {
  // The first form's move 256 hands over at frame 13, so the second file
  // gives it more frames; 300 is the second form's own, with a held frame;
  // the sub-object 400 lives on across the switch.
  const SequenceNeed first[] = {{200, 6, StrikeKind::Mid, 2, 3}, {256, 14}, {400, 8, StrikeKind::Object, 0, 7}};
  const SequenceNeed second[] = {{256, 20, StrikeKind::Mid, 15, 16}, {300, 10, StrikeKind::Mid, 5, 6}, {400, 8}};
  const FrameHold secondHolds[] = {{300, 2, 60}};
  const uint8_t roster[] = {0};
  ClassProfile profile;
  profile.dataName = "tilbor";
  profile.pictureMax = 660;
  profile.rosterIndices = roster;
  profile.sequences = first;
  profile.secondPatternFile = "tilbor2.pat";
  profile.secondForm = {second, secondHolds, {}, {}};
  datagen::ClassInfo info = *datagen::ClassOfRoster(0);
  info.profile = &profile;
  info.moves = datagen::ProfileMoves;
  info.extraPatternFiles = {"tilbor2.pat"};
  datagen::DataWriter out(dir.path());
  datagen::ClassPatternsAndPicturesWrite(out, info);

  SpriteTable sprites[2];
  RecordTable records[2];
  ASSERT_TRUE(PatternFileLoad("tilbor\\tilbor.pat", PatternLayout::Character, sprites[0], &records[0]));
  ASSERT_TRUE(PatternFileLoad("tilbor\\tilbor2.pat", PatternLayout::Character, sprites[1], &records[1]));
  for (const std::string& unmet : FormNeedsUnmet(profile.FirstForm(), sprites[0], records[0])) ADD_FAILURE() << unmet;
  for (const std::string& unmet : FormNeedsUnmet(profile.secondForm, sprites[1], records[1])) ADD_FAILURE() << unmet;
  // The first file knows nothing of the second form's own moves; the second
  // keeps the shared states and what the first form leaves running.
  EXPECT_EQ(sprites[0].FrameCount(300), 0);
  EXPECT_EQ(sprites[0].FrameCount(256), 14);
  EXPECT_EQ(sprites[1].FrameCount(0), sprites[0].FrameCount(0));
  EXPECT_EQ(sprites[1].FrameCount(200), 6);
  EXPECT_EQ(sprites[1].FrameCount(256), 20);
  // The second form's pictures are its own, in the one picture file.
  EXPECT_NE(sprites[1].FrameAt(256, 0)->picture, sprites[0].FrameAt(256, 0)->picture);
  EXPECT_LE(sprites[1].FrameAt(300, 9)->picture, profile.pictureMax);

  // A second file that lacks the second form's needs (as a copy of the
  // first would) is refused, each shortfall named.
  const std::vector<std::string> unmet = FormNeedsUnmet(profile.secondForm, sprites[0], records[0]);
  EXPECT_NE(std::find(unmet.begin(), unmet.end(), "sequence 256 has 14 frames, the class needs 20"), unmet.end());
  EXPECT_NE(std::find(unmet.begin(), unmet.end(), "sequence 300 has 0 frames, the class needs 10"), unmet.end());
}

}  // namespace
