#!/usr/bin/env bash
# Shows the framework's sample application (an MDI frame with two documents, its tool bar, forms
# bar, status bar, a floating palette and a floating property sheet) in Wine's virtual desktop and
# takes a picture of the screen: build/pictures/framework/framework-sample.png. Run after a build.
set -u
source "$(dirname "$0")/../../../tools/lib.sh"
program="$ZV_BUILD/bin/framework_sample.exe"
pictures=$(zv_picture_folder framework) || exit 1
picture="$pictures/framework-sample.png"
[ -f "$program" ] || { echo "Build first: $program is missing"; exit 1; }
zv_start_session || exit 1
zv_ensure_prefix || exit 1
windows_path=$("$ZV_WINE" winepath -w "$program" 2>/dev/null) || exit 1
"$ZV_WINE" explorer /desktop=ZvSample,1024x768 "$windows_path" >"$ZV_BUILD/framework-sample.log" 2>&1 &
sleep 8
import -window root -crop 1024x768+0+0 "$picture" || exit 1
echo "$picture"
