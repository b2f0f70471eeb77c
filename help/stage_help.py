#!/usr/bin/env python3
"""Stages the help project for chmcmd.

The pages are kept in UTF-8 under the name ending .htm that the program asks for. In the compiled
file they are Windows-1251, the code page the project declares, and end in .html: CHM viewers built
on wxWidgets (xchm) take a page's type from its name, and the desktop's type database also counts
.htm as XHTML, which such a viewer shows as plain text. Links to the pages are renamed with them.
Tables get their rules as attributes too, for viewers that read no style sheet (xchm again).
The project file gains the topic numbers ([ALIAS] and [MAP]) by which a viewer is told the page to
open.
Pages the project, contents or index name but the texts leave out (pages of a translation not
written yet) are left out of all three.

usage: stage_help.py SOURCE_DIR STAGE_DIR PROJECT.hhp --texts FILE... --topics PAGE=NUMBER...
"""
import argparse
import pathlib
import re
import sys


def html_name(page):
    return page[: -len(".htm")] + ".html"


def rename_links(text, pages):
    # A page name counts only where it stands whole: after a quote, '=', '/' or a line start, and
    # before a quote, '#', or the end of a line.
    names = "|".join(re.escape(page[: -len(".htm")]) for page in pages)
    pattern = re.compile(r'(?<![\w.-])(' + names + r')\.htm(?=["#\r\n]|$)', re.MULTILINE)
    return pattern.sub(lambda match: match.group(1) + ".html", text)


def ruled_tables(text):
    return re.sub(r"<table>", '<table border="1" cellspacing="0" cellpadding="3">', text, flags=re.IGNORECASE)


def topic_sections(topics):
    aliases = "".join(f"IDH_{number}={html_name(page)}\n" for page, number in topics)
    numbers = "".join(f"#define IDH_{number} {number}\n" for page, number in topics)
    return f"\n[ALIAS]\n{aliases}\n[MAP]\n{numbers}"


def drop_unstaged(text, pages):
    """Leaves out the contents or index entries of pages that are not compiled."""
    def keep(match):
        local = re.search(r'name="Local"\s+value="([^"#]*)', match.group(0), re.IGNORECASE)
        return match.group(0) if not local or local.group(1) in pages else ""
    return re.sub(r'[ \t]*<LI>\s*<OBJECT type="text/sitemap">.*?</OBJECT>[ \t]*\r?\n?', keep, text,
                  flags=re.DOTALL | re.IGNORECASE)


def drop_unstaged_files(project_text, pages):
    return re.sub(r"^(\S+\.htm)[ \t]*\r?\n?", lambda m: m.group(0) if m.group(1) in pages else "",
                  project_text, flags=re.MULTILINE)


def listed_files(project_text):
    section = re.search(r"^\[FILES\]\s*$(.*?)(?=^\[|\Z)", project_text, re.MULTILINE | re.DOTALL)
    return [line.strip() for line in section.group(1).splitlines() if line.strip()] if section else []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("stage")
    parser.add_argument("project")
    parser.add_argument("--texts", nargs="+", required=True)
    parser.add_argument("--topics", nargs="+", required=True)
    args = parser.parse_args()

    source = pathlib.Path(args.source)
    stage = pathlib.Path(args.stage)
    stage.mkdir(parents=True, exist_ok=True)
    # Pages an earlier build staged under their source names are cleared away: the folder holds
    # only what is compiled.
    for old in stage.glob("*.htm"):
        old.unlink()
    topics = [(entry.split("=")[0], int(entry.split("=")[1])) for entry in args.topics]
    pages = [page for page, _ in topics]

    project = (source / args.project).read_text(encoding="utf-8")
    missing = [page for page in pages if page not in listed_files(project)]
    if missing:
        sys.exit(f"{args.project}: [FILES] does not list {', '.join(missing)}")
    project = rename_links(drop_unstaged_files(project, pages), pages) + topic_sections(topics)
    (stage / args.project).write_bytes(project.encode("cp1251"))

    for name in args.texts:
        text = (source / name).read_text(encoding="utf-8")
        if name.lower().endswith((".hhc", ".hhk")):
            text = drop_unstaged(text, pages)
        text = ruled_tables(rename_links(text, pages))
        target = html_name(name) if name in pages else name
        try:
            (stage / target).write_bytes(text.encode("cp1251"))
        except UnicodeEncodeError as error:
            sys.exit(f"{name}: a character Windows-1251 does not hold: {error}")


if __name__ == "__main__":
    main()
