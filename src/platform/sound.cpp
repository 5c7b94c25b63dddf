#include "platform/sound.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr uint32_t FourCc(const char (&s)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[0])) | static_cast<uint32_t>(static_cast<uint8_t>(s[1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(s[3])) << 24;
}

constexpr uint32_t kRiff = FourCc("RIFF");
constexpr uint32_t kList = FourCc("LIST");
constexpr uint32_t kWave = FourCc("WAVE");
constexpr uint32_t kData = FourCc("data");

// The loop markers live in the file's last bytes.
constexpr int64_t kMarkerTail = 320;

uint32_t U32At(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint16_t U16At(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Chunk {
  uint32_t id = 0;
  uint32_t size = 0;
  uint32_t formType = 0;
  uint64_t dataOffset = 0;  // where the chunk's data begins, after its 8-byte header
  uint64_t End() const { return dataOffset + size; }
};

// Walks the chunks of a RIFF file the way the game's WAV files were always
// read: a chunk is found by reading headers from the current position and
// skipping whole (padded) chunks, and the file position is all the state.
class RiffReader {
 public:
  explicit RiffReader(host::File& file) : file_(file) {
    int64_t size = file.Size();
    fileSize_ = size > 0 ? static_cast<uint64_t>(size) : 0;
  }

  uint64_t Position() const { return position_; }
  uint64_t BytesLeft() const { return fileSize_ > position_ ? fileSize_ - position_ : 0; }

  size_t Read(void* buffer, size_t count) {
    if (count == 0 || position_ >= fileSize_) return 0;
    if (!file_.Seek(static_cast<int64_t>(position_))) return 0;
    size_t got = 0;
    auto* out = static_cast<uint8_t*>(buffer);
    while (got < count) {
      size_t n = file_.Read(out + got, count - got);
      if (n == 0) break;
      got += n;
    }
    position_ += got;
    return got;
  }

  // The RIFF chunk of the given form type, searched from the current
  // position among the top-level chunks.
  bool FindRiff(uint32_t formType, Chunk& found) { return Descend(found, nullptr, kRiff, formType); }
  // The next chunk whatever its identifier, inside parent.
  bool Enter(Chunk& found, const Chunk& parent) { return Descend(found, &parent, 0, 0); }
  // The next chunk with the identifier, inside parent.
  bool Find(uint32_t id, Chunk& found, const Chunk& parent) { return Descend(found, &parent, id, 0); }

  // Moves past the end of the chunk (and its pad byte). A position the file
  // offsets of the format cannot express counts as a failed seek.
  bool Ascend(const Chunk& chunk) {
    uint64_t end = chunk.dataOffset + ((static_cast<uint64_t>(chunk.size) + 1) & ~uint64_t{1});
    if (end > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    position_ = end;
    return true;
  }

 private:
  bool Descend(Chunk& found, const Chunk* parent, uint32_t wantId, uint32_t wantType) {
    const uint64_t start = position_;
    if (parent && (start < parent->dataOffset || start >= parent->End())) return false;
    uint64_t at = start;
    for (;;) {
      if (parent && at >= parent->End()) break;
      position_ = at;
      uint8_t header[8];
      if (Read(header, 8) != 8) break;
      Chunk chunk;
      chunk.id = U32At(header);
      chunk.size = U32At(header + 4);
      chunk.dataOffset = at + 8;
      bool hasType = chunk.id == kRiff || chunk.id == kList;
      if (hasType) {
        uint8_t type[4];
        if (Read(type, 4) == 4) chunk.formType = U32At(type);
      }
      if ((wantId == 0 || chunk.id == wantId) && (wantType == 0 || chunk.formType == wantType)) {
        // Inside a list chunk the form type counts as read.
        position_ = chunk.dataOffset + (hasType ? 4 : 0);
        found = chunk;
        return true;
      }
      at = chunk.dataOffset + ((static_cast<uint64_t>(chunk.size) + 1) & ~uint64_t{1});
    }
    position_ = start;
    return false;
  }

  host::File& file_;
  uint64_t fileSize_ = 0;
  uint64_t position_ = 0;
};

enum class WaveWalk { Ok, NotWave, NoSubChunk, FormatShort, NotPcm, AscendFailed, NoData };

// The walk from the file's start to the start of its PCM data: the RIFF
// chunk of form WAVE; its first sub-chunk taken as the format whatever it is
// called, 18 bytes read from it even when it is shorter; then the data
// chunk searched after it inside the RIFF chunk.
WaveWalk WaveWalkToData(RiffReader& riff, WaveFormat& format, Chunk& data) {
  Chunk wave;
  if (!riff.FindRiff(kWave, wave)) return WaveWalk::NotWave;
  Chunk first;
  if (!riff.Enter(first, wave)) return WaveWalk::NoSubChunk;
  uint8_t raw[18];
  if (riff.Read(raw, sizeof raw) != sizeof raw) return WaveWalk::FormatShort;
  format.formatTag = U16At(raw);
  format.channels = U16At(raw + 2);
  format.sampleRate = U32At(raw + 4);
  format.avgBytesPerSec = U32At(raw + 8);
  format.blockAlign = U16At(raw + 12);
  format.bitsPerSample = U16At(raw + 14);
  format.extraSize = U16At(raw + 16);
  if (format.formatTag != 1) return WaveWalk::NotPcm;
  if (!riff.Ascend(first)) return WaveWalk::AscendFailed;
  if (!riff.Find(kData, data, wave)) return WaveWalk::NoData;
  return WaveWalk::Ok;
}

const char* WaveWalkMessage(WaveWalk result) {
  switch (result) {
    case WaveWalk::NotWave: return "WAVEファイルではありません";
    case WaveWalk::NoSubChunk: return "ファイルを開くことができません";
    case WaveWalk::FormatShort: return "fmtチャンクを読み取ることができません";
    case WaveWalk::NotPcm: return "WAVEファイルはPCMフォーマットではありません";
    case WaveWalk::AscendFailed: return "アセンドできません";
    case WaveWalk::NoData: return "WAVEファイルにdataチャンクがありません";
    case WaveWalk::Ok: break;
  }
  return "";
}

// Holds the audio lock for a scope: the mixer reads the channel table and
// the buffers on its own thread.
class AudioLockGuard {
 public:
  AudioLockGuard() { host::AudioLock(); }
  ~AudioLockGuard() { host::AudioUnlock(); }
  AudioLockGuard(const AudioLockGuard&) = delete;
  AudioLockGuard& operator=(const AudioLockGuard&) = delete;
};

}  // namespace

Sound::Sound() = default;

Sound::~Sound() { Release(); }

void Sound::Error(const char* text, const char* caption) const { host::MessageBox(hwnd, text, caption); }

void Sound::Init(host::WindowHandle window) {
  hwnd = window;
  // Every channel starts free (a second Init drops what the first loaded).
  for (uint16_t channel = 0; channel < kSoundChannels; ++channel) ChannelFree(channel);
  if (!host::AudioCreate(hwnd)) {
    Error("DirectSoundオブジェクトが生成できません");
    return;
  }
  directSound = true;
  // The stream is ours for the whole run; a device that will not take it is
  // reported like a device that will not cooperate, and the sounds still
  // load and keep their positions.
  if (!host::AudioCooperate() || !host::AudioStart(&Sound::Mix, this)) Error("協調レベルを設定できません");
}

void Sound::Release() {
  for (uint16_t channel = 0; channel < kSoundChannels; ++channel) {
    if (!soundBuffer[channel]) continue;
    BufferRelease(channel);
    pcmData[channel].reset();
    pcmSize[channel] = 0;
  }
  if (directSound) host::AudioRelease();
  directSound = false;
}

void Sound::Mix(void* user, int16_t* out, int frames) {
  SoundMix(static_cast<Sound*>(user)->soundBuffer, kSoundChannels, out, frames);
}

uint16_t Sound::WaveLoad(const char* name) {
  // Without the device nothing loads, and no file is reported.
  if (!directSound) return NoChannel;
  host::File file;
  if (!file.Open(name, host::kFileRead, host::FileDisposition::OpenExisting)) return NoChannel;
  RiffReader riff(file);
  WaveFormat format;
  Chunk data;
  WaveWalk walk = WaveWalkToData(riff, format, data);
  if (walk != WaveWalk::Ok) {
    Error(WaveWalkMessage(walk));
    return NoChannel;
  }

  uint16_t channel = ChannelFindFree();
  if (channel == NoChannel) {
    Error("使用できるチャンネルがありません", "DS使用できるチャンネルがありません");
    return NoChannel;
  }

  // Never more memory than the file can fill: a data chunk that claims
  // more than is left fails its read below.
  uint32_t wanted = data.size;
  uint32_t present = static_cast<uint32_t>(std::min<uint64_t>(wanted, riff.BytesLeft()));
  pcmData[channel].reset(new (std::nothrow) uint8_t[present > 0 ? present : 1]);
  if (!pcmData[channel]) {
    Error("エラー");
    return NoChannel;
  }
  pcmSize[channel] = wanted;
  if (riff.Read(pcmData[channel].get(), present) != wanted) {
    Error("dataチャンクを読み取ることができません");
    pcmData[channel].reset();
    pcmSize[channel] = 0;
    return NoChannel;
  }
  file.Close();

  if (!BufferCreate(channel, format)) {
    pcmData[channel].reset();
    pcmSize[channel] = 0;
    return NoChannel;
  }
  BufferFill(channel);
  return channel;
}

uint16_t Sound::ChannelFindFree() const {
  for (uint16_t channel = 0; channel < kSoundChannels; ++channel) {
    if (!soundBuffer[channel]) return channel;
  }
  return NoChannel;
}

bool Sound::BufferCreate(uint16_t channel, const WaveFormat& file) {
  if (channel >= kSoundChannels) return false;
  // A format without channels, block size or rate cannot be played (and
  // the bits per sample would be a division by zero).
  SoundBuffer* buffer = nullptr;
  if (file.channels != 0 && file.blockAlign != 0 && file.sampleRate != 0) {
    PcmFormat format;
    format.channels = file.channels;
    format.sampleRate = file.sampleRate;
    format.blockAlign = file.blockAlign;
    // The bits per sample follow from the block size, whatever the file says.
    format.bitsPerSample = static_cast<uint16_t>(file.blockAlign * 8u / file.channels);
    buffer = SoundBuffer::Create(format, pcmSize[channel]);
  }
  if (!buffer) {
    Error("バッファが作成できませんでした");
    return false;
  }
  AudioLockGuard lock;
  soundBuffer[channel] = buffer;
  return true;
}

void Sound::BufferFill(uint16_t channel) {
  if (channel >= kSoundChannels || !soundBuffer[channel]) return;
  SoundBuffer* buffer = soundBuffer[channel];
  AudioLockGuard lock;
  uint8_t* part1;
  uint8_t* part2;
  uint32_t size1, size2;
  SoundBuffer::LockResult result = buffer->Lock(&part1, &size1, &part2, &size2);
  if (result == SoundBuffer::LockResult::Lost) {
    buffer->Restore();
    result = buffer->Lock(&part1, &size1, &part2, &size2);
  }
  if (result != SoundBuffer::LockResult::Ok) {
    Error("Lockに失敗しました");
    return;
  }
  const uint8_t* pcm = pcmData[channel].get();
  uint32_t size = pcmSize[channel];
  uint32_t first = std::min(size1, size);
  if (first > 0) std::memcpy(part1, pcm, first);
  if (part2 && size > first) std::memcpy(part2, pcm + first, std::min(size2, size - first));
  if (!buffer->Unlock()) Error("Unlockに失敗しました");
}

void Sound::BufferRelease(uint16_t channel) {
  if (channel >= kSoundChannels || !soundBuffer[channel]) return;
  SoundBuffer* buffer;
  {
    AudioLockGuard lock;
    buffer = soundBuffer[channel];
    soundBuffer[channel] = nullptr;
  }
  if (SoundBuffer::Release(buffer) != 0) Error("バッファの解放に失敗しました");
}

int Sound::Play(uint16_t channel, int loop) {
  if (channel >= kSoundChannels || !soundBuffer[channel]) return 0;
  bool played;
  {
    AudioLockGuard lock;
    SoundBuffer* buffer = soundBuffer[channel];
    buffer->Stop();
    buffer->PositionSet(0);
    played = buffer->Play(loop == 1);
  }
  if (!played) {
    Error("再生できません", "DS再生できません");
    return 0;
  }
  return 1;
}

void Sound::Stop(uint16_t channel) {
  if (channel >= kSoundChannels || !soundBuffer[channel]) return;
  AudioLockGuard lock;
  soundBuffer[channel]->Stop();
}

void Sound::VolumeSet(uint16_t channel, int32_t volume) {
  if (channel >= kSoundChannels || !soundBuffer[channel]) return;
  AudioLockGuard lock;
  soundBuffer[channel]->VolumeSet(volume);
}

void Sound::ChannelFree(uint16_t channel) {
  if (channel >= kSoundChannels) return;
  BufferRelease(channel);
  pcmData[channel].reset();
  pcmSize[channel] = 0;
}

uint32_t Sound::PositionGet(uint16_t channel) {
  if (channel >= kSoundChannels || !soundBuffer[channel]) return 0;
  AudioLockGuard lock;
  return soundBuffer[channel]->PositionGet();
}

bool Sound::IsPlaying(uint16_t channel) {
  if (channel >= kSoundChannels || !soundBuffer[channel]) return false;
  AudioLockGuard lock;
  return soundBuffer[channel]->Playing();
}

void Sound::LoopPointsRead(const char* name) {
  loopLength = 0;
  loopEnd = 0;
  host::File file;
  if (!file.Open(name, host::kFileRead, host::FileDisposition::OpenExisting)) return;
  int64_t size = file.Size();
  if (size <= 0) return;

  int64_t tail = std::min(size, kMarkerTail);
  uint8_t bytes[kMarkerTail];
  size_t n = 0;
  if (file.Seek(size - tail)) {
    while (n < static_cast<size_t>(tail)) {
      size_t got = file.Read(bytes + n, static_cast<size_t>(tail) - n);
      if (got == 0) break;
      n += got;
    }
  }

  // The first cue point's position and the first labelled region's length,
  // both in sample frames; a later match replaces an earlier one.
  bool havePosition = false, haveLength = false;
  uint32_t position = 0, length = 0;
  for (size_t i = 0; i + 20 <= n; ++i) {
    if (bytes[i] == 'c' && bytes[i + 1] == 'u' && bytes[i + 2] == 'e') {
      position = U32At(bytes + i + 16);
      havePosition = true;
    } else if (bytes[i] == 'a' && bytes[i + 1] == 'd' && bytes[i + 2] == 't' && bytes[i + 3] == 'l') {
      length = U32At(bytes + i + 16);
      haveLength = true;
    }
  }
  if (!havePosition || !haveLength || position == 0 || length == 0) return;

  // Music is 16-bit stereo: four bytes a frame. The points are kept only when
  // they lie inside the data the same file loads with.
  uint64_t newLength = 4 * static_cast<uint64_t>(length);
  uint64_t newEnd = 4 * (static_cast<uint64_t>(position) + length);
  RiffReader riff(file);
  WaveFormat format;
  Chunk data;
  if (WaveWalkToData(riff, format, data) != WaveWalk::Ok) return;
  uint64_t dataSize = data.size <= riff.BytesLeft() ? data.size : 0;
  if (newLength == 0 || newLength > newEnd || newEnd > dataSize ||
      newEnd > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
    return;
  loopLength = static_cast<int32_t>(newLength);
  loopEnd = static_cast<int32_t>(newEnd);
}

void Sound::LoopUpdate(uint16_t channel) {
  if (loopEnd == 0 || channel >= kSoundChannels || !soundBuffer[channel] || !pcmData[channel]) return;
  AudioLockGuard lock;
  SoundBuffer* buffer = soundBuffer[channel];
  uint32_t position = buffer->PositionGet();
  // Keeping the overshoot keeps the loop seamless however late it is seen.
  if (position > static_cast<uint32_t>(loopEnd)) buffer->PositionSet(position - static_cast<uint32_t>(loopLength));
}
