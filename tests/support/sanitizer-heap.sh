#!/usr/bin/env bash
# Prints the live heap of a running AddressSanitizer build (bytes in use by the program, and the heap the
# sanitizer holds for it, quarantine included), by calling the sanitizer's own counters through gdb. With
# --profile it also has the program print its heap by allocation stack (the largest contexts first) to the
# program's own standard error, about five seconds later. The program stops for a few seconds while gdb is
# attached. A profile costs the program's RSS sanitizer memory of its own (some 60 MB the first time) and
# leaves one 32-byte leak in the exit report per profile: keep both out of a soak run's figures.
#
# Usage: tests/support/sanitizer-heap.sh PID [--profile [TOP_PERCENT [CONTEXTS]]]
#   prints: <UTC time> <allocated bytes> <heap size bytes>
# Used by soak runs beside tests/support/soak-capture.sh, e.g. every ten minutes:
#   while sleep 600; do tests/support/sanitizer-heap.sh "$(pgrep -x nimbrelle)" >>heap.tsv || break; done
set -uo pipefail

if [ $# -lt 1 ]; then
    sed -n '7,8p' "$0" >&2
    exit 2
fi
pid=$1
commands=(-ex 'call (unsigned long)__sanitizer_get_current_allocated_bytes()'
    -ex 'call (unsigned long)__sanitizer_get_heap_size()')
if [ "${2:-}" = "--profile" ]; then
    # The profile stops every thread through ptrace, which cannot happen while gdb is attached: a small
    # library loaded into the program prints it from a thread of its own a few seconds after gdb has left.
    # Each profile is its own file, since loading one file twice does not run its constructor again.
    shim=$(mktemp --suffix=.so "${TMPDIR:-/tmp}/nim-heap-profile.XXXXXX")
    if ! printf '%s\n' '#include <pthread.h>' '#include <unistd.h>' \
        'void __sanitizer_print_memory_profile(unsigned long, unsigned long);' \
        'static void *later(void *unused) { (void)unused; sleep(5);' \
        '  __sanitizer_print_memory_profile(TOP_PERCENT, CONTEXTS); return 0; }' \
        '__attribute__((constructor)) static void start(void) { pthread_t thread;' \
        '  if (pthread_create(&thread, 0, later, 0) == 0) pthread_detach(thread); }' |
        cc -shared -fPIC -O1 -DTOP_PERCENT="${3:-90}" -DCONTEXTS="${4:-30}" -x c - -o "$shim" -lpthread; then
        echo "sanitizer-heap: could not build the profile library" >&2
        exit 1
    fi
    commands+=(-ex "call (void*)dlopen(\"$shim\", 2)")
fi
# The executable may have been rebuilt since the program started: read the symbols of the one running.
values=$(gdb "/proc/$pid/exe" -p "$pid" -batch -nx "${commands[@]}" -ex detach 2>/dev/null | sed -n 's/^\$[0-9]* = \([0-9][0-9]*\)$/\1/p')
[ -n "${shim:-}" ] && rm -f "$shim" # the program keeps its mapping
if [ -z "$values" ]; then
    echo "sanitizer-heap: could not read the heap of process $pid" >&2
    exit 1
fi
printf '%s\t%s\n' "$(date -u +%H:%M:%S)" "$(echo "$values" | paste -sd '\t')"
