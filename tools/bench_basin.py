#!/usr/bin/env python3
"""The example basin at the largest grid, 100 x 50 knots, for the console programs' benchmarks.

Usage: bench_basin.py OUTDIR

Writes OUTDIR/concentration/ and OUTDIR/current/ as examples/make_basin.py does, with every
outline, source, station and location stretched from 40 x 30 to 100 x 50 knots, and a ripple
over component 0 (the field melvas shows first) that crosses its isolines and classes all over
the bay, so that melvok's drawing holds about 1.5 MB as a busy model output does; then gives
the concentration road 1000 excluded points (OPIER.AUX) and 10000 overlay lines (CRTEZV.AUX).
At this size the current road passes the solver's storage limits that make_basin.py asserts
(curcheck then proposes a coarser domain), so its checks are run with asserts off (-O).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples"))
import make_basin as mb  # noqa: E402

SX, SY = 99 / 39, 49 / 29


def stretch_xy(p):
    return (round(p[0] * SX, 1), round(p[1] * SY, 1))


def knot(i, j):
    return (round(1 + (i - 1) * SX), round(1 + (j - 1) * SY))


def rippled(fields):
    def with_ripple(codes):
        c0, comps, total = fields(codes)
        c0 = {(i, j): (v + 0.3 * math.sin(0.9 * i) * math.cos(0.72 * j) if codes[i, j] else 0.0)
              for (i, j), v in c0.items()}
        return c0, comps, total
    return with_ripple


def main():
    if sys.flags.optimize == 0:
        os.execv(sys.executable, [sys.executable, "-O"] + sys.argv)
    out = sys.argv[1]
    mb.HERE = out
    mb.NX, mb.NY = 100, 50
    mb.A_KM, mb.B_KM = 0.0, mb.STEP_KM * (mb.NX - 1)
    mb.COAST = [stretch_xy(p) for p in mb.COAST]
    mb.COAST[0] = (98.4, mb.COAST[0][1])
    mb.COAST[-1] = (98.4, mb.COAST[-1][1])
    mb.ISLAND = [stretch_xy(p) for p in mb.ISLAND]
    mb.OPEN_I = 99
    mb.OUTFALL, mb.RIVER, mb.HARBOUR = (knot(*s) for s in (mb.OUTFALL, mb.RIVER, mb.HARBOUR))
    mb.EXCLUDED = [knot(*p) for p in mb.EXCLUDED]
    mb.STATIONS = [(g, *knot(i, j)) for g, i, j in mb.STATIONS]
    mb.FLOWS = [(knot(1, j)[1], q) for j, q in mb.FLOWS]
    mb.BOUNDARY_LOCATIONS = [knot(1, j)[1] for j in mb.BOUNDARY_LOCATIONS]
    mb.fields = rippled(mb.fields)
    mb.main()

    conc = os.path.join(out, "concentration")
    codes = mb.make_codes()
    water = [k for k in mb.knots() if codes[k] == 1]
    points = [water[(k * 7919) % len(water)] for k in range(1000)]
    with open(os.path.join(conc, "OPIER.AUX"), "wb") as f:
        f.write("".join("%4d%4d\r\n" % p for p in points).encode("ascii"))
    with open(os.path.join(conc, "CRTEZV.AUX"), "rb") as f:
        head = f.read().split(b"\r\n")[:2]
    lines = []
    for k in range(10000):
        x, y = (k * 37) % 99, (k * 13) % 49
        lines.append(mb.segment(float(x), float(y), x + 0.5, y + 0.5, 1 + k % 2))
    with open(os.path.join(conc, "CRTEZV.AUX"), "wb") as f:
        f.write(b"\r\n".join(head) + b"\r\n" + "".join(ln + "\r\n" for ln in lines).encode())


if __name__ == "__main__":
    main()
