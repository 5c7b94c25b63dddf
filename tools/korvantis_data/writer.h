// The one way the generator writes: every file and folder goes through here,
// so a failure stops the run with the name that failed and the summary counts
// what was written.
#pragma once

#include <string>
#include <string_view>

#include "datakit/image.h"
#include "datakit/picture_writer.h"
#include "korvantis_data/data_set.h"

namespace datagen {

class DataWriter {
 public:
  explicit DataWriter(std::string root) : root_(std::move(root)) {}

  // name is the game's relative name ("system\\bg\\bg01.dat").
  void File(std::string_view name, std::string_view bytes);
  void Folder(std::string_view name);
  // A one-picture file as every single-picture file of the game is stored.
  void Picture(std::string_view name, const datakit::ColourTable& colours, const datakit::Image& image,
               uint8_t runBase = 0);

  const std::string& root() const { return root_; }
  const DataSetSummary& summary() const { return summary_; }

 private:
  std::string root_;
  DataSetSummary summary_;
};

// Two- and three-digit numbers as the game builds its file names.
std::string Digits2(int n);
std::string Digits3(int n);

}  // namespace datagen
