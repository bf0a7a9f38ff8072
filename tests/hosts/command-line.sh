#!/usr/bin/env bash
# What the programs do when they cannot start, and that a signal saves.
source "$(dirname "$0")/common.sh"
game=$build/bin/lagoon-voyager
drive=$build/bin/lagoon-drive

# refuses WORDS COMMAND...: the command fails, and says these words.
refuses() {
    local words=$1
    shift
    if "$@" 2>"$work/said"; then fail "'$*' succeeded"; fi
    grep -qF -- "$words" "$work/said" || fail "'$*' said: $(cat "$work/said")"
}

"$game" --version | grep -q "Lagoon Voyager" || fail "no version"
refuses 'no setting "colour"' "$game" --data-dir "$data" --set colour=red
refuses 'no display' env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$data"
mkdir "$work/bin" && cp "$game" "$work/bin"
refuses 'resources are missing' "$work/bin/lagoon-voyager" --data-dir "$data"
refuses '-:2: expect nodes < 0: the expectation failed' "$drive" - <<<$'wait 0.1\nexpect nodes < 0'
refuses '-:1: dance: there is no command' "$drive" - <<<'dance'
refuses '-:1: set coins 5 6: the command takes at most 2 words, not 3' "$drive" - <<<'set coins 5 6'
# A time that would never end, or wrap around to none, is a bad command.
for length in -3 1e9; do
    refuses "-:1: monkey $length: \"$length\" is no length of time" timeout 60 "$drive" - <<<"monkey $length"
    refuses "-:1: wait $length: \"$length\" is no length of time" timeout 60 "$drive" - <<<"wait $length"
done

# From an installation, with no build folder in reach.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
export SDL_VIDEODRIVER=offscreen
XDG_DATA_HOME=$work "$work/prefix/bin/lagoon-voyager" &
running=$!
data=$work/lagoon-voyager
until (($(saved coins) > 0)); do kill -0 $running && sleep 0.2; done
[[ $(stat -c %a "$data") == 700 ]] || fail "the data folder is not its owner's alone"
refuses 'another copy is running' "$game" --data-dir "$data"

# While it is stopped the game's own timer cannot save, and the signal is the first thing it hears of.
kill -STOP $running
rm "$data/GameData0"
kill -TERM $running
kill -CONT $running
wait $running || fail "SIGTERM ended the game with status $?"
(($(saved coins) == 200)) || fail "SIGTERM did not save"
