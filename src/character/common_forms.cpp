// The two forms of a class that owns a second pattern file: loading it on
// every DataLoad, and the switch of the tables (and of the value set)
// between the forms.
#include <string>

#include "character/character_common.h"
#include "context/pattern_file.h"

void CharacterCommon::DataLoad() {
  if (TwoForms()) AltPatternLoad();
  CharacterBase::DataLoad();
  // The load ended in FightReset, which left the first form installed: what
  // is installed now is the first form's.
  if (TwoForms()) {
    firstSpriteTable_ = spriteTable;
    firstFrameTable_ = frameTable;
  }
}

void CharacterCommon::AltPatternLoad() {
  if (!TwoForms()) return;
  const std::string name = DataFolderFile(profile_.secondPatternFile);
  PatternFileLoad(name.c_str(), PatternLayout::Character, *secondSpriteTable_, secondFrameTable_.get());
}

void CharacterCommon::FormSwitch(uint8_t on) {
  if (!TwoForms()) return;
  SpriteTable* sprites = nullptr;
  RecordTable* records = nullptr;
  if (on == 1 && formFlag == 0) {
    sprites = secondSpriteTable_.get();
    records = secondFrameTable_.get();
  } else if (on == 0 && formFlag == 1) {
    sprites = firstSpriteTable_;
    records = firstFrameTable_;
  } else {
    // The form already installed (or no form at all): the kept first-form
    // tables are never overwritten by the second form's.
    return;
  }
  spriteTable = sprites;
  for (SubObject& object : objects) object.spriteTable = sprites;
  frameTable = records;
  formFlag = on;
  if (formValues_[on] != nullptr) MovementSet(*formValues_[on]);
}

void CharacterCommon::FormValuesSet(const MovementValues& first, const MovementValues& second) {
  formValues_[0] = &first;
  formValues_[1] = &second;
  MovementSet(*formValues_[formFlag == 1 ? 1 : 0]);
}

bool CharacterCommon::AltActionBody(Tick&) { return false; }

bool CharacterCommon::AltObjectBody(int, Tick&) { return false; }
