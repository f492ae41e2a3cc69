#pragma once

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace store {

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The object held in `file`, or an empty object when there is no such file. Throws StoreError,
// naming the file, when it cannot be read or does not hold a JSON object; the file is left as
// it is.
nlohmann::json read_store_file(const std::filesystem::path& file);

// Makes `dir` and its parents, for the user alone, as needed. Throws StoreError, naming the
// directory, when it cannot.
void make_store_directory(const std::filesystem::path& dir);

// Writes `data` to a temporary file beside `file` and renames it over `file`, creating the
// directory as needed, so that `file` is always either the old or the new content.
void write_store_file(const std::filesystem::path& file, const nlohmann::json& data);

}  // namespace store
