#!/usr/bin/env bash
# Runs one fuzz program of the fuzz preset, seeded with real content, saves and server replies on its first run.
#
#   tests/fuzz/run.sh NAME [SECONDS] [libFuzzer options]
#
# The corpus grows in build/fuzz/corpus/NAME; inputs that fail land in build/fuzz/findings/NAME.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

name=${1:?"which target: save, replies, level, animation, table or server"}
seconds=${2:-600}
shift $(($# < 2 ? $# : 2))
build=build/fuzz
assets=$build/assets
corpus=$build/corpus/$name
findings=$build/findings/$name

# Writes the byte $2 (0 to 255) and then the file $3 to $1.
prefixed() {
    { printf "\\$(printf '%03o' "$2")"; cat "$3"; } >"$1"
}

# A game that saved a new hero in town; prints its save folder.
saves() {
    local folder=$build/seed-saves
    if [[ ! -d $folder ]]; then
        mkdir -p "$folder"
        timeout 20 $build/tests/saving-game "$folder" >/dev/null || true
        rm -f "$folder"/*.new
    fi
    echo "$folder"
}

seed_save() {
    # Save files in the order of the fuzz target's list: the first byte picks one, odd for the file as it is.
    local files=(hero0P.yqdat hero0.yqdat hero1P.yqdat hero1.yqdat equipment.yqdat taxFile.yqdat pkGoods.yqdat
        sms.yqdat teaching.yqdat netObject.yqdat CMDailyReward.yqdat PKDialyReward.yqdat actCount.yqdat oldUser.yqdat
        complain.yqdat iphon6.yqdat award.yqdat newReward.yqdat)
    local folder index
    folder=$(saves)
    for index in "${!files[@]}"; do
        local file=$folder/${files[index]}
        [[ -f $file ]] || continue
        prefixed "$corpus/file-${files[index]}" $((index * 2 + 1)) "$file"
        # The JSON text inside the container: its Base64 text starts after the version and the length.
        tail -c +9 "$file" | base64 -d >"$corpus/text.tmp" 2>/dev/null || continue
        prefixed "$corpus/json-${files[index]}" $((index * 2)) "$corpus/text.tmp"
    done
    rm -f "$corpus/text.tmp"
}

seed_level() {
    local file
    for file in "$assets"/sceneInfo/*.bin; do prefixed "$corpus/level-$(basename "$file")" 0 "$file"; done
    for file in "$assets"/maps/*.a; do prefixed "$corpus/map-$(basename "$file")" 1 "$file"; done
}

seed_animation() {
    cp "$assets"/animations/*.bin "$corpus"/
}

seed_table() {
    # The first byte picks a table in the order of their names.
    local index=0 file
    while read -r file; do
        prefixed "$corpus/$(basename "$file")" "$index" "$file"
        index=$((index + 1))
    done < <(find "$assets/data" -maxdepth 1 -name '*.bin' | LC_ALL=C sort)
}

# Requests as the client sends them, one a line, for a database whose first registered player is 200001.
requests() {
    cat <<'LINES'
Gfastregist.jsp userName=%E5%B0%8F%E6%98%8E&version=1&gv=1
Gfastregist.jsp userName=b&version=1&gv=1
GcheckUserIDEX.jsp UserID=200001
Gversion.jsp gv=1
GcheckNotice.jsp gv=1
GserverTime.jsp 
GserverTimeWithForbid.jsp type=1
GTopList.jsp UserName=200001&Index=0
GFTTopList.jsp UserName=200001&Index=0
GnearByPlayer.jsp UserID=200001&type=0
GnearByPlayer.jsp UserID=200001&type=1
PrandomPKEX.jsp userID=200001&FightingValue=100&Level=3&PKCount=1
PsearchUser.jsp UserID=200002
GcheckReward.jsp uid=1
GcheckPKWeekReward.jsp uid=1
PupdateComplain.jsp UserID=200001&Complain=%E5%B0%8F&QQ=1
PupdatePlayerInfo.jsp UserID=200001&tele=1&data=x
PfriendSystems/recommandFriends.jsp UserID=200001
PfriendSystems/addFriends.jsp UserID=200001&FriendID=200002
PfriendSystems/searchMYFriendInfo.jsp UserID=200002
PfriendSystems/confirmAddFriends.jsp UserID=200002&FriendID=200001
PfriendSystems/getFriendInfo.jsp UserID=200001&friendType=0
PmailSystem/sendMail2AFriend.jsp UserID=200001&FriendID=200002
PmailSystem/sendMail2AllFriend.jsp UserID=200002
PmailSystem/getAllMail.jsp UserID=200002
PmailSystem/receiveAllMail.jsp UserID=200002
PfriendSystems/refuseAddFriends.jsp UserID=200002&FriendID=200001
PfriendSystems/cancelAddFriends.jsp UserID=200001&FriendID=200002
PfriendSystems/deleteAFriends.jsp UserID=200001&FriendID=200002
LINES
}

seed_server() {
    requests >"$corpus/all"
    local line index=0
    while read -r line; do
        printf 'Gfastregist.jsp userName=a&version=1&gv=1\n%s\n' "$line" >"$corpus/one-$index"
        index=$((index + 1))
    done < <(requests)
}

# Prints the body of the answer to one request on the loopback port $1: the request line $2, the form $3.
http() {
    exec 3<>"/dev/tcp/127.0.0.1/$1"
    printf '%s\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n' "$2" >&3
    printf 'Content-Length: %d\r\n\r\n%s' "${#3}" "$3" >&3
    timeout 5 cat <&3 | sed '1,/^\r$/d'
    exec 3<&-
}

seed_replies() {
    # What a real server answers, from a database with its computer players.
    local port=$((20000 + RANDOM % 20000)) folder=$build/seed-server
    rm -rf "$folder" && mkdir -p "$folder"
    ZORAD_SALT=salt $build/bin/zorad-server --db "$folder/server.db" --listen "127.0.0.1:$port" --assets "$assets" \
        >"$folder/log" 2>&1 &
    local server=$! index=0 line
    sleep 3
    while read -r line; do
        local method=${line:0:1} rest=${line:1}
        local path=${rest%% *} query=${rest#* }
        if [[ $method == G ]]; then
            http "$port" "GET /zorad/$path?$query HTTP/1.1" "" >"$corpus/reply-$index" || true
        else
            http "$port" "POST /zorad/$path HTTP/1.1" "$query" >"$corpus/reply-$index" || true
        fi
        index=$((index + 1))
    done < <(requests)
    kill "$server" || true
    wait "$server" || true
    find "$corpus" -size -3c -delete
}

mkdir -p "$corpus" "$findings"
if [[ -z $(ls -A "$corpus") ]]; then
    "seed_$name"
fi
exec $build/bin/fuzz-"$name" "$corpus" tests/faults/inputs/"$name" -artifact_prefix="$findings/" \
    -max_total_time="$seconds" -print_final_stats=1 "$@"
