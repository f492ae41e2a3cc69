/*
 * Makes the temporary names that saves write under and, when called at start, deletes files still
 * bearing one. Generator, check and sweep share one mark, length and alphabet, so changing any of
 * these changes which files get deleted.
 */
#include "leftovers.h"

#include <glib.h>

#include "base/data_folders.h"

namespace store {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

std::string temporary_name(const std::string& leaf) {
  std::string name = leaf + std::string(kTemporaryMark);
  for (std::size_t i = 0; i < kTemporaryLetters; ++i) {
    const gint32 pick = g_random_int_range(0, static_cast<gint32>(kLetters.size()));
    name += kLetters[static_cast<std::size_t>(pick)];
  }
  return name;
}

bool is_temporary_name(std::string_view name) {
  const std::size_t tail = kTemporaryMark.size() + kTemporaryLetters;
  // A leaf must come before the tail: ".~abcdef" is 8 bytes, just the tail, and does not count.
  if (name.size() <= tail) return false;
  const std::string_view end = name.substr(name.size() - tail);
  return end.starts_with(kTemporaryMark) &&
         end.substr(kTemporaryMark.size()).find_first_not_of(kLetters) == std::string_view::npos;
}

void remove_leftover_temporaries(const fs::path& root) {
  std::error_code error;
  // A folder that cannot be read keeps what it holds; nothing here is worth failing the start.
  fs::recursive_directory_iterator walk(root, fs::directory_options::skip_permission_denied, error);
  for (const fs::recursive_directory_iterator end; !error && walk != end; walk.increment(error)) {
    const fs::directory_entry& entry = *walk;
    const bool link = entry.is_symlink(error);
    if (walk.depth() == 0 && entry.path().filename() == base::kWebViewDataFolder) {
      // Left pending, the next increment would descend into the folder.
      walk.disable_recursion_pending();
      continue;
    }
    // is_regular_file follows links, so links are ruled out first.
    if (!link && entry.is_regular_file(error) &&
        is_temporary_name(entry.path().filename().native())) {
      fs::remove(entry.path(), error);
    }
    // The loop condition tests this same error; uncleared, one file's failure would end the walk.
    error.clear();
  }
}

}  // namespace store
