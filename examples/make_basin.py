#!/usr/bin/env python3
"""Makes the example basin: every input file of the concentration road (examples/concentration/)
and of the current road (examples/current/), on one grid of 40 x 30 knots.

The basin is a bay open to the sea on its east side, with an island, an outfall on the west
shore and a river on the north shore. Everything is computed from the outlines below, so the
files agree with each other: stations lie deep in the water, flow points and boundary locations
on the open boundary, excluded points on water knots. Run it from anywhere; it rewrites the
files in place and always writes the same bytes.
"""

import heapq
import math
import os

NX, NY = 40, 30
STEP_KM = 0.25  # grid step: (B - A)/(NX - 1)
A_KM, B_KM = 0.0, STEP_KM * (NX - 1)

# Outlines in grid units (x = I - 1, y = J - 1). The coast runs round the bay; its last edge,
# from the last point back to the first, is the open boundary at x = 38.4.
COAST = [(38.4, 4.6), (30.0, 4.6), (24.0, 3.6), (16.0, 3.6), (10.0, 5.6), (5.0, 8.6),
         (3.6, 12.0), (3.6, 18.0), (5.0, 22.6), (10.0, 25.6), (18.0, 26.4), (26.0, 25.6),
         (32.0, 24.4), (38.4, 24.4)]
ISLAND = [(18.6, 12.4), (23.4, 12.4), (24.4, 14.5), (23.0, 16.4), (19.5, 16.6), (17.6, 14.6)]
OPEN_I = 39  # the knots of the open boundary are those of row I = 39

OUTFALL = (6, 12)   # knot (I, J) of component 1's source, on the west shore
RIVER = (14, 26)    # component 2's source, on the north shore
HARBOUR = (31, 6)   # component 3's source, whose weight is 0

CB = 0.5                    # reference concentration, ppb
WEIGHTS = [1.0, 0.5, 0.0]   # W(1..NQ)

EXCLUDED = [(14, 8), (14, 9), (14, 10), (30, 20)]
# Stations: (group position in the counts 1..10 or 12, I, J); flow points: (J, Q).
STATIONS = [(1, 10, 17), (1, 13, 14), (1, 16, 21), (1, 29, 12), (1, 29, 19), (1, 32, 10),
            (1, 34, 16), (1, 33, 22), (2, 15, 10), (2, 21, 22), (12, 26, 9), (12, 30, 14)]
FLOWS = [(8, 4.0), (11, 3.0), (15, 1.0), (19, -3.5), (22, -4.5)]
BOUNDARY_LOCATIONS = [8, 14, 20]  # J of the locations on the open boundary
REST_RECORDS = 3

HERE = os.path.dirname(os.path.abspath(__file__))


# ---- number layouts

def fmt_e(v, w, d):
    """Ew.d: 0.d...dE+ee right-aligned in w columns."""
    if v == 0:
        body = "0." + "0" * d + "E+00"
    else:
        mant, exp = ("%.*e" % (d - 1, abs(v))).split("e")
        digits = mant.replace(".", "")
        body = "0." + digits + "E%+03d" % (int(exp) + 1)
        if v < 0:
            body = "-" + body
    assert len(body) <= w, (v, w, d)
    return body.rjust(w)


def fmt_f(v, w, d):
    s = "%.*f" % (d, v)
    if s.startswith("-") and float(s) == 0:
        s = s[1:]
    assert len(s) <= w, (v, w, d)
    return s.rjust(w)


def fmt_i(v, w):
    s = "%d" % v
    assert len(s) <= w
    return s.rjust(w)


def real12(v):
    """A field value in 12 columns that keeps a blank or a minus in front: five digits."""
    s = fmt_e(v, 12, 5)
    assert s[0] in " -"
    return s


def segment(x1, y1, x2, y2, code):
    """A drawing segment (4F7.2,I2)."""
    return "".join(fmt_f(v, 7, 2) for v in (x1, y1, x2, y2)) + fmt_i(code, 2)


def title80(text):
    return " " + text[:78].ljust(78) + " "


def write(road, name, lines):
    path = os.path.join(HERE, road, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    for ln in lines:
        assert "\r" not in ln and "\n" not in ln
    with open(path, "wb") as f:
        f.write("".join(ln + "\r\n" for ln in lines).encode("ascii"))


# ---- the grid

def inside(poly, x, y):
    """Even-odd rule; no knot lies on an outline."""
    n, c = len(poly), False
    for k in range(n):
        (x1, y1), (x2, y2) = poly[k], poly[(k + 1) % n]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            c = not c
    return c


def knots():
    return [(i, j) for i in range(1, NX + 1) for j in range(1, NY + 1)]


def make_codes():
    wet = {(i, j): inside(COAST, i - 1, j - 1) and not inside(ISLAND, i - 1, j - 1)
           for (i, j) in knots()}

    def w(i, j):
        return wet.get((i, j), False)

    codes = {}
    for (i, j) in knots():
        if not w(i, j):
            codes[i, j] = 0
        elif all(w(i + a, j + b) for a in (-1, 0, 1) for b in (-1, 0, 1)):
            codes[i, j] = 1
        else:
            codes[i, j] = 2
    return codes


def code(codes, i, j):
    return codes.get((i, j), 0)


def check_grid(codes):
    for (i, j) in knots():
        if i in (1, NX) or j in (1, NY):
            assert codes[i, j] == 0, "the outer ring of knots is land"
        if codes[i, j] == 2:
            assert any(code(codes, i + a, j + b) == 1 for a in (-1, 0, 1) for b in (-1, 0, 1)), \
                ("boundary knot without water beside it", i, j)
    # No block of four boundary knots (the current-data check would warn about it).
    for i in range(2, NX - 1):
        for j in range(2, NY - 1):
            assert not all(codes[i + a, j + b] == 2 for a in (0, 1) for b in (0, 1)), \
                ("block of four boundary knots", i, j)


def open_boundary(codes):
    return [(OPEN_I, j) for j in range(1, NY + 1) if codes[OPEN_I, j] == 2
            and code(codes, OPEN_I - 1, j) != 0 and code(codes, OPEN_I, j - 1) == 2
            and code(codes, OPEN_I, j + 1) == 2]


def conc_codes(codes):
    """The concentration grid marks the open boundary with code 3."""
    c = dict(codes)
    for k in open_boundary(codes):
        c[k] = 3
    return c


def island_mask():
    """Knots on the island: its land and the ring of boundary knots round it."""
    land = {(i, j) for (i, j) in knots() if inside(ISLAND, i - 1, j - 1)}
    return {(i, j) for (i, j) in knots()
            if any((i + a, j + b) in land for a in (-1, 0, 1) for b in (-1, 0, 1))}


def code_rows(codes):
    return ["".join(str(codes[i, j]) for j in range(1, NY + 1)) for i in range(1, NX + 1)]


# ---- the fields

def water_distance(codes, src):
    """Path length through the water (8 neighbours), so the island shades the plume."""
    dist = {src: 0.0}
    heap = [(0.0, src)]
    while heap:
        d, (i, j) = heapq.heappop(heap)
        if d > dist[i, j]:
            continue
        for a in (-1, 0, 1):
            for b in (-1, 0, 1):
                k = (i + a, j + b)
                if (a or b) and code(codes, *k) != 0:
                    nd = d + math.hypot(a, b)
                    if nd < dist.get(k, math.inf):
                        dist[k] = nd
                        heapq.heappush(heap, (nd, k))
    return dist


def plume(codes, src, peak, length):
    dist = water_distance(codes, src)
    return {k: (peak * math.exp(-dist[k] / length) if k in dist else 0.0) for k in knots()}


def fields(codes):
    """Component 0 (what enters through the open boundary) and the unscaled components."""
    c0 = {}
    for (i, j) in knots():
        c0[i, j] = CB + 1.2 * math.exp(-(OPEN_I - i) / 6.0) if codes[i, j] else 0.0
    comps = [plume(codes, OUTFALL, 40.0, 5.0), plume(codes, RIVER, 12.0, 4.0),
             plume(codes, HARBOUR, 8.0, 3.0)]
    comps = [{k: (CB + p[k] if codes[k] else 0.0) for k in knots()} for p in comps]
    total = {k: (c0[k] + sum(w * (c[k] - CB) for w, c in zip(WEIGHTS, comps))
                 if codes[k] else 0.0) for k in knots()}
    return c0, comps, total


def field_block(codes, values, kcomp, with_kcomp=True):
    wet = [round(values[k], 5) for k in knots() if codes[k]]
    head = " ".join([real12(min(wet)).strip(), real12(max(wet)).strip(), "0.24000E+02"])
    lines = [" " + head + (" %d" % kcomp if with_kcomp else "")]
    assert len(lines[0]) <= 60
    for i in range(1, NX + 1):
        row = [values[i, j] for j in range(1, NY + 1)]
        for k in range(0, NY, 5):
            lines.append("".join(real12(v) for v in row[k:k + 5]))
    return lines


def velocity(codes):
    """An eddy that fills the bay: u = d(psi)/dy, v = -d(psi)/dx, about 15 cm/s at most."""
    x0, x1, y0, y1 = 2.6, 38.4, 2.6, 27.4
    amp = 15.0
    vel = {}
    for (i, j) in knots():
        if not codes[i, j]:
            vel[i, j] = (0.0, 0.0)
            continue
        px = math.pi * (i - 1 - x0) / (x1 - x0)
        py = math.pi * (j - 1 - y0) / (y1 - y0)
        u = amp * math.sin(px) * math.cos(py)
        v = -amp * math.cos(px) * math.sin(py) * (y1 - y0) / (x1 - x0) + 2.0 * math.sin(py)
        vel[i, j] = (round(u, 2), round(v, 2))
    return vel


# ---- checks of the current data against the grid

def mesh(codes):
    """The numerical mesh of the current-data check: knot numbers, 0 outside."""
    num, n = {}, 0
    for i in range(1, NX + 1):
        for j in range(1, NY + 1):
            num[i, j] = 0
            if 3 <= i <= NX - 2 and 3 <= j <= NY - 2 and codes[i, j] == 1 \
                    and all(code(codes, i + a, j + b) != 0 for a in range(-2, 3)
                            for b in range(-2, 3)) \
                    and all(code(codes, i + a, j + b) == 1 for a in (-1, 0, 1)
                            for b in (-1, 0, 1)):
                n += 1
                num[i, j] = n
    return num


def check_current(codes, island):
    num = mesh(codes)
    for n, (_, i, j) in enumerate(STATIONS):
        assert num[i, j] and all(num.get((i + a, j + b), 0) for a in (-1, 0, 1)
                                 for b in (-1, 0, 1)), ("station off the mesh", i, j)
        for (_, i2, j2) in STATIONS[:n]:
            assert abs(i - i2) > 1 or abs(j - j2) > 1, ("stations too close", i, j)
    ob = open_boundary(codes)
    for (j, _) in FLOWS:
        assert (OPEN_I, j) in ob and (OPEN_I, j) not in island
        assert sum(code(codes, OPEN_I + a, j + b) == 2
                   for a, b in ((-1, 0), (1, 0), (0, -1), (0, 1))) <= 2
    assert len(STATIONS) + len(FLOWS) <= 30
    for j in BOUNDARY_LOCATIONS:
        assert (OPEN_I, j) in ob

    # Storage estimates: the current grid ...
    cur, nk = {}, 0
    for i in range(1, NX + 1):
        for j in range(1, NY + 1):
            cur[i, j] = 0
            if 4 <= i <= NX - 3 and 4 <= j <= NY - 3 and codes[i, j] not in (0, 2) \
                    and all(code(codes, i + a, j + b) != 0 for a in range(-2, 3)
                            for b in range(-2, 3)) \
                    and all(code(codes, i + a, j + b) != 2 for a in (-1, 0, 1)
                            for b in (-1, 0, 1)):
                nk += 1
                cur[i, j] = nk
    hb = 0
    for (i, j), n in cur.items():
        if n:
            for a in range(-3, 4):
                for b in range(-3, 4):
                    m = cur.get((i + a, j + b), 0)
                    if m and m - n + 1 > hb:
                        hb = m - n + 1
    nc = 2 * len(STATIONS) + len(FLOWS)
    size = (hb + nc) * nk
    assert nk <= 1500 and size <= 115000.0, (nk, hb, size)
    # ... and the concentration grid, whose codes are a fixed point of the recomputation.
    cc = conc_codes(codes)
    nk2 = sum(1 for k in knots() if cc[k] == 1)
    assert nk2 <= 1500
    return nk, size, nk2


# ---- the files

def concentration_road(codes, cc, c0, comps, total, vel):
    road = "concentration"
    rez0 = field_block(codes, c0, 0)
    for k, c in enumerate(comps, 1):
        rez0 += field_block(codes, c, k)
    write(road, "REZUL0.AUX", rez0)
    write(road, "REZUL.AUX", field_block(codes, total, 0))
    write(road, "TEZINE.AUX", [" %d 0 %s" % (len(WEIGHTS), fmt_f(CB, 6, 3).strip()),
                               "".join(fmt_f(w, 10, 4) for w in WEIGHTS)])
    write(road, "IZVOR.AUX", grid_head(3) + code_rows(cc))
    write(road, "OPIER.AUX", ["%4d%4d" % p for p in EXCLUDED])
    write(road, "LEGEND.AUX", ["tracer conc. (ppb):", "example basin of make_basin.py",
                               "Example bay: tracer from the outfall and the river"])
    write(road, "INDCOL.DAT", [" 1 14 3 1 12"])
    write(road, "GRANICA.AUX", natural_border())
    write(road, "TOCKE.AUX", [" sampling points"] +
          ["%7.2f%7.2f" % (i - 1, j - 1) for (i, j) in ((8, 14), (18, 9), (25, 22), (35, 15))])
    write(road, "OPASKA.AUX", labels())
    write(road, "DOMAIN.AUX", domain())
    write(road, "CRTEZV.AUX", overlay())


def grid_head(ns):
    """Lines 1 and 2 of the concentration grid file: NS and the knot indices of the sources."""
    idx = [(i - 1) * NY + j for (i, j) in (OUTFALL, RIVER, HARBOUR)][:ns]
    return ["%4d%4d%4d%10.4f%10.4f%10.4f" % (NX, NY, 0, A_KM, B_KM, 0.0),
            "%4d" % ns + "".join("%6d" % k for k in idx)]


def natural_border():
    edges = list(zip(COAST, COAST[1:]))  # the coast without the open boundary
    edges += list(zip(ISLAND, ISLAND[1:] + ISLAND[:1]))
    return [segment(x1, y1, x2, y2, 0) for (x1, y1), (x2, y2) in edges]


def labels():
    return ["%7.2f%7.2f %s" % (x, y, t) for (x, y, t) in (
        (6.00, 11.00, "outfall"), (13.00, 24.00, "river"), (18.50, 14.20, "island"),
        (33.00, 26.50, "open sea"))]


def domain():
    ang = math.radians(30.0)
    return [" Example bay, grid of 40 x 30 knots turned by 30 degrees",
            " %d %d %.6f %.6f %.4f" % (NX, NY, math.cos(ang), math.sin(ang), STEP_KM),
            " 0.0 0.0 %.4f %.4f %.4f" % (B_KM, STEP_KM * (NY - 1), STEP_KM),
            " 12.500 40.000"]


def overlay():
    """The outfall pipe and a breakwater at the harbour; the frame (code 0) is left out."""
    segs = [(0.5, 11.0, 5.0, 11.0, 1), (5.0, 11.0, 5.6, 11.4, 1), (5.0, 11.0, 5.6, 10.6, 1),
            (29.0, 3.6, 29.0, 6.5, 2), (29.0, 6.5, 31.5, 7.2, 2),
            (0.0, 0.0, 39.0, 0.0, 0), (39.0, 0.0, 39.0, 29.0, 0)]
    return [title80("outfall pipe and breakwater"),
            "".join(fmt_f(v, 7, 2) for v in (0.0, 0.0, NX - 1.0, NY - 1.0))] + \
        [segment(*s) for s in segs]


def current_road(codes, cc, vel):
    road = "current"
    island = island_mask()
    nk, size, nk2 = check_current(codes, island)

    counts = [0] * 12
    for (g, _, _) in STATIONS:
        counts[g - 1] += 1
    counts[10] = len(FLOWS)
    order = [g for g in range(1, 11)] + [12]
    adj = [fmt_i(NX, 4) + fmt_i(NY, 4) + fmt_e(A_KM, 13, 5) + fmt_e(B_KM, 13, 5) +
           fmt_e(1.0, 13, 5), "".join(fmt_i(c, 4) for c in counts)] + code_rows(codes)
    for g in order:
        for (gg, i, j) in STATIONS:
            if gg == g:
                u, v = vel[i, j]
                adj.append(fmt_i(i, 4) + fmt_i(j, 4) + fmt_e(u, 13, 5) + fmt_e(v, 13, 5))
    for (j, q) in FLOWS:
        adj.append(fmt_i(OPEN_I, 4) + fmt_i(j, 4) + fmt_e(q, 13, 5) + fmt_i(0, 4))
    write(road, "ADJUST.AUX", adj)

    write(road, "OTOK.AUX", ["   1"] + ["".join("1" if (i, j) in island else "0"
                                               for j in range(1, NY + 1))
                                       for i in range(1, NX + 1)])
    write(road, "REST.AUX", ["%4d%4d" % (k + 1, 0) for k in range(REST_RECORDS)])
    write(road, "DOMAIN.AUX", domain())
    write(road, "IZVOR.AUX", grid_head(3) + code_rows(cc))
    write(road, "INDCOL.DAT", [" 1 14 3 1 12"])
    write(road, "GRANICA.AUX", natural_border())
    write(road, "OPASKA.AUX", labels())
    write(road, "DOPUN1.AUX", [" measuring stations"] +
          ["%7.2f%7.2f" % (i - 1, j - 1) for (_, i, j) in STATIONS])

    # The velocity grid: per row I the NY x components, then the NY y components.
    draga = []
    for i in range(1, NX + 1):
        for comp in (0, 1):
            vals = [vel[i, j][comp] for j in range(1, NY + 1)]
            for k in range(0, NY, 10):
                draga.append("".join(fmt_f(v, 8, 2) for v in vals[k:k + 10]))
    write(road, "DRAGA.AUX", draga)

    # The current drawing: vectors first, the numeric border (code 0) after them.
    vscale, lscale = 10.0, 1.0
    crtez = [title80("Example bay: computed current field"),
             "".join(fmt_f(v, 7, 2) for v in (0.0, 0.0, NX - 1.0, NY - 1.0, vscale, lscale))]
    for (i, j) in knots():
        u, v = vel[i, j]
        if codes[i, j] and (u or v):
            x, y = i - 1, j - 1
            crtez.append(segment(x, y, x + u * lscale / vscale, y + v * lscale / vscale, 1))
    for (i, j) in knots():
        if codes[i, j] >= 2:
            for (a, b) in ((1, 0), (0, 1)):
                if code(codes, i + a, j + b) >= 2:
                    crtez.append(segment(i - 1, j - 1, i - 1 + a, j - 1 + b, 0))
    write(road, "CRTEZ.AUX", crtez)

    write(road, "BOUNCON.AUX", ["%5.1f,%5.1f,%5.1f" % (OPEN_I, j, 0.0)
                                for j in BOUNDARY_LOCATIONS])
    write(road, "ZATON.AUX", ["%4d%4d%8.3f" % (NX, NY, STEP_KM)] + code_rows(cc))
    return nk, size, nk2


def main():
    codes = make_codes()
    check_grid(codes)
    cc = conc_codes(codes)
    for (i, j) in EXCLUDED:
        assert codes[i, j] == 1, ("excluded point on a water knot", i, j)
    for src in (OUTFALL, RIVER, HARBOUR):
        assert codes[src] != 0, ("source in the water", src)
    c0, comps, total = fields(codes)
    vel = velocity(codes)
    concentration_road(codes, cc, c0, comps, total, vel)
    nk, size, nk2 = current_road(codes, cc, vel)
    wet = sum(1 for k in knots() if codes[k])
    print("grid %d x %d, %d water knots, current knots %d (storage %d), concentration knots %d"
          % (NX, NY, wet, nk, size, nk2))


if __name__ == "__main__":
    main()
