#!/usr/bin/env python3
"""Writes the control files of the comparison tests from ../new_build/one_branch.npt (3 algal
groups, 1 epiphyte group, 3 CBOD groups), CR LF line ends. Run from this folder.

  w2_con_b.npt     the model as it stands
  w2_con.npt       two algal groups: NAL 2 and the lines of group 3 taken out of the algal cards
  w2_con.run2.npt  w2_con.npt with the first algal group's growth rate AG 1.5 written "1.50" and
                   a line "GRID  OFF" ahead of the grid card, which is a switch line and no title
  ../compare_v40/w2_con.npt
                   w2_con_b.npt laid out as the model's own v4.0 files are: every card title cut
                   to the 8 characters the model reads ("IN/OUTFL", "CONSTITU", "HEAT EXC"), the
                   headings kept in their columns; and NST 2 in place of 1
"""
import os

def read(path):
    with open(path, newline="") as f:
        return f.read().split("\r\n")[:-1]


def write(path, lines):
    with open(path, "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


base = read("../new_build/one_branch.npt")
write("w2_con_b.npt", base)

two = []
for i, line in enumerate(base):
    if base[i - 1].startswith("CONSTITUENTS"):
        line = line[:24] + "       2" + line[32:]
    if line.startswith("Alg 3"):
        continue
    two.append(line)
write("w2_con.npt", two)

run2 = []
for line in two:
    if line.startswith("GRID "):
        run2.append("GRID  OFF")
    if line.startswith("Alg 1        1.5"):
        line = "Alg 1       1.50" + line[16:]
    run2.append(line)
write("w2_con.run2.npt", run2)

# A title line follows a blank line. The model's files keep the name in columns 1 to 8 and the
# first heading right-justified in columns 9 to 16, where a longer title ran on into it. Lines of
# dots ("TITLE C ....", "BTH FILE....") are written so already.
model = []
for i, line in enumerate(base):
    if i > 0 and base[i - 1] == "" and ".." not in line and len(line) > 8 and line[8] != " ":
        first = line[8:16].split()
        line = line[:8] + (first[-1] if first else "").rjust(8) + line[16:]
    if model and model[-1].startswith("IN/OUTFL"):
        line = line[:16] + "       2" + line[24:]
    model.append(line)
os.makedirs("../compare_v40", exist_ok=True)
write("../compare_v40/w2_con.npt", model)
