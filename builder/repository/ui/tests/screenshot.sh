#!/usr/bin/env bash
# Shows the class view of a small Eiffel project beside a features tree of one of its forms in
# Wine's virtual desktop and takes a picture of the screen: build/pictures/builder/class-trees.png. Run
# after a build.
set -u
source "$(dirname "$0")/../../../../tools/lib.sh"
program="$ZV_BUILD/bin/class_trees_picture.exe"
pictures=$(zv_picture_folder builder) || exit 1
picture="$pictures/class-trees.png"
[ -f "$program" ] || { echo "Build first: $program is missing"; exit 1; }
zv_start_session || exit 1
zv_ensure_prefix || exit 1
windows_path=$("$ZV_WINE" winepath -w "$program" 2>/dev/null) || exit 1
"$ZV_WINE" explorer /desktop=ZvClassTrees,800x560 "$windows_path" >"$ZV_BUILD/class-trees.log" 2>&1 &
sleep 10
import -window root -crop 800x560+0+0 "$picture" || exit 1
echo "$picture"
