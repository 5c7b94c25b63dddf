// A temporary folder of this run's own for the data a benchmark reads. Two
// runs at once (two builds measured side by side, or two people on one
// machine) must not delete or rewrite each other's files while they are
// being read, so the folder's name carries the process id; it is removed
// when the run ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class BenchDataFolder {
 public:
  explicit BenchDataFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "." + std::to_string(getpid()))) {
    // A folder left by an earlier run of the same id.
    std::filesystem::remove_all(path_);
  }
  ~BenchDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchDataFolder(const BenchDataFolder&) = delete;
  BenchDataFolder& operator=(const BenchDataFolder&) = delete;

  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};
