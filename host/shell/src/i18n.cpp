/*
 * Formats texts into a std::string and points gettext at the catalogues, found from the running
 * executable's own path.
 */
#include "i18n.h"

#include <clocale>
#include <cstdarg>
#include <filesystem>
#include <system_error>

#include "base/owned.h"

namespace shell {

std::string formatted(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const auto text = base::adopt(g_strdup_vprintf(format, args));
  va_end(args);
  return text.get();
}

void init_translation() {
  std::setlocale(LC_ALL, "");
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  // For /opt/x/bin/app the relative part is joined to /opt/x/bin; if the link cannot be read, the
  // directory set by the build is used.
  const std::filesystem::path catalogues =
      error ? std::filesystem::path(VINTREL_LOCALE_DIR)
            : (program.parent_path() / VINTREL_LOCALE_DIR_FROM_BIN).lexically_normal();
  bindtextdomain(GETTEXT_PACKAGE, catalogues.c_str());
  bind_textdomain_codeset(GETTEXT_PACKAGE, "UTF-8");
}

}  // namespace shell
