// Files dropped on the web view are announced to the page as the event "shell://file-drop"
// instead of reaching the web view. Without this, the web view gets them as a browser does, and
// a page that does not take them stays where it is.

#include <nlohmann/json.hpp>

#include "base/signal.h"
#include "release.h"
#include "window.h"

namespace shell {
namespace {

// Takes a drag of files away from the web view: while the shell answers the drag's signals,
// stopping each one, the web view's own handlers never run.
GdkAtom uri_list() {
  return gdk_atom_intern_static_string("text/uri-list");
}

bool offers_files(GdkDragContext* context) {
  for (GList* t = gdk_drag_context_list_targets(context); t != nullptr; t = t->next) {
    if (GDK_POINTER_TO_ATOM(t->data) == uri_list()) return true;
  }
  return false;
}

gboolean on_drag_motion(GtkWidget* widget, GdkDragContext* context, int, int, guint time,
                        gpointer) {
  if (!offers_files(context)) return FALSE;
  g_signal_stop_emission_by_name(widget, "drag-motion");
  gdk_drag_status(context, GDK_ACTION_COPY, time);
  return TRUE;
}

void on_drag_leave(GtkWidget* widget, GdkDragContext* context, guint, gpointer) {
  if (offers_files(context)) g_signal_stop_emission_by_name(widget, "drag-leave");
}

gboolean on_drag_drop(GtkWidget* widget, GdkDragContext* context, int, int, guint time, gpointer) {
  if (!offers_files(context)) return FALSE;
  g_signal_stop_emission_by_name(widget, "drag-drop");
  gtk_drag_get_data(widget, context, uri_list(), time);
  return TRUE;
}

}  // namespace

void Window::on_drag_data(GtkWidget* widget, GdkDragContext* context, int, int,
                          GtkSelectionData* data, guint, guint time, Window* self) {
  if (!offers_files(context)) return;
  g_signal_stop_emission_by_name(widget, "drag-data-received");
  auto paths = nlohmann::json::array();
  if (char** uris = gtk_selection_data_get_uris(data)) {
    for (char** uri = uris; *uri != nullptr; ++uri) {
      auto path = adopt(g_filename_from_uri(*uri, nullptr, nullptr));
      if (path) paths.push_back(path.get());
    }
    g_strfreev(uris);
  }
  gtk_drag_finish(context, TRUE, FALSE, time);
  self->bridge_->emit("shell://file-drop", {{"paths", paths}});
}

void Window::take_file_drops() {
  // The web view is the drag destination under the pointer; the shell's handlers run before
  // its own and stop them for a drag that carries files.
  GtkWidget* view = GTK_WIDGET(view_.get());
  base::connect(view, "drag-motion", on_drag_motion, nullptr);
  base::connect(view, "drag-leave", on_drag_leave, nullptr);
  base::connect(view, "drag-drop", on_drag_drop, nullptr);
  base::connect(view, "drag-data-received", on_drag_data, this);
}

}  // namespace shell
