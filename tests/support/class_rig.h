// The rig every class's tests stand on: two characters of a built class on
// the battle's own tick (the tick driver), over small data written for the
// test or over the class's placeholder data, with what the tests of a class
// keep asking for:
//
// - the data: SharedSequences (every sequence the shared states use, with
//   frame counts a test can count on), ProfileSequences() (those and the
//   class's own as its profile asks), Fighters(table of the class's own),
//   PlaceholderFighters() (the class's files as korvantis-data writes them
//   from its profile), FightersUnloaded() (made as the roster makes them,
//   for the computer player and other readers of fields only);
// - the driver and scripted players: Run, RunWhile, Play("5 2 3 6a", ...);
// - player 1's voice and sound-effect requests, by tick (Sounded, Voiced,
//   or whole lists counted from a check's start: RequestsFromHere,
//   VoicesHere, SoundEffectsHere);
// - scripted Random words: RandomScript(draws) feeds the recorded stream,
//   ExpectAllDrawn() checks that exactly those draws were made, in order;
//   Script(draws) does the same over whole ticks, with both characters
//   standing as training dummies so that no tick reads an input word, and
//   so sees the draws of ActionPre, the moves and the sub-objects alike;
// - a hit recorder: HitStandIn() arms a stand-in of the hit resolution that
//   notes the attack's hitsLeft each tick and gives an armed attack the
//   contact the test asks for;
// - a spawn recorder: SpawnsRecord() notes every sub-object a move spawns,
//   as it spawned it, before the sub-object's own first update;
// - sub-objects put, stepped and removed through the class (ObjectPut,
//   ObjectStep, ObjectsRemove); the computer player one pass at a time
//   (Place, Think, ExpectInput; table-driven passes in cpu_pass_rig.h) or a
//   fight's command codes;
// - effect, sub-object, flash and frame checks; a start of player 1 in any
//   state with the stage cleared around it (Start);
// - the screen for a class's overlay: pictures and sprites of a test's own,
//   and the meter beside the life bar read back off the screen.
//
// A class's tests derive from ClassRig<CharacterX, kXProfile> (bix_rig.h
// shows it: using BixRig = ClassRig<CharacterBix, kBixProfile>); a class
// with fields of its own resets them in a Start of its fixture that calls
// the rig's. The class need not be in the registry: a test class of the
// kit's own stands on the rig as well. OpenSelectionTest<XRig> sets up a
// class's move selection tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "character/character_common.h"
#include "character/class_profile.h"
#include "characters/class_registry.h"
#include "support/fight_rig.h"
#include "support/motion_entries.h"
#include "support/player_script.h"
#include "support/screen_area.h"

// Frame durations in the file's frames; a character's ticks are three times
// as many.
using SequenceDurations = std::map<int, std::vector<int32_t>>;

// n frames of `duration` file frames each (one unless a test says).
inline std::vector<int32_t> Frames(int n, int32_t duration = 1) {
  return std::vector<int32_t>(static_cast<size_t>(n), duration);
}
inline std::vector<int32_t> UnitFrames(int n) { return Frames(n); }

// The sequences of the shared states: four frames of one file frame (three
// ticks) each, longer where the shared states step further.
SequenceDurations SharedSequences();
// A class's pictures (all pictureMax + 1 of them) and these sequences; for
// a class with two forms, its second pattern file of `second` (the same
// sequences when empty).
CharacterData ClassData(const ClassProfile& profile, const SequenceDurations& sequences = SharedSequences(),
                        const SequenceDurations& second = {});

// The class's pictures and patterns exactly as the placeholder data set
// writes them, into `folder`.
void PlaceholderWrite(const ClassProfile& profile, const std::string& folder);

// One draw Random(0, range) that gives value.
struct Draw {
  int value;
  int range;
};
using Draws = std::vector<Draw>;
Draws operator+(Draws a, const Draws& b);
// The recorded stream's words that make the draws: for each the smallest
// word whose draw gives the value.
std::vector<uint16_t> DrawWords(const Draws& draws);
// The draw of Random(lo, hi) that gives `value`; with hi below lo the draw
// counts down from lo.
Draw RandomIn(int lo, int hi, int value);

// A computer player's pass: the guard intent's three draws, none holding
// back.
inline const Draws kQuietGuard = {{999, 1000}, {1999, 2000}, {999, 1000}};
// The end of a pass that found nothing, with a walk running, for the
// players whose neutral game ends so: the neutral chance (and at level 4,
// where it always holds, a roll no row takes), then neither the jump plan
// nor a hop.
inline Draws QuietTail(int level) {
  Draws d = {{99, 100}};
  if (99 < 25 * level) d.push_back({999, 1000});
  d.push_back({999, 1000});
  d.push_back({99, 100});
  return d;
}

// One situation the move selection is tried in: player 1 at x 240 facing
// right in `action`, with the command, presses, stick, gauges and buffers
// given; the opponent dx ahead. A class with more to a situation derives
// its own from this one.
struct SelectSituation {
  int16_t command = CommandNone;
  uint8_t buttons = 0;       // pressed this tick
  uint8_t pressedValue = 1;  // the byte each of those buttons holds
  int8_t stickX = 0;
  int8_t stickY = 0;
  uint16_t action = kActionStand;
  uint16_t frame = 0;
  bool cancelable = true;
  int16_t cancelLevel = 0;                 // of the current action
  std::vector<std::pair<int, int>> ranks;  // id and rank; the others 1
  int32_t hitResult = 0;
  double y = 0;
  double heat = 0;
  uint8_t maxMode = 0;
  int16_t power = 0;
  int32_t life = 9999;
  double dx = 160;  // the opponent's x minus player 1's
  double opponentY = 0;
  uint16_t opponentAction = kActionStand;
  uint8_t airDashes = 0;
  uint8_t airActions = 0;
  uint8_t bufferedAttack = 0;
  uint8_t bufferedDash = 0;
  int16_t bufferedDashTimer = -1;  // -1: 5 while a dash is buffered, else 0
};

// A situation by name, and the move it starts (kNoMove: none).
constexpr int kNoMove = -1;
template <class Situation>
struct SelectCase {
  const char* name;
  void (*set)(Situation&);
  int started;
  uint16_t frame = 0;  // the frame the move starts at
};

class ClassRigBase : public ::testing::Test, public FightRig {
 public:
  // A voice or sound-effect request and the tick it was made on.
  struct Request {
    int tick;
    int id;
    bool operator==(const Request&) const = default;
  };
  // A sub-object as the move spawned it.
  struct Spawn {
    int tick = 0;  // counted from CountFromHere, 1 = the first
    uint16_t id = 0;
    double x = 0;
    double y = 0;
    int8_t facing = 0;
    uint8_t blendMode = 0;
    uint8_t layer = 0;
    int32_t protect = 0;
    int32_t movesInFreeze = 0;
    uint8_t sound = 0;
    int32_t note = 0;  // what the test's note read at the spawn
  };
  // An effect as a test expects it.
  struct EffectExpect {
    double x;
    double y;
    uint8_t blendMode;
    uint8_t layer;
    uint8_t sound;
  };

 protected:
  ClassRigBase(const ClassProfile& profile, ClassMaker make);
  ~ClassRigBase() override;

  // The data folders; player 1's requests and live sub-objects noted after
  // each tick.
  void SetUp() override;
  // A message box fails the test: the class's data or code reported a fault.
  void TearDown() override;

  // Writes the data (when it differs from what the folder holds), then puts
  // a loaded character of the class on both sides: player 1 at x 240 facing
  // right, player 2 at 400 facing left. A class with two forms gets its
  // second pattern file too, of `second` (the first form's sequences when
  // empty).
  void Fighters(const SequenceDurations& sequences = SharedSequences(), const SequenceDurations& second = {});
  // The shared states and every sequence of the class's own as long as its
  // profile asks, three ticks a frame; the frames its code waits in last as
  // long as the profile says.
  SequenceDurations ProfileSequences() const;
  // The class's placeholder files (written once), then a new loaded
  // character on both sides.
  void PlaceholderFighters();
  // Both sides made as the roster makes them, without their data.
  void FightersUnloaded();

  // The fields every class on the shared layer has (the scratch, the burst
  // flag, the per-object arrays, the grab points) set to values no reset
  // leaves; and checked back as a fight's reset leaves them, with the grab
  // points of the class's profile.
  static void SharedFieldsDirty(CharacterCommon& c);
  void ExpectSharedFieldsClean(const CharacterCommon& c) const;

  // Puts a character into a state as the hit resolution or a move would:
  // the id first, then the restart.
  static void Enter(CharacterBase& c, uint16_t id) {
    c.action = id;
    c.SequenceRestart();
  }
  // Ticks with player 1's input held.
  void Run(int ticks, uint8_t player1 = 0) { driver.Hold(player1, ticks); }
  // Player 1 into `id` at (x, y) facing `facing`, at rest, its gauges
  // empty, its ring empty; the opponent far off on the side it faces; the
  // effects, the shake and the noted requests cleared; ticks counted from
  // here.
  void Start(uint16_t id, double x = 240, double y = 0, int8_t facing = 1);
  // Start, then player 1 moving at (vx, vy) under `ay`, its stick and its
  // requests at rest, the opponent at the stage's far edge (620 or 20).
  void StartMoving(uint16_t id, double x = 240, double y = 0, int8_t facing = 1, double vx = 0, double vy = 0,
                   double ay = 0);
  // Player 1's body and the framework's step of it, n times: no tick, so
  // neither the opponent nor the sub-objects move.
  void Steps(int n);
  // Ticks until player 1 leaves `id` (at most `limit`); the ticks taken.
  int RunWhile(uint16_t id, int limit = 2000, uint8_t player1 = 0);
  // Ticks until player 1 is at the first tick of `frame` of its action (at
  // most `limit`); the ticks taken. RunToFrame: whether it got there.
  int RunTo(uint16_t frame, int limit = 3000, uint8_t player1 = 0);
  bool RunToFrame(uint16_t frame, int limit = 2000, uint8_t player1 = 0);
  // Player 1's action alone, as the tick runs it before the sub-objects.
  void Body() { slots[0]->ActionRun(); }
  // Both players' scripts (player_script.h), one token per tick, each
  // direction taken along the player's facing at that tick.
  void Play(const std::string& player1, const std::string& player2 = "");
  // Ticks are counted from here: Now() is 1 after the next tick.
  void CountFromHere() { start = driver.ticks; }
  int Now() const { return driver.ticks - start; }
  // Player 1 requested the sound effect or voice on the tick counted `tick`.
  bool Sounded(int tick, int id) const;
  bool Voiced(int tick, int id) const;
  // The requests noted so far forgotten, and ticks counted from here.
  void RequestsFromHere() {
    voices.clear();
    soundEffects.clear();
    CountFromHere();
  }
  // Player 1's requests with their ticks counted from CountFromHere (1 =
  // the first tick after it), in the order they were made.
  std::vector<Request> VoicesHere() const { return Counted(voices); }
  std::vector<Request> SoundEffectsHere() const { return Counted(soundEffects); }

  // --- Scripted Random words ---
  // The recorded stream is played back from these words from now on: each
  // CharacterBase::Random reads the next one.
  void RandomWords(const std::vector<uint16_t>& words);
  void RandomScript(const Draws& draws) { RandomWords(DrawWords(draws)); }
  // The draws over whole ticks: both characters stand as training dummies
  // (no tick reads an input word from the stream) until Unscript, which
  // goes back to live draws and the players' input.
  void Script(const Draws& draws);
  void Unscript();
  // Every scripted word drawn, and no draw past them.
  void ExpectAllDrawn();
  // The words drawn so far of the last script.
  int WordsDrawn() const;

  // --- The hit recorder ---
  // The hit resolution becomes a stand-in that notes player 1's hitsLeft at
  // every tick (armed) and gives an armed attack that has not connected the
  // contact in hitOutcome (0: it misses). With heldAction, a connect also
  // puts the opponent into that sequence, as a grab's reaction does.
  void HitStandIn(uint16_t heldAction = 0);
  int32_t hitOutcome = 0;
  // With hitOnce, the outcome is given once and then cleared: a later
  // armed frame misses unless the test gives an outcome again.
  bool hitOnce = false;
  std::vector<int16_t> armed;
  // The tick (1 = the first noted) on which player 1 was first armed; 0
  // when never.
  int ArmedTick() const;
  // The battle's own hit resolution instead, for fights on the class's
  // placeholder data.
  void HitsResolved();
  // What DamageDeal takes from player 2's life for `amount` now.
  int32_t Damage(int32_t amount) const;

  // --- The spawn recorder ---
  // From now on every sub-object player 1's moves spawn is noted in spawns,
  // with note() read at the spawn when given.
  void SpawnsRecord(std::function<int32_t()> note = nullptr);
  // The spawns noted so far forgotten, the ring taken as it stands.
  void SpawnsFromHere();
  std::vector<Spawn> SpawnsOf(uint16_t id) const;
  std::vector<Spawn> spawns;

  // --- Sub-objects on their own ---
  // A sub-object of player 1 spawned directly (layer 1), as a move puts
  // it; its slot.
  int ObjectPut(uint16_t id, double x, double y, int8_t facing = 1, int32_t protect = 0);
  void RingEmpty();
  // Every live sub-object of player 1 freed through the class's own
  // ObjectRemove (which may clear what the class keeps of it).
  void ObjectsRemove();
  // The sequence ids of player 1's live sub-objects, in ring order.
  std::vector<uint16_t> LiveObjectIds();
  SubObject& Obj(int slot) { return slots[0]->objects[slot]; }
  SubObject& Object(int slot) { return Obj(slot); }
  bool Live(int slot) const { return slots[0]->objectActive[slot] != 0; }
  // Ticks of player 1's sub-objects alone: the walk, then the framework
  // moves them.
  void ObjectStep(int ticks = 1);
  // Steps of them while the slot is live (and, with an id, holds that id),
  // at most `limit`; the steps taken.
  int ObjectStepsWhile(int slot, int limit, int id = -1);

  // --- The selection's tables ---
  // Every frame of every sequence of player 1 cancelable, every rank 1,
  // every cancel level 0: anything may start anything unless a test says
  // otherwise.
  void SelectionTablesOpen() { SelectionTablesOpen(*slots[0]); }
  static void SelectionTablesOpen(CharacterBase& c);
  // The frame records of one sequence of player 1, to give a frame flags.
  std::vector<FrameRecord>& Records(int id);
  void RankSet(int id, int16_t rank);
  void CancelLevelSet(int id, int16_t level);
  void CancelableSet(int id, bool on);

  // --- The command reader, one history at a time ---
  // Each case's motion written into player 1's input history (its newest
  // entry at each of `ends`, so across the ring's wrap too), at the case's
  // facing (facing either way when the case has none), power and (when the
  // case has them) action and height, and what `own` sets of a class's own
  // (a stance, shown in a failure when the case has one); the code read
  // must be the case's.
  template <class Case, size_t N>
  void HistoryCasesRun(const Case (&cases)[N], std::initializer_list<int> ends = {37, 2},
                       const std::type_identity_t<std::function<void(const Case&)>>& own = nullptr) {
    CharacterBase& c = *slots[0];
    for (const Case& k : cases) {
      std::vector<int8_t> facings = {1, -1};
      if constexpr (requires { k.facing; }) facings = {k.facing};
      for (int8_t facing : facings) {
        for (int end : ends) {
          c.facing = facing;
          c.power = k.power;
          if constexpr (requires { k.action; }) c.action = k.action;
          if constexpr (requires { k.y; }) c.y = k.y;
          if (own) own(k);
          c.command = 42;
          HistoryWrite(c.inputHistory, c.inputHistoryPos, Entries(k.motion, facing), end);
          c.CommandRead();
          std::string stance;
          if constexpr (requires { k.stance; }) stance = " stance " + std::to_string(k.stance);
          EXPECT_EQ(c.command, k.code) << "'" << k.motion << "' facing " << int{facing} << stance << " power "
                                       << k.power << " y " << c.y << " end " << end;
        }
      }
    }
  }

  // --- The computer player, one pass at a time ---
  void Level(int level) { slots[0]->cpuLevel = static_cast<float>(level); }
  // Player 1 facing right (or left) at x, the opponent `ahead` pixels in
  // front of it facing it; both on the ground.
  void Place(double ahead, double x = 240);
  void PlaceFacingLeft(double ahead, double x = 400);
  // One pass of player 1 over exactly these draws.
  void Think(const Draws& draws);
  // Player 1's buttons pressed, as letters (a byte other than 1 shown after
  // its letter).
  std::string Buttons() const;
  void ExpectInput(const std::string& buttons, int stickX, int stickY, int command) const;

  // Both sides computer-held at level 4 on the class's placeholder data,
  // player 1 at x 240 and player 2 at 400, fighting `ticks` ticks through
  // the battle's hit resolution from the generator's seed: every command
  // code either gave. With endless, both lives are filled again after every
  // tick, so that the fight goes on for all of them.
  std::set<int> ComputerFightCodes(int ticks = 6000, unsigned seed = 7, bool endless = false);

  // --- The move selection, one situation at a time ---
  // Player 1 into the situation, its selection tables opened and then set
  // as the situation says.
  void SituationPut(const SelectSituation& s);
  // Each case: its situation (with `own` setting a class's own part), then
  // ActionSelect. A move started starts at its frame 0 with the attack
  // buffer emptied and, unless it is a dash, the dash buffer too; with none
  // the action and its frame stay.
  template <class Situation>
  void SelectCasesRun(const std::vector<SelectCase<Situation>>& cases,
                      const std::function<void(const Situation&)>& own = nullptr) {
    for (const SelectCase<Situation>& k : cases) {
      Situation s;
      k.set(s);
      SituationPut(s);
      if (own) own(s);
      slots[0]->ActionSelect();
      SelectResultCheck(k.name, s, k.started, k.frame);
    }
  }
  void SelectResultCheck(const char* name, const SelectSituation& s, int started, uint16_t frame = 0);

  // --- What is on the screen ---
  // The live effects of the context's pool of a type, in slot order, and
  // their slots.
  std::vector<EffectSlot> Effects(uint16_t type) const;
  std::vector<int> EffectSlots(uint16_t type) const;
  // The one live effect of a type (a failure when there is not exactly one).
  EffectSlot OneEffect(uint16_t type);
  // There is one live effect of a type, where and as the test expects it.
  void ExpectEffect(uint16_t type, const EffectExpect& expect);
  // Player 1's live sub-objects of a sequence id (or of ids first..last),
  // as slot indices in ring order.
  std::vector<int> Objects(uint16_t id) { return Objects(id, id); }
  std::vector<int> Objects(uint16_t first, uint16_t last);
  // The one live sub-object of an id (a failure when there is not exactly
  // one).
  SubObject& OneObject(uint16_t id);
  // Called from driver.afterActionRun: player 1's sub-objects of ids
  // first..last that the action spawned in this tick (not live at the end
  // of the last one).
  std::vector<int> FreshObjects(uint16_t first, uint16_t last);
  // A super's flash has just been made by player 1 at level 1..3: the
  // opponent frozen (one tick already counted down), the screen darkened,
  // the power left, the level's flash effect at (x, y) with its sound,
  // protected, and the roar of level 3 on this tick.
  void ExpectSuperFlash(int level, int16_t powerLeft, double x, double y, uint8_t sound);
  // Both characters' frames, and their sub-objects', inside their sequences.
  void ExpectInside(int tick);

  // --- The screen, for a class's overlay ---
  // The graphics device on a window of its own: its back buffer is what the
  // overlay drew.
  void ScreenOpen();
  void ScreenClear();
  Area ScreenArea(uint8_t colour) const { return AreaFind(*graphics.backBuffer, colour); }
  // Picture `index` of a character, w x h, each pixel's colour fn(x, y).
  static void PictureMake(CharacterBase& c, int index, int w, int h, const std::function<uint8_t(int, int)>& fn);
  // Sequence `id` of a character's installed sprite table, these frames.
  static void SpriteFramesSet(CharacterBase& c, int id, const std::vector<SpriteFrame>& frames);
  // A meter's pictures for both characters, frame and bar sequences by
  // pairs: every frame a 100x10 picture of kMeterFrameColour anchored at
  // (4, 2), every bar an 80x6 picture anchored at (2, 0) whose columns are
  // numbered by colour from kMeterBarColour, so the part shown can be read.
  static constexpr uint8_t kMeterKey = 1;
  static constexpr uint8_t kMeterFrameColour = 60;
  static constexpr uint8_t kMeterBarColour = 70;
  void MeterPictures(std::span<const std::pair<uint16_t, uint16_t>> sequences);
  // The meter as it stands on the screen: nothing when it is not drawn,
  // else the frame at the side's anchor beside the life bar and a bar of
  // `width` columns (0: none) keeping its anchored end, the left columns of
  // its picture.
  void ExpectMeter(int side, bool drawn, int width) const;

  TickDriver driver{slots, input};
  // Player 1's voice and sound-effect requests by tick (1 = the first tick
  // driven), cleared after each tick as the battle does once it has played
  // them.
  std::vector<Request> voices;
  std::vector<Request> soundEffects;
  int start = 0;

  const ClassProfile& profile;

 private:
  std::vector<Request> Counted(const std::vector<Request>& requests) const;
  void Make(int side);
  void Mark();
  void Collect();

  ClassMaker make_ = nullptr;
  SequenceDurations written_;  // what the data folder holds now
  SequenceDurations writtenSecond_;
  bool placeholder_ = false;   // or the placeholder files
  std::function<int32_t()> note_;
  bool recording_ = false;
  int markNext_ = 0;
  int32_t markProtect_[kSubObjectCount] = {};
  size_t scriptWords_ = 0;
  // Player 1's live slots and their ids at the end of the last tick.
  uint16_t liveAfterTick_[kSubObjectCount] = {};
};

template <class C, const ClassProfile& kProfile>
class ClassRig : public ClassRigBase {
 public:
  using ClassCharacter = C;

 protected:
  ClassRig() : ClassRigBase(kProfile, &Make) {}

  C& Fighter(int side) { return *static_cast<C*>(slots[side]); }
  C& P1() { return Fighter(0); }
  C& P2() { return Fighter(1); }

 private:
  static CharacterBase* Make(CharacterBase** opponentSlot, GameContext* gameContext, Graphics* graphics, Input* input,
                             Sound* sound, int8_t side) {
    return new C(opponentSlot, gameContext, graphics, input, sound, side);
  }
};

// A class's rig with loaded fighters on the profile's sequences and the
// move selection open: anything may start anything unless a case says
// otherwise.
template <class Rig>
class OpenSelectionTest : public Rig {
 protected:
  void SetUp() override {
    Rig::SetUp();
    this->Fighters(this->ProfileSequences());
    this->SelectionTablesOpen();
  }
};
