#!/usr/bin/env python3
"""The include check passes on the tree as it is and fails on a copy with
one planted breach of each rule, naming the breach."""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECK = ROOT / "scripts" / "check_includes.py"

# (what is planted, file under src/, text added to it or (old, new) replaced, words the fault names)
BREACHES = [
    ("core room includes Qt", "text/utf8.cpp", "#include <QString>\n", "a core folder includes Qt"),
    ("WebEngine in the widget kit", "gui/widgets/look.cpp", "#include <QWebEngineView>\n",
     "gui/widgets may not include Qt WebEngine"),
    ("WebEngine in the windows", "gui/windows/tform3.cpp", "#include <QWebEnginePage>\n",
     "gui/windows may not include Qt WebEngine"),
    ("Network in the pane's room", "gui/webengine/tfindbar.cpp", "#include <QTcpSocket>\n",
     "gui/webengine may not include Qt Network"),
    ("Network in the windows", "gui/windows/tform3.cpp", "#include <QLocalSocket>\n",
     "gui/windows may not include Qt Network"),
    ("Qt Quick in the windows", "gui/windows/tform3.cpp", "#include <QQuickWidget>\n",
     "gui/windows may not include Qt Quick"),
    ("a room it does not link", "gui/widgets/look.cpp", '#include "gui/webengine/twebbrowser.h"\n',
     "varnesk_gui_widgets does not link varnesk_gui_webengine"),
    ("a core room it does not link", "gui/startup/main.cpp", '#include "history/historyfile.h"\n',
     "varnesk does not link varnesk_history"),
    ("OpenGL in the windows", "gui/windows/tform3.cpp", "#include <QOpenGLWidget>\n",
     "gui/windows may not include Qt OpenGL"),
    ("a cycle of rooms", "gui/webengine/CMakeLists.txt",
     ("PRIVATE varnesk_browsing", "PRIVATE varnesk_gui_views varnesk_browsing"), "links form a cycle"),
]


def run_check(src):
    return subprocess.run([sys.executable, str(CHECK), "--src", str(src)], capture_output=True, text=True)


class IncludeCheckTest(unittest.TestCase):
    def test_tree_passes(self):
        result = run_check(ROOT / "src")
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_breach_fails(self):
        for name, file, change, words in BREACHES:
            with self.subTest(name), tempfile.TemporaryDirectory() as temp:
                src = Path(temp) / "src"
                shutil.copytree(ROOT / "src", src)
                path = src / file
                text = path.read_text(encoding="utf-8")
                if isinstance(change, tuple):
                    self.assertIn(change[0], text)
                    text = text.replace(change[0], change[1], 1)
                else:
                    text = change + text
                path.write_text(text, encoding="utf-8")
                result = run_check(src)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(words, result.stdout)


if __name__ == "__main__":
    unittest.main()
