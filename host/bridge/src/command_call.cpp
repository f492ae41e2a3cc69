/*
 * Carries one call from the page to its reply. A non-empty `sink_` marks the call as still open:
 * replying, moving, forwarding and wrapping all take the sink out, which frees the old object of
 * its duty. Answers and refusals both end in `reply`, which differs only in the page callback it
 * runs. An object destroyed or overwritten with its sink still in place refuses the call itself.
 */
#include "bridge/command_call.h"

#include <cassert>
#include <utility>

#include "bridge/json_text.h"
#include "bridge/reply_script.h"

namespace bridge {

CommandCall::CommandCall(std::string name, nlohmann::json args, std::string window,
                         std::uint64_t callback, std::uint64_t error, ScriptSink sink)
    : name_(std::move(name)),
      args_(std::move(args)),
      window_(std::move(window)),
      callback_(callback),
      error_(error),
      sink_(std::move(sink)) {}

// A moved-from sink need not be empty, so `exchange` clears it; otherwise the source's destructor
// could refuse a call that now lives here.
CommandCall::CommandCall(CommandCall&& other) noexcept
    : name_(std::move(other.name_)),
      args_(std::move(other.args_)),
      window_(std::move(other.window_)),
      callback_(other.callback_),
      error_(other.error_),
      sink_(std::exchange(other.sink_, nullptr)),
      exceptions_at_start_(other.exceptions_at_start_) {}

CommandCall& CommandCall::operator=(CommandCall&& other) noexcept {
  if (this != &other) {
    // The call held until now is refused first, while its own error id and sink are still in
    // place.
    refuse_unanswered();
    name_ = std::move(other.name_);
    args_ = std::move(other.args_);
    window_ = std::move(other.window_);
    callback_ = other.callback_;
    error_ = other.error_;
    sink_ = std::exchange(other.sink_, nullptr);
    exceptions_at_start_ = other.exceptions_at_start_;
  }
  return *this;
}

CommandCall::~CommandCall() {
  refuse_unanswered();
}

void CommandCall::answer(const nlohmann::json& value) && {
  reply(callback_, value);
}

void CommandCall::refuse(const nlohmann::json& error) && {
  reply(error_, error);
}

void CommandCall::refuse_unknown() && {
  std::move(*this).refuse("command " + name_ + " not found");
}

CommandCall CommandCall::forward(std::string name, ScriptSink sink) && {
  // Silences this object's destructor. The new call keeps the ids, so the page's same two
  // callbacks get the reply.
  sink_ = nullptr;
  return CommandCall(std::move(name), std::move(args_), std::move(window_), callback_, error_,
                     std::move(sink));
}

// `after` runs once the reply has been handed to the old sink, whether it is an answer, a refusal
// or the destructor's own refusal. Use it on a call that is still open.
CommandCall CommandCall::then(std::function<void()> after) && {
  ScriptSink sink = [sink = std::exchange(sink_, nullptr),
                     after = std::move(after)](std::string s) {
    sink(std::move(s));
    after();
  };
  return CommandCall(std::move(name_), std::move(args_), std::move(window_), callback_, error_,
                     std::move(sink));
}

void CommandCall::reply(std::uint64_t id, const nlohmann::json& value) {
  assert(sink_ && "a call is replied to once");
  if (!sink_) return;
  // Taken out before anything can throw, so a failing sink does not lead to a second reply from
  // the destructor.
  const ScriptSink sink = std::exchange(sink_, nullptr);

  std::string script;
  try {
    script = reply_script(id, script_argument(compact_json(value)));
  } catch (const nlohmann::json::exception& e) {
    // A value that cannot be written as JSON goes to the error callback, even if it was an answer.
    // `json_string_literal` mends ill-formed UTF-8, so the message itself can be written.
    script = reply_script(error_, json_string_literal(e.what()));
  }
  sink(std::move(script));
}

void CommandCall::refuse_unanswered() noexcept {
  if (!sink_) return;
  // More exceptions under way than when the call was made: one of them is leaving it behind.
  const bool failed = std::uncaught_exceptions() > exceptions_at_start_;
  // This runs in the destructor and is `noexcept`: an exception that got out would end the
  // program.
  try {
    reply(error_,
          failed ? "the host failed to handle the call" : "the call ended without an answer");
  } catch (...) {
    // Nothing is left that could tell the page.
  }
}

}  // namespace bridge
