#!/usr/bin/env python3
"""The program loads none of the browser engine's libraries (Qt WebEngine,
Qt Quick, Qt QML) at start, so that its window shows without them; its views'
module, loaded after the first paint, brings them.
Usage: startlibraries_test.py PROGRAM MODULE"""
import re
import subprocess
import sys

ENGINE = re.compile(r"libQt6(WebEngine\w*|Quick\w*|Qml\w*)\.so")


def engine_libraries(path):
    listing = subprocess.run(["ldd", path], check=True, capture_output=True, text=True).stdout
    return sorted(set(ENGINE.findall(listing)))


def main():
    program, module = sys.argv[1:3]
    faults = []
    if found := engine_libraries(program):
        faults.append(f"the program loads {', '.join(found)} at start")
    if "WebEngineCore" not in engine_libraries(module):
        faults.append("the views' module does not bring Qt WebEngine")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
