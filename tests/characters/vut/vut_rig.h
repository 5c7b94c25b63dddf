// Two vut characters on the tick driver, over small data written from a
// table of sequences: every state and move the class's code addresses, with
// frame counts and durations a test can count on (a file frame is three
// ticks). Hits come from the tests themselves, which write hitResult the way
// a connecting attack box would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "characters/vut/character_vut.h"
#include "datakit/data_folder.h"
#include "platform/input.h"
#include "support/fight_rig.h"

// Frame durations in file frames, by sequence id.
using VutSequences = std::map<int, std::vector<int32_t>>;

inline std::vector<int32_t> Frames(int n, int32_t duration = 1) {
  return std::vector<int32_t>(static_cast<size_t>(n), duration);
}

// Four frames of one file frame for every id the class may show, with the
// lengths its scripts count on where four are not enough.
inline VutSequences VutDefaultSequences() {
  VutSequences s;
  for (int id = 0; id <= 199; ++id) s[id] = Frames(4);
  for (int id = 200; id <= 331; ++id) s[id] = Frames(8);
  for (int id = 404; id <= 454; ++id) s[id] = Frames(4);
  for (int id = 495; id <= 499; ++id) s[id] = Frames(2);
  s[1] = s[2] = Frames(8);
  for (int id : {4, 5, 6, 14, 15, 16}) s[id] = Frames(6);
  s[47] = Frames(5);
  for (int id = 59; id <= 67; ++id) s[id] = Frames(14);
  s[71] = Frames(14);
  s[82] = Frames(18);
  s[96] = Frames(9);
  s[99] = {40, 1, 1};
  s[162] = Frames(14);
  s[164] = Frames(9);
  s[165] = s[166] = Frames(6);
  s[178] = Frames(2);
  s[180] = Frames(9);
  return s;
}

// One draw Random(0, range) that gives value.
struct Draw {
  int value;
  int range;
};
using Draws = std::vector<Draw>;

inline Draws operator+(Draws a, const Draws& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class VutRig : public ::testing::Test, public FightRig {
 public:
  struct Request {
    int tick;
    int id;
    bool operator==(const Request&) const = default;
  };

 protected:
  void TearDown() override {
    context->replayFile.Close();
    context->replayMode = ReplayMode::Off;
  }
  void SetUp() override {
    datakit::DataFolderMake(dir.path(), "system\\vut");
    datakit::DataFolderMake(dir.path(), "replay");
    context->gameMode = GameMode::Versus;
    driver.afterTick = [this] {
      CharacterBase& c = *slots[0];
      const int tick = driver.ticks + 1 - tickBase;
      if (c.voiceRequest != kRequestNone) voices.push_back({tick, c.voiceRequest});
      if (c.soundEffectRequest != kRequestNone) soundEffects.push_back({tick, c.soundEffectRequest});
      for (CharacterBase* s : slots) s->voiceRequest = s->soundEffectRequest = kRequestNone;
    };
  }

  // Writes the data when it differs from what the folder holds, then puts a
  // loaded vut on both sides: player 1 at x 240 facing right, player 2 at
  // 400 facing left.
  void Fighters(const VutSequences& sequences = VutDefaultSequences()) {
    if (sequences != written_) {
      CharacterData data = CharacterData::Small();
      data.name = CharacterVut::kDataName;
      while (data.pictures.size() < CharacterVut::kPictureMax + 1u) data.pictures.push_back(datakit::Image(1, 1, 7));
      data.patterns.clear();
      for (const auto& [id, durations] : sequences) data.patterns.push_back(datakit::PatternSequence(id, durations));
      data.Write(dir.path());
      written_ = sequences;
    }
    for (int side = 0; side < 2; ++side) {
      Clear(side);
      slots[side] =
          new CharacterVut(&slots[1 - side], context.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
    }
    for (int side = 0; side < 2; ++side) slots[side]->DataLoad();
    for (CharacterBase* c : slots) c->voiceRequest = c->soundEffectRequest = kRequestNone;
  }

  CharacterVut& Vut(int side) { return *static_cast<CharacterVut*>(slots[side]); }
  CharacterVut& P1() { return Vut(0); }
  CharacterVut& P2() { return Vut(1); }

  // Puts a character into a state as the hit resolution or a move would:
  // the id first, then the restart.
  static void Enter(CharacterBase& c, uint16_t id) {
    c.action = id;
    c.SequenceRestart();
  }
  void Run(int ticks, uint8_t player1 = 0) { driver.Hold(player1, ticks); }
  // Ticks until player 1 leaves `id` (at most `limit`); the ticks taken.
  int RunWhile(uint16_t id, int limit = 2000, uint8_t player1 = 0) {
    int ticks = 0;
    while (P1().action == id && ticks < limit) {
      driver.Tick(TickInput{player1, 0});
      ++ticks;
    }
    return ticks;
  }

  // The live effects of the context's pool of a type, in slot order.
  std::vector<EffectSlot> Effects(uint16_t type) const {
    std::vector<EffectSlot> found;
    for (int i = 0; i < kEffectSlotCount; ++i)
      if (context->effectActive[i] && context->effects[i].type == type) found.push_back(context->effects[i]);
    return found;
  }
  // Player 1's live sub-objects of a sequence id, as slot indices in ring order.
  std::vector<int> Objects(uint16_t id) {
    std::vector<int> found;
    P1().ForEachLiveObject([&](int i) {
      if (P1().objects[i].action == id) found.push_back(i);
    });
    return found;
  }
  // Frees every sub-object of player 1 through the class's own removal.
  void ObjectsClear() {
    for (int i = 0; i < kSubObjectCount; ++i)
      if (P1().objectActive[i]) P1().ObjectRemove(static_cast<int16_t>(i));
  }
  // Every live sub-object id of player 1, in ring order.
  std::vector<int> ObjectIds() {
    std::vector<int> found;
    P1().ForEachLiveObject([&](int i) { found.push_back(P1().objects[i].action); });
    return found;
  }
  // Every frame of every sequence of player 1 cancelable, every rank 1,
  // every cancel level 0: anything may start anything unless a test says
  // otherwise.
  void TablesOpen() {
    for (int id = 0; id < kSequenceIdCount; ++id) {
      FrameList<FrameRecord>* list = P1().frameTable->Find(id);
      list->rank = 1;
      list->cancelLevel = 0;
      for (FrameRecord& f : list->frames) f.flags = kFrameCancelable;
    }
  }

  // Player 1's voice and sound-effect requests by tick, counted from
  // tickBase (1 = the first tick after it), cleared after each tick as the
  // battle does once it has played them.
  // The draws of the recorded random numbers come from a replay stream of
  // chosen words from now on: for each draw the smallest word that gives
  // its value.
  void Script(const Draws& draws) {
    context->replayFile.Close();
    std::string bytes;
    for (const Draw& d : draws) {
      const uint32_t word = (static_cast<uint32_t>(d.value) * 32768u + static_cast<uint32_t>(d.range) - 1) /
                            static_cast<uint32_t>(d.range);
      bytes.push_back(static_cast<char>(word & 0xFF));
      bytes.push_back(static_cast<char>(word >> 8));
    }
    dir.Write("replay/draws.rep", bytes);
    context->replayMode = ReplayMode::Play;
    context->replayFile.OpenRead("replay\\draws.rep");
    ASSERT_EQ(context->replayFile.remaining, bytes.size());
  }
  // Every scripted word was drawn, and no more.
  void ExpectAllDrawn() {
    EXPECT_EQ(context->replayFile.remaining, 0u) << "fewer draws than scripted";
    EXPECT_EQ(context->replayFile.endFlag, 0) << "more draws than scripted";
  }

  std::vector<Request> voices;
  std::vector<Request> soundEffects;
  int tickBase = 0;
  // Forgets the requests so far and counts ticks from now on.
  void RequestsClear() {
    voices.clear();
    soundEffects.clear();
    tickBase = driver.ticks;
  }
  TickDriver driver{slots, input};

 private:
  VutSequences written_;
};
