#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace store {

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct StoreFile {
  nlohmann::json data = nlohmann::json::object();
  // Why the file's bytes are no store (not JSON, or no object), naming the file; empty when
  // they are one.
  std::string broken;
};

// The store file `relative` in the data directory `root`, reached as read_beneath reaches it:
// its object, an empty one when there is no file or the file is empty, or the reason why its
// bytes are no store. Throws StoreError, naming the file, when it cannot be read at all.
StoreFile read_store_file(const std::filesystem::path& root, const std::filesystem::path& relative);

// Makes the data directory `dir` and its parents, for the user alone, as needed. Throws
// StoreError, naming the directory, when it cannot.
void make_store_directory(const std::filesystem::path& dir);

// The length of the text write_store_file writes for `data`, without keeping the text.
std::size_t store_text_size(const nlohmann::json& data);

// Writes `data` over the store file as replace_beneath does, keeping the old bytes aside first
// with `keep_old`.
void write_store_file(const std::filesystem::path& root, const std::filesystem::path& relative,
                      const nlohmann::json& data, bool keep_old = false);

}  // namespace store
