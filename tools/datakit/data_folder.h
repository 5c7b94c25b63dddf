// Writing generated files into a data folder. Names are the game's relative
// names; backslashes become slashes and missing folders are made, so the same
// name the game opens is the name a file is written under.
#pragma once

#include <string>
#include <string_view>

namespace datakit {

// The path of a game file name below root.
std::string DataPath(const std::string& root, std::string_view relative);
// Writes the whole file, replacing one that exists; false when it cannot.
bool DataFileWrite(const std::string& root, std::string_view relative, std::string_view bytes);
// Makes a folder (and its parents) that the game expects to exist.
bool DataFolderMake(const std::string& root, std::string_view relative);

}  // namespace datakit
