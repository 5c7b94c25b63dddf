// The screen after a match: the loser falls into its result pose over the
// winner's backdrop, the winner's portrait and a win quote chosen against the
// loser slide in, the winner's result music plays, the records are updated,
// and in the ladder the win is counted (next battle, or the staff roll after
// the eighth) or a continue is offered after a loss. It ends the match: it
// deletes the characters that are not needed any more and the stage
// animation.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/front_end_scene.h"

class ResultScene : public FrontEndScene {
 public:
  // The loser's pose runs this many frames; the music starts at its end.
  static constexpr int16_t kPoseFrames = 60;
  // musicPhase values.
  enum : uint8_t { kMusicBefore = 0, kMusicStarted = 1, kMusicPrompt = 2 };
  // continueChoice values.
  enum : uint8_t { kContinueYes = 0, kContinueNo = 1 };

  ResultScene(host::WindowHandle hwnd, CharacterBase** player1Slot, CharacterBase** player2Slot,
              GameContext* gameContext, Graphics* graphics, Input* input, Sound* sound);

  void Draw() override;
  SceneId Update() override;
  // Escape leaves without a continue.
  void PollSystemKeys() override;

  // On entry: the quote, the portrait, the records, the panels' start
  // values and the loser's pose.
  void Setup();

  // The quote number the winner says against the loser: a generic one
  // drawn from rand(), or 10 + k when the loser is the winner's k-th listed
  // opponent (the last listing wins). Takes one rand() value.
  static int QuoteChoose(const CharacterBase& winner, const CharacterBase& loser);
  // The result music of a winner when the pose ends, and when a ladder loss
  // opens the continue prompt before that: the two tables differ for 13, 14
  // and 15.
  static int MusicAfterPose(uint8_t winnerRoster);
  static int MusicAtPrompt(uint8_t winnerRoster);

  std::unique_ptr<Surface> overlayPicture;
  std::unique_ptr<Surface> portrait;
  std::unique_ptr<Surface> quotePicture;
  // The transparent colours of the quote picture, the continue prompt and
  // the curtain's tiles (each picture's top-left pixel); the portrait's is
  // overlayColourKey.
  uint8_t quoteColourKey = 0;
  uint8_t promptColourKey = 0;
  uint8_t tileColourKey = 0;

  // The quote on show, -1 before the first entry.
  int quoteNumber = -1;
  int16_t poseFrames = 0;
  uint8_t musicPhase = kMusicBefore;
  uint8_t continueChoice = kContinueYes;
  // A held direction flips the continue choice once.
  uint8_t horizontalLatch = 0;

  // Panel animation.
  int16_t winnerWindowX = 240;
  int16_t winnerWindowSpeed = 18;
  int16_t curtainX = -2;
  int16_t curtainStep = 9;
  int16_t portraitX = 320;
  int16_t portraitStep = 15;
  int16_t quoteY = -240;
  int16_t quoteStep = 15;
  // The first tile layer's offset and the second's.
  int16_t tileX1 = 0;
  int16_t tileY1 = 0;
  int16_t tileX2 = 0;
  int16_t tileY2 = 0;

 private:
  // The winner's and the loser's slot; null when the slot is empty.
  CharacterBase* Winner() const;
  CharacterBase* Loser() const;
  uint8_t WinnerSide() const;
  bool HumanLostLadder() const;

  void RecordsUpdate(CharacterBase& winner, CharacterBase& loser);
  void PoseStep();
  void PanelsStep();
  void ContinuePromptInput();
  void PromptOpen();
  // The fade out and the end of the match; the scene to run next.
  SceneId Leave();
  void CharacterDelete(int side);
  void TilesDraw(const Rect& band);
};
