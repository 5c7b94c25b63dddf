/*
 * Turns script text into one hold per tick and turns each hold into a player's input byte.
 * Directions are keypad digits taken relative to the facing.
 */
#include "support/player_script.h"

#include <cctype>

#include "platform/input.h"

std::vector<Hold> ScriptParse(const std::string& script) {
  std::vector<Hold> steps;
  size_t i = 0;
  while (i < script.size()) {
    while (i < script.size() && script[i] == ' ') ++i;
    if (i >= script.size()) break;
    Hold h;
    // Tokens are separated by spaces: an optional keypad digit, then buttons a to d, then an
    // optional *N repeat. So "5*22" is 22 neutral holds and "2a" is one hold of down with A. A
    // token with no digit keeps the Hold's default direction.
    if (std::isdigit(static_cast<unsigned char>(script[i]))) h.dir = script[i++] - '0';
    while (i < script.size() && script[i] >= 'a' && script[i] <= 'd') h.buttons.push_back(script[i++]);
    int repeat = 1;
    if (i < script.size() && script[i] == '*') {
      ++i;
      repeat = 0;
      // A '*' with no digits after it gives a repeat of 0, so the token adds no holds.
      while (i < script.size() && std::isdigit(static_cast<unsigned char>(script[i])))
        repeat = repeat * 10 + (script[i++] - '0');
    }
    for (int r = 0; r < repeat; ++r) steps.push_back(h);
  }
  return steps;
}

uint8_t HoldInputByte(const Hold& h, int8_t facing) {
  // For example, 3 gives horizontal 2 and vertical 0, that is forward and down, which becomes
  // right and down when facing is 1.
  const int horizontal = (h.dir - 1) % 3;  // 0 back, 1 none, 2 forward
  const int vertical = (h.dir - 1) / 3;    // 0 down, 1 none, 2 up
  uint8_t byte = 0;
  if (horizontal != 1) {
    // Forward is right only when facing is 1; any other facing mirrors it.
    const bool right = (horizontal == 2) == (facing == 1);
    byte |= right ? kInputRight : kInputLeft;
  }
  if (vertical == 0) byte |= kInputDown;
  if (vertical == 2) byte |= kInputUp;
  // Letters a to d set kInputA and the three bits above it.
  for (char b : h.buttons) byte |= static_cast<uint8_t>(kInputA << (b - 'a'));
  return byte;
}
