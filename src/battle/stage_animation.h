// The animated part of a stage (stages 1, 10, 12 and 16): one object per
// fight, owned through the context's stageAnimation and deleted through its
// base when the fight ends.
//
// The pictures come from "system\bg\bgNN\NNN.dat" and use the stage colours
// 1..94 that the stage picture already put into the palette; the sprites'
// sequences come from "system\bg\bgNN\bgNN.pat", kept in file order with
// durations in frames, since the animation advances once per battle frame.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "context/frame_list.h"
#include "context/stage_animation_base.h"
#include "platform/graphics.h"

// One animated sprite. Positions are in stage-picture coordinates: x 0 is the
// stage's left edge and y -450 its top edge (the ground line lies 450 rows
// lower), so a sprite at its starting place draws its anchor onto the stage
// picture's top-left corner.
struct StageSprite {
  uint16_t pattern = 0;  // index into the animation's patterns
  uint16_t frame = 0;
  uint16_t frameTimer = 0;  // frames spent on the current frame
  double x = 0.0;
  double y = -450.0;
  int8_t facing = 1;      // -1 draws mirrored
  uint8_t blendMode = 2;  // 0 masked, 1 and 2 blend table 0 or 1
  uint8_t layer = 0;      // 0 behind the characters, 1 in front
};

class StageAnimation : public StageAnimationBase {
 public:
  // An animation without pictures, patterns or sprites: it draws nothing.
  // The pictures and patterns are owned by the members and go with them.
  StageAnimation() = default;

  // False when a picture file or the pattern file could not be read.
  bool FilesPresent() const { return filesPresent; }

  int16_t stage = 0;
  int16_t lastPicture = -1;  // pictures 0 to lastPicture are loaded
  Graphics* graphics = nullptr;
  std::vector<std::unique_ptr<Surface>> pictures;
  std::vector<StageSprite> sprites;
  SpriteTable patterns;
  uint8_t colourKey = 0;  // the top-left pixel of picture 0

 protected:
  struct SpriteSetup {
    uint16_t pattern;
    uint8_t layer;
  };
  // Loads the pictures, then the patterns, then places the sprites.
  StageAnimation(Graphics* graphics, int16_t stage, int16_t lastPicture, std::initializer_list<SpriteSetup> setup);

  void PicturesLoad();
  void PatternsLoad();

  // Steps the sprite's frame once its duration has run; the sequence loops.
  void SpriteAnimate(StageSprite& sprite) const;

  // Where a sprite's current frame lands on the screen. frame is null when
  // there is nothing to show (an absent sequence or a frame beyond it).
  struct Placement {
    const SpriteFrame* frame = nullptr;
    const Surface* picture = nullptr;
    int32_t left = 0;
    int32_t top = 0;
  };
  Placement SpritePlace(const StageSprite& sprite, int32_t camX, int32_t camY) const;
  // One copy of a placed sprite, its left edge moved by shift.
  void SpriteDraw(const StageSprite& sprite, const Placement& place, int32_t shift) const;

  bool filesPresent = true;
};

// Stage 1: two looping animations behind the characters.
class StageAnimBack : public StageAnimation {
 public:
  explicit StageAnimBack(Graphics* graphics);
  void Update() override;
  void Draw(int32_t camX, int32_t camY, uint8_t layer) override;
};

// Stage 10: one looping animation in front of the characters.
class StageAnimFront : public StageAnimation {
 public:
  explicit StageAnimFront(Graphics* graphics);
  void Update() override;
  void Draw(int32_t camX, int32_t camY, uint8_t layer) override;
};

// Stage 12: two endlessly scrolling layers, a 640-wide picture each, one in
// front of the characters and one behind.
class StageScrollPair : public StageAnimation {
 public:
  explicit StageScrollPair(Graphics* graphics);
  void Update() override;
  void Draw(int32_t camX, int32_t camY, uint8_t layer) override;
};

// Stage 16: four scrolling layers, two behind the characters and two in
// front; the last one crosses the stage once and stays.
class StageScrollQuad : public StageAnimation {
 public:
  explicit StageScrollQuad(Graphics* graphics);
  void Update() override;
  void Draw(int32_t camX, int32_t camY, uint8_t layer) override;
};

// True for the stages that have an animation: 1, 10, 12 and 16.
bool StageAnimated(int stageNumber);

// The animation of a stage, as the battle set-up makes it: null for a stage
// without one, and null when any of its files is missing, so the stage is
// then drawn without animation.
std::unique_ptr<StageAnimation> StageAnimationCreate(Graphics* graphics, int stageNumber);
