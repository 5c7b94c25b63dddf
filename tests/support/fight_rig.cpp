/*
 * Builds the harness around two characters. CharacterData writes a character's picture, pattern,
 * palette and wave files from tables. FightRig owns the headless devices, the game context and the
 * two slots, and creates and deletes the characters in them. TickDriver presses each player's
 * bound keys for one tick, then runs the battle's tick over the slots, passing each of the tick's
 * step hooks on to a callback the test may set. StateHash folds the deciding fields of a
 * character, and of each active sub-object, into one FNV-1a value in a fixed order.
 */
#include "support/fight_rig.h"

#include <cstring>
#include <type_traits>

#include "battle/fight_tick.h"
#include "datakit/data_folder.h"
#include "datakit/wav_writer.h"
#include "host/headless.h"

namespace {

// A window handle made from the address of a function-local static, so it is non-null and the same
// on every call in the process; the headless devices are given it at Init.
host::WindowHandle Window() {
  static int tag;
  return reinterpret_cast<host::WindowHandle>(&tag);
}

}  // namespace

// The first component is the index itself, so indices 0 to 255 give distinct colours; for example,
// index 5 gives (5, 250, 35).
datakit::Colour TestColour(int index) {
  return datakit::Colour{static_cast<uint8_t>(index), static_cast<uint8_t>(255 - index),
                         static_cast<uint8_t>((index * 7) & 0xFF)};
}

CharacterData CharacterData::Small() {
  CharacterData data;
  // 240 entries: the six variants of 40 colours that the .dat colour table holds.
  for (int i = 0; i < 240; ++i) data.colours.push_back(TestColour(i));
  // Distinct sizes and contents; the top-left pixel of picture 0 is colour 5
  // (the transparent colour), the others use colours up to 119.
  const int sizes[4][2] = {{8, 6}, {5, 9}, {12, 3}, {4, 4}};
  for (int p = 0; p < 4; ++p) {
    // Each picture has background colour 5 + p (5 to 8) and a rectangle in colour 20 + 30p (20,
    // 50, 80, 110).
    datakit::Image image(sizes[p][0], sizes[p][1], static_cast<uint8_t>(5 + p));
    datakit::RectFill(image, datakit::Rect{1, 1, 2, 2}, static_cast<uint8_t>(20 + 30 * p));
    data.pictures.push_back(image);
  }
  for (int id = 0; id <= 16; ++id) data.patterns.push_back(datakit::PatternSequence(id, {2, 3}));
  data.voices = {0, 7};
  return data;
}

std::string CharacterData::PictureFileBytes() const {
  datakit::PictureFileBuilder builder(colours);
  // Pictures are added in vector order, so a picture's index in the vector is its number in the
  // file.
  for (const datakit::Image& image : pictures) builder.Add(image, 128);
  return builder.Bytes();
}

void CharacterData::Write(const std::string& root) const {
  // Every file lands in the character's own folder, named name\name plus an extension.
  const std::string stem = name + "\\" + name;
  datakit::DataFileWrite(root, stem + ".dat", PictureFileBytes());
  datakit::PatternFileWrite(root, stem + ".pat", patterns);
  if (!secondPatternFile.empty()) datakit::PatternFileWrite(root, name + "\\" + secondPatternFile, secondPatterns);
  // Alternate c is written as <name><c+1>.pal, so index 0 becomes name1.pal; an empty table writes
  // no file, and the numbers of the later tables stay where they are.
  for (size_t c = 0; c < alternates.size(); ++c) {
    if (!alternates[c].empty()) datakit::PaletteFileWrite(root, stem + std::to_string(c + 1) + ".pal", alternates[c]);
  }
  const datakit::WavFormat format{1, 11025, 8};
  for (int voice : voices) {
    char file[32];
    // Voice 7 becomes \wave\07.wav, because %02d pads the number to two digits; its data is 64
    // bytes that all hold 128 + 7 = 135, so each voice's data differs.
    std::snprintf(file, sizeof file, "\\wave\\%02d.wav", voice);
    datakit::WavFileWrite(root, name + file, format, std::string(64, static_cast<char>(128 + voice)));
  }
}

// The devices are initialised before the context, which is given their addresses.
FightRig::FightRig() {
  input.Init(Window());
  sound.Init(Window());
  context = std::make_unique<GameContext>(&graphics, &input, &sound);
  // A round is being fought: no announcement pending.
  context->roundPhase = 0;
  context->roundOver = 0;
}

// The characters are deleted first, while the context and devices they were built with still
// exist; the devices are released last.
FightRig::~FightRig() {
  Clear(0);
  Clear(1);
  context.reset();
  sound.Release();
  input.Release();
}

// Clearing first deletes any character already on this side. The new character gets the address of
// the other side's slot, not of its occupant, so it sees whatever opponent is made there, even one
// made after it.
TestCharacter& FightRig::Make(int side, const char* dataName) {
  Clear(side);
  auto* character = new TestCharacter(&slots[1 - side], context.get(), &graphics, &input, &sound,
                                      static_cast<int8_t>(side), dataName);
  slots[side] = character;
  return *character;
}

// Deleting a null slot does nothing, so clearing an empty side or clearing the same side twice has
// no effect.
void FightRig::Clear(int side) {
  delete slots[side];
  slots[side] = nullptr;
}

// Bit n of the byte presses or releases the key bound to the player's bit n, using the binding's
// low byte as the key code. All eight keys are written each time, so keys held from an earlier
// byte are released.
void InputKeysSet(const Input& input, int player, uint8_t byte) {
  for (int bit = 0; bit < 8; ++bit)
    host::headless::KeySet(static_cast<uint8_t>(input.binding[player][bit] & 0xFF), (byte >> bit) & 1);
}

// The keys of both players are set before the tick runs, so the tick's input steps read this
// tick's bytes.
void TickDriver::Tick(TickInput in) {
  InputKeysSet(input_, 0, in.player1);
  InputKeysSet(input_, 1, in.player2);
  // The battle's own tick, with the test's stand-ins for the battle's steps.
  class Steps final : public FightTickSteps {
   public:
    // Holds the driver by reference, so each step reads whatever callback the test has set at that
    // moment, and a test may change callbacks between ticks.
    explicit Steps(TickDriver& driver) : driver_(driver) {}
    void RoundCall() override { Call(driver_.roundCall); }
    void ActionsRan() override { Call(driver_.afterActionRun); }
    void HitResolve() override { Call(driver_.hitResolve); }
    void BodyPush() override { Call(driver_.bodyPush); }
    void SoundsAndJudge() override { Call(driver_.afterTick); }

   private:
    static void Call(const std::function<void()>& step) {
      if (step) step();
    }
    TickDriver& driver_;
  };
  Steps steps(*this);
  // Any players value other than 2 runs the one-player tick.
  FightTickRun(*slots_[0], *slots_[1], steps, players == 2);
  // Counted after the tick, so ticks is the number of ticks that have fully run.
  ++ticks;
}

void TickDriver::Run(const std::vector<TickInput>& script) {
  for (const TickInput& in : script) Tick(in);
}

// Player 2's byte is held for the whole count as well; by default it is 0, no keys.
void TickDriver::Hold(uint8_t player1, int count, uint8_t player2) {
  for (int i = 0; i < count; ++i) Tick(TickInput{player1, player2});
}

namespace {

class Hasher {
 public:
  // Bytes go in in memory order, each with one XOR and one multiply by the FNV-1a 64-bit prime.
  // Floats hash by their bit pattern, so 0.0 and -0.0 give different values.
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_arithmetic_v<T>);
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) {
      hash_ ^= b;
      hash_ *= 1099511628211ull;
    }
  }
  // An array is hashed element by element in index order, so a fixed-size table such as the input
  // history counts by its whole contents.
  template <class T, size_t N>
  void Add(const T (&values)[N]) {
    for (const T& v : values) Add(v);
  }
  // Shared by the character and its sub-objects, since both carry these head fields.
  void AddHead(const ActorHead& h) {
    Add(h.action);
    Add(h.frame);
    Add(h.frameTimer);
    Add(h.x);
    Add(h.y);
    Add(h.vx);
    Add(h.vy);
    Add(h.ax);
    Add(h.ay);
    Add(h.facing);
  }
  uint64_t Value() const { return hash_; }

 private:
  // The FNV-1a 64-bit offset basis.
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

// The value depends on the order of the Add calls as well as on the values, so adding, removing or
// reordering a field changes the hash that every stored fixture holds.
uint64_t StateHash(const CharacterBase& c) {
  Hasher h;
  h.AddHead(c);
  h.Add(c.colourKey);
  h.Add(c.blendMode);
  h.Add(c.shadowOn);
  h.Add(c.side);
  h.Add(c.cpuControlled);
  h.Add(c.cpuLevel);
  h.Add(c.roundsWon);
  h.Add(c.pushSpeed);
  h.Add(c.cornerPush);
  h.Add(c.knockbackX);
  h.Add(c.knockbackY);
  h.Add(c.hitLatch);
  h.Add(c.comboShownHits);
  h.Add(c.comboShownRate);
  h.Add(c.comboShownDamage);
  h.Add(c.comboShownTimer);
  h.Add(c.life);
  h.Add(c.redLife);
  h.Add(c.lifeShown);
  h.Add(c.heat);
  h.Add(c.maxMode);
  h.Add(c.power);
  h.Add(c.hurtGauge);
  h.Add(c.juggleTime);
  h.Add(c.juggleFree);
  h.Add(c.landingVariant);
  h.Add(c.throwImmune);
  h.Add(c.armorTimer);
  h.Add(c.noGuardTimer);
  h.Add(c.invulnTimer);
  h.Add(c.markerHideTimer);
  h.Add(c.noKoTimer);
  h.Add(c.specialContact);
  h.Add(c.hitStop);
  h.Add(c.freezeOpponent);
  h.Add(c.backTimer);
  h.Add(c.stickHeld);
  h.Add(c.stickX);
  h.Add(c.stickY);
  h.Add(c.pressed);
  h.Add(c.held);
  h.Add(c.cpuTimerA);
  h.Add(c.cpuTimerB);
  h.Add(c.bufferedAttack);
  h.Add(c.bufferedDash);
  h.Add(c.bufferedDashTimer);
  h.Add(c.inputHistory);
  h.Add(c.inputHistoryPos);
  h.Add(c.command);
  h.Add(c.groundDashes);
  h.Add(c.airDashes);
  h.Add(c.airActions);
  h.Add(c.hitResult);
  h.Add(c.hitsLeft);
  h.Add(c.justGuardEnabled);
  h.Add(c.comboHits);
  h.Add(c.proration);
  h.Add(c.voiceRequest);
  h.Add(c.soundEffectRequest);
  h.Add(c.objectNext);
  h.Add(c.objectOldest);
  h.Add(c.objectActive.Values());
  h.Add(c.objectProtect);
  // Only active sub-objects are hashed, so whatever an inactive slot still holds does not change
  // the value; which slots are active already went in just above.
  for (int i = 0; i < kSubObjectCount; ++i) {
    if (!c.objectActive[i]) continue;
    const SubObject& o = c.objects[i];
    h.AddHead(o);
    h.Add(o.mirrored);
    h.Add(o.blendMode);
    h.Add(o.layer);
    h.Add(o.screenFixed);
    h.Add(o.shadowOn);
    h.Add(o.clipRect.x1);
    h.Add(o.clipRect.y1);
    h.Add(o.clipRect.x2);
    h.Add(o.clipRect.y2);
    h.Add(o.pendingSound);
    h.Add(o.hitResult);
    h.Add(o.hitsLeft);
    h.Add(o.hitStop);
    h.Add(o.movesInFreeze);
    h.Add(o.alwaysVisible);
  }
  h.Add(c.grabPointX);
  h.Add(c.grabPointY);
  h.Add(c.afterimageLength);
  h.Add(c.afterimageStep);
  h.Add(c.afterimageFade);
  h.Add(c.trailX);
  h.Add(c.trailY);
  h.Add(c.trailFacing);
  h.Add(c.trailAction);
  h.Add(c.trailFrame);
  h.Add(c.trailPos);
  h.Add(c.tintVariant);
  h.Add(c.tintColour);
  h.Add(c.tintFrames);
  h.Add(c.darkenColour);
  h.Add(c.darkenFrames);
  h.Add(c.score);
  h.Add(c.scoreHigh);
  h.Add(c.scoreMultiplier);
  h.Add(c.maxCombo);
  h.Add(c.maxComboDamage);
  h.Add(c.lifeBonus);
  h.Add(c.multiplierDecayStep);
  h.Add(c.multiplierDecayTimer);
  h.Add(c.trainingHeat);
  h.Add(c.trainingLife);
  h.Add(c.blinkCounter);
  h.Add(c.cpuRoll);
  h.Add(c.cpuPlan);
  return h.Value();
}
