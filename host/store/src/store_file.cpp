#include "store_file.h"

#include <cerrno>
#include <memory>
#include <string>

#include <glib.h>
#include <glib/gstdio.h>

#include "base/owned.h"
#include "bridge/json_text.h"

namespace store {
nlohmann::json read_store_file(const std::filesystem::path& file) {
  gchar* raw = nullptr;
  gsize size = 0;
  GError* raw_error = nullptr;
  const bool read = g_file_get_contents(file.c_str(), &raw, &size, &raw_error);
  const auto contents = base::adopt(raw);
  const auto error = base::adopt(raw_error);
  if (!read) {
    if (g_error_matches(error.get(), G_FILE_ERROR, G_FILE_ERROR_NOENT)) {
      return nlohmann::json::object();
    }
    throw StoreError("cannot read store file " + file.string() + ": " + error->message);
  }

  auto parsed = bridge::parse_json(std::string_view(contents.get(), size));
  if (!parsed) {
    throw StoreError("store file " + file.string() +
                     " is not valid JSON: " + parsed.error().message);
  }
  nlohmann::json data = std::move(parsed).value();
  if (!data.is_object()) {
    throw StoreError("store file " + file.string() + " does not hold a JSON object");
  }
  return data;
}

void make_store_directory(const std::filesystem::path& dir) {
  if (g_mkdir_with_parents(dir.c_str(), 0700) != 0) {
    const int code = errno;
    throw StoreError("cannot create directory " + dir.string() + ": " + g_strerror(code));
  }
}

void write_store_file(const std::filesystem::path& file, const nlohmann::json& data) {
  make_store_directory(file.parent_path());
  const std::string text =
      data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  GError* raw_error = nullptr;
  const bool written =
      g_file_set_contents_full(file.c_str(), text.data(), static_cast<gssize>(text.size()),
                               static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT |
                                                                  G_FILE_SET_CONTENTS_DURABLE),
                               0600, &raw_error);
  const auto error = base::adopt(raw_error);
  if (!written) {
    throw StoreError("cannot save store file " + file.string() + ": " + error->message);
  }
}

}  // namespace store
