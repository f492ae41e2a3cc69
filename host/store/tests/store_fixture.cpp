/*
 * Helpers that let the tests look at the disk and talk to the plugin as the page does: a command
 * goes in, and the script sent back is read as a reply.
 */
#include "store_fixture.h"

#include <fstream>
#include <sstream>

#include "testing/reply_reader.h"

namespace store {

namespace fs = std::filesystem;

std::string read_file(const fs::path& file) {
  std::ostringstream text;
  // A file that cannot be opened gives an empty text, not an error.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

void write_file(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::set<std::string> listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    names.insert(fs::relative(entry.path(), dir).string());
  }
  return names;
}

std::pair<bool, nlohmann::json> StoreTest::call_on(StorePlugin& plugin, std::string command,
                                                   nlohmann::json args) {
  std::vector<std::string> scripts;
  plugin.handle(bridge::CommandCall(std::move(command), std::move(args), "main", 1, 2,
                                    [&](std::string s) { scripts.push_back(std::move(s)); }));
  EXPECT_EQ(scripts.size(), 1u);
  const auto reply = scripts.size() == 1 ? testing::read_reply(scripts[0]) : std::nullopt;
  if (!reply) return {};
  // The command is made with the ids 1 and 2; a reply to 1 is an answer and one to 2 a refusal.
  return {reply->id == 1, reply->value};
}

}  // namespace store
