// Must not compile: the navigation rules are display-free and cannot see GTK's headers.
#include <gtk/gtk.h>
