#include "support/fight_rig.h"


#include "battle/fight_tick.h"
#include "character/fight_state.h"
#include "datakit/data_folder.h"
#include "datakit/wav_writer.h"
#include "host/headless.h"

namespace {

host::WindowHandle Window() {
  static int tag;
  return reinterpret_cast<host::WindowHandle>(&tag);
}

}  // namespace

datakit::Colour TestColour(int index) {
  return datakit::Colour{static_cast<uint8_t>(index), static_cast<uint8_t>(255 - index),
                         static_cast<uint8_t>((index * 7) & 0xFF)};
}

CharacterData CharacterData::Small() {
  CharacterData data;
  for (int i = 0; i < 240; ++i) data.colours.push_back(TestColour(i));
  // Distinct sizes and contents; the top-left pixel of picture 0 is colour 5
  // (the transparent colour), the others use colours up to 119.
  const int sizes[4][2] = {{8, 6}, {5, 9}, {12, 3}, {4, 4}};
  for (int p = 0; p < 4; ++p) {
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
  for (const datakit::Image& image : pictures) builder.Add(image, 128);
  return builder.Bytes();
}

void CharacterData::Write(const std::string& root) const {
  const std::string stem = name + "\\" + name;
  datakit::DataFileWrite(root, stem + ".dat", PictureFileBytes());
  datakit::PatternFileWrite(root, stem + ".pat", patterns);
  for (size_t c = 0; c < alternates.size(); ++c) {
    if (!alternates[c].empty()) datakit::PaletteFileWrite(root, stem + std::to_string(c + 1) + ".pal", alternates[c]);
  }
  const datakit::WavFormat format{1, 11025, 8};
  for (int voice : voices) {
    char file[32];
    std::snprintf(file, sizeof file, "\\wave\\%02d.wav", voice);
    datakit::WavFileWrite(root, name + file, format, std::string(64, static_cast<char>(128 + voice)));
  }
}

FightRig::FightRig() {
  input.Init(Window());
  sound.Init(Window());
  context = std::make_unique<GameContext>(&graphics, &input, &sound);
  // A round is being fought: no announcement pending.
  context->roundPhase = 0;
  context->roundOver = 0;
}

FightRig::~FightRig() {
  Clear(0);
  Clear(1);
  context.reset();
  sound.Release();
  input.Release();
}

TestCharacter& FightRig::Make(int side, const char* dataName) {
  Clear(side);
  auto* character = new TestCharacter(&slots[1 - side], context.get(), &graphics, &input, &sound,
                                      static_cast<int8_t>(side), dataName);
  slots[side] = character;
  return *character;
}

void FightRig::Clear(int side) {
  delete slots[side];
  slots[side] = nullptr;
}

void InputKeysSet(const Input& input, int player, uint8_t byte) {
  for (int bit = 0; bit < 8; ++bit)
    host::headless::KeySet(static_cast<uint8_t>(input.binding[player][bit] & 0xFF), (byte >> bit) & 1);
}

void TickDriver::Tick(TickInput in) {
  InputKeysSet(input_, 0, in.player1);
  InputKeysSet(input_, 1, in.player2);
  // The battle's own tick, with the test's stand-ins for the battle's steps.
  class Steps final : public FightTickSteps {
   public:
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
  FightTickRun(*slots_[0], *slots_[1], steps, players == 2);
  ++ticks;
}

void TickDriver::Run(const std::vector<TickInput>& script) {
  for (const TickInput& in : script) Tick(in);
}

void TickDriver::Hold(uint8_t player1, int count, uint8_t player2) {
  for (int i = 0; i < count; ++i) Tick(TickInput{player1, player2});
}

uint64_t StateHash(const CharacterBase& c) {
  FightStateHasher h;
  FightStateAddBase(h, c);
  return h.Value();
}
