#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace bridge {

// Hands a finished reply script to the page that made a call.
using ScriptSink = std::function<void(std::string script)>;

// One call from the page. Whoever holds it replies exactly once, with `answer` or `refuse`.
class CommandCall {
 public:
  CommandCall(std::string name, nlohmann::json args, std::string window, std::uint64_t callback,
              std::uint64_t error, ScriptSink sink);
  CommandCall(CommandCall&&) noexcept = default;
  CommandCall& operator=(CommandCall&&) noexcept = default;
  CommandCall(const CommandCall&) = delete;
  CommandCall& operator=(const CommandCall&) = delete;
  ~CommandCall() = default;

  const std::string& name() const noexcept { return name_; }
  const nlohmann::json& args() const noexcept { return args_; }
  const std::string& window() const noexcept { return window_; }
  std::uint64_t callback() const noexcept { return callback_; }
  std::uint64_t error() const noexcept { return error_; }

  // Fulfils the page's promise with `value`. A value that cannot be written as JSON
  // rejects it with the serialisation error instead.
  void answer(const nlohmann::json& value) &&;
  // Rejects the page's promise with `error`.
  void refuse(const nlohmann::json& error) &&;
  // Rejects it with "command NAME not found": no one handles this call's name.
  void refuse_unknown() &&;

 private:
  void reply(std::uint64_t id, const nlohmann::json& value);

  std::string name_;
  nlohmann::json args_;
  std::string window_;
  std::uint64_t callback_;
  std::uint64_t error_;
  ScriptSink sink_;
};

using CommandHandler = std::function<void(CommandCall)>;

}  // namespace bridge
