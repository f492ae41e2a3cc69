/*
 * Turns store files into JSON objects and back, leaving the way to the file to read_beneath and
 * replace_beneath. Bytes that are no store come back as a reason in the result, while failures to
 * reach, read or write the file are thrown. Writing and measuring must format alike, because
 * callers compare the measured size with the limit that the write enforces.
 */
#include "store_file.h"

#include <cerrno>
#include <memory>
#include <optional>
#include <string>

#include <glib.h>

#include "bridge/json_text.h"
#include "confined_files.h"

namespace store {

StoreFile read_store_file(const std::filesystem::path& root,
                          const std::filesystem::path& relative) {
  const std::optional<std::string> bytes = read_beneath(root, relative);
  // A file cut to nothing (a full disk, a tool that truncated it) holds nothing either.
  if (!bytes || bytes->empty()) return {};

  const std::string file = (root / relative).string();
  auto parsed = bridge::parse_json(*bytes);
  if (!parsed) {
    return {nlohmann::json::object(),
            "store file " + file + " is not valid JSON: " + parsed.error().message};
  }
  if (!parsed->is_object()) {
    return {nlohmann::json::object(), "store file " + file + " does not hold a JSON object"};
  }
  return {std::move(parsed).value(), {}};
}

void make_store_directory(const std::filesystem::path& dir) {
  if (g_mkdir_with_parents(dir.c_str(), 0700) != 0) {
    // Copied at once, since building the message may change errno.
    const int code = errno;
    throw StoreError("cannot create directory " + dir.string() + ": " + g_strerror(code));
  }
}

namespace {

// Counts what nlohmann writes instead of keeping it.
class CountingAdapter final : public nlohmann::detail::output_adapter_protocol<char> {
 public:
  void write_character(char) override { ++size; }
  void write_characters(const char*, std::size_t length) override { size += length; }
  std::size_t size = 0;
};

// With the replace handler, invalid UTF-8 becomes a replacement character; the default handler
// would throw nlohmann's own exception, which is no StoreError.
std::string store_text(const nlohmann::json& data) {
  return data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

std::size_t store_text_size(const nlohmann::json& data) {
  auto counter = std::make_shared<CountingAdapter>();
  nlohmann::detail::serializer<nlohmann::json> writer(counter, ' ',
                                                      nlohmann::json::error_handler_t::replace);
  // The arguments match store_text: pretty, not ASCII-only, indent 2. For {"k":1} the serializer
  // writes 12 bytes, and the final line feed makes 13.
  writer.dump(data, true, false, 2);
  return counter->size + 1;
}

void write_store_file(const std::filesystem::path& root, const std::filesystem::path& relative,
                      const nlohmann::json& data, bool keep_old) {
  const std::string text = store_text(data);
  // What could not be read back is not written either.
  if (text.size() > kLargestStoreFile) {
    throw StoreError("store file " + (root / relative).string() + " would be larger than " +
                     std::to_string(kLargestStoreFile >> 20) + " MiB and is not saved");
  }
  replace_beneath(root, relative, text, keep_old);
}

}  // namespace store
