"""Checks the include rules of src/: floors, the order of the features, and where Qt may appear."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FLOORS = ["engine", "platform", "records", "core", "net", "api"]
# The features in the order their headers may include each other. It names exactly the feature folders of src/, as the
# build derives them: a new feature takes its place here.
FEATURES = ["startup", "main", "map", "ar_hunt", "ar_games", "shop", "wallet", "feed", "social", "video_maker"]
ORDER = FLOORS + FEATURES + ["app"]
QT_FOLDERS = ("engine/qt/", "platform/desktop/", "app/")
INCLUDE = re.compile(r'^#include ([<"])([^">]+)[">]', re.MULTILINE)


def fault(path, bracket, target):
    """What is wrong with `path` (relative to src/) including `target`, or None."""
    if bracket == "<":
        is_qt = re.match(r"Q[A-Za-z]|private/q", target)
        return "Qt outside its folders" if is_qt and not path.startswith(QT_FOLDERS) else None
    own, other = path.split("/")[0], target.split("/")[0]
    if other not in ORDER or "/tests/" in path:
        return None
    if target.startswith(QT_FOLDERS) and not path.startswith(QT_FOLDERS):
        return "a desktop header outside the desktop folders"
    if ORDER.index(other) <= ORDER.index(own):
        return None
    if own in FEATURES and other in FEATURES:
        return "a later feature in a header" if path.endswith(".h") else None
    return "a higher floor"


def sources(folder):
    return sorted(file for file in (ROOT / folder).rglob("*") if file.suffix in (".h", ".cpp"))


def folder_faults(src=ROOT / "src"):
    """Every folder of src/ is a floor or a listed feature, and every one listed is there."""
    folders = {path.name for path in src.iterdir() if path.is_dir()}
    for name in sorted(folders - set(ORDER)):
        yield f"src/{name}: neither a floor nor a feature; give it its place in FEATURES in tools/check_floors.py"
    for name in ORDER:
        if name not in folders:
            yield f"src/{name}: named in tools/check_floors.py, but there is no such folder"


def faults():
    yield from folder_faults()
    for file in sources("src"):
        path = file.relative_to(ROOT / "src").as_posix()
        for bracket, target in INCLUDE.findall(file.read_text()):
            if why := fault(path, bracket, target):
                yield f"src/{path}: includes {target}: {why}"
    for file in sources("sandbox"):
        for _, target in INCLUDE.findall(file.read_text()):
            if "src/" in target or (ROOT / "src" / target).is_file():
                yield f"{file.relative_to(ROOT)}: includes {target}: the sandbox shares no code with src/"


if __name__ == "__main__":
    found = list(faults())
    print("\n".join(found) or "The floors hold.")
    sys.exit(bool(found))
