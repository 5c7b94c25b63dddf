/*
 * Finds or makes the placeholder data set, then copies it into a test's folder, either whole or
 * only the parts a battle or one class uses. PlaceholderSet prefers the set built beside the tests
 * when its key.ini shows it is whole. Otherwise it generates a set into a temporary folder once
 * per process. Every copy reads from that one folder.
 */
#include "support/placeholder_set.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "korvantis_data/data_set.h"
#include "korvantis_data/roster.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A set is whole once its key.ini is there: the generator writes it last.
bool Whole(const std::string& folder) { return !folder.empty() && fs::exists(fs::path(folder) / "key.ini"); }

// One file or folder of the set, by its relative name, into folder.
void Copy(const std::string& folder, std::string_view name) {
  const fs::path from = fs::path(PlaceholderSet()) / name;
  const fs::path to = fs::path(folder) / name;
  // A missing part throws, so no test runs without it.
  if (!fs::exists(from)) throw std::runtime_error("the placeholder data set has no " + from.string());
  fs::create_directories(to.parent_path());
  // Overwriting lets a test copy over files already in its folder; a folder name copies its whole
  // tree.
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace

const std::string& PlaceholderSet() {
  // Computed on the first call only; every later call returns the same folder.
  static const std::string folder = [] {
    if (Whole(KORVANTIS_PLACEHOLDER_SET)) return std::string(KORVANTIS_PLACEHOLDER_SET);
    // Removed at the process's exit.
    static TempDir own;
    datagen::DataSetGenerate(own.path());
    return own.path();
  }();
  return folder;
}

void PlaceholderSetCopy(const std::string& folder) {
  fs::create_directories(folder);
  fs::copy(PlaceholderSet(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void PlaceholderBattleCopy(const std::string& folder) {
  Copy(folder, "system/object.dat");
  Copy(folder, "system/effect");
  Copy(folder, "wave");
}

void PlaceholderClassCopy(const ClassProfile& profile, const std::string& folder) {
  // Only the profile's first roster index is used to find the class and its data name.
  const datagen::ClassInfo& info = *datagen::ClassOfRoster(profile.rosterIndices[0]);
  const std::string& name = info.dataName;
  Copy(folder, name + "/" + name + ".dat");
  Copy(folder, name + "/" + name + ".pat");
  // Any further pattern files the class reads come from the same class folder.
  for (const std::string& extra : info.extraPatternFiles) Copy(folder, name + "/" + extra);
}
