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
import struct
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

# Date, date-and-time and time cells, which the .xls reader gives as text and the workbook layer
# turns back into day serials: 6 July 2009 is day 40000, noon is half a day.
DATES = [("Dates", [[("date", "2009-07-06"), ("datetime", "2009-07-06T12:00:00"), ("time", "PT18H00M00S"), 40000]])]


def cell_xml(value):
    if value is None:
        return "<table:table-cell/>"
    if isinstance(value, tuple) and value[0] == "rich":
        spans = "".join(
            f'<text:span text:style-name="T1">{escape(t)}</text:span>' if bold else escape(t) for t, bold in value[1]
        )
        return f'<table:table-cell office:value-type="string"><text:p>{spans}</text:p></table:table-cell>'
    if isinstance(value, tuple) and value[0] == "date":
        return f'<table:table-cell table:style-name="D" office:value-type="date" office:date-value="{value[1]}"/>'
    if isinstance(value, tuple) and value[0] == "datetime":
        return f'<table:table-cell table:style-name="DT" office:value-type="date" office:date-value="{value[1]}"/>'
    if isinstance(value, tuple) and value[0] == "time":
        return f'<table:table-cell table:style-name="T" office:value-type="time" office:time-value="{value[1]}"/>'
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
        ' xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"'
        ' office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">'
        '<office:automatic-styles><style:style style:name="T1" style:family="text">'
        '<style:text-properties fo:font-weight="bold"/></style:style>'
        '<number:date-style style:name="N1"><number:year number:style="long"/><number:text>-</number:text>'
        '<number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/>'
        "</number:date-style>"
        '<number:date-style style:name="N2"><number:year number:style="long"/><number:text>-</number:text>'
        '<number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/>'
        '<number:text> </number:text><number:hours number:style="long"/><number:text>:</number:text>'
        '<number:minutes number:style="long"/></number:date-style>'
        '<number:time-style style:name="N3"><number:hours number:style="long"/><number:text>:</number:text>'
        '<number:minutes number:style="long"/></number:time-style>'
        '<style:style style:name="D" style:family="table-cell" style:data-style-name="N1"/>'
        '<style:style style:name="DT" style:family="table-cell" style:data-style-name="N2"/>'
        '<style:style style:name="T" style:family="table-cell" style:data-style-name="N3"/>'
        "</office:automatic-styles>"
        "<office:body><office:spreadsheet>" + "".join(tables) + "</office:spreadsheet></office:body></office:document>\n"
    )


def convert(source, target_format, outdir=HERE):
    subprocess.run(
        ["soffice", "--headless", "--convert-to", target_format, "--outdir", outdir, source],
        check=True,
        stdout=subprocess.DEVNULL,
    )


# The older .xls of BIFF5 records, which LibreOffice reads but no longer writes: written here from
# the published record layouts into a compound file, then read back by LibreOffice, whose values
# must be the ones written.
def record(kind, data=b""):
    return struct.pack("<HH", kind, len(data)) + data


def text8(s):
    b = s.encode("cp1252")
    return struct.pack("<B", len(b)) + b


def compound_file(stream_name, data):
    """A compound file of 512-byte sectors: the FAT, the directory, then one stream of at least
    4096 bytes (a shorter one would belong in the mini stream)."""
    assert len(data) >= 4096
    sector = 512
    count = (len(data) + sector - 1) // sector
    assert count + 2 <= 128
    fat = [0xFFFFFFFD, 0xFFFFFFFE] + [3 + i for i in range(count - 1)] + [0xFFFFFFFE]
    fat += [0xFFFFFFFF] * (128 - len(fat))
    header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 16
    header += struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + b"\0" * 6
    header += struct.pack("<IIIIIIIII", 0, 1, 1, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
    header += struct.pack("<I", 0) + struct.pack("<I", 0xFFFFFFFF) * 108

    def entry(name, kind, start, size, child=0xFFFFFFFF):
        n = (name + "\0").encode("utf-16-le")
        e = n + b"\0" * (64 - len(n)) + struct.pack("<HBB", len(n), kind, 1)
        e += struct.pack("<III", 0xFFFFFFFF, 0xFFFFFFFF, child) + b"\0" * 36
        return e + struct.pack("<III", start, size, 0)

    directory = entry("Root Entry", 5, 0xFFFFFFFE, 0, child=1) + entry(stream_name, 2, 2, len(data))
    directory += b"\0" * (sector - len(directory))
    body = data + b"\0" * (count * sector - len(data))
    return header + b"".join(struct.pack("<I", v) for v in fat) + directory + body


def biff5_workbook(sheets):
    """sheets: [(name, {(row, column): value})], counted from 0; a value is a number, a text, or
    ("formula", result, tokens) with a number, a text or ("error", code) as its last result."""
    font = record(0x0031, struct.pack("<HHHHHBBBB", 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + text8("Arial"))
    style_xf = record(0x00E0, struct.pack("<HHHHHHHH", 0, 0, 0xFFF5, 0x20, 0, 0, 0, 0))
    cell_xf = record(0x00E0, struct.pack("<HHHHHHHH", 0, 0, 0x0001, 0x20, 0, 0, 0, 0))
    globals_ = record(0x0809, struct.pack("<HHHH", 0x0500, 0x0005, 0x0DBB, 0x07CC))
    globals_ += record(0x0042, struct.pack("<H", 1252)) + font * 5 + style_xf * 15 + cell_xf
    bodies = []
    for _, cells in sheets:
        body = record(0x0809, struct.pack("<HHHH", 0x0500, 0x0010, 0x0DBB, 0x07CC))
        body += record(0x0200, struct.pack("<HHHHH", 0, max(r for r, _ in cells) + 1, 0, max(c for _, c in cells) + 1, 0))
        for (r, c), v in sorted(cells.items()):
            if isinstance(v, tuple):
                result, tokens = v[1], v[2]
                string = b""
                if isinstance(result, tuple):
                    value = struct.pack("<BBBBHH", 2, 0, result[1], 0, 0, 0xFFFF)
                elif isinstance(result, str):
                    value = struct.pack("<BBBBHH", 0, 0, 0, 0, 0, 0xFFFF)
                    string = record(0x0207, struct.pack("<H", len(result)) + result.encode("cp1252"))
                else:
                    value = struct.pack("<d", result)
                body += record(0x0006, struct.pack("<HHH", r, c, 16) + value + struct.pack("<HIH", 0, 0, len(tokens)) + tokens)
                body += string
            elif isinstance(v, str):
                body += record(0x0204, struct.pack("<HHHH", r, c, 16, len(v)) + v.encode("cp1252"))
            else:
                body += record(0x0203, struct.pack("<HHHd", r, c, 16, v))
        bodies.append(body + record(0x000A))
    # BOUNDSHEET records name each sheet's BOF by its offset in the stream.
    offset = len(globals_) + sum(4 + 6 + 1 + len(name) for name, _ in sheets) + 4
    bound = b""
    for (name, _), body in zip(sheets, bodies):
        bound += record(0x0085, struct.pack("<IBB", offset, 0, 0) + text8(name))
        offset += len(body)
    return globals_ + bound + record(0x000A) + b"".join(bodies)


def int_token(n):
    return struct.pack("<BH", 0x1E, n)


# A number, a text and an error as formula results; the notes sheet makes the stream long enough.
BIFF5_FORMULAS = [
    ("Notes", {(r, 0): "Formula results of the older .xls format. " * 4 for r in range(30)}),
    ("BuildFile", {
        (0, 0): "BIFF5 formulas",
        (2, 0): ("formula", 1000.0, int_token(500) + int_token(2) + b"\x05"),  # =500*2
        (2, 1): 12.5,
        (3, 0): ("formula", ("error", 0x2A), struct.pack("<BH", 0x21, 10)),    # =NA()
        (3, 1): ("formula", "joined", struct.pack("<BB", 0x17, 6) + b"joined"),  # ="joined"
    }),
]


def write_biff5(name, sheets, expected_csv):
    path = os.path.join(HERE, name)
    with open(path, "wb") as f:
        f.write(compound_file("Book", biff5_workbook(sheets)))
    with tempfile.TemporaryDirectory() as out:
        convert(path, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,2", out)
        with open(os.path.join(out, os.path.splitext(os.path.basename(name))[0] + "-BuildFile.csv")) as f:
            read = f.read()
    if read != expected_csv:
        raise SystemExit(name + ": LibreOffice reads " + repr(read))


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


def sample_build_file():
    """The README's sample Build File: twobranch.xlsx with its initial water surface (A5 of sheet
    "BuildFile") at 97 m, half a metre below the top of layer 2 (97.5 m over the bottom at 90 m),
    so that the model starts with water in its grid."""
    source = os.path.join(HERE, "twobranch.xlsx")
    target = os.path.join(HERE, "../../../../samples/build/test.newbuild.xlsx")
    old_cell, new_cell = b'<c r="A5" s="0" t="n"><v>105.5</v></c>', b'<c r="A5" s="0" t="n"><v>97</v></c>'
    with zipfile.ZipFile(source) as zin, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as zout:
        for info in zin.infolist():
            data = zin.read(info.filename)
            if info.filename == "xl/worksheets/sheet2.xml":
                assert data.count(old_cell) == 1, "the surface cell of twobranch.xlsx moved"
                data = data.replace(old_cell, new_cell)
            zout.writestr(info, data)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        for name, sheets in WORKBOOKS.items():
            source = os.path.join(tmp, name + ".fods")
            with open(source, "w", encoding="utf-8") as f:
                f.write(fods(sheets))
            convert(source, "xlsx")
            convert(source, "xls")
        source = os.path.join(tmp, "dates.fods")
        with open(source, "w", encoding="utf-8") as f:
            f.write(fods(DATES))
        convert(source, "xls")
    write_biff5("formulas.biff5.xls", BIFF5_FORMULAS, "BIFF5 formulas,\n,\n1000,12.5\n#N/A,joined\n")
    sample_build_file()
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
