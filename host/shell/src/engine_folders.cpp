#include "engine_folders.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

#include <glib.h>

#include "i18n.h"

namespace shell {
namespace {

std::error_code usable(const std::filesystem::path& folder) {
  // The person's alone, whatever the umask; so is any parent that has to be made with it (XDG
  // asks for 0700 when a data or cache home is made), and one that exists is left as it is.
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) return {errno, std::system_category()};
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    return error ? error : std::make_error_code(std::errc::not_a_directory);
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return {errno, std::system_category()};
  return {};
}

}  // namespace

std::optional<base::Error> check_engine_folders(std::span<const std::filesystem::path> folders) {
  for (const auto& folder : folders) {
    if (const auto error = usable(folder)) {
      return base::Error{formatted(_("the web view's folder %s cannot be used: %s"), folder.c_str(),
                                   error.message().c_str())};
    }
  }
  return std::nullopt;
}

}  // namespace shell
