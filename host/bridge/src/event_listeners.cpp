#include "event_listeners.h"

#include <utility>

#include "bridge/json_text.h"
#include "bridge/reply_script.h"

namespace bridge {

std::uint64_t EventListeners::listen(std::string event, std::string window, std::uint64_t handler,
                                     ScriptSink sink) {
  const std::uint64_t id = next_id_++;
  listeners_.push_back({id, std::move(event), std::move(window), handler, std::move(sink)});
  return id;
}

void EventListeners::unlisten(std::string_view event, std::uint64_t id) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.id == id && l.event == event; });
}

void EventListeners::forget_window(std::string_view window) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.window == window; });
}

void EventListeners::emit(std::string_view event, const nlohmann::json& payload) const {
  // Written before any is handed over, so a sink that comes back into the shell cannot
  // change the list under this loop.
  std::vector<std::pair<ScriptSink, std::string>> deliveries;
  for (const Listener& l : listeners_) {
    if (l.event != event) continue;
    const nlohmann::json message = {{"event", l.event}, {"id", l.id}, {"payload", payload}};
    // Texts from outside the page (file names, say) may be ill-formed UTF-8: deliver them
    // with U+FFFD rather than not at all.
    std::string json = compact_json(message, nlohmann::json::error_handler_t::replace);
    deliveries.emplace_back(l.sink, callback_script(l.handler, script_argument(std::move(json))));
  }
  for (auto& [sink, script] : deliveries) sink(std::move(script));
}

}  // namespace bridge
