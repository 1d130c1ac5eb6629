"""Checks that every class a template's `script:` names is a component that some registration lists.

A component is registered by RegisterComponents<A, B, ...>() under its name without namespaces, or by
RegisterComponent("Name", ...). A template naming any other class loads with no behaviour, and would show only when
its own screen is opened.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
REGISTER_LIST = re.compile(r"\bRegisterComponents<([^>]*)>\s*\(")
REGISTER_ONE = re.compile(r'\bRegisterComponent\(\s*"(\w+)"')
SCRIPT = re.compile(r'(?<![\w.])script:\s*"([^"]*)"')
LINE_COMMENT = re.compile(r"^\s*//.*$", re.MULTILINE)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)


def registered(sources):
    """The names that `sources`, a folder of C++, registers components under."""
    names = set()
    for file in sorted(sources.rglob("*.cpp")):
        if "tests" in file.relative_to(sources).parts:
            continue  # what only a test registers is not there when the app runs
        text = COMMENT.sub("", file.read_text())
        for listed in REGISTER_LIST.findall(text):
            names.update(name.strip().rsplit("::", 1)[-1] for name in listed.split(","))
        names.update(REGISTER_ONE.findall(text))
    names.discard("")
    return names


def faults(assets=ROOT / "assets", sources=(ROOT / "src", ROOT / "tools")):
    """(file, line, message) for each script that no registration names."""
    names = set().union(*(registered(folder) for folder in sources))
    for file in sorted(assets.rglob("*.qml")):
        text = LINE_COMMENT.sub("", file.read_text())
        for script in SCRIPT.finditer(text):
            for name in script[1].split():
                if name not in names:
                    line = text.count("\n", 0, script.start(1)) + 1
                    yield file, line, f"script names {name}, which no registration lists"


if __name__ == "__main__":
    found = [f"{file.relative_to(ROOT)}:{line}: {message}" for file, line, message in faults()]
    print("\n".join(found) or "Every script is registered.")
    sys.exit(bool(found))
