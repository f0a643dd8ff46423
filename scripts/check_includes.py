#!/usr/bin/env python3
"""Checks the build graph against the sources.

A room is a folder under src/ with a CMakeLists.txt that builds a target,
named varnesk_ and the folder's path with '_' for '/' (src/gui/webengine is
varnesk_gui_webengine). The rules:
  - a file may include another room's header only when its target links
    that room's target directly;
  - no core room (every room outside gui/) includes Qt;
  - each gui room includes only the Qt modules QT_MODULES gives it
    (WebEngine only in the pane's room, the features across panes and the
    views' room, Qt Quick, which draws the views, only in the views' room,
    OpenGL only in the room that readies it, Network only in the desktop's
    services);
  - the rooms' links form no cycle.
Exits non-zero and names each fault. --src DIR checks another tree (the
check's own test plants faults in a copy)."""
import argparse
import re
import sys
from pathlib import Path

TARGET = re.compile(r"add_(library|executable)\(\s*(\w+)([^)]*)\)", re.S)
LINK = re.compile(r"target_link_libraries\(\s*(\w+)([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)

# The Qt modules a gui room may include; a room not named here may include none.
BASE = {"Core", "Gui", "Widgets"}
QT_MODULES = {
    "gui/bridge": {"Core"},
    "gui/desktop": BASE | {"Network"},
    "gui/widgets": BASE,
    "gui/opengl": BASE | {"OpenGL"},
    "gui/resultviews": BASE,
    "gui/webengine": BASE | {"WebEngine"},
    "gui/sharedresults": BASE | {"WebEngine"},
    "gui/views": BASE | {"WebEngine", "Quick"},
    "gui/windows": BASE,
    "gui/startup": BASE,
}


def qt_module(header):
    """The Qt module a header belongs to, or None for a header not Qt's."""
    name = header.split("/")[-1]
    if header.startswith("QtWebEngine") or name.startswith("QWebEngine"):
        return "WebEngine"
    if header.startswith("QtQuick") or name.startswith("QQuick"):
        return "Quick"
    if header.startswith("QtOpenGL") or name.startswith("QOpenGL"):
        return "OpenGL"
    if header.startswith("QtNetwork") or re.match(r"Q(Network|Tcp|Udp|Ssl|HostAddress|LocalSocket|LocalServer)", name):
        return "Network"
    if header.startswith("QtTest") or name in ("QTest", "QSignalSpy"):
        return "Test"
    if re.match(r"Qt?[A-Z]", name) or header.startswith("qt"):
        return "Core"  # Core, Gui or Widgets: the same for these rules
    return None


class Room:
    def __init__(self, src, folder):
        self.path = folder.relative_to(src).as_posix()
        self.folder = folder
        self.target = "varnesk_" + self.path.replace("/", "_")
        text = (folder / "CMakeLists.txt").read_text(encoding="utf-8")
        # Each source listed by an executable belongs to it; the rest to the room's target.
        self.owner = {}
        self.targets = set()
        for _, name, rest in TARGET.findall(text):
            self.targets.add(name)
            for word in rest.split():
                if word.endswith(".cpp"):
                    self.owner[word] = name
        self.links = {}
        for target, rest in LINK.findall(text):
            if target in self.targets:
                self.links.setdefault(target, set()).update(re.findall(r"varnesk_\w+", rest))

    def target_of(self, source):
        return self.owner.get(source.name, self.target)


def find_rooms(src):
    rooms = []
    for cmake in sorted(src.rglob("CMakeLists.txt")):
        folder = cmake.parent
        if any(folder.glob("*.[ch]*")) or "add_library" in cmake.read_text(encoding="utf-8"):
            rooms.append(Room(src, folder))
    return rooms


def room_of(header, rooms_by_path):
    """The room whose folder holds header, by the longest matching path."""
    parts = header.split("/")[:-1]
    for n in range(len(parts), 0, -1):
        room = rooms_by_path.get("/".join(parts[:n]))
        if room:
            return room
    return None


def cycles(rooms):
    """Each cycle in the rooms' links, as a list of targets."""
    graph = {}
    for room in rooms:
        for target, linked in room.links.items():
            graph.setdefault(target, set()).update(linked)
    found, state = [], {}

    def visit(node, stack):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                found.append(stack[stack.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, stack)
        stack.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [])
    return found


def check(src):
    rooms = find_rooms(src)
    rooms_by_path = {room.path: room for room in rooms}
    faults = []
    for room in rooms:
        gui = room.path.startswith("gui/") or room.path == "gui"
        allowed_qt = QT_MODULES.get(room.path, set())
        for source in sorted(room.folder.glob("*.[ch]*")):
            target = room.target_of(source)
            allowed = room.links.get(target, set()) | {room.target}
            for header in INCLUDE.findall(source.read_text(encoding="utf-8")):
                where = f"{source.relative_to(src.parent).as_posix()}: {header}"
                other = room_of(header, rooms_by_path) if "/" in header else None
                if other and other is not room and other.target not in allowed:
                    faults.append(f"{where} ({target} does not link {other.target})")
                module = qt_module(header) if not other else None
                if module and not gui:
                    faults.append(f"{where} (a core folder includes Qt)")
                elif module and module not in allowed_qt:
                    faults.append(f"{where} ({room.path} may not include Qt {module})")
    for cycle in cycles(rooms):
        faults.append("links form a cycle: " + " -> ".join(cycle))
    return len(rooms), faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=Path, default=Path(__file__).resolve().parents[1] / "src")
    args = parser.parse_args()
    count, faults = check(args.src.resolve())
    for fault in faults:
        print(fault)
    print(f"{count} rooms checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
