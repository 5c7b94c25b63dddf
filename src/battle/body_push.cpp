#include "battle/body_push.h"

#include <cstdint>

#include "battle/hit_boxes.h"

namespace {

// Near these x the odd pixel of a separation goes away from the stage end.
constexpr double kLeftNear = 160;
constexpr double kRightNear = 479;

// The world velocity w (pixels per tick, positive to the right) for the next
// Move, which steps by facing x (vx + pushSpeed).
void WorldVelocityGive(CharacterBase& c, double w) { c.pushSpeed = w * c.facing - c.vx; }

}  // namespace

void BodyPush(CharacterBase& player1, CharacterBase& player2) {
  player1.pushSpeed = 0;
  player2.pushSpeed = 0;

  // The live frames: the push follows what the hit resolution just did.
  const WorldBox box1 = ActorBoxToWorld(player1, player1.CurrentFrame().record.pushBox);
  const WorldBox box2 = ActorBoxToWorld(player2, player2.CurrentFrame().record.pushBox);
  if (!RectsOverlap(box1, box2)) return;

  // On a tie player 2 counts as the right-hand one.
  const bool player1Right =
      static_cast<int64_t>(box1.x1) + box1.x2 > static_cast<int64_t>(box2.x1) + static_cast<int64_t>(box2.x2);
  CharacterBase& right = player1Right ? player1 : player2;
  CharacterBase& left = player1Right ? player2 : player1;
  const WorldBox& rightBox = player1Right ? box1 : box2;
  const WorldBox& leftBox = player1Right ? box2 : box1;
  const int64_t d = static_cast<int64_t>(leftBox.x2) - rightBox.x1;

  // The halves are truncated; the second one looks at where the first
  // character now stands, so near a wall they need not add up to d.
  if (player1Right) {
    const int64_t e = player1.x <= kLeftNear ? 1 : 0;
    player1.x += static_cast<double>((d + e) / 2);
    const int64_t e2 = player1.x > kLeftNear ? 1 : 0;
    player2.x -= static_cast<double>((d + e2) / 2);
  } else {
    const int64_t e = player2.x >= kRightNear ? 1 : 0;
    player1.x -= static_cast<double>((d + e) / 2);
    const int64_t e2 = player2.x < kRightNear ? 1 : 0;
    player2.x += static_cast<double>((d + e2) / 2);
  }

  const double wR = right.facing * right.vx;
  const double wL = left.facing * left.vx;

  // A character cornered at the right wall pushes out only by moving left,
  // and carries the other along at half their speeds.
  auto rightWall = [&] {
    if (right.EdgeCheck() != -1) return false;
    const double r = wR < 0 ? wR : 0;
    const double l = wL + r < 0 ? wL : 0;
    if (r < l) {
      WorldVelocityGive(right, r);
      WorldVelocityGive(left, (r + l) / 2);
    }
    return true;
  };
  auto leftWall = [&] {
    if (left.EdgeCheck() != 1) return false;
    const double l = wL > 0 ? wL : 0;
    const double r = wR + l > 0 ? wR : 0;
    if (l > r) {
      WorldVelocityGive(left, l);
      WorldVelocityGive(right, (l + r) / 2);
    }
    return true;
  };

  // Player 1's own wall is looked at first; the first wall found decides.
  const bool atWall = player1Right ? (rightWall() || leftWall()) : (leftWall() || rightWall());
  if (atWall) return;
  // In open space two bodies that are not moving apart share one speed.
  if (wL >= 0 && wR <= 0) {
    const double shared = (wL + wR) / 2;
    WorldVelocityGive(left, shared);
    WorldVelocityGive(right, shared);
  }
}
