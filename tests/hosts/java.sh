#!/usr/bin/env bash
# Runs the shared library under a real virtual machine, which also checks each use of the native interface.
source "$(dirname "$0")/common.sh"

mkdir "$data"
# The last key is the replacement character.
echo '{"game_about_content": "礁湖🐟", "钥匙🔑": "海", "�": "替"}' >"$data/online-parameters.json"
javac -encoding UTF-8 -d "$work" "$here"/java/com/tolvak/varne2015/*.java
java -ea -Xcheck:jni -cp "$work" -Djava.library.path="$build/lib" com.tolvak.varne2015.LagoonVoyager \
    "$data" $first_map $close_gift $shop $buy_diamonds | tee "$work/said"

! grep -q "WARNING" "$work/said" || fail "the native interface was misused"
(($(saved diamonds) == 1010)) || fail "two purchases of 500 left $(saved diamonds) diamonds"
