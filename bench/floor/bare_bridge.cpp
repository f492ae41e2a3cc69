// The floor of a page-to-host-to-page call: a bare GTK 4 + WebKitGTK window whose page posts a
// text to a script message handler and gets its answer through one evaluated script, the least
// any call through WebKitGTK can cost. The page times itself, the way bench/calls/calls.mjs
// times vintrel's calls, and the program prints what it measured as one JSON object and quits.
//
//   vintrel-bare-bridge CALLS BATCH WARMUP IN_FLIGHT ROUNDS
//
// - "answer": CALLS round trips one after another, timed in batches of BATCH (the page's clock
//   steps by 1 ms), after WARMUP untimed ones; the host answers at once.
// - "spawn": the same, but the host runs `whoami` (from the search path, its output read through
//   a pipe) before it answers, as vintrel's `user` command does.
// - "in_flight": ROUNDS times, IN_FLIGHT calls posted at once and all their answers awaited;
//   calls per second.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <gtk/gtk.h>
#include <webkit/webkit.h>

namespace {

struct Unref {
  void operator()(gpointer p) const noexcept { g_object_unref(p); }
};
template <class T>
using Ref = std::unique_ptr<T, Unref>;

struct Free {
  void operator()(gpointer p) const noexcept { g_free(p); }
};
using Text = std::unique_ptr<char, Free>;

extern "C" char** environ;

// Runs in the page once it has loaded. A message is "<id>" or "spawn:<id>"; the host answers
// with `__answer(id, value)`.
constexpr std::string_view kPageScript = R"JS(
const [calls, batch, warmup, inFlight, rounds] = PARAMS;
const pending = new Map();
let next = 1;
window.__answer = (id, value) => { const settle = pending.get(id); pending.delete(id); settle(value); };
const post = (prefix) => new Promise((resolve) => {
  const id = next++;
  pending.set(id, resolve);
  window.webkit.messageHandlers.ipc.postMessage(prefix + id);
});
async function sequential(prefix) {
  for (let i = 0; i < warmup; i++) await post(prefix);
  const perCall = [];
  for (let done = 0; done < calls; done += batch) {
    const start = performance.now();
    for (let i = 0; i < batch; i++) await post(prefix);
    perCall.push((performance.now() - start) / batch);
  }
  return perCall;
}
(async () => {
  const answer = await sequential('');
  const spawn = await sequential('spawn:');
  const perSecond = [];
  for (let r = 0; r < rounds; r++) {
    const start = performance.now();
    await Promise.all(Array.from({ length: inFlight }, () => post('')));
    perSecond.push(inFlight / ((performance.now() - start) / 1000));
  }
  window.webkit.messageHandlers.done.postMessage(JSON.stringify({ answer, spawn, in_flight: perSecond }));
})();
)JS";

struct Floor {
  WebKitWebView* view = nullptr;
  std::string params;
};

// Runs `whoami` the plain POSIX way (posix_spawnp, one pipe, waitpid), as vintrel does, and
// returns its first line.
std::string run_whoami() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  char name[] = "whoami";
  char* args[] = {name, nullptr};
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, name, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string out;
  char buffer[256];
  for (ssize_t n; !failed && (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
    out.append(buffer, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (!failed) waitpid(pid, nullptr, 0);
  return out.substr(0, out.find('\n'));
}

void on_message(WebKitUserContentManager*, JSCValue* value, gpointer data) {
  auto& floor = *static_cast<Floor*>(data);
  const Text text(jsc_value_to_string(value));
  std::string_view message = text ? text.get() : "";
  std::string answer;
  if (message.starts_with("spawn:")) {
    message.remove_prefix(6);
    // A login name needs no escaping for a JavaScript string here; the floor does not check.
    answer = '\'';
    answer += run_whoami();
    answer += '\'';
  } else {
    answer = "null";
  }
  std::string script = "__answer(";
  script += message;
  script += ',';
  script += answer;
  script += ')';
  webkit_web_view_evaluate_javascript(floor.view, script.data(),
                                      static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

void on_done(WebKitUserContentManager*, JSCValue* value, gpointer) {
  const Text text(jsc_value_to_string(value));
  std::printf("%s\n", text ? text.get() : "null");
  std::fflush(stdout);
  g_application_quit(g_application_get_default());
}

void on_load(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  const auto& floor = *static_cast<Floor*>(data);
  const std::string script = "const PARAMS = " + floor.params + ";\n" + std::string(kPageScript);
  webkit_web_view_evaluate_javascript(view, script.data(), static_cast<gssize>(script.size()),
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
}

void on_activate(GtkApplication* app, gpointer data) {
  auto& floor = *static_cast<Floor*>(data);
  Ref<WebKitUserContentManager> manager(webkit_user_content_manager_new());
  webkit_user_content_manager_register_script_message_handler(manager.get(), "ipc", nullptr);
  webkit_user_content_manager_register_script_message_handler(manager.get(), "done", nullptr);
  g_signal_connect(manager.get(), "script-message-received::ipc", G_CALLBACK(on_message), &floor);
  g_signal_connect(manager.get(), "script-message-received::done", G_CALLBACK(on_done), nullptr);
  floor.view = WEBKIT_WEB_VIEW(
      g_object_new(WEBKIT_TYPE_WEB_VIEW, "user-content-manager", manager.get(), nullptr));
  g_signal_connect(floor.view, "load-changed", G_CALLBACK(on_load), &floor);

  GtkWidget* window = gtk_application_window_new(app);
  gtk_window_set_default_size(GTK_WINDOW(window), 800, 600);
  gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(floor.view));
  webkit_web_view_load_html(floor.view, "<!DOCTYPE html><title>floor</title><p>floor</p>",
                            "https://floor.invalid/");
  gtk_window_present(GTK_WINDOW(window));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s CALLS BATCH WARMUP IN_FLIGHT ROUNDS\n", argv[0]);
    return 2;
  }
  Floor floor;
  floor.params = "[";
  for (int i = 1; i < argc; ++i) {
    floor.params += std::to_string(std::atoi(argv[i]));
    floor.params += i + 1 < argc ? "," : "]";
  }
  Ref<GtkApplication> app(gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE));
  g_signal_connect(app.get(), "activate", G_CALLBACK(on_activate), &floor);
  return g_application_run(G_APPLICATION(app.get()), 0, nullptr);
}
