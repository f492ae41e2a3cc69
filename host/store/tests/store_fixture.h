#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bridge/plugin.h"
#include "store/store_plugin.h"
#include "testing/scratch.h"

namespace store {

class FakeHost final : public bridge::PluginHost {
 public:
  explicit FakeHost(std::filesystem::path dir) : dir_(std::move(dir)) {}
  const std::filesystem::path& app_data_dir() const override { return dir_; }
  // Plugins may announce from any thread.
  void emit(std::string_view event, const nlohmann::json& payload) override {
    const std::lock_guard lock(mutex_);
    events.push_back({{"event", event}, {"payload", payload}});
  }
  std::vector<nlohmann::json> events;

 private:
  std::filesystem::path dir_;
  std::mutex mutex_;
};

std::string read_file(const std::filesystem::path& file);
void write_file(const std::filesystem::path& file, std::string_view text);
// Every name under `dir`, relative to it; symbolic links are listed, not followed.
std::set<std::string> listing(const std::filesystem::path& dir);

// A store plugin over a fresh data directory, `data_`, inside a scratch directory; started, so
// `data_` exists.
class StoreTest : public ::testing::Test {
 protected:
  explicit StoreTest(Settings settings = {}) : plugin_(std::move(settings)) {
    EXPECT_TRUE(plugin_.init(host_));
  }

  // The reply to one command: whether it was answered, and the value.
  std::pair<bool, nlohmann::json> call(std::string command, nlohmann::json args) {
    return call_on(plugin_, std::move(command), std::move(args));
  }
  static std::pair<bool, nlohmann::json> call_on(StorePlugin& plugin, std::string command,
                                                 nlohmann::json args);
  static std::pair<bool, nlohmann::json> ok(nlohmann::json value) {
    return {true, std::move(value)};
  }

  testing::ScratchDir scratch_;
  std::filesystem::path data_ = scratch_.path() / "data";
  FakeHost host_{data_};
  StorePlugin plugin_;
};

}  // namespace store
