"""Sums up the monkey's runs in a folder: each seed's findings, and the screens that no seed reached."""

import pathlib
import re
import sys


def main(folder):
    never = None
    failed = 0
    for report in sorted(pathlib.Path(folder).glob("seed-*.txt"), key=lambda p: int(re.findall(r"\d+", p.name)[0])):
        text = report.read_text(errors="replace")
        findings = re.findall(r"^Seed \d+, \d+ steps: (\d+) findings$", text, re.M)
        if not findings:
            print(f"{report.name}: ended without a report (a crash?):")
            print("\n".join(text.splitlines()[-15:]))
            failed += 1
            continue
        if findings[0] != "0":
            failed += 1
            print(f"{report.name}: {findings[0]} findings")
            for line in text.splitlines():
                if line.startswith("step "):
                    print("  " + line)
        listed = re.findall(r"^Never reached \d+: (.*)$", text, re.M)
        names = set(filter(None, listed[0].split(", "))) if listed else set()
        never = names if never is None else never & names
    print(f"Never reached by any seed ({len(never or [])}): {', '.join(sorted(never or []))}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
