#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/command_call.h"

namespace bridge {

// The pages' event listeners: each one a callback registered by a page in one window.
class EventListeners {
 public:
  // Returns the new listener's event id.
  std::uint64_t listen(std::string event, std::string window, std::uint64_t handler,
                       ScriptSink sink);
  void unlisten(std::string_view event, std::uint64_t id);
  // A page was loaded in `window`: the callbacks of the page before it are gone.
  void forget_window(std::string_view window);
  // Calls every listener of `event` with {event, id, payload}.
  void emit(std::string_view event, const nlohmann::json& payload) const;

 private:
  struct Listener {
    std::uint64_t id;
    std::string event;
    std::string window;
    std::uint64_t handler;
    ScriptSink sink;
  };
  std::vector<Listener> listeners_;
  std::uint64_t next_id_ = 1;
};

}  // namespace bridge
