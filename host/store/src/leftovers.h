#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace store {

// A save writes its text to a temporary file beside the store file, named NAME + ".~" and six
// letters or digits, and renames it over the file. A process killed between the two leaves
// that file behind.
inline constexpr std::string_view kTemporaryMark = ".~";
inline constexpr std::size_t kTemporaryLetters = 6;

// A fresh temporary name for the store file named `leaf`.
std::string temporary_name(const std::string& leaf);
// Whether `name` is one temporary_name could have made.
bool is_temporary_name(std::string_view name);

// Removes the temporary files left in `root` and the folders under it, outside the web view's
// own folder, without following links. Call it only while no save runs.
void remove_leftover_temporaries(const std::filesystem::path& root);

}  // namespace store
