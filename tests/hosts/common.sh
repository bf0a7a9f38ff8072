# Sourced by the tests of the hosts.
set -euo pipefail

build=$1
here=$(dirname "$0")
work=$(mktemp -d)
data=$work/data
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

# A newcomer's way to 500 diamonds, in frame pixels.
first_map="568 290"
close_gift="855 190"
shop="213 590"
buy_diamonds="277 298"
confirm="688 447"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Prints a number of the saved user record, or 0 while there is no save. It is read without the game's code.
saved() {
    [[ -f $data/GameData0 ]] || { echo 0 && return; }
    local key
    key=$(grep k_unique_id "$data/store.json" | cut -d'"' -f4 | head -c 24 | od -An -tx1 | tr -d ' \n')
    openssl enc -d -des-ede3-cbc -a -K "$key" -iv 3930383137323633 <"$data/GameData0" |
        grep -oP '"userInfo":.*?"'"$1"'":"\K[0-9]+'
}
