#include "store_path.h"

#include <climits>
#include <string>

#include "base/data_folders.h"
#include "bridge/json_text.h"
#include "bridge/plugin.h"
#include "confined_files.h"
#include "leftovers.h"
#include "store_file.h"

namespace store {
namespace {

// Longest part and longest whole, so that the temporary file of a save and a kept-aside copy
// can still be named (the whole with its terminating NUL).
constexpr std::size_t kLongestPart = NAME_MAX - kLongestSuffix;
constexpr std::size_t kLongestFile = PATH_MAX - 1 - kLongestSuffix;

[[noreturn]] void refuse(std::string_view name, std::string_view why) {
  throw StoreError("store path " + bridge::json_string_literal(name) + " " + std::string(why));
}

}  // namespace

std::filesystem::path store_path(std::string_view name, const std::filesystem::path& root) {
  constexpr std::string_view kOutside =
      "is not allowed: it must be relative and stay inside the data directory";
  if (name.empty() || name.find('\0') != std::string_view::npos) refuse(name, kOutside);
  const std::filesystem::path path(name);
  if (path.is_absolute() || path.has_root_path()) refuse(name, kOutside);
  for (const auto& part : path) {
    if (part == "..") refuse(name, kOutside);
  }
  std::filesystem::path normal = path.lexically_normal();
  if (!normal.has_filename() || normal == ".") refuse(name, kOutside);

  // The start removes such files as the leftovers of a save cut short.
  if (is_temporary_name(normal.filename().native())) {
    refuse(name, "is not allowed: its name is that of a save's temporary file");
  }
  if (*normal.begin() == base::kWebViewDataFolder) {
    refuse(name, "is not allowed: " + std::string(base::kWebViewDataFolder) +
                     "/ holds the web view's own data");
  }
  const std::size_t whole = (root / normal).native().size();
  bool too_long = whole > kLongestFile;
  for (const auto& part : normal) too_long = too_long || part.native().size() > kLongestPart;
  if (too_long) {
    refuse(name, "is too long: each part may have at most " + std::to_string(kLongestPart) +
                     " bytes and the whole path in the data directory at most " +
                     std::to_string(kLongestFile - root.native().size() - 1));
  }
  return normal;
}

}  // namespace store
