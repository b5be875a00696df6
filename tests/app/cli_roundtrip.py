#!/usr/bin/env python3
"""The command line for scripts, run as a user's script would: against the store when the program does not run,
and against the running program (offscreen, fake desktop) when it does."""
import json
import os
import subprocess
import sys
import tempfile
import time

program = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)


def run(args, stdin=None):
    result = subprocess.run([program, "--data-dir", data] + args, input=stdin, capture_output=True, text=True,
                            timeout=120, env=env)
    return result.returncode, result.stdout, result.stderr


with tempfile.TemporaryDirectory() as root:
    runtime = os.path.join(root, "runtime")
    os.mkdir(runtime, 0o700)
    data = os.path.join(root, "data")
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=root, XDG_CONFIG_HOME=os.path.join(root, "config"),
               QT_QPA_PLATFORM="offscreen", NIMBRELLE_PLATFORM="fake", LC_ALL="C", LANGUAGE="")

    # Not running: a question does not create the store, an addition does.
    code, out, _ = run(["--list", "--json"])
    check(code == 0 and json.loads(out) == [], "an empty list before anything is stored")
    check(not os.path.exists(os.path.join(data, "nimbrelle.db3")), "a question leaves no store behind")
    code, out, err = run(["--add", "first text"])
    check(code == 0 and out.strip() == "1", f"--add prints the new clip's number ({code} {out!r} {err!r})")
    code, out, _ = run(["--add"], stdin="from standard input\nsecond line")
    check(code == 0 and out.strip() == "2", "--add reads standard input")
    code, _, err = run(["--add"], stdin="")
    check(code == 2 and err, "empty standard input is bad use")
    code, out, _ = run(["--list", "--json"])
    clips = json.loads(out)
    check([c["id"] for c in clips] == [2, 1], "--list --json gives the newest first")
    check(clips[0]["name"].startswith("from standard input"), "the clip's name is its text")
    code, _, err = run(["--copy", "99"])
    check(code == 1 and "99" in err, "a clip that does not exist is 'not found'")
    for bad in (["--copy"], ["--export", "1"], ["--frobnicate"], ["--add", "x", "--json"]):
        code, _, err = run(bad)
        check(code == 2 and "Usage" in err, f"bad use {bad} ends with 2 and the usage")
    code, out, _ = run(["--search", "FIRST"])
    check(code == 0 and out.startswith("1\t") and len(out.splitlines()) == 1, "--search finds by text, any case")
    code, out, _ = run(["--search", "second line", "--json"])
    check(code == 0 and [c["id"] for c in json.loads(out)] == [2], "--search --json")
    code, out, _ = run(["--search", "first%", "--in", "name"])
    check(code == 0 and out.startswith("1\t"), "--search --in name takes the wildcard")
    code, out, _ = run(["--search", "nowhere"])
    check(code == 1 and out == "", "a search that finds nothing ends with 1")
    target = os.path.join(root, "out.csv")
    code, _, err = run(["--export", "2", "1", "--to", target])
    check(code == 0 and os.path.exists(target), f"--export writes the file ({err!r})")
    if os.path.exists(target):
        import csv
        with open(target, encoding="utf-16", newline="") as f:
            rows = list(csv.reader(f, delimiter="\t"))
        check([r[0].splitlines()[0] for r in rows] == ["from standard input", "first text"],
              "the export reads back with the csv module")
    code, _, err = run(["--export", "1", "--to", os.path.join(root, "out.xyz")])
    check(code == 2 and not os.path.exists(os.path.join(root, "out.xyz")), "an unknown export form is bad use")
    code, _, err = run(["--export", "1", "77", "--to", os.path.join(root, "out2.csv")])
    check(code == 1 and not os.path.exists(os.path.join(root, "out2.csv")), "a missing clip exports nothing")
    code, out, _ = run(["--toggle-capture"])
    check(code == 0 and "off" in out, "capture switched off in the store")
    code, out, _ = run(["--toggle-capture"])
    check(code == 0 and " on" in out, "and on again")

    # Running: the program answers, and its capture drops a repeat of the last clip.
    app = subprocess.Popen([program, "--data-dir", data], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    try:
        # Requests wait for the program once its socket is there.
        deadline = time.time() + 60
        while time.time() < deadline and not any(
                n.startswith("Nimbrelle_Single_Instance") and not n.endswith(".lock") for n in os.listdir(runtime)):
            time.sleep(0.2)
        code, out, err = run(["--add", "while running"])
        check(code == 0, f"the running program stores an addition ({code} {err!r})")
        code, _, _ = run(["--add", "while running"])
        check(code == 1, "the running program drops a repeat of the last clip")
        code, out, _ = run(["--list", "1"])
        check(code == 0 and "while running" in out, "the running program lists the new clip")
        code, out, _ = run(["--search", "WHILE running"])
        check(code == 0 and "while running" in out, "the running program searches")
        code, out, _ = run(["--toggle-capture"])
        check(code == 0 and "off" in out, "the running program switches its capture off")
        code, _, _ = run(["--show"])
        check(code == 0, "--show asks the running program to show itself")
        check(app.poll() is None, "the program still runs")
    finally:
        app.terminate()
        app.wait(timeout=30)

if failures:
    print(f"{len(failures)} check(s) failed")
    sys.exit(1)
print("all command-line checks passed")
