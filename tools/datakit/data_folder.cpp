/*
 * Maps the game's relative file names to paths below a root folder and writes files or folders
 * there; both writers build their path through DataPath.
 */
#include "datakit/data_folder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace datakit {

// Example: root "out" and relative "chr\a.pat" give "out/chr/a.pat"; an empty root leaves the name
// relative to the working folder.
std::string DataPath(const std::string& root, std::string_view relative) {
  std::string name(relative);
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (root.empty()) return name;
  return root + "/" + name;
}

bool DataFileWrite(const std::string& root, std::string_view relative, std::string_view bytes) {
  std::filesystem::path path(DataPath(root, relative));
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after close, so a failure while flushing the buffered bytes also returns false.
  return !out.fail();
}

bool DataFolderMake(const std::string& root, std::string_view relative) {
  std::error_code ec;
  std::filesystem::create_directories(DataPath(root, relative), ec);
  return !ec;
}

}  // namespace datakit
