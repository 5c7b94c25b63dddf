// key.ini: the bindings loaded at start-up and from each preset, used to read
// the keyboard and two joysticks with everything pressed, and the settings
// bytes read and one written back.
#include <cstdint>
#include <string>

#include "fuzz_root.h"
#include "host/headless.h"
#include "platform/config_file.h"
#include "platform/input.h"

namespace hl = host::headless;

namespace {

Input& Devices() {
  static Input* input = [] {
    hl::JoystickAttach(2);
    auto* in = new Input;
    if (in->Init(nullptr) != 1 || in->joystickCount != 2) fuzz::Broken("no headless input devices");
    // Every key and button down, the sticks pushed to a corner: whatever a
    // binding names is read.
    for (int code = 0; code < 256; ++code) hl::KeySet(static_cast<uint8_t>(code), true);
    host::JoystickState state;
    state.x = 1000;
    state.y = -1000;
    for (uint8_t& button : state.buttons) button = 0x80;
    hl::JoystickSet(0, state);
    hl::JoystickSet(1, state);
    return in;
  }();
  return *input;
}

void ReadBoth(Input& input) {
  input.Read(0);
  input.Read(1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Setup();
  Devices();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input& input = Devices();
  fuzz::FileWrite(kConfigFileName, data, size);

  input.BindingsLoad();
  ReadBoth(input);
  // The start-up preset byte, the three preset keys, and a preset far past
  // the file.
  input.BindingsLoadPreset(ConfigByteRead(156));
  ReadBoth(input);
  for (int preset : {1, 2, 3, 255, 1 << 20}) {
    input.BindingsLoadPreset(preset);
    ReadBoth(input);
  }

  for (uint8_t index : {32, 33, 34, 35, 36, 38, 152, 156, 255}) ConfigByteRead(index);
  // A setting changed: the file keeps its length, a file that does not
  // count is left alone.
  std::string before;
  const bool counts = ConfigFileLoad(before);
  ConfigByteWrite(38, 3);
  std::string after;
  if (ConfigFileLoad(after) != counts) fuzz::Broken("a setting's write changed whether key.ini counts");
  if (counts && after.size() != before.size()) fuzz::Broken("a setting's write changed key.ini's length");
  if (counts && after.size() > 38 && after[38] != 3) fuzz::Broken("a setting's write did not reach key.ini");
  fuzz::MessagesClear();
  return 0;
}
