#!/usr/bin/env bash
# Plays the real program in a real window, with real clicks.
[[ ${LAGOON_ON_XVFB:-} ]] || LAGOON_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
source "$(dirname "$0")/common.sh"

SDL_VIDEODRIVER=x11 "$build/bin/lagoon-voyager" --data-dir "$data" --lang en &
game=$!
until (($(saved coins) > 0)); do kill -0 $game && sleep 0.2; done
window=$(xdotool search --name "Lagoon Voyager" | tail -n 1)

# Half the size and too high, so that every click depends on the scale and on the bars.
xdotool windowsize "$window" 568 520 windowfocus "$window"
click() { xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2 + 100)) click 1 sleep 0.5; }

# The game runs at its own pace, so the clicks are repeated until the save shows their effect.
for ((round = 0; $(saved diamonds) < 510; ++round)); do
    ((round < 60)) || fail "no diamonds were bought"
    if (($(saved coins) < 5000)); then
        click $first_map
    else
        for place in "$close_gift" "$shop" "$buy_diamonds" "$confirm"; do click $place; done
    fi
done

# The first press may go to a store sheet that is still open.
while kill -0 $game 2>/dev/null; do
    xdotool key Escape sleep 1
done
wait $game || fail "Escape ended the game with status $?"
