// The few calls in which the bench's own GTK + WebKitGTK programs differ between the two stacks
// they are built for: GTK 3 + WebKitGTK 4.1 (the stack vintrel runs on) and, with
// VINTREL_BENCH_GTK4, GTK 4 + WebKitGTK 6.0 (the stack it ran on before). Everything else in
// those programs is the same source on both.
#pragma once

#include <gtk/gtk.h>
#if VINTREL_BENCH_GTK4
#include <webkit/webkit.h>
#else
#include <webkit2/webkit2.h>
#endif

namespace bench {

// What "script-message-received" hands its handler: the posted value itself on WebKitGTK 6.0, a
// result wrapping it on 4.1.
#if VINTREL_BENCH_GTK4
using ScriptMessage = JSCValue;
inline JSCValue* message_value(JSCValue* message) {
  return message;
}
#else
using ScriptMessage = WebKitJavascriptResult;
inline JSCValue* message_value(WebKitJavascriptResult* message) {
  return webkit_javascript_result_get_js_value(message);
}
#endif

// Receives window.webkit.messageHandlers.NAME.postMessage() in the page's own world.
inline void register_message_handler(WebKitUserContentManager* manager, const char* name) {
#if VINTREL_BENCH_GTK4
  webkit_user_content_manager_register_script_message_handler(manager, name, nullptr);
#else
  webkit_user_content_manager_register_script_message_handler(manager, name);
#endif
}

// Runs the context's web processes under bubblewrap, as vintrel does: WebKitGTK 6.0 always does,
// 4.1 only when asked before the first web process starts.
inline void confine_web_processes([[maybe_unused]] WebKitWebContext* context) {
#if !VINTREL_BENCH_GTK4
  webkit_web_context_set_sandbox_enabled(context, TRUE);
#endif
}

// An application window of width by height holding the view, shown on screen.
inline void show_in_window(GtkApplication* app, WebKitWebView* view, int width, int height) {
  GtkWidget* window = gtk_application_window_new(app);
  gtk_window_set_default_size(GTK_WINDOW(window), width, height);
#if VINTREL_BENCH_GTK4
  gtk_window_set_child(GTK_WINDOW(window), GTK_WIDGET(view));
  gtk_window_present(GTK_WINDOW(window));
#else
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  gtk_widget_show_all(window);
#endif
}

}  // namespace bench
