// Every class of the roster: its data folder (pictures, colours, patterns,
// voices) and its system folder (portrait, win-quote pictures, and the room
// for its statistics record, which the game writes but never creates).
#include <string>

#include "datakit/wav_writer.h"
#include "korvantis_data/art.h"
#include "korvantis_data/character.h"
#include "korvantis_data/parts.h"

namespace datagen {
namespace {

using namespace datakit;

// 320x240 in the class's 40 colours (six variants in the table): the bust
// of the figure and the name.
void PortraitWrite(DataWriter& out, const ClassInfo& info) {
  Image p(320, 240, ink::kKey);
  Pose pose = poses::Stand();
  FigureDraw(p, info.look, pose, 170, 300, 2.4, info.look.mark);
  Label(p, {6, 200, 308, 34}, Upper(info.dataName), ink::kWhite, -1, 0);
  RectFrame(p, {4, 198, 312, 38}, static_cast<uint8_t>(ink::kAccent + 4));
  p.Set(0, 0, ink::kKey);
  const std::string& name = info.dataName;
  out.Picture("system\\" + name + "\\" + name + ".dat", ClassColours(info.look, false), p, 0);
}

// 320x240 in the system colours: a panel naming the winner, the quote number
// and, for an opponent's quote, the opponent.
void QuotesWrite(DataWriter& out, const ClassInfo& info) {
  for (int q : info.QuoteNumbers()) {
    Image p(320, 240, sys::kKey);
    Rect panel{8, 168, 304, 64};
    RectFill(p, panel, sys::kBlue);
    RectFrame(p, panel, sys::kSky + 5, 2);
    std::string text = Upper(info.dataName) + " WINS\nQUOTE " + Digits2(q);
    if (q >= 10) {
      for (const auto& [k, opponent] : info.quoteOpponents) {
        const ClassInfo* other = ClassOfRoster(opponent);
        if (10 + k == q && other != nullptr) text += "  VS " + Upper(other->dataName);
      }
    }
    Label(p, {12, 172, 296, 56}, text, sys::kWhite, -1, 2);
    out.Picture("system\\" + info.dataName + "\\" + Digits2(q) + ".dat", SystemColours(), p, 0);
  }
}

void VoicesWrite(DataWriter& out, const ClassInfo& info, int classIndex) {
  const WavFormat format{1, 22050, 16};
  for (int id : info.voices) {
    // A voice sounds like the class: its pitch from the class, its shape
    // from the voice.
    Tone tone = SoundIdTone(id);
    tone.frequency = 300.0 + 40.0 * (classIndex % 11) + 25.0 * id;
    tone.endFrequency = tone.frequency * (id % 2 == 0 ? 0.7 : 1.3);
    tone.seconds = 0.12 + 0.02 * (id % 5);
    out.File(info.dataName + "\\wave\\" + Digits2(id) + ".wav", ToneWavBytes(tone, format));
  }
}

}  // namespace

void CharactersWrite(DataWriter& out) {
  int classIndex = 0;
  for (const ClassInfo& info : Classes()) {
    const std::string& name = info.dataName;
    out.Folder(name + "\\wave");
    out.Folder("system\\" + name);
    ClassPatternsAndPicturesWrite(out, info);
    VoicesWrite(out, info, classIndex);
    PortraitWrite(out, info);
    QuotesWrite(out, info);
    ++classIndex;
  }
}

}  // namespace datagen
