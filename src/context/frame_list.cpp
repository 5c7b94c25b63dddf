/*
 * Both lookups fall back to the shared empty constants, so a null table, a bad id or a frame past
 * the count gives a reference to static storage rather than null.
 */
#include "context/frame_list.h"

SequenceFrame SequenceFrameGet(const SpriteTable* sprites, const RecordTable* records, int id, int frame) {
  const SpriteFrame* sprite = sprites ? sprites->FrameAt(id, frame) : nullptr;
  const FrameRecord* record = records ? records->FrameAt(id, frame) : nullptr;
  return SequenceFrame{sprite ? *sprite : kEmptySpriteFrame, record ? *record : kEmptyFrameRecord, sprite != nullptr};
}

const SpriteFrame& SpriteFrameGet(const SpriteTable* sprites, int index, int frame) {
  const SpriteFrame* sprite = sprites ? sprites->FrameAt(index, frame) : nullptr;
  return sprite ? *sprite : kEmptySpriteFrame;
}
