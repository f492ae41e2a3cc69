// The real window and web view, in this process, on an X server of the test's own, with key
// presses sent through the X server as a keyboard sends them (XTest).

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "bridge/bridge.h"
#include "menu.h"
#include "release.h"
#include "window.h"

// Last: Xlib's macros (None, True, Bool) would break what follows them.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace base {
template <>
struct Release<GSubprocess> : UnrefObject {};
template <>
struct Release<GDataInputStream> : UnrefObject {};
}  // namespace base

namespace shell {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The city field keeps the title in step with what it holds, so the window's title says what the
// page had taken when the window went away.
constexpr std::string_view kPage = R"(<!doctype html>
<html><head><title>city:</title></head><body>
<input id="city" autofocus>
<script>
  globalThis.escapes = 0;
  addEventListener('keydown', (e) => { if (e.key === 'Escape') ++globalThis.escapes; }, true);
  const city = document.getElementById('city');
  city.addEventListener('input', () => { document.title = 'city:' + city.value; });
  city.focus();
</script>
</body></html>)";

void serve_page(WebKitURISchemeRequest* request, gpointer) {
  auto bytes = adopt(g_bytes_new_static(kPage.data(), kPage.size()));
  auto stream = adopt(G_INPUT_STREAM(g_memory_input_stream_new_from_bytes(bytes.get())));
  webkit_uri_scheme_request_finish(request, stream.get(), static_cast<gint64>(kPage.size()),
                                   "text/html");
}

// Runs the main loop until `done` or the time is up; says whether `done`.
bool spin_until(const std::function<bool()>& done, milliseconds limit = milliseconds(5000)) {
  const auto end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() >= end) return false;
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
  return true;
}

void spin_for(milliseconds time) {
  spin_until([] { return false; }, time);
}

// The web processes started by this one (directly or through the sandbox's launcher).
std::vector<pid_t> web_processes() {
  std::vector<pid_t> found;
  std::vector<pid_t> parents{getpid()};
  for (std::size_t i = 0; i < parents.size(); ++i) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      const std::string name = entry.path().filename();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      std::getline(stat, line);
      const auto close = line.rfind(')');
      const auto open = line.find('(');
      if (close == std::string::npos || open == std::string::npos) continue;
      const std::string comm = line.substr(open + 1, close - open - 1);
      char state = 0;
      int ppid = 0;
      if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) != 2) continue;
      if (ppid != parents[i]) continue;
      const auto pid = static_cast<pid_t>(std::stoi(name));
      parents.push_back(pid);
      if (comm.starts_with("WebKitWebProces")) found.push_back(pid);
    }
  }
  return found;
}

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    context_ = adopt(webkit_web_context_new_ephemeral());
    webkit_web_context_register_uri_scheme(context_.get(), "vintrel", serve_page, nullptr, nullptr);
    app_ = adopt(gtk_application_new("com.example.VintrelWindowTest", G_APPLICATION_NON_UNIQUE));
    ASSERT_TRUE(g_application_register(G_APPLICATION(app_.get()), nullptr, nullptr));
    menu_ = standard_menu("Vintrel");
    install_app_actions(app_.get(), G_MENU_MODEL(menu_.get()));
  }

  static void TearDownTestSuite() {
    menu_.reset();
    app_.reset();
    context_.reset();
  }

  void SetUp() override { open_window(); }

  // A window of its own for the test, or a second one after the first has gone.
  void open_window() {
    title_.clear();
    ended_ = 0;
    destroyed_ = false;
    config_.label = "main";
    config_.title = "Vintrel";
    services_ = {.context = context_.get(),
                 .menu = G_MENU_MODEL(menu_.get()),
                 .bridge = &bridge_,
                 .automation = false,
                 .developer_tools = false,
                 .freeze_prototype = false,
                 .page_base = "vintrel://localhost",
                 .start_address = "vintrel://localhost/index.html",
                 .page_scripts = {}};
    window_ = std::make_unique<Window>(config_, services_);
    base::connect(window_->view(), "notify::title", on_title, this);
    base::connect(window_->view(), "web-process-terminated", on_terminated, this);
    window_->open(app_.get(), services_);
    base::connect(GTK_WIDGET(window_->window()), "destroy", on_destroy, this);
    ASSERT_TRUE(spin_until([this] { return title_ == "city:"; })) << "the page did not load";
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window_->window()));
    gdk_window_focus(surface, GDK_CURRENT_TIME);
    ASSERT_TRUE(spin_until([this] { return gtk_window_is_active(window_->window()); }));
    // The page takes the focus only once its window has it.
    page("document.getElementById('city').focus()");
  }

  void TearDown() override {
    for (const pid_t pid : stopped_) kill(pid, SIGKILL);
    if (!destroyed_) gtk_widget_destroy(GTK_WIDGET(window_->window()));
    window_.reset();
  }

  // Runs a script of the page's own and waits for its value, as text.
  std::string page(std::string_view script) {
    std::string text;
    bool done = false;
    struct Answer {
      std::string* text;
      bool* done;
    } answer{&text, &done};
    webkit_web_view_evaluate_javascript(
        window_->view(), std::string(script).c_str(), -1, nullptr, nullptr, nullptr,
        [](GObject* view, GAsyncResult* result, gpointer data) {
          auto* a = static_cast<Answer*>(data);
          auto value = adopt(
              webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr));
          if (value) *a->text = adopt(jsc_value_to_string(value.get())).get();
          *a->done = true;
        },
        &answer);
    EXPECT_TRUE(spin_until([&done] { return done; })) << script;
    return text;
  }

  // Keeps the page's process busy for `time`, from now.
  void keep_page_busy(milliseconds time) {
    const std::string script = "{ const end = Date.now() + " + std::to_string(time.count()) +
                               "; while (Date.now() < end); }";
    webkit_web_view_evaluate_javascript(window_->view(), script.c_str(), -1, nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
    spin_for(milliseconds(100));
  }

  // Presses the keys in order and lets them go in the reverse order.
  static void chord(std::initializer_list<guint> keys) {
    Display* x = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    for (const guint key : keys) XTestFakeKeyEvent(x, XKeysymToKeycode(x, key), True, CurrentTime);
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
      XTestFakeKeyEvent(x, XKeysymToKeycode(x, *key), False, CurrentTime);
    XSync(x, False);
    spin_for(milliseconds(20));
  }

  static void type(std::string_view letters) {
    for (const char c : letters) chord({static_cast<guint>(c)});
  }

  bool menu_open() const {
    GtkWidget* item = gtk_menu_shell_get_selected_item(window_->menu_bar());
    GtkWidget* menu = item ? gtk_menu_item_get_submenu(GTK_MENU_ITEM(item)) : nullptr;
    return menu != nullptr && gtk_widget_get_mapped(menu);
  }

  // The time from `close` to the window's end.
  milliseconds time_to_close(const std::function<void()>& close) {
    const auto start = Clock::now();
    close();
    EXPECT_TRUE(spin_until([this] { return destroyed_; })) << "the window stayed open";
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
  }

  void stop_web_process(int signal) {
    auto pids = web_processes();
    std::erase_if(pids, [this](pid_t pid) { return std::ranges::count(stopped_, pid) > 0; });
    ASSERT_EQ(pids.size(), 1u);
    stopped_.push_back(pids[0]);
    kill(pids[0], signal);
  }

  static void on_title(WebKitWebView* view, GParamSpec*, WindowTest* self) {
    if (const char* title = webkit_web_view_get_title(view)) self->title_ = title;
  }
  static void on_terminated(WebKitWebView*, WebKitWebProcessTerminationReason, WindowTest* self) {
    ++self->ended_;
  }
  static void on_destroy(GtkWidget*, WindowTest* self) { self->destroyed_ = true; }

  static inline Owned<WebKitWebContext> context_;
  static inline Owned<GtkApplication> app_;
  static inline Owned<GMenu> menu_;
  bridge::Bridge bridge_{"vintrel://localhost", bridge::AllowList{}, bridge::PackageInfo{},
                         [](bridge::CommandCall call) { std::move(call).refuse_unknown(); }};
  WindowConfig config_;
  WindowServices services_{};
  std::unique_ptr<Window> window_;
  std::string title_;
  int ended_ = 0;
  bool destroyed_ = false;
  std::vector<pid_t> stopped_;
};

// F10 and the mnemonics open the menus, in a fresh window and after an Escape has reached the
// page, and the menu stays open.
TEST_F(WindowTest, MenusOpenFromTheKeyboardAllSessionLong) {
  struct Case {
    const char* what;
    bool escape_first;
    std::initializer_list<guint> keys;
  };
  const Case cases[] = {
      {"F10 in a fresh window", false, {GDK_KEY_F10}},
      {"F10 after Escape", true, {GDK_KEY_F10}},
      {"Alt+E after Escape", true, {GDK_KEY_Alt_L, GDK_KEY_e}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.escape_first) {
      const int before = std::stoi(page("globalThis.escapes"));
      chord({GDK_KEY_Escape});
      ASSERT_TRUE(spin_until([&] { return std::stoi(page("globalThis.escapes")) > before; }));
    }
    chord(c.keys);
    EXPECT_TRUE(spin_until([this] { return menu_open(); })) << "no menu opened";
    spin_for(milliseconds(300));
    EXPECT_TRUE(menu_open()) << "the menu closed again";
    gtk_menu_shell_deactivate(window_->menu_bar());
    spin_for(milliseconds(50));
  }
}

// A page busy for 2 s takes its keys late; each acts once all the same.
TEST_F(WindowTest, OneKeyActsOnceOnABusyPage) {
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), "ab", -1);
  keep_page_busy(milliseconds(2000));
  chord({GDK_KEY_Control_L, GDK_KEY_equal});
  chord({GDK_KEY_Control_L, GDK_KEY_v});
  spin_for(milliseconds(2500));
  EXPECT_DOUBLE_EQ(webkit_web_view_get_zoom_level(window_->view()), 1.1);
  EXPECT_EQ(page("document.getElementById('city').value"), "ab");
}

// Ctrl+Q ends an idle page's window about as fast as the close button does.
TEST_F(WindowTest, CtrlQOnAnIdlePageClosesAsFastAsTheCloseButton) {
  const auto by_key = time_to_close([] { chord({GDK_KEY_Control_L, GDK_KEY_q}); });
  open_window();  // a second one, for the close button
  const auto by_button = time_to_close([this] { gtk_window_close(window_->window()); });
  RecordProperty("ctrl_q_ms", std::to_string(by_key.count()));
  RecordProperty("close_button_ms", std::to_string(by_button.count()));
  EXPECT_LT(by_key.count(), by_button.count() + 100)
      << "Ctrl+Q " << by_key.count() << " ms, close button " << by_button.count() << " ms";
}

// The letters typed before the window is closed reach the page before it goes, idle or busy.
TEST_F(WindowTest, ClosingKeepsTheLettersTypedBeforeIt) {
  struct Case {
    const char* what;
    int busy_ms;
    bool by_key;
  };
  const Case cases[] = {
      {"Ctrl+Q, idle", 0, true},
      {"Ctrl+Q, busy for 2 s", 2000, true},
      {"the close button, busy for 1.5 s", 1500, false},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!std::exchange(first, false)) open_window();
    if (c.busy_ms > 0) keep_page_busy(milliseconds(c.busy_ms));
    type("oslo");
    const auto took = time_to_close([this, &c] {
      if (c.by_key) {
        chord({GDK_KEY_Control_L, GDK_KEY_q});
      } else {
        gtk_window_close(window_->window());
      }
    });
    EXPECT_EQ(title_, "city:oslo");
    EXPECT_LT(took.count(), 3000);
  }
}

// Ctrl+Q ends the window within 3 s with a web process that is stopped, and at once with one
// that was killed.
TEST_F(WindowTest, CtrlQClosesWithoutAWorkingWebProcess) {
  struct Case {
    const char* what;
    int signal;
    long within_ms;
  };
  const Case cases[] = {{"stopped", SIGSTOP, 3000}, {"killed", SIGKILL, 1000}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!std::exchange(first, false)) open_window();
    stop_web_process(c.signal);
    if (c.signal == SIGKILL) {
      ASSERT_TRUE(spin_until([this] { return ended_ > 0; }));
    }
    const auto took = time_to_close([] { chord({GDK_KEY_Control_L, GDK_KEY_q}); });
    EXPECT_LT(took.count(), c.within_ms);
  }
}

// A killed web process: the page is loaded again and takes keys as before.
TEST_F(WindowTest, RecoversTheProcessAfterItIsKilled) {
  stop_web_process(SIGKILL);
  ASSERT_TRUE(spin_until([this] { return ended_ == 1; }));
  title_.clear();
  ASSERT_TRUE(spin_until([this] { return title_ == "city:"; })) << "the page was not loaded again";
  page("document.getElementById('city').focus()");
  type("rome");
  EXPECT_TRUE(spin_until([this] { return title_ == "city:rome"; })) << title_;
}

}  // namespace
}  // namespace shell

// The tests run on an X server of their own, never on the desktop's: their key presses would
// reach whatever window has the focus there.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  GError* error = nullptr;
  const char* const xvfb[] = {"Xvfb",         "-displayfd", "1",   "-screen", "0",
                              "1280x1024x24", "-nolisten",  "tcp", nullptr};
  auto server = base::adopt(g_subprocess_newv(xvfb, G_SUBPROCESS_FLAGS_STDOUT_PIPE, &error));
  if (!server) {
    std::fprintf(stderr, "cannot start Xvfb: %s\n", error->message);
    return 1;
  }
  auto lines = base::adopt(g_data_input_stream_new(g_subprocess_get_stdout_pipe(server.get())));
  const auto display =
      base::adopt(g_data_input_stream_read_line(lines.get(), nullptr, nullptr, nullptr));
  if (!display) return 1;
  g_setenv("DISPLAY", (std::string(":") + display.get()).c_str(), TRUE);
  g_setenv("GDK_BACKEND", "x11", TRUE);
  g_unsetenv("WAYLAND_DISPLAY");
  // No session bus and no accessibility bus: nothing is started for this display.
  g_setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", TRUE);
  g_setenv("NO_AT_BRIDGE", "1", TRUE);
  if (!gtk_init_check(nullptr, nullptr)) return 1;
  const int status = RUN_ALL_TESTS();
  g_subprocess_force_exit(server.get());
  return status;
}
