/*
 * Sets up bix fighters for tick-driven tests. It builds a table of frame durations for each
 * pattern id, turns the table into character data, and writes that data only when the table
 * changes. Both slots are rebuilt and loaded together. After every tick, the driver hook records
 * player 1's voice and sound effect requests, then clears the requests on both slots. Helpers then
 * run ticks while player 1 stays in one action, or list the active effects and live objects that
 * match a type or action.
 */
#include "support/bix_rig.h"

#include "datakit/data_folder.h"
#include "korvantis_data/character.h"
#include "korvantis_data/roster.h"
#include "korvantis_data/writer.h"

// Ids 0 to 199 get four frames of one tick each, and a few higher ids get two. The overrides below
// then reshape single ids.
SequenceDurations BixSequences() {
  SequenceDurations s;
  const std::vector<int32_t> four = {1, 1, 1, 1};
  for (int id = 0; id <= 49; ++id) s[id] = four;
  for (int id = 50; id <= 199; ++id) s[id] = four;
  for (int id : {401, 402, 495, 496, 497, 498, 499}) s[id] = {1, 1};
  // Walks long enough for both footsteps; jumps with take-off frames.
  s[1] = s[2] = std::vector<int32_t>(8, 1);
  for (int id : {4, 5, 6, 14, 15, 16}) s[id] = std::vector<int32_t>(6, 1);
  s[7] = s[8] = s[13] = {1, 1};
  s[47] = std::vector<int32_t>(5, 1);
  s[68] = s[69] = s[70] = {1, 1, 1};
  s[81] = {1, 1, 1};
  s[82] = std::vector<int32_t>(8, 1);
  s[87] = {1, 1, 1};
  s[96] = {1, 1, 1};
  s[97] = s[98] = {1, 1};
  // Lying: a long first frame, so the early get-up can show.
  s[99] = {40, 1, 1};
  s[161] = {1, 1, 1};
  s[162] = std::vector<int32_t>(14, 1);
  s[180] = std::vector<int32_t>(9, 1);
  return s;
}

CharacterData BixData(const SequenceDurations& sequences) {
  CharacterData data = CharacterData::Small();
  data.name = kBixProfile.dataName;
  // Every picture of the class, so that loading finds all it looks for.
  while (data.pictures.size() < kBixProfile.pictureMax + 1u) data.pictures.push_back(datakit::Image(1, 1, 7));
  data.patterns.clear();
  // The patterns are replaced with exactly one entry per id in the table.
  for (const auto& [id, durations] : sequences) data.patterns.push_back(datakit::PatternSequence(id, durations));
  return data;
}

void BixRig::SetUp() {
  datakit::DataFolderMake(dir.path(), "system\\bix");
  datakit::DataFolderMake(dir.path(), "replay");
  context->gameMode = GameMode::Versus;
  // Each request is stamped with driver.ticks + 1. Clearing both slots afterwards means a request
  // is recorded only once.
  driver.afterTick = [this] {
    CharacterBase& c = *slots[0];
    if (c.voiceRequest != kRequestNone) voices.push_back({driver.ticks + 1, c.voiceRequest});
    if (c.soundEffectRequest != kRequestNone) soundEffects.push_back({driver.ticks + 1, c.soundEffectRequest});
    for (CharacterBase* s : slots) s->voiceRequest = s->soundEffectRequest = kRequestNone;
  };
}

void BixRig::Fighters(const SequenceDurations& sequences) {
  // The data is rewritten only when the table differs from the last one written.
  if (sequences != written_) {
    BixData(sequences).Write(dir.path());
    written_ = sequences;
  }
  for (int side = 0; side < 2; ++side) {
    Clear(side);
    // Each side is built with a pointer to the other side's slot.
    slots[side] =
        new CharacterBix(&slots[1 - side], context.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
  }
  // Loading happens only after both slots are filled.
  for (int side = 0; side < 2; ++side) slots[side]->DataLoad();
}

void BixPlaceholderWrite(const std::string& folder) {
  const datagen::ClassInfo& info = *datagen::ClassOfRoster(kBixProfile.rosterIndices[0]);
  datagen::DataWriter out(folder);
  datagen::CharacterBuilder builder(info);
  datagen::CommonStates(builder);
  datagen::CommonObjects(builder);
  info.moves(builder);
  builder.PicturesWrite(out);
  builder.PatternsWrite(out, "bix.pat");
}

void BixRig::PlaceholderFighters() {
  BixPlaceholderWrite(dir.path());
  // Clearing the record of what was written forces Fighters to write its own data next time.
  written_.clear();  // the next Fighters writes its own data again
  for (int side = 0; side < 2; ++side) {
    Clear(side);
    slots[side] =
        new CharacterBix(&slots[1 - side], context.get(), &graphics, &input, &sound, static_cast<int8_t>(side));
  }
  for (int side = 0; side < 2; ++side) slots[side]->DataLoad();
}

// Ticks with player 1's input held while player 1 is in action `id`, up to `limit` ticks. It
// returns the count, which is 0 if player 1 was not in `id` at the start.
int BixRig::RunWhile(uint16_t id, int limit, uint8_t player1) {
  int ticks = 0;
  while (P1().action == id && ticks < limit) {
    driver.Tick(TickInput{player1, 0});
    ++ticks;
  }
  return ticks;
}

// Returns copies of the active effect slots of `type`, in slot order.
std::vector<EffectSlot> BixRig::Effects(uint16_t type) const {
  std::vector<EffectSlot> found;
  for (int i = 0; i < kEffectSlotCount; ++i)
    if (context->effectActive[i] && context->effects[i].type == type) found.push_back(context->effects[i]);
  return found;
}

// Returns the indices of player 1's live objects whose action is `id`.
std::vector<int> BixRig::Objects(uint16_t id) {
  std::vector<int> found;
  P1().ForEachLiveObject([&](int i) {
    if (P1().objects[i].action == id) found.push_back(i);
  });
  return found;
}
