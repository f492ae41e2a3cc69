"""A stand-in for the desktop's Settings portal on the session bus of its environment.

  settings-portal.py SCHEME [--no-read-one]

Answers Read and ReadOne for org.freedesktop.appearance color-scheme with SCHEME (0 no
preference, 1 prefer dark, 2 prefer light). Each line "SCHEME" on standard input changes it and
emits SettingChanged. Prints "ready" once it owns the portal's name. With --no-read-one it is an
older portal that has only Read.
"""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAMESPACE, KEY = "org.freedesktop.appearance", "color-scheme"
PATH = "/org/freedesktop/portal/desktop"
XML = """<node><interface name="org.freedesktop.portal.Settings">
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="v" direction="out"/></method>
  %s
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
  <property name="version" type="u" access="read"/>
</interface></node>"""
READ_ONE = """<method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="v" direction="out"/></method>"""

scheme = int(sys.argv[1])
read_one = "--no-read-one" not in sys.argv
info = Gio.DBusNodeInfo.new_for_xml(XML % (READ_ONE if read_one else "")).interfaces[0]


def on_call(connection, sender, path, interface, method, params, invocation):
    namespace, key = params.unpack()
    if (namespace, key) != (NAMESPACE, KEY):
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "no such setting")
        return
    value = GLib.Variant("u", scheme)
    if method == "Read":  # the older form wraps the value once more
        value = GLib.Variant("v", value)
    invocation.return_value(GLib.Variant("(v)", (value,)))


def on_property(connection, sender, path, interface, name):
    return GLib.Variant("u", 2 if read_one else 1)


def on_line(channel, condition, connection):
    global scheme
    line = channel.readline()
    if not line:
        loop.quit()
        return False
    scheme = int(line)
    connection.emit_signal(None, PATH, "org.freedesktop.portal.Settings", "SettingChanged",
                           GLib.Variant("(ssv)", (NAMESPACE, KEY, GLib.Variant("u", scheme))))
    connection.flush_sync(None)
    print("changed", flush=True)
    return True


def on_bus(connection, name):
    connection.register_object(PATH, info, on_call, on_property, None)


def on_name(connection, name):
    print("ready", flush=True)
    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP,
                      on_line, connection)


loop = GLib.MainLoop()
Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                 Gio.BusNameOwnerFlags.NONE, on_bus, on_name, lambda *a: loop.quit())
loop.run()
