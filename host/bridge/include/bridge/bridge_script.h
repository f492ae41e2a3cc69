#pragma once

#include <string_view>

#include "base/build_facts.h"

namespace bridge {

// The script world, private to the shell, in which the "ipc" message channel exists.
inline constexpr char kBridgeWorld[] = "vintrel-bridge";

// The document event that carries texts from the page's world to the bridge world, a fact of
// the build that it also writes into both scripts.
using base::kBridgeEvent;

// Put into the page's top document at document start, in the page's own world: defines the
// frozen, read-only `window.__SHELL_IPC__`, which writes a call message as JSON text and hands
// it to the bridge channel.
std::string_view bridge_script();

// Put into the same document at document start, in the bridge world: posts each text handed
// over to the host through the "ipc" channel, and sends the page-load notice once.
std::string_view bridge_channel_script();

}  // namespace bridge
