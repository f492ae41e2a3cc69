# The build's facts, written once: the root project takes its version from here and the fuzzers'
# project includes the same file. The C++ reads them from the configured header
# base/build_facts.h, the package from these variables, and the end-to-end tests from their
# environment.
set(VINTREL_VERSION "0.1.0")
set(VINTREL_IDENTIFIER "com.quorvex.quorvexvintrel")  # also names the data directory
set(VINTREL_TITLE "Quorvex Vintrel")
# The document event that carries texts from the page's world to the bridge world.
set(VINTREL_BRIDGE_EVENT "vintrel-bridge:message")
# The gettext domain of the shell's texts, the desktop entry and the metainfo: po/LANG.po is
# installed as share/locale/LANG/LC_MESSAGES/vintrel.mo.
set(VINTREL_TEXT_DOMAIN "vintrel")
