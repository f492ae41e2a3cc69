// A window titled "drag source" at the top left of the screen, filled by one area that offers the
// files named on the command line as a GdkFileList through a GtkDragSource. The drop tests move
// it beside the app's window and drag from it with the real pointer.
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
  std::vector<std::string> paths;
};

GdkContentProvider* on_prepare(GtkDragSource*, double, double, gpointer data) {
  const auto& files = static_cast<const Files*>(data)->paths;
  std::vector<Owned<GFile>> owned;
  GSList* list = nullptr;
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    owned.emplace_back(g_file_new_for_path(it->c_str()));
    list = g_slist_prepend(list, owned.back().get());
  }
  // The list takes references of its own.
  GdkFileList* file_list = gdk_file_list_new_from_list(list);
  g_slist_free(list);
  GValue value = G_VALUE_INIT;
  g_value_init(&value, GDK_TYPE_FILE_LIST);
  g_value_take_boxed(&value, file_list);
  GdkContentProvider* provider = gdk_content_provider_new_for_value(&value);
  g_value_unset(&value);
  return provider;
}

void on_activate(GtkApplication* app, gpointer data) {
  GtkWidget* window = gtk_application_window_new(app);
  gtk_window_set_title(GTK_WINDOW(window), "drag source");
  gtk_window_set_default_size(GTK_WINDOW(window), 200, 200);
  GtkWidget* area = gtk_label_new("drag me");
  gtk_widget_set_hexpand(area, TRUE);
  gtk_widget_set_vexpand(area, TRUE);
  GtkDragSource* source = gtk_drag_source_new();
  gtk_drag_source_set_actions(source, GDK_ACTION_COPY);
  g_signal_connect(source, "prepare", G_CALLBACK(on_prepare), data);
  gtk_widget_add_controller(area, GTK_EVENT_CONTROLLER(source));
  gtk_window_set_child(GTK_WINDOW(window), area);
  gtk_window_present(GTK_WINDOW(window));
}

}  // namespace

int main(int argc, char** argv) {
  const std::span args(argv, static_cast<std::size_t>(argc));
  Files files{{args.begin() + 1, args.end()}};
  const Owned<GtkApplication> app(gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE));
  g_signal_connect(app.get(), "activate", G_CALLBACK(on_activate), &files);
  // The file names are ours alone: GApplication sees no arguments.
  return g_application_run(G_APPLICATION(app.get()), 1, argv);
}
