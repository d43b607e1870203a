#!/usr/bin/python3
"""The tracer beside contourpy on the same field and levels, in one run.

Usage: /usr/bin/python3 contourpy_peer.py [path/to/trace_bench]   (default: build/bin/trace_bench)

Runs the Google Benchmark of the tracer, then contourpy's serial generator on the field of
trace_bench.cpp (100 x 50 knots, nine equidistant levels, one generator per field), and prints
both times per field and how many times faster the tracer is.
"""
import json
import subprocess
import sys
import time
import timeit

import contourpy
import numpy as np

NX, NY = 100, 50


def field():
    i = np.arange(NX, dtype=np.float64)[:, None]
    j = np.arange(NY, dtype=np.float64)[None, :]
    c = 100.0 * np.exp(-((i - 30.0) ** 2 / 300.0 + (j - 20.0) ** 2 / 80.0)) + 0.3 * i
    return c.astype(np.float32)


def levels(c):
    lo, hi = np.float32(c.min()), np.float32(c.max())
    return [lo + (hi - lo) * np.float32(k) / np.float32(10) for k in range(1, 10)]


def contourpy_us(c, vs):
    z = c.astype(np.float64)

    def once():
        gen = contourpy.contour_generator(z=z, name="serial")
        for v in vs:
            gen.lines(float(v))

    runs = 200
    best = min(timeit.repeat(once, timer=time.process_time, number=runs, repeat=7))
    return best / runs * 1e6


def tracer_us(bench):
    """The best of seven repetitions, as for contourpy."""
    out = subprocess.run([bench, "--benchmark_filter=BM_TraceField", "--benchmark_format=json",
                          "--benchmark_repetitions=7"],
                         check=True, capture_output=True, text=True).stdout
    runs = [b for b in json.loads(out)["benchmarks"] if b.get("run_type") == "iteration"]
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}
    return min(b["cpu_time"] * scale[b["time_unit"]] for b in runs)


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else "build/bin/trace_bench"
    c = field()
    vs = levels(c)
    ours = tracer_us(bench)
    peer = contourpy_us(c, vs)
    print(f"tracer     {ours:8.1f} us per field")
    print(f"contourpy  {peer:8.1f} us per field (contourpy {contourpy.__version__}, serial)")
    print(f"the tracer is {peer / ours:.2f} times as fast")


if __name__ == "__main__":
    main()
