#include "quit_on_signals.h"

#include <csignal>

#include <glib-unix.h>

namespace shell {
namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

gboolean on_signal(gpointer app) {
  g_action_group_activate_action(G_ACTION_GROUP(app), "quit", nullptr);
  return G_SOURCE_CONTINUE;
}

}  // namespace

QuitOnSignals::QuitOnSignals(GtkApplication* app) {
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sources_[i] = g_unix_signal_add(kSignals[i], on_signal, app);
  }
}

QuitOnSignals::~QuitOnSignals() {
  for (const guint source : sources_) g_source_remove(source);
}

}  // namespace shell
