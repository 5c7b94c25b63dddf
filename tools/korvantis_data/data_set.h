// The placeholder data set: every file the game reads, generated as plain,
// readable programmer art, tones and tables. Nothing of it is meant to look
// like anything but a test pattern; it lets the game run end to end and is
// the fixture of the end-to-end tests.
#pragma once

#include <cstddef>
#include <string>

namespace datagen {

struct DataSetSummary {
  size_t files = 0;
  size_t bytes = 0;
  size_t folders = 0;
};

// Writes the whole set below root (made when missing), replacing files that
// exist. Deterministic: the same bytes on every run. Throws
// std::runtime_error when a file or folder cannot be written.
DataSetSummary DataSetGenerate(const std::string& root);

}  // namespace datagen
