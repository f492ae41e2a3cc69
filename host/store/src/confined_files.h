#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace store {

// Store files live under the data directory and are reached one part at a time, each folder
// opened relative to the one before and no symbolic link followed, so that a link planted in
// the data directory cannot lead a read or a save anywhere else. The data directory itself is
// the person's to place and may be reached through links.

// The name beside a store file under which bytes it could not read are kept when the store is
// written over them.
inline constexpr std::string_view kAsideSuffix = ".corrupt";
// The most that a file name inside the data directory gets appended: the temporary file of a
// save (".~" and six characters) or the kept-aside copy.
inline constexpr std::size_t kLongestSuffix = kAsideSuffix.size();

// The most a store file may hold to be read. A person's store holds a few settings, kilobytes
// at most; one this large was never written by the app, and reading it whole would cost its
// size in memory several times over before its JSON is even checked.
inline constexpr std::size_t kLargestStoreFile = std::size_t{64} << 20;

// The bytes of `root / relative`, or nothing when it or a folder on the way does not exist.
// Throws StoreError when a part is a symbolic link, a folder on the way is not a folder, the
// file is not a regular file or is larger than kLargestStoreFile (then nothing of it is read),
// or reading fails.
std::optional<std::string> read_beneath(const std::filesystem::path& root,
                                        const std::filesystem::path& relative);

// Writes `text` to a temporary file beside `root / relative`, makes it durable and renames it
// over the file, creating the folders on the way as needed; the file is always either the old
// or the new content. With `keep_old`, the file found there is first renamed to its name +
// kAsideSuffix. Throws StoreError as read_beneath does, or when writing fails; then the
// temporary file and the folders this call created are removed again.
void replace_beneath(const std::filesystem::path& root, const std::filesystem::path& relative,
                     std::string_view text, bool keep_old);

}  // namespace store
