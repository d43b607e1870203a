#!/usr/bin/env python3
"""CPU time of each console program's whole run, as a process, on the largest grid.

Usage: console_cpu.py BIN_DIR [RUNS]   (default 10 runs; the least CPU time of them is shown)

Makes the 100 x 50 basin with bench_basin.py, then runs each program in a fresh copy of the
folder it works in, with the answers of the main job: melvas with five typed isolines,
melvok and plotprep after melvas, curcheck on the current data, bcinput headless typing three
boundary concentrations. CPU time is user plus system time of the process (os.wait4).
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
MELVAS = "y\ny\n0.6\ny\n0.8\ny\n1.0\ny\n1.5\ny\n2.0\nn\n\n"
BCINPUT_KEYS = "key Enter\ntext 12.5\nkey Enter Enter\ntext 3\nkey Enter Enter\ntext 0.25\nkey Enter\n"


def cpu_ms(program, cwd, answers, env=None):
    """Runs program in cwd with answers on standard input; its CPU time in ms."""
    with open(os.path.join(cwd, ".answers"), "w") as f:
        f.write(answers)
    with open(os.path.join(cwd, ".answers")) as stdin:
        p = subprocess.Popen([program], cwd=cwd, stdin=stdin, stdout=subprocess.DEVNULL,
                             env=dict(os.environ, **(env or {})))
        _, status, usage = os.wait4(p.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program} ended with {os.waitstatus_to_exitcode(status)}")
    return (usage.ru_utime + usage.ru_stime) * 1e3


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    work = tempfile.mkdtemp(prefix="console-cpu-")
    subprocess.run([sys.executable, os.path.join(HERE, "bench_basin.py"), work], check=True,
                   stdout=subprocess.DEVNULL)
    conc, cur = os.path.join(work, "concentration"), os.path.join(work, "current")
    after = os.path.join(work, "after-melvas")
    shutil.copytree(conc, after)
    cpu_ms(os.path.join(bin_dir, "melvas"), after, MELVAS)
    keys = os.path.join(work, "bcinput.in")
    with open(keys, "w") as f:
        f.write(BCINPUT_KEYS)
    jobs = [("melvas", conc, MELVAS, None), ("melvok", after, "y\n", None),
            ("plotprep", after, "y\n", None), ("curcheck", cur, "", None),
            ("bcinput", cur, "\n", {"BASINKIT_DISPLAY": "headless", "BASINKIT_INPUT": keys})]
    for name, src, answers, env in jobs:
        times = []
        for _ in range(runs):
            run = os.path.join(work, "run")
            shutil.rmtree(run, ignore_errors=True)
            shutil.copytree(src, run)
            times.append(cpu_ms(os.path.join(bin_dir, name), run, answers, env))
        size = ""
        if name == "melvok":
            size = f"   (CRTEZB.AUX {os.path.getsize(os.path.join(run, 'CRTEZB.AUX'))} bytes)"
        print(f"{name:9s} {min(times):7.2f} ms CPU{size}")
    shutil.rmtree(work)


if __name__ == "__main__":
    main()
