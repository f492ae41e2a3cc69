#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace bridge {

// Hands a finished reply script to the page that made a call.
using ScriptSink = std::function<void(std::string script)>;

// One call from the page. Whoever holds it replies exactly once, with `answer` or `refuse`. A
// call let go of without a reply, dropped or left behind by an exception, refuses itself, so
// that the page's promise always settles.
class CommandCall {
 public:
  CommandCall(std::string name, nlohmann::json args, std::string window, std::uint64_t callback,
              std::uint64_t error, ScriptSink sink);
  CommandCall(CommandCall&& other) noexcept;
  CommandCall& operator=(CommandCall&& other) noexcept;
  CommandCall(const CommandCall&) = delete;
  CommandCall& operator=(const CommandCall&) = delete;
  ~CommandCall();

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

  // The same call under the name `name`, its reply going to `sink`; this one is left with
  // nothing to reply to. For the calls the shell passes on, such as a plugin's commands.
  CommandCall forward(std::string name, ScriptSink sink) &&;
  // The same call, with `after` run right after its reply (whichever it is) reaches the page.
  CommandCall then(std::function<void()> after) &&;

 private:
  void reply(std::uint64_t id, const nlohmann::json& value);
  void refuse_unanswered() noexcept;

  std::string name_;
  nlohmann::json args_;
  std::string window_;
  std::uint64_t callback_;
  std::uint64_t error_;
  ScriptSink sink_;  // empty once replied to
  int exceptions_at_start_ = std::uncaught_exceptions();
};

using CommandHandler = std::function<void(CommandCall)>;

}  // namespace bridge
