#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "bridge/bridge.h"
#include "bridge/script_queue.h"
#include "release.h"
#include "rules/navigation_policy.h"
#include "shell/config.h"

namespace shell {

class KeyStore;

// The script world of the shell's own scripts: the key count and the probes of whether the page
// answers. The page's scripts cannot see it, nor the bridge's channel.
inline constexpr char kShellWorld[] = "vintrel-shell";

// What a window needs from the running application.
struct WindowServices {
  WebKitWebContext* context;
  GMenuModel* menu;  // none until GTK has started the application
  bridge::Bridge* bridge;
  bool automation;            // the web view is driven by WebKitWebDriver
  bool developer_tools;       // a development build: the web view has its inspector
  bool freeze_prototype;      // Object.prototype is frozen before the page's scripts
  std::string page_base;      // relative window addresses resolve against this origin
  std::string start_address;  // when set, every window opens this address instead
  std::span<const std::string> page_scripts;         // after the bridge's, in the page's world
  KeyStore* weather_key = nullptr;                   // a build without a key: the key's info bar
  WebKitUserContentFilter* content_rules = nullptr;  // what no page may request (pings)
};

// The limits of a window's page area, in pixels of the window (the menu bar included in the
// heights).
struct SizeLimits {
  std::optional<int> min_width, min_height, max_width, max_height;
  // What the window's surface adds around its size: the shadow and title bar GTK draws itself
  // (on Wayland). GTK takes it into the minimum size, but not into the maximum.
  int extra_width = 0;
  int extra_height = 0;
};

// One window of the configuration: the application window, its web view and everything the
// shell keeps about them. The web view is made first, already loading its page, so that the web
// process starts up while GTK starts the application; open() then makes the window around it.
// The application owns the Window for the whole run, so the signals and callbacks below may
// point at it; it disconnects them when it goes.
//
// The facets live in files of their own: window_keys.cpp (the one path of a key press),
// window_navigation.cpp (where the page may go; after each load), window_recovery.cpp (a web
// process that ends), window_close.cpp (closing after the page has taken its keys),
// window_size.cpp (the configured size limits), window_drops.cpp (dropped files); window.cpp
// makes the view and the window and runs the shell's scripts.
class Window {
 public:
  Window(const WindowConfig& config, const WindowServices& services);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Makes and shows the window around the view (once GTK has started the application).
  void open(GtkApplication* app, const WindowServices& services);

  WebKitWebView* view() const { return view_.get(); }
  GtkWindow* window() const { return window_.get(); }  // none before open()
  GtkMenuShell* menu_bar() const { return menu_bar_; }

  // Runs `script` in the shell's world of the page; `done` gets its value (null when the page
  // gave none: the web process ended, or the script threw), unless the window has gone by then.
  using ScriptDone = std::function<void(Window&, JSCValue*)>;
  void run_script(std::string_view script, ScriptDone done = {});

 private:
  // How far the page can take keys now.
  enum class Page {
    answering,  // a web process runs it and answered the last probe in time
    silent,     // the last probe has waited too long; until an answer comes
    ended,      // its web process has ended (a new one may be starting)
  };
  enum class Closing { open, waiting, done };

  // Counts, in the shell's world, the key events the page has been handed.
  static constexpr char kKeyCountScript[] =
      "globalThis.__vintrelKeys = 0;"
      "for (const type of ['keydown', 'keyup'])"
      "  addEventListener(type, () => { ++globalThis.__vintrelKeys; }, true);";
  static constexpr char kKeyCountQuery[] = "globalThis.__vintrelKeys ?? 0";

  // A shortcut key the page has been given and may still hand back.
  struct SentKey {
    Owned<GdkEvent> event;
    bool acted = false;  // the window ran its shortcut already, without waiting for the page
  };

  // Runs `then` after `ms`, unless the window has gone by then.
  void after(unsigned ms, std::function<void(Window&)> then);

  // window_keys.cpp
  void route_keys();
  bool on_key(GdkEventKey* key);
  bool page_takes_keys() const;
  void hold(const GdkEventKey& key);
  void probe();
  void release_keys();
  static gboolean on_window_key(GtkWidget* widget, GdkEvent* event, Window* self);
  static gboolean on_view_key(GtkWidget* widget, GdkEvent* event, Window* self);
  static void on_responsive(WebKitWebView* view, GParamSpec* spec, Window* self);

  // window_navigation.cpp
  void guard_navigation(std::string_view page_base);
  void trim_heap_later();
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, Window* self);
  static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, Window* self);
  static gboolean on_load_failed(WebKitWebView* view, WebKitLoadEvent event, char* uri,
                                 GError* error, Window* self);

  // window_size.cpp
  void limit_size(int extra_height);
  static gboolean on_configure(GtkWidget* widget, GdkEvent* event, Window* self);

  // window_drops.cpp
  void take_file_drops();
  static void on_drag_data(GtkWidget* widget, GdkDragContext* context, int x, int y,
                           GtkSelectionData* data, guint info, guint time, Window* self);

  // window_recovery.cpp
  void recover_page();
  void add_fallback_view(GtkWidget* box);
  void load_again();
  void on_ended(WebKitWebProcessTerminationReason reason);
  static void on_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                            Window* self);

  // window_close.cpp
  void close_after_page();
  bool keep_open();  // the window's close request: true while it waits for the page
  void ask_keys_seen();
  void finish_close();
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, Window* self);

  // window.cpp
  static void on_message(WebKitUserContentManager* manager, WebKitJavascriptResult* result,
                         Window* self);

  const WindowConfig& config_;
  bridge::Bridge* bridge_;
  std::string address_;  // the page the window opens, and loads again after a web process ends
  // Every script for the page's own world goes through this queue, the bridge's replies and
  // events first; run_script() flushes it before a script of the shell's world.
  bridge::ScriptQueue replies_queue_;
  bridge::ScriptSink replies_;
  Owned<WebKitUserContentManager> scripts_;
  Owned<WebKitWebView> view_;
  Owned<GtkWindow> window_;
  GtkMenuShell* menu_bar_ = nullptr;  // owned by the window
  // Callbacks that outlast a call hold this weakly: they find the window gone once it is.
  std::shared_ptr<Window*> self_ = std::make_shared<Window*>(this);

  // Navigation.
  std::optional<rules::NavigationPolicy> policy_;
  std::string last_own_page_;  // the last of the application's pages the top document showed
  guint trim_source_ = 0;      // the heap's trim after the last load, pending

  // Size.
  std::optional<SizeLimits> limits_;

  // Keys.
  Page page_ = Page::answering;
  std::deque<SentKey> sent_;
  // A handed-back key that GTK's own handling goes on with. The page has had it: when GTK offers
  // it to the focused web view once more, the view lets it pass instead of sending it again.
  const GdkEventKey* passing_ = nullptr;
  unsigned probe_ = 0;     // the number of the last probe sent
  unsigned answered_ = 0;  // and of the last one answered

  // Recovery.
  std::deque<gint64> ends_;        // the last minute's, oldest first
  GtkWidget* fallback_ = nullptr;  // owned by the window, once there is one
  GtkWidget* reload_ = nullptr;    // the fallback's first button

  // Closing.
  Closing closing_ = Closing::open;
  std::optional<double> keys_seen_;  // the page's count of key events, at the last answer
};

}  // namespace shell
