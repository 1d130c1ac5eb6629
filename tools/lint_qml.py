"""Checks the templates: qmllint's real faults, looks that bypass the theme, names that differ only by case, and
scripts that name no registered component."""
import collections
import json
import pathlib
import re
import shutil
import subprocess
import sys

import check_scripts

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
QMLLINT = shutil.which("qmllint", path="/usr/lib/qt6/bin") or "qmllint"

# qmllint cannot see the items written in C++ and guesses at much else, so only what it is sure of counts.
CERTAIN = re.compile(r"Duplicate|duplicated id|Cannot assign literal|[Ii]nheritance cycle|Expected token|Unexpected token|"
                     r"Syntax error")
UNKNOWN_TYPE = re.compile(r"(\w+) was not found\. Did you add")
UNKNOWN_PROPERTY = re.compile(r'but no property "\w+" exists in the current element')

COLOUR = re.compile(r'"#[0-9A-Fa-f]{3,8}"|\bQt\.(rgba|hsla|hsva)\(\s*[\d.]|\b\w*([cC]olor|tint|tone|ink):\s*"(?!transparent)[a-z]+"')
FONT_SIZE = re.compile(r"\b(pixelSize|pointSize):\s*\d")
TEXT_CONTROLS = {"Label", "Figure", "Title", "Heading", "SubLabel", "Caption", "InfoRow", "Note", "Badge", "Field",
                 "MultiLineField", "PrimaryButton", "SecondaryButton", "DangerButton", "TextButton", "CheckBox", "Radio"}
THEME_NAME = re.compile(r"\bTheme\.(\w+)")
STRING = re.compile(r'"(?:[^"\\]|\\.)*"')
COMMENT = re.compile(r"//.*")
STYLED_TEXT = re.compile(r"\bstyle:\s*Text\.(Outline|Raised|Sunken)")


def blank(text, pattern):
    """The text with spaces in place of every match, so that positions stay as they are."""
    return pattern.sub(lambda match: " " * len(match[0]), text)


def enclosing_type(text, line, column):
    """The type of the innermost object around a place; both count from 1."""
    lines = blank(blank(text, STRING), COMMENT).split("\n")
    stack = []
    for opening, closing in re.findall(r"(\w*)\s*\{|(\})", "\n".join(lines[:line - 1] + [lines[line - 1][:column - 1]])):
        stack = stack[:-1] if closing else stack + [opening]
    return next((name for name in reversed(stack) if name[:1].isupper()), "")


def native_types(texts):
    """The items that C++ registers, and the templates built on one."""
    sources = "".join(file.read_text() for file in (ROOT / "src").rglob("*.cpp"))
    names = set(re.findall(r'qmlRegister\w*<[^>]+>\("engine", 1, 0, "(\w+)"', sources))
    bases = {file.stem: re.search(r"^(\w*) \{|\Z", text, re.MULTILINE)[1] for file, text in texts.items()}
    while derived := {name for name, base in bases.items() if base in names} - names:
        names |= derived
    return names


def qmllint_faults(texts):
    native = native_types(texts)
    report = subprocess.run([QMLLINT, "-I", ASSETS, "--json", "-", *texts], capture_output=True, text=True).stdout
    for entry in json.loads(report)["files"]:
        file = pathlib.Path(entry["filename"])
        for warning in entry["warnings"]:
            message, line = warning["message"], warning.get("line", 1)
            if unknown := UNKNOWN_TYPE.match(message):
                real = unknown[1] not in native
            elif UNKNOWN_PROPERTY.search(message):
                real = enclosing_type(texts[file], line, warning["column"]) not in native
            else:
                real = warning["type"] == "critical" or CERTAIN.search(message)
            if real:
                yield file, line, message


def look_faults(file, text, theme_names):
    is_artwork = file.relative_to(ASSETS).parts[0] in ("kit", "kit3d", "art") or "import QtQuick3D" in text or "import kit3d" in text
    for number, line in enumerate(text.split("\n"), 1):
        for name in set(THEME_NAME.findall(line)) - theme_names:
            yield file, number, f"the theme has no {name}"
        if is_artwork or "//" in blank(line, STRING):
            continue
        if COLOUR.search(line):
            yield file, number, "a literal colour: use Theme, or say why in a comment on this line"
        sized = (enclosing_type(text, number, size.start() + 1) for size in re.finditer(r"\bsize:\s*\d", line))
        if FONT_SIZE.search(line) or TEXT_CONTROLS.intersection(sized):
            yield file, number, "a literal font size: use Theme, or say why in a comment on this line"


def own_block(text, offset):
    """The text of the innermost object around an offset, without the objects inside it."""
    plain = blank(blank(text, STRING), COMMENT)
    start, depth = offset, 0
    while start > 0 and (depth or plain[start - 1] != "{"):
        depth += {"}": 1, "{": -1}.get(plain[start - 1], 0)
        start -= 1
    own, depth = [], 0
    for index in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(plain[index], 0)
        if depth < 0:
            break
        if depth == 0:
            own.append(text[index])
    return "".join(own)


def styled_text_faults(file, text):
    """Qt's styled text overruns its glyph cache on colour emoji, so a text that code fills, with anyone's words, takes
    the kit's Outline instead."""
    for styled in STYLED_TEXT.finditer(text):
        line = text.count("\n", 0, styled.start()) + 1
        column = styled.start() - text.rfind("\n", 0, styled.start())
        if enclosing_type(text, line, column) == "Icon":  # an icon font has no colour glyphs
            continue
        if re.search(r"\bobjectName:", own_block(text, styled.start())):
            yield file, line, "styled text that code fills: put an Outline in it"


def case_faults():
    spellings = collections.defaultdict(list)
    for path in sorted(ASSETS.rglob("*")):
        spellings[path.parent, path.name.lower()].append(path)
    for first, *others in spellings.values():
        for other in others:
            yield other, 1, f"differs from {first.name} only by case"


def faults():
    texts = {file: file.read_text() for file in sorted(ASSETS.rglob("*.qml"))}
    theme_names = set(re.findall(r"(?:property \w+|function) (\w+)", texts[ASSETS / "kit/Theme.qml"]))
    yield from qmllint_faults(texts)
    for file, text in texts.items():
        yield from look_faults(file, text, theme_names)
        yield from styled_text_faults(file, text)
    yield from case_faults()
    yield from check_scripts.faults()


if __name__ == "__main__":
    found = [f"{file.relative_to(ROOT)}:{line}: {message}" for file, line, message in dict.fromkeys(faults())]
    print("\n".join(found) or "The templates are clean.")
    sys.exit(bool(found))
