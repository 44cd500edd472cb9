# window.sh PROGRAM FIXTURE_FOLDER: clicks and types in a real window that shows the tests' small scene.
set -euo pipefail
export LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The X11 and GL modules that SDL unloads leave allocations behind. The headless tests check the library for leaks.
export ASAN_OPTIONS=detect_leaks=0
data=$(mktemp -d)
LD_LIBRARY_PATH=$2 "$1" --size 640x960 --lang en_us --data "$data" &
game=$!
trap 'kill -9 $game 2>/dev/null || true; rm -rf "$data"' EXIT

# await STATUS [COMMAND...]: repeats the command until the scene has stored that status.
await() {
  for _ in {1..150}; do
    "${@:2}"
    sleep 0.2
    ! grep -qsF "\"status\":\"$1\"" "$data/game/Settings.json" || return 0
    kill -0 $game
  done
  echo "the scene never showed \"$1\"" >&2
  return 1
}

# In layout units, from the bottom left.
click() { xdotool mousemove --window "$window" "$1" $((960 - $2)) click 1; }

await Ready
window=$(xdotool search --sync --onlyvisible --name Velmora)
xdotool windowfocus --sync "$window"
await "Chose 1" click 100 150
click 540 800
await v xdotool type v
await 塔 xdotool type --delay 400 塔
await Erased xdotool key BackSpace
await "Page shown" click 540 700
await "Page hidden" click 540 700

kill $game
wait $game
