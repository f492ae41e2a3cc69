// Must not compile: the bridge is display-free and cannot see GTK's headers.
#include <gtk/gtk.h>
