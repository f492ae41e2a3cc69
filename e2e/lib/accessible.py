"""Walks the accessible tree as a screen reader does, over the AT-SPI bus of the session.

  accessible.py tree TITLE            the tree of the application whose frame is TITLE, as JSON
  accessible.py focus TITLE ROLE NAME gives the keyboard focus to the ROLE named NAME
  accessible.py press TITLE ROLE NAME runs the first action of the ROLE named NAME
  accessible.py focused TITLE         the roles from the application down to the focused node
  accessible.py listen SECONDS        the events a screen reader hears for SECONDS (focus, text,
                                      children), in order, after a line "listening"

Each prints one JSON value; a node is {"role", "name", "text", "showing", "children"}, and a
menu's or menu item's also "keys", its key binding.
"""
import json
import sys

import pyatspi


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def keys_of(node):
    """The key binding of a menu's first action: its mnemonic and shortcut."""
    if node.getRoleName() not in ("menu", "menu item"):
        return None
    try:
        action = node.queryAction()
    except NotImplementedError:
        return None
    return action.getKeyBinding(0) if action.nActions > 0 else None


def tree(node, depth=0):
    children = []
    if depth < 40:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                children.append(tree(child, depth + 1))
    found = {"role": node.getRoleName(), "name": node.name, "text": text_of(node),
             "showing": node.getState().contains(pyatspi.STATE_SHOWING), "children": children}
    live = dict(a.split(":", 1) for a in node.getAttributes() if ":" in a).get("live")
    if live:
        found["live"] = live
    keys = keys_of(node)
    if keys:
        found["keys"] = keys
    return found


def application(title):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        for j in range(app.childCount):
            frame = app.getChildAtIndex(j)
            if frame is not None and frame.name == title:
                return app
    return None


def find(node, role, name):
    if node.getRoleName() == role and node.name == name:
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = find(child, role, name) if child is not None else None
        if found is not None:
            return found
    return None


def focused_path(node, path):
    path = path + [{"role": node.getRoleName(), "name": node.name}]
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        return path
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = focused_path(child, path) if child is not None else None
        if found:
            return found
    return None


def listen(seconds):
    heard = []

    def on_event(event):
        try:
            source = {"role": event.source.getRoleName(), "name": event.source.name}
        except Exception:  # the source may be gone already
            source = {}
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return
        heard.append({"type": event.type, **source, "text": event.any_data if isinstance(event.any_data, str) else None})

    types = ["object:state-changed:focused", "object:text-changed", "object:children-changed"]
    pyatspi.Registry.registerEventListener(on_event, *types)
    from gi.repository import GLib
    GLib.timeout_add(int(float(seconds) * 1000), lambda: pyatspi.Registry.stop())
    print("listening", flush=True)
    pyatspi.Registry.start()
    print(json.dumps(heard))


def main(argv):
    if argv[1] == "listen":
        listen(argv[2])
        return
    command, title = argv[1], argv[2]
    app = application(title)
    if app is None:
        print(json.dumps(None))
        return
    if command == "tree":
        print(json.dumps(tree(app)))
    elif command == "focus":
        target = find(app, argv[3], argv[4])
        print(json.dumps(target is not None and bool(target.queryComponent().grabFocus())))
    elif command == "focused":
        print(json.dumps(focused_path(app, [])))
    elif command == "press":
        target = find(app, argv[3], argv[4])
        print(json.dumps(target is not None and bool(target.queryAction().doAction(0))))


if __name__ == "__main__":
    main(sys.argv)
