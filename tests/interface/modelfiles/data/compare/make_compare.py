#!/usr/bin/env python3
"""Writes the control files of the comparison tests from ../new_build/one_branch.npt (3 algal
groups, 1 epiphyte group, 3 CBOD groups), CR LF line ends. Run from this folder.

  w2_con_b.npt     the model as it stands
  w2_con.npt       two algal groups: NAL 2 and the lines of group 3 taken out of the algal cards
  w2_con.run2.npt  w2_con.npt with the first algal group's growth rate AG 1.5 written "1.50" and
                   a line "GRID  OFF" ahead of the grid card, which is a switch line and no title
"""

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
