// Replay files: probed for the replay menu's slot list, then opened for
// playback, their header read and their stream read to the end as a fight
// played back from them does.
#include <cstdint>

#include "battle/replay_header.h"
#include "context/replay_file.h"
#include "frontend/roster_table.h"
#include "fuzz_root.h"

namespace {

constexpr const char* kFile = "replay\\data1-1.rep";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FileWrite(kFile, data, size);

  ReplayFile file;
  // The menu's probe: the two roster words name a plate or none.
  if (file.OpenRead(kFile) != size) fuzz::Broken("a replay of another size than its file");
  for (int side = 0; side < 2; ++side) RosterEntryFind(file.ReadWord());
  file.Close();

  if (file.OpenRead(kFile) != size) fuzz::Broken("a replay of another size than its file");
  const ReplayHeader header = ReplayHeaderRead(file);
  for (uint8_t index : header.rosterIndex) {
    if (index > kReplayRosterLast) fuzz::Broken("a roster index beyond the roster");
  }
  if (header.stageNumber > kReplayStageLast) fuzz::Broken("a stage beyond the stages");
  for (uint8_t colour : header.colour) {
    if (colour > kReplayColourLast) fuzz::Broken("a colour beyond the colours");
  }
  size_t words = 0;
  while (!file.endFlag) {
    file.ReadWord();
    if (++words > size) fuzz::Broken("a stream longer than its file");
  }
  if (file.ReadWord() != 0 || !file.endFlag) fuzz::Broken("a word after the end");
  file.Close();
  fuzz::MessagesClear();
  return 0;
}
