#include "korvantis_data/data_set.h"

#include "datakit/key_ini.h"
#include "korvantis_data/parts.h"

namespace datagen {

DataSetSummary DataSetGenerate(const std::string& root) {
  DataWriter out(root);
  out.Folder("");
  // The game creates no folders: the replay folder is part of the data.
  out.Folder("replay");
  ObjectPictureWrite(out);
  EffectsWrite(out);
  FrontEndWrite(out);
  StagesWrite(out);
  SoundsWrite(out);
  CharactersWrite(out);
  // Last: a data folder with key.ini is a complete one (the play script
  // generates the set when key.ini is missing).
  KeyIniWrite(out);
  return out.summary();
}

void KeyIniWrite(DataWriter& out) { out.File("key.ini", datakit::KeyIniBuilder().bytes()); }

}  // namespace datagen
