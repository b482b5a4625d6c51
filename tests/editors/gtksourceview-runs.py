#!/usr/bin/python3
"""gtksourceview-runs.py VERSION SPECS STORY: checks that GtkSourceView
VERSION (4 or 5) chooses the story language of SPECS (a language-specs
folder; where GtkSourceView looks by itself when empty) by a story's file
name and MIME type, highlights STORY with it and prints for each line the
kinds of its runs as lines.tsv writes them. Style tags carry no names, so a
scheme of the test's own gives each style of the language a colour of its
own, and the colour of the tag that shows tells the style."""

import pathlib
import sys
import tempfile

import gi

version, specs, story = sys.argv[1:4]
gi.require_version("GtkSource", version)
from gi.repository import GtkSource  # noqa: E402

KINDS = {
    "comment": "comment", "keyword": "keyword", "argument": "argument", "separator": "separator",
    "explicit-text": "explicit", "continuation": "continuation", "page-break": "pagebreak",
    "end-mark": "endmark", "unshown": "unshown",
}
COLORS = {f"#0000{index + 1:02x}": kind for index, kind in enumerate(KINDS.values())}


def scheme_manager(folder):
    styles = "\n".join(f'  <style name="tolve:{style}" foreground="#0000{index + 1:02x}"/>'
                       for index, style in enumerate(KINDS))
    (folder / "test.xml").write_text(
        f'<?xml version="1.0"?>\n<style-scheme id="test" name="Test" version="1.0">\n{styles}\n</style-scheme>\n')
    manager = GtkSource.StyleSchemeManager()
    manager.set_search_path([str(folder)])
    return manager


def iter_at_line(buffer, line):
    found = buffer.get_iter_at_line(line)
    # GTK 4 returns whether the line exists along with the iterator.
    return found[1] if isinstance(found, tuple) else found


def kind_at(where):
    shown = [tag for tag in where.get_tags() if tag.props.foreground_set]
    if not shown:
        return "text"
    rgba = max(shown, key=lambda tag: tag.get_priority()).props.foreground_rgba
    color = "#{:02x}{:02x}{:02x}".format(*(round(part * 255) for part in (rgba.red, rgba.green, rgba.blue)))
    return COLORS.get(color, color)


def runs(buffer, line):
    where = iter_at_line(buffer, line)
    found, last, column = [], None, 0
    while not where.ends_line():
        kind = kind_at(where)
        if kind != last:
            found.append(kind if column == 0 else f"{kind}@{column}")
            last = kind
        where.forward_char()
        column += 1
    return " ".join(found) or "-"


def main():
    languages = GtkSource.LanguageManager()
    if specs:
        # The default styles of def.lang come from the system's own folder.
        languages.set_search_path([specs, f"/usr/share/gtksourceview-{version}/language-specs"])
    language = languages.get_language("tolve")
    if language is None:
        sys.exit(f"GtkSourceView {version} finds no language tolve in {specs or languages.get_search_path()}")
    # Editors choose the language by the file's name or its MIME type.
    for name, mime_type in (("story.tlv", None), ("STORY.TLV", None), (None, "text/x-tolve-story")):
        guessed = languages.guess_language(name, mime_type)
        if guessed is None or guessed.get_id() != "tolve":
            sys.exit(f"GtkSourceView {version} takes {name or mime_type} for {guessed and guessed.get_id()}")
    with tempfile.TemporaryDirectory() as folder:
        scheme = scheme_manager(pathlib.Path(folder)).get_scheme("test")
        buffer = GtkSource.Buffer.new_with_language(language)
        buffer.set_style_scheme(scheme)
        buffer.set_text(pathlib.Path(story).read_text(encoding="utf-8"))
        buffer.ensure_highlight(buffer.get_start_iter(), buffer.get_end_iter())
        for line in range(buffer.get_line_count()):
            print(runs(buffer, line))


main()
