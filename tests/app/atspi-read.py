#!/usr/bin/python3
"""Reads an application's accessible tree through AT-SPI, as a screen reader does.

  atspi-read.py tree APP           one JSON object per line for every showing object under the
                                   application's windows, in tree order: depth, role, name,
                                   description, states
  atspi-read.py watch APP SECONDS  prints "ready", then one JSON line per name or description
                                   change of the application's objects; exits after SECONDS
"""
import json
import sys

import pyatspi
from gi.repository import GLib


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    return None


def states(obj):
    return sorted(pyatspi.stateToString(s) for s in obj.getState().getStates())


def record(obj, depth):
    return {
        "depth": depth,
        "role": obj.getRoleName(),
        "name": obj.name,
        "description": obj.description,
        "states": states(obj),
    }


def walk(obj, depth, out):
    for child in obj:
        if child is None:
            continue
        out.append(record(child, depth))
        walk(child, depth + 1, out)


def tree(app_name):
    app = find_app(app_name)
    if app is None:
        print("no application " + app_name, file=sys.stderr)
        return 2
    out = []
    walk(app, 0, out)
    for r in out:
        print(json.dumps(r))
    return 0


def watch(app_name, seconds):
    app = find_app(app_name)
    if app is None:
        print("no application " + app_name, file=sys.stderr)
        return 2

    def on_event(event):
        try:
            if event.host_application is None or event.host_application.name != app_name:
                return
            src = event.source
            print(json.dumps({"event": event.type, "role": src.getRoleName(), "name": src.name,
                              "description": src.description}), flush=True)
        except Exception as e:  # an object gone meanwhile
            print(json.dumps({"event": event.type, "error": str(e)}), flush=True)

    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description")
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()
    return 0


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "tree":
        return tree(sys.argv[2])
    if len(sys.argv) >= 4 and sys.argv[1] == "watch":
        return watch(sys.argv[2], float(sys.argv[3]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
