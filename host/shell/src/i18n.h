#pragma once

// The shell's own texts in the language of the person running it, from the catalogues of the
// program's text domain (GETTEXT_PACKAGE, set by the build): _() gives a text's translation
// where it is shown, N_() only marks a text kept in a table for xgettext to collect, and the
// table's user then shows _() of it.
#include <glib/gi18n-lib.h>

#include <string>

namespace shell {

// A translated text with its printf conversions filled in: formatted(_("… %s …"), value).
std::string formatted(const char* format, ...) G_GNUC_PRINTF(1, 2);

// Takes the locale from the environment and binds the text domain to the catalogues installed
// with the executable (PREFIX/share/locale beside PREFIX/bin), wherever the program was
// installed or unpacked. Before the first text is translated.
void init_translation();

}  // namespace shell
