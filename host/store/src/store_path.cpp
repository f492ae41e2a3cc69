#include "store_path.h"

namespace store {

std::optional<std::filesystem::path> store_path(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path path(name);
  if (path.is_absolute() || path.has_root_path()) return std::nullopt;
  for (const auto& part : path) {
    if (part == "..") return std::nullopt;
  }
  std::filesystem::path normal = path.lexically_normal();
  if (!normal.has_filename() || normal == ".") return std::nullopt;
  return normal;
}

}  // namespace store
