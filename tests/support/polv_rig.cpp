#include "support/polv_rig.h"

SequenceDurations PolvSequences() {
  SequenceDurations s = SharedSequences();
  auto frames = [&s](int id, int n) { s[id] = UnitFrames(n); };
  for (int id : {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211}) frames(id, 8);
  // The hop of the forward dash comes down in its frame 6.
  frames(163, 9);
  s[163][6] = 30;
  frames(220, 4);
  frames(221, 6);
  for (int id : {230, 231, 232}) frames(id, 6);
  frames(233, 4);
  frames(248, 4);
  frames(249, 17);
  for (int id : {250, 251, 252}) frames(id, 11);
  // The throws out of the run hold their last frame until polv lands.
  s[253] = s[254] = {1, 1, 1, 1, 1, 60};
  for (int id : {256, 257, 258}) frames(id, 6);
  frames(259, 16);
  frames(260, 16);
  frames(261, 13);
  frames(262, 17);
  frames(263, 10);
  frames(264, 4);
  frames(265, 4);
  // The leaping strikes come down in frame 7, the forward hop in frame 4.
  for (int id : {266, 267}) {
    s[id] = UnitFrames(10);
    s[id][7] = 30;
  }
  s[210][4] = 30;
  // The slide outlasts its speed.
  s[206][4] = 20;
  frames(268, 15);
  for (int id : {269, 270}) frames(id, 6);
  frames(271, 17);
  for (int id : {272, 273, 274, 289}) frames(id, 22);
  frames(275, 20);
  for (int id : {280, 281, 282}) frames(id, 15);
  frames(283, 4);
  frames(284, 6);
  for (int id : {285, 286, 287}) frames(id, 6);
  frames(288, 10);
  frames(290, 17);
  // The far secret's leap comes down in frame 6.
  s[303] = UnitFrames(9);
  s[303][6] = 60;
  frames(304, 6);
  frames(305, 11);
  frames(306, 5);
  // The stomps wait in their landing frames until polv comes down.
  s[307] = UnitFrames(32);
  s[307][9] = s[307][15] = s[307][20] = 60;
  for (int id : {308, 309, 310}) frames(id, 14);
  frames(311, 20);
  frames(312, 32);
  frames(313, 32);
  for (int id : {314, 315, 316}) frames(id, 18);
  for (int id : {317, 319, 321}) frames(id, 20);
  frames(318, 33);
  frames(320, 40);
  frames(322, 69);
  // The figures: a long stomp frame that waits for the landing.
  // Each hop lands in the stomp frame, the jump off in frame 9.
  s[401] = s[402] = {6, 6, 6, 300, 2, 2, 2, 2, 2, 100, 2, 2};
  // The walker waits in its first frame until the hopper is gone.
  s[403] = {400, 1, 1, 1};
  s[404] = UnitFrames(4);
  s[405] = UnitFrames(3);
  return s;
}
