"""The floors check's view of which folders src/ holds."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import check_floors  # noqa: E402


class FolderFaultsTest(unittest.TestCase):
    def faults(self, folders):
        with tempfile.TemporaryDirectory() as root:
            for name in folders:
                (pathlib.Path(root) / name).mkdir()
            return [fault.split(":")[0] for fault in check_floors.folder_faults(pathlib.Path(root))]

    def test_every_folder_is_placed_and_every_place_has_a_folder(self):
        present = check_floors.ORDER
        cases = {
            "as listed": (present, []),
            "a feature with no place": (present + ["games"], ["src/games"]),
            "a listed feature with no folder": ([name for name in present if name != "wallet"], ["src/wallet"]),
        }
        for case, (folders, faults) in cases.items():
            with self.subTest(case):
                self.assertEqual(self.faults(folders), faults)


if __name__ == "__main__":
    unittest.main()
