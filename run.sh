#!/usr/bin/env bash
# Installs what is missing, builds a Release program and starts it, opening the given plan
# (or the sample plan when there is one). Without a display it runs under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/bootstrap

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNEVO_BUILD_TESTS=OFF \
    -DTARNEVO_BUILD_BENCH=OFF
cmake --build "$build" -j"$(nproc)" --target tarnevo tarnevo-cli

args=("$@")
if [ ${#args[@]} -eq 0 ] && [ -f examples/office-building.pln ]; then
    args=(examples/office-building.pln)
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display found; starting Tarnevo under xvfb-run (an invisible X server)."
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/src/app/tarnevo" "${args[@]}"
fi
exec "$build/src/app/tarnevo" "${args[@]}"
