/*
 * Builds and tears down the shared character state, restarts sequences, resets facing and motion,
 * looks up rank and cancel level in frameTable, and tests the action against fixed id ranges. The
 * constructor makes the two sequence tables the base owns and points spriteTable and frameTable at
 * them; a class may repoint them. Opponent lookups go through the slot on every call, so they see
 * whichever character occupies it now.
 */
#include "character/character_base.h"

#include "platform/sound.h"

CharacterBase::CharacterBase(CharacterBase** opponentSlot_, GameContext* gameContext_, Graphics* graphics_,
                             Input* input_, Sound* sound_, int8_t side_)
    : opponentSlot(opponentSlot_),
      gameContext(gameContext_),
      graphics(graphics_),
      input(input_),
      sound(sound_),
      side(side_) {
  // Every other field starts at zero from its declaration; these are the
  // ones a new character has otherwise.
  rosterIndex = 0;
  colour = 0;
  trailPos = 0;
  afterimageLength = 0;
  afterimageFade = 0;
  // NoChannel marks a voice as unallocated, so the destructor frees only the channels that were
  // actually taken.
  for (uint16_t& voice : voices) voice = NoChannel;
  for (uint8_t& opponent : winQuoteOpponents) opponent = 0xFF;
  pictures.clear();
  ownSpriteTable_ = std::make_unique<SpriteTable>(kSequenceIdCount);
  ownFrameTable_ = std::make_unique<RecordTable>(kSequenceIdCount);
  spriteTable = ownSpriteTable_.get();
  frameTable = ownFrameTable_.get();
  score = 0;
  scoreHigh = 0;
  scoreMultiplier = 0;
  maxCombo = 0;
  maxComboDamage = 0;
  dataLoaded = 0;
}

CharacterBase::~CharacterBase() {
  pictures.clear();
  if (sound) {
    for (uint16_t voice : voices)
      if (voice != NoChannel) sound->ChannelFree(voice);
  }
  // The tables go with their owners: these two with the base, any a class
  // installed with the class.
}

void CharacterBase::SequenceRestart() {
  frame = 0;
  frameTimer = 0;
  cornerPush = 0;
  hitResult = 0;
  justGuardEnabled = 0;
  // A running afterimage trail starts to fade.
  afterimageFade = static_cast<uint8_t>(3 * afterimageLength);
  afterimageLength = 0;
}

int32_t CharacterBase::FacingUpdate() {
  const int8_t before = facing;
  const double opponentX = Opponent().x;
  // At equal x the facing is left as it was, and 0 is returned.
  if (x < opponentX) {
    facing = 1;
  } else if (x > opponentX) {
    facing = -1;
  }
  return facing != before ? 1 : 0;
}

void CharacterBase::VelocityClear() {
  vx = 0;
  vy = 0;
  ax = 0;
  ay = 0;
  cornerPush = 0;
}

int16_t CharacterBase::Rank(int id) const {
  // A missing frameTable and an absent sequence both give 0.
  const FrameList<FrameRecord>* list = frameTable ? frameTable->Find(id) : nullptr;
  return list ? list->rank : 0;
}

int16_t CharacterBase::CancelLevel(int id) const {
  const FrameList<FrameRecord>* list = frameTable ? frameTable->Find(id) : nullptr;
  return list ? list->cancelLevel : 0;
}

bool CharacterBase::IsGuarding() const { return (action >= 150 && action <= 156) || (action >= 168 && action <= 171); }

bool CharacterBase::IsInHitStun() const {
  // Hit reactions and holds (50..149) count only while the opponent's action is outside 96..99.
  const uint16_t opponentAction = Opponent().action;
  return action >= 50 && action <= 149 && !(opponentAction >= 96 && opponentAction <= 99);
}

bool CharacterBase::IsDashing() const { return action >= 163 && action <= 166; }
