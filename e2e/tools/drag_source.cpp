// A window titled "drag source" at the top left of the screen, filled by one area that offers the
// files named on the command line as a text/uri-list drag. The drop tests move it beside the
// app's window and drag from it with the real pointer.
#include <gtk/gtk.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

struct GObjectUnref {
  void operator()(gpointer p) const { g_object_unref(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, GObjectUnref>;

struct Files {
  std::vector<std::string> uris;
};

void on_drag_data_get(GtkWidget*, GdkDragContext*, GtkSelectionData* data, guint, guint,
                      gpointer files) {
  std::vector<char*> uris;
  for (auto& uri : static_cast<Files*>(files)->uris) uris.push_back(uri.data());
  uris.push_back(nullptr);
  gtk_selection_data_set_uris(data, uris.data());
}

void on_activate(GtkApplication* app, gpointer data) {
  GtkWidget* window = gtk_application_window_new(app);
  gtk_window_set_title(GTK_WINDOW(window), "drag source");
  gtk_window_set_default_size(GTK_WINDOW(window), 200, 200);
  // An event box: a label has no window of its own to take the pointer.
  GtkWidget* area = gtk_event_box_new();
  gtk_container_add(GTK_CONTAINER(area), gtk_label_new("drag me"));
  gtk_drag_source_set(area, GDK_BUTTON1_MASK, nullptr, 0, GDK_ACTION_COPY);
  gtk_drag_source_add_uri_targets(area);
  g_signal_connect(area, "drag-data-get", G_CALLBACK(on_drag_data_get), data);
  gtk_container_add(GTK_CONTAINER(window), area);
  gtk_widget_show_all(window);
}

}  // namespace

int main(int argc, char** argv) {
  const std::span args(argv, static_cast<std::size_t>(argc));
  Files files;
  for (const char* path : args.subspan(1)) {
    const Owned<GFile> file(g_file_new_for_path(path));
    char* uri = g_file_get_uri(file.get());
    files.uris.emplace_back(uri);
    g_free(uri);
  }
  const Owned<GtkApplication> app(gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE));
  g_signal_connect(app.get(), "activate", G_CALLBACK(on_activate), &files);
  // The file names are ours alone: GApplication sees no arguments.
  return g_application_run(G_APPLICATION(app.get()), 1, argv);
}
