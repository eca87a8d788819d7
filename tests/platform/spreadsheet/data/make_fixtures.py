#!/usr/bin/env python3
"""Regenerates the Build File workbooks of these tests; the tests never run it.

Each workbook below is written as a flat OpenDocument spreadsheet (.fods, plain text) and then
converted by LibreOffice headless (Debian package libreoffice-calc) to .xlsx and .xls, so the
fixtures are what a real spreadsheet program writes: shared strings, rich-text runs, formulas
with their computed values, error values (in .xls as FORMULA records, which the reader walks itself). A cell is a number, a text, None (empty), "=..." (a
formula) or ("rich", [(text, bold), ...]). The broken workbooks are cut by hand at the end.

Usage: python3 make_fixtures.py   (in this folder)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))

# Two branches: phantom, 3 segments, phantom, phantom, 4 segments, phantom; branch 2 ends in
# column 3 of branch 1. A formula gives a length and a width; the title has a bold run.
W = [0, 100, 110, 120, 0, 0, 50, 55, 60, 65, 0]
TWO_BRANCH = [
    [("rich", [("Two-branch ", False), ("test", True), (" reservoir", False)])],
    ["#branches", "#columns", "#layers", "colmult", "laymult", "units", "intmode"],
    [2, 11, 5, 1, 1, "SI", 1],
    ["WSE", "bottom", "lat", "long"],
    [105.5, 90, 34.123, "-93.0500"],
    ["PHIO"],
    [0, 1.57, 1.57, 1.57, 1.57, 0, 0.5, 0.5, 0.5, 0.5, 0],
    ["DLX"],
    [1000, 1000, "=500*2", 1200, 1000, 800, 800, 800, 800, 800, 800],
    ["NC"],
    ["0", "0", "2D", "0", "0", "0", "0", "0", "0", "0", "0"],
    ["widths and heights"],
    [0] * 11 + [1],
    W + [2],
    [0, 80, 90, 100, 0, 0, 40, 45, 50, "=5*11", 0, 2.5],
    [0, 60, 70, 80, 0, 0, 0, 35, 40, 45, 0, 3],
    [0] * 11 + [1],
]

# The same in feet, for the unit conversion: 328.08399 ft is 100 m, 32.808399 ft is 10 m.
ONE_BRANCH_FEET = [
    ["feet"],
    [],
    [1, 5, 4, 1, 1, "US", 1],
    [],
    [328.08399, 32.808399, 40, -90],
    [],
    [0, 0, 0, 0, 0],
    [],
    [3280.8399, 3280.8399, 3280.8399, 3280.8399, 3280.8399],
    [],
    ["0", "0", "0", "0", "0"],
    [],
    [0, 0, 0, 0, 0, 3.2808399],
    [0, 32.808399, 32.808399, 32.808399, 0, 3.2808399],
    [0, 32.808399, 32.808399, 32.808399, 0, 3.2808399],
    [0, 0, 0, 0, 0, 3.2808399],
]

# An error value where the bottom elevation is read.
ERROR_CELL = [row[:] for row in ONE_BRANCH_FEET]
ERROR_CELL[4] = [100, "=NA()", 40, -90]

WORKBOOKS = {
    "twobranch": [("Notes", [["Build File for the reader's tests"]]), ("BuildFile", TWO_BRANCH)],
    "feet": [("buildfile", ONE_BRANCH_FEET)],
    "errorcell": [("BUILDFILE", ERROR_CELL)],
    "nobuildsheet": [("Sheet1", ONE_BRANCH_FEET)],
}


def cell_xml(value):
    if value is None:
        return "<table:table-cell/>"
    if isinstance(value, tuple) and value[0] == "rich":
        spans = "".join(
            f'<text:span text:style-name="T1">{escape(t)}</text:span>' if bold else escape(t) for t, bold in value[1]
        )
        return f'<table:table-cell office:value-type="string"><text:p>{spans}</text:p></table:table-cell>'
    if isinstance(value, str) and value.startswith("="):
        return f'<table:table-cell table:formula="of:{escape(value)}"/>'
    if isinstance(value, str):
        return f'<table:table-cell office:value-type="string"><text:p>{escape(value)}</text:p></table:table-cell>'
    return f'<table:table-cell office:value-type="float" office:value="{value!r}"/>'


def fods(sheets):
    tables = []
    for name, rows in sheets:
        body = "".join(
            "<table:table-row>" + ("".join(cell_xml(v) for v in row) or "<table:table-cell/>") + "</table:table-row>"
            for row in rows
        )
        tables.append(f'<table:table table:name="{escape(name)}">{body}</table:table>')
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"'
        ' xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"'
        ' xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"'
        ' xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"'
        ' xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"'
        ' xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"'
        ' office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">'
        '<office:automatic-styles><style:style style:name="T1" style:family="text">'
        '<style:text-properties fo:font-weight="bold"/></style:style></office:automatic-styles>'
        "<office:body><office:spreadsheet>" + "".join(tables) + "</office:spreadsheet></office:body></office:document>\n"
    )


def convert(source, target_format):
    subprocess.run(
        ["soffice", "--headless", "--convert-to", target_format, "--outdir", HERE, source],
        check=True,
        stdout=subprocess.DEVNULL,
    )


SHEET_RELS = (
    '<?xml version="1.0" encoding="UTF-8"?>'
    '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
    '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet"'
    ' Target="worksheets/sheet1.xml"/></Relationships>'
)


def hand_cut(name, sheet_xml, shared_xml=None):
    """A minimal .xlsx of one sheet "BuildFile" whose sheet part (and shared-strings part) is given
    as it stands."""
    with zipfile.ZipFile(os.path.join(HERE, name), "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        if shared_xml is not None:
            z.writestr("xl/sharedStrings.xml", '<?xml version="1.0" encoding="UTF-8"?><sst>' + shared_xml + "</sst>")
        z.writestr(
            "_rels/.rels",
            '<?xml version="1.0" encoding="UTF-8"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"'
            ' Target="xl/workbook.xml"/></Relationships>',
        )
        z.writestr(
            "xl/workbook.xml",
            '<?xml version="1.0" encoding="UTF-8"?>'
            '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
            ' xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
            '<sheets><sheet name="BuildFile" sheetId="1" r:id="rId1"/></sheets></workbook>',
        )
        z.writestr("xl/_rels/workbook.xml.rels", SHEET_RELS)
        z.writestr(
            "xl/worksheets/sheet1.xml",
            '<?xml version="1.0" encoding="UTF-8"?>'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
            + sheet_xml
            + "</sheetData></worksheet>",
        )


def hostile():
    """Small archives that inflate to what no Build File holds; and .xls files on which FreeXL
    faults, found by a fuzzer mutating twobranch.xls: faults_reader.xls ends FreeXL with SIGSEGV,
    overreads_reader.xls makes it read below a stack buffer (seen under AddressSanitizer)."""
    hand_cut("hugetext.xlsx", '<row r="1"><c r="A1" t="s"><v>0</v></c></row>', "<si><t>" + "x" * (17 << 20) + "</t></si>")
    hand_cut("manytexts.xlsx", '<row r="1"><c r="A1" t="s"><v>0</v></c></row>', "<si/>" * 600_000)
    hand_cut("deepnesting.xlsx", '<row r="1"><c r="A1"><v>1</v></c></row>' + "<x>" * 300 + "</x>" * 300)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for name, sheets in WORKBOOKS.items():
            source = os.path.join(tmp, name + ".fods")
            with open(source, "w", encoding="utf-8") as f:
                f.write(fods(sheets))
            convert(source, "xlsx")
            convert(source, "xls")
    # The README's sample Build File.
    shutil.copyfile(os.path.join(HERE, "twobranch.xlsx"), os.path.join(HERE, "../../../../samples/build/test.newbuild.xlsx"))
    # Rows and cells without "r", an inline string, a formula with its value, a boolean.
    hand_cut(
        "norefs.xlsx",
        '<row><c t="inlineStr"><is><t>no refs</t></is></c></row>'
        '<row r="3"><c><v>2</v></c><c r="C3"><f>1+2</f><v>3</v></c><c t="b"><v>1</v></c></row>'
        "<row><c/><c><v>7</v></c></row>",
    )
    hand_cut("toolarge.xlsx", '<row r="1"><c r="A1"><v>1</v></c></row><row r="1048576"><c r="XFD1048576"><v>1</v></c></row>')
    hand_cut("badxml.xlsx", '<row r="1"><c r="A1"><v>1</v></c></row><row r="2"><c r="A2"><v>2</v>')
    hand_cut("badref.xlsx", '<row r="1"><c r="1A"><v>1</v></c></row>')
    hostile()
    for ext in (".xlsx", ".xls"):
        with open(os.path.join(HERE, "twobranch" + ext), "rb") as f:
            data = f.read()
        with open(os.path.join(HERE, "truncated" + ext), "wb") as f:
            f.write(data[: len(data) // 2])
    with open(os.path.join(HERE, "notaworkbook.xlsx"), "w") as f:
        f.write("BuildFile\r\n2,11,5\r\n")


if __name__ == "__main__":
    sys.exit(main())
