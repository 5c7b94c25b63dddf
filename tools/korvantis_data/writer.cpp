/*
 * Writes files and folders under one root through datakit and throws std::runtime_error with the
 * full path when a write fails. Files, bytes and folders are counted only after a write succeeds.
 * Picture encodes an image with its colour table and writes it through File.
 */
#include "korvantis_data/writer.h"

#include <cstdio>
#include <stdexcept>

#include "datakit/data_folder.h"

namespace datagen {

void DataWriter::File(std::string_view name, std::string_view bytes) {
  if (!datakit::DataFileWrite(root_, name, bytes)) {
    throw std::runtime_error("cannot write " + datakit::DataPath(root_, name));
  }
  ++summary_.files;
  summary_.bytes += bytes.size();
}

void DataWriter::Folder(std::string_view name) {
  if (!datakit::DataFolderMake(root_, name)) {
    throw std::runtime_error("cannot make the folder " + datakit::DataPath(root_, name));
  }
  ++summary_.folders;
}

void DataWriter::Picture(std::string_view name, const datakit::ColourTable& colours, const datakit::Image& image,
                         uint8_t runBase) {
  File(name, datakit::PictureFileBytes(colours, image, runBase));
}

std::string Digits2(int n) {
  char text[16];
  // %02d pads to at least two digits, so 7 gives "07" and 123 stays "123".
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

std::string Digits3(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

}  // namespace datagen
