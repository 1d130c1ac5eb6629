"""The script check, on broken copies of the tree's own files."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import check_scripts  # noqa: E402

ROOT = check_scripts.ROOT
VIP_TEMPLATE = "ui/prefab/popup/UIVipInfoPopUp/UIVipInfoPopUp.qml"
VIP_REGISTRATION = "wallet/vip/registration.cpp"


class CheckScriptsTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = pathlib.Path(folder.name)

    def write(self, path, text):
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)

    def faults(self):
        found = check_scripts.faults(self.root / "assets", [self.root / "src"])
        return [(file.relative_to(self.root).as_posix(), line, message) for file, line, message in found]

    def test_a_forgotten_registration_is_named_with_its_template(self):
        self.write(f"assets/{VIP_TEMPLATE}", (ROOT / "assets" / VIP_TEMPLATE).read_text())
        registration = (ROOT / "src" / VIP_REGISTRATION).read_text()
        self.write(f"src/{VIP_REGISTRATION}", registration)
        self.assertEqual(self.faults(), [])

        self.write(f"src/{VIP_REGISTRATION}", registration.replace("RegisterComponents<UIVipInfoPopUp>();", ""))
        line = (ROOT / "assets" / VIP_TEMPLATE).read_text().split("\n").index('    script: "UIVipInfoPopUp"') + 1
        self.assertEqual(self.faults(), [(f"assets/{VIP_TEMPLATE}", line,
                                          "script names UIVipInfoPopUp, which no registration lists")])

    def test_what_counts_as_registered(self):
        self.write("src/feature/module.cpp", """
            RegisterComponents<Trovi::UIShown, Outer::Nested,
                               Plain>();
            RegisterComponent("ByName", [] { return new Thing(); });
            // RegisterComponents<Commented>();
        """)
        self.write("src/feature/tests/fixture.cpp", "RegisterComponents<OnlyInTests>();")
        cases = {
            'script: "UIShown"': [],
            'Group { objectName: "a"; script: "Nested Plain ByName" }': [],
            'script: "Plain Missing"': ["Missing"],
            'script: "Commented"': ["Commented"],
            'script: "OnlyInTests"': ["OnlyInTests"],
            '// script: "Retired"': [],
        }
        for line, missing in cases.items():
            with self.subTest(line):
                self.write("assets/ui/Screen.qml", f"Page {{\n    {line}\n}}\n")
                self.assertEqual([message.split()[2].rstrip(",") for _, _, message in self.faults()], missing)


if __name__ == "__main__":
    unittest.main()
