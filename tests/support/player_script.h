// A player's input written as a script of directions and buttons, as a
// player sees them: one token per step, a direction in numpad notation
// along the way the character faces (6 forward, 4 back, 2 down, 8 up, 3
// down-forward, 5 or nothing neutral) followed by the buttons held (a..d),
// and a repeat after '*': "5 2 3 6a 5*10".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Hold {
  int dir = 5;
  std::string buttons;  // letters a..d
};

std::vector<Hold> ScriptParse(const std::string& script);

// The input byte of a hold for a character facing `facing` (+1 right).
uint8_t HoldInputByte(const Hold& hold, int8_t facing);
