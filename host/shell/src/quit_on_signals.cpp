/*
 * Turns termination signals into main-loop callbacks that activate the application's "quit"
 * action.
 */
#include "quit_on_signals.h"

#include <csignal>
#include <cstdlib>

#include <glib-unix.h>

namespace shell {
namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

}  // namespace

gboolean QuitOnSignals::on_signal(gpointer self) {
  GApplication* app = static_cast<QuitOnSignals*>(self)->app_;
  if (app == nullptr) std::exit(0);
  g_action_group_activate_action(G_ACTION_GROUP(app), "quit", nullptr);
  // Keeps the source installed, so a repeated signal is handled too and the destructor still has a
  // valid id to remove.
  return G_SOURCE_CONTINUE;
}

QuitOnSignals::QuitOnSignals() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sources_[i] = g_unix_signal_add(kSignals[i], on_signal, this);
  }
}

QuitOnSignals::~QuitOnSignals() {
  for (const guint source : sources_) g_source_remove(source);
}

}  // namespace shell
