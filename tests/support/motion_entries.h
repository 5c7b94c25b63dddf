// Input history entries written as motion tokens, so a test reads like the
// motion it feeds: n u d f b uf ub df db (forward and back by the facing) or
// R L DR (screen directions), optionally followed by + and button letters
// ("f+A", "n+BC"); "n*k" is k neutral entries.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

inline uint8_t Entry(const std::string& token, int8_t facing) {
  const uint8_t right = 0x01, left = 0x02, down = 0x04, up = 0x08;
  const uint8_t fwd = facing < 0 ? left : right;
  const uint8_t back = facing < 0 ? right : left;
  std::string dir = token.substr(0, token.find('+'));
  uint8_t bits = 0;
  if (dir == "u") bits = up;
  if (dir == "d") bits = down;
  if (dir == "f") bits = fwd;
  if (dir == "b") bits = back;
  if (dir == "uf") bits = static_cast<uint8_t>(up | fwd);
  if (dir == "ub") bits = static_cast<uint8_t>(up | back);
  if (dir == "df") bits = static_cast<uint8_t>(down | fwd);
  if (dir == "db") bits = static_cast<uint8_t>(down | back);
  if (dir == "R") bits = right;
  if (dir == "L") bits = left;
  if (dir == "DR") bits = static_cast<uint8_t>(down | right);
  const size_t plus = token.find('+');
  if (plus != std::string::npos) {
    for (char b : token.substr(plus + 1)) bits = static_cast<uint8_t>(bits | (0x10 << (b - 'A')));
  }
  return bits;
}

inline std::vector<uint8_t> Entries(const std::string& motion, int8_t facing) {
  std::vector<uint8_t> out;
  std::istringstream in(motion);
  std::string token;
  while (in >> token) {
    if (token.rfind("n*", 0) == 0) {
      out.insert(out.end(), static_cast<size_t>(std::stoi(token.substr(2))), 0);
    } else {
      out.push_back(Entry(token, facing));
    }
  }
  return out;
}

// Writes the entries as the newest of a 180-entry history whose next entry
// goes to `end`; everything older is neutral.
inline void HistoryWrite(uint8_t (&history)[180], int16_t& pos, const std::vector<uint8_t>& entries, int end) {
  for (uint8_t& e : history) e = 0;
  const int n = static_cast<int>(entries.size());
  for (int i = 0; i < n; ++i) history[((end - n + i) % 180 + 180) % 180] = entries[static_cast<size_t>(i)];
  pos = static_cast<int16_t>(((end % 180) + 180) % 180);
}
