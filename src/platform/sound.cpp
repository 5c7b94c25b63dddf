#include "platform/sound.h"

Sound::Sound() = default;

Sound::~Sound() { Release(); }

void Sound::Init(host::WindowHandle window) {
  hwnd = window;
  if (!host::AudioCreate(hwnd)) {
    host::MessageBox(hwnd, "DirectSoundオブジェクトが生成できません", "DS");
    return;
  }
  directSound = true;
  if (!host::AudioCooperate()) host::MessageBox(hwnd, "協調レベルを設定できません", "DS");
}

void Sound::Release() {
  if (directSound) host::AudioRelease();
  directSound = false;
}

void Sound::VolumeSet(uint16_t channel, int32_t volume) {
  (void)channel;
  (void)volume;
}

void Sound::LoopUpdate(uint16_t channel) { (void)channel; }
