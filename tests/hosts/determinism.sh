#!/usr/bin/env bash
# The same seed, clock and script give the same game, to the pixel; another seed gives another game.
source "$(dirname "$0")/common.sh"

# play NAME SEED: plays 25 seconds of random taps, and keeps what it printed and its last picture.
play() {
    "$build/bin/lagoon-drive" --seed "$2" --clock 1800000000 - >"$work/$1.txt" <<EOF_SCRIPT
screen battle
monkey 20
wait 5
print coins
print exp
print fish
print nodes
print popups
shot $work/$1.png
EOF_SCRIPT
}

play first 3 && play again 3 && play other 4 || fail "a game did not finish"
cmp -s "$work/first.txt" "$work/again.txt" || fail "the same seed played another game: $(paste "$work"/{first,again}.txt)"
cmp -s "$work/first.png" "$work/again.png" || fail "the same seed drew another picture"
cmp -s "$work/first.png" "$work/other.png" && fail "another seed drew the same picture"
true
