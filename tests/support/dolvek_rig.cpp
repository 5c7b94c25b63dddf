#include "support/dolvek_rig.h"

SequenceDurations DolvekSequences() {
  SequenceDurations s = SharedSequences();
  auto frames = [&s](int id, int n) { s[id] = UnitFrames(n); };
  // Jumps that take off at frame 3 and may land from frame 4.
  for (int id : {4, 5, 6, 14, 15, 16}) frames(id, 8);
  frames(47, 4);
  // The run goes round frames 3 and 4; the brake outlasts its speed.
  frames(163, 5);
  frames(178, 30);
  frames(164, 6);
  frames(165, 4);
  frames(166, 4);
  frames(162, 20);
  frames(171, 4);
  frames(180, 11);
  for (int id : {200, 201, 202, 204, 205, 207, 208, 209}) frames(id, 6);
  frames(203, 10);
  frames(206, 7);
  frames(220, 4);
  frames(221, 6);
  for (int id : {230, 231, 232, 233, 234}) frames(id, 6);
  // The run's hop comes down before its airborne frames run out.
  frames(235, 17);
  s[235][14] = 40;
  frames(248, 3);
  frames(249, 8);
  // The flip kicks dive in a long frame 13 and land in it.
  for (int id : {250, 251, 252}) {
    frames(id, 20);
    s[id][13] = 30;
  }
  frames(253, 4);
  for (int id : {254, 255, 256}) frames(id, 6);
  for (int id : {257, 260}) frames(id, 15);
  frames(258, 8);
  frames(259, 10);
  frames(261, 6);
  frames(262, 6);
  // The air supers fall in a long last frame until they land.
  for (int id : {300, 301, 302}) {
    frames(id, 16);
    s[id][15] = 150;
  }
  for (int id : {303, 304, 305}) frames(id, 14);
  // The pulls' frames 5 to 7 last long enough for the pull to reach its cap.
  for (int id : {306, 307, 308}) {
    frames(id, 10);
    s[id][5] = s[id][6] = s[id][7] = 2;
  }
  // The level 1 follow-through's leap comes down in a long frame 13.
  frames(309, 18);
  s[309][13] = 60;
  frames(310, 34);
  frames(311, 18);
  frames(312, 14);
  frames(313, 8);
  for (int id = 400; id <= 426; ++id) frames(id, 3);
  return s;
}
