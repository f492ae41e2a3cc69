#include "bridge/command_call.h"

#include <cassert>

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

void CommandCall::answer(const nlohmann::json& value) && {
  reply(callback_, value);
}

void CommandCall::refuse(const nlohmann::json& error) && {
  reply(error_, error);
}

void CommandCall::refuse_unknown() && {
  std::move(*this).refuse("command " + name_ + " not found");
}

void CommandCall::reply(std::uint64_t id, const nlohmann::json& value) {
  assert(sink_ && "a call is replied to once");
  if (!sink_) return;
  const ScriptSink sink = std::exchange(sink_, nullptr);

  std::string script;
  try {
    script = reply_script(id, script_argument(compact_json(value)));
  } catch (const nlohmann::json::exception& e) {
    script = reply_script(error_, json_string_literal(e.what()));
  }
  sink(std::move(script));
}

}  // namespace bridge
