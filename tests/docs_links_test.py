#!/usr/bin/env python3
"""Every relative link and picture of the README and of docs/*.md names a file that exists, and
every anchor into a page names one of its headings (as GitHub makes them).

Usage: docs_links_test.py SOURCE_DIR. Prints each broken one and exits non-zero."""
import pathlib
import re
import sys

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")


def anchors(page):
    found = set()
    for line in page.read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            title = line.lstrip("#").strip().lower()
            slug = re.sub(r"[^\w\- ]", "", title).replace(" ", "-")
            found.add(slug)
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    pages = [root / "README.md"] + sorted((root / "docs").glob("*.md"))
    broken = []
    for page in pages:
        in_code = False
        for number, line in enumerate(page.read_text(encoding="utf-8").splitlines(), 1):
            if line.startswith("```"):
                in_code = not in_code
            if in_code:
                continue
            for target in LINK.findall(line):
                if re.match(r"[a-z]+:", target):
                    continue  # a web address
                path, _, anchor = target.partition("#")
                file = (page.parent / path).resolve() if path else page
                if not file.exists():
                    broken.append("%s:%d: %s (no such file)" % (page.name, number, target))
                elif anchor and file.suffix == ".md" and anchor not in anchors(file):
                    broken.append("%s:%d: %s (no such heading)" % (page.name, number, target))
    for item in broken:
        print(item)
    print("%d pages, %d broken links" % (len(pages), len(broken)))
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
