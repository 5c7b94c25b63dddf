// The parts of the data set, each writing its group of files.
#pragma once

#include "korvantis_data/writer.h"

namespace datagen {

// key.ini with the default bindings and settings.
void KeyIniWrite(DataWriter& out);
// system\object.dat: the battle display's pieces.
void ObjectPictureWrite(DataWriter& out);
// system\effect\effect.dat and effect.pat.
void EffectsWrite(DataWriter& out);
// The pictures of the title, options, replay menu, character select, result
// screen, staff roll, the loading pictures and the stage previews.
void FrontEndWrite(DataWriter& out);
// Stage pictures, backdrops and the four stage animations.
void StagesWrite(DataWriter& out);
// The 65 sound effects and the music.
void SoundsWrite(DataWriter& out);
// Every class: its data folder, pictures, colours, patterns and voices, its
// portrait and win-quote pictures and its system folder.
void CharactersWrite(DataWriter& out);

}  // namespace datagen
