#!/usr/bin/env bash
# Soak run: starts Nimbrelle in a private X session (x11-session) on a data folder of its own, changes the
# clipboard at a steady rate with distinct texts (nim_clipboard_flood) for a number of minutes, samples the
# program's memory, threads, open files and stored clips once a minute, then ends it with SIGTERM as the
# desktop would, so that a sanitizer build prints its LeakSanitizer report.
#
# Usage: tests/support/soak-capture.sh PROGRAM FLOOD MINUTES OUTDIR [RATE_HZ] [SIZE_BYTES]
#   PROGRAM     the program, e.g. build-test/bin/nimbrelle (the sanitizer build: ./test's configuration)
#   FLOOD       the clipboard flood helper, e.g. build-test/tests/helpers/nim_clipboard_flood
#   MINUTES     how long the clipboard keeps changing
#   OUTDIR      where the results go (created): samples.tsv, program.log (LeakSanitizer report at its end),
#               flood.out, flood.err and the data folder data/
#   RATE_HZ     clipboard changes per second (default 10); SIZE_BYTES the length of each text (default 200)
#
# Example (an hour at 10 changes a second):
#   cmake --build build-test --target nimbrelle nim_clipboard_flood
#   tests/support/soak-capture.sh build-test/bin/nimbrelle build-test/tests/helpers/nim_clipboard_flood 60 /tmp/soak
#
# samples.tsv columns: UTC time, seconds since the program started, VmRSS and VmHWM (kB), threads, open file
# descriptors, clipboard changes made so far, clips stored (read-only query on the data folder's database).
# ASan's quarantine is kept small (ASAN_QUARANTINE_MB, default 16) so that it fills within the first minutes
# and does not read as growth.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ $# -lt 4 ]; then
    sed -n '7,15p' "$0" >&2
    exit 2
fi

if [ -z "${NIM_SOAK_INSIDE:-}" ]; then
    export NIM_SOAK_INSIDE=1
    exec "$here/x11-session" "$0" "$@"
fi

program=$(realpath "$1")
flood=$(realpath "$2")
for tool in "$program" "$flood"; do
    if [ ! -x "$tool" ]; then
        echo "soak-capture: $tool is not a program" >&2
        exit 2
    fi
done
minutes=$3
out=$4
rate=${5:-10}
size=${6:-200}
mkdir -p "$out/data"
out=$(realpath "$out")
db="$out/data/nimbrelle.db3"
samples="$out/samples.tsv"

export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:quarantine_size_mb=${ASAN_QUARANTINE_MB:-16}"
export LSAN_OPTIONS="suppressions=$here/../lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

"$program" --data-dir "$out/data" >"$out/program.log" 2>&1 &
pid=$!
for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || break
    xdotool search --onlyvisible --name '^Nimbrelle' >/dev/null 2>&1 && break
    sleep 0.1
done
if ! xdotool search --onlyvisible --name '^Nimbrelle' >/dev/null 2>&1; then
    echo "soak-capture: no Nimbrelle window appeared" >&2
    kill -KILL "$pid" 2>/dev/null
    exit 1
fi

# Copies made while the program's own window is in front are not captured: another program's window goes in
# front, as the program a user copies from would be.
xmessage -title soak-source "the program the clipboard changes come from" &
source_pid=$!
source_window=
for _ in $(seq 1 100); do
    source_window=$(xdotool search --onlyvisible --name '^soak-source$' 2>/dev/null | head -n1)
    [ -n "$source_window" ] && break
    sleep 0.1
done
if [ -z "$source_window" ] || ! xdotool windowactivate --sync "$source_window"; then
    echo "soak-capture: could not bring a source window to the front" >&2
    kill -KILL "$pid" "$source_pid" 2>/dev/null
    exit 1
fi

start=$(date +%s)
sample() {
    local rss hwm threads fds sent clips
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    fds=$(find "/proc/$pid/fd" -mindepth 1 -maxdepth 1 2>/dev/null | wc -l)
    sent=$( (wc -l <"$out/flood.out") 2>/dev/null || echo 0)
    clips=$(sqlite3 -readonly "$db" 'SELECT count(*) FROM CLIPDATA' 2>/dev/null || echo '?')
    printf '%s\t%d\t%s\t%s\t%s\t%s\t%s\t%s\n' "$(date -u +%H:%M:%S)" $(($(date +%s) - start)) "${rss:-?}" \
        "${hwm:-?}" "${threads:-?}" "$fds" "$sent" "$clips" >>"$samples"
}

printf 'utc\tseconds\tvmrss_kb\tvmhwm_kb\tthreads\tfds\tchanges\tclips\n' >"$samples"
sample
count=$((rate * 60 * minutes))
"$flood" "$rate" "$count" "$size" "soak$$" >"$out/flood.out" 2>"$out/flood.err" &
flood_pid=$!
next=$((start + 60))
while kill -0 "$flood_pid" 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "soak-capture: the program ended during the run" >&2
        kill "$flood_pid" 2>/dev/null
        break
    fi
    if [ "$(date +%s)" -ge "$next" ]; then
        sample
        next=$((next + 60))
    fi
    sleep 1
done
wait "$flood_pid"
# Let the last captures land, then the final sample.
sleep 5
sample

kill -TERM "$pid" 2>/dev/null
for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "soak-capture: the program did not end within a minute of SIGTERM" >&2
    kill -KILL "$pid"
fi
wait "$pid"
status=$?
kill "$source_pid" 2>/dev/null
echo "soak-capture: program ended with status $status" | tee -a "$samples" >&2
grep -q 'LeakSanitizer' "$out/program.log" && echo "soak-capture: LeakSanitizer reported; see $out/program.log" >&2
exit "$status"
