// korvantis-data FOLDER: writes the placeholder data set into FOLDER.
#include <cstdio>
#include <exception>

#include "korvantis_data/data_set.h"

int main(int argc, char** argv) {
  // Exactly one argument, the folder, is accepted; otherwise usage goes to stderr and the exit
  // status is 2, distinct from 1 for a failed generation.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n  writes the placeholder data set into FOLDER\n", argv[0]);
    return 2;
  }
  try {
    datagen::DataSetSummary summary = datagen::DataSetGenerate(argv[1]);
    // Bytes are divided by 1048576, so 3145728 bytes prints as 3.0 MB.
    std::printf("korvantis-data: %zu files, %zu folders, %.1f MB in %s\n", summary.files, summary.folders,
                summary.bytes / 1048576.0, argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvantis-data: %s\n", e.what());
    return 1;
  }
  return 0;
}
