// A fresh folder for one test, removed afterwards, used as the data root.
#pragma once

#include <string>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& relative) const { return path_ + "/" + relative; }
  void Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

 private:
  std::string path_;
};

// Selects the headless backend with a fresh temporary data root.
class HeadlessTest {
 public:
  HeadlessTest();
  // An effect pattern file without patterns: the game starts on a folder
  // without its data and reports nothing it reads at start-up.
  void StartUpPatternsWrite() const { dir.Write("system/effect/effect.pat", std::string(4, '\0')); }
  TempDir dir;
};
