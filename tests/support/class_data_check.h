// What a built class's profile asks of its pattern file (and of its second
// form's), checked on the tables the game loaded from it: every sequence the
// form's code addresses, as long as it needs; a live attack box of the
// profile's kind on every frame it says strikes; the frames the code waits
// in, long enough; and the sequences that must outlast another.
#pragma once

#include <string>
#include <vector>

#include "character/class_profile.h"
#include "context/frame_list.h"

// One line per need the tables fail; empty when they meet them all.
std::vector<std::string> FormNeedsUnmet(const FormNeeds& needs, const SpriteTable& sprites, const RecordTable& records);
// The first form's needs, in the class's main pattern file.
inline std::vector<std::string> ProfileNeedsUnmet(const ClassProfile& profile, const SpriteTable& sprites,
                                                  const RecordTable& records) {
  return FormNeedsUnmet(profile.FirstForm(), sprites, records);
}
