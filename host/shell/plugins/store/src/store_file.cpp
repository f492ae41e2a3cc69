/*
 * Turns a JSON file beneath a root folder into an object and back; text that does not parse or
 * holds no object yields an empty object and a message, not an exception.
 */
#include "store_file.h"

#include <string>

#include "beneath.h"
#include "shell/json_text.h"

namespace store {

StoreFile read_store_file(const std::filesystem::path& root,
                          const std::filesystem::path& relative) {
  const std::optional<std::string> bytes = read_beneath(root, relative);
  // A file cut to nothing (a full disk, a tool that truncated it) holds nothing either.
  if (!bytes || bytes->empty()) return {};

  const std::string file = (root / relative).string();
  StoreFile read;
  try {
    read.data = shell::parse_json(*bytes);
  } catch (const shell::JsonError& e) {
    return {nlohmann::json::object(), "store file " + file + " is not valid JSON: " + e.what()};
  }
  // Valid JSON may still have the wrong shape: `[1]` or `null` parses but ends here.
  if (!read.data.is_object()) {
    return {nlohmann::json::object(), "store file " + file + " does not hold a JSON object"};
  }
  return read;
}

void write_store_file(const std::filesystem::path& root, const std::filesystem::path& relative,
                      const nlohmann::json& data, bool keep_old) {
  // Bytes in a string that are not UTF-8 become U+FFFD; the default handler would throw before
  // anything is written.
  const std::string text =
      data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  replace_beneath(root, relative, text, keep_old);
}

}  // namespace store
