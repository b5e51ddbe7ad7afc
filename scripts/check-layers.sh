#!/usr/bin/env bash
# Checks the folder layers of src/: a file may include its own folder and any
# lower layer, never a higher one, and another folder of its own layer only
# where the allow-list below says so. The logic layers (db, records, commands)
# also include no widget header, so they keep running without a window.
#
#   scripts/check-layers.sh           fails, listing every include that breaks a rule
#   scripts/check-layers.sh --counts  prints the includes between folders, by pair
set -euo pipefail
cd "$(dirname "$0")/.."

# The layering, lowest first; a folder missing here fails the check. Files
# directly in src/ (the program's main) may include anything.
LAYERS='
platform    0
common      1
db          2
records     3
commands    4
rig         5
profiles    5
cues        5
presets     5
imports     5
photos      5
devices     5
scripting   5
reports     5
production  5
mainwindow  6
app         7
'

# Includes allowed between two folders of the same layer, as "from>to" separated
# by spaces. A pair and its reverse are never both
# allowed: folders of one layer form no cycle.
SAME_LAYER_ALLOWED='rig>profiles presets>cues presets>imports presets>photos cues>photos imports>cues reports>rig reports>profiles reports>cues reports>photos'

# Folders whose code runs without a window.
NO_WIDGETS='db records commands'

# Widget headers: the QtWidgets module, its controls (any Q...Box, Q...Edit,
# Q...Button, Q...Widget, Q...Dialog, Q...Bar), its item views and frames, and
# the widget application object.
WIDGET_HEADER='^(QtWidgets(/.*)?|(Qt[A-Za-z]+/)?(Q[A-Za-z]*(Box|Edit|Button|Widget|Dialog|Bar)|Q(Abstract|Table|Tree|List|Header|Graphics|Column)View|QApplication|QMainWindow|QLabel|QMenu|QLayout|QFrame|QSplitter|QScrollArea))$'

mode=check
case "${1:-}" in
  --counts) mode=counts ;;
  "") ;;
  *) echo "usage: $0 [--counts]" >&2; exit 2 ;;
esac

mapfile -d '' files < <(find src -mindepth 2 \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

status=0
awk -v mode="$mode" -v layers="$LAYERS" -v allowed="$SAME_LAYER_ALLOWED" \
    -v nowidgets="$NO_WIDGETS" -v widget="$WIDGET_HEADER" '
function fail(message) {
  if (mode == "check") print message
  bad++
}
BEGIN {
  n = split(layers, w, /[ \t\n]+/)
  for (i = 1; i < n; i++)
    if (w[i] != "") { layer[w[i]] = w[i + 1]; i++ }
  n = split(allowed, w, /[ \t\n]+/)
  for (i = 1; i <= n; i++) {
    if (w[i] == "") continue
    split(w[i], p, ">")
    ok[p[1] ">" p[2]] = 1
    if ((p[2] ">" p[1]) in ok) {
      fail(sprintf("check-layers: the allow-list has %s and its reverse: a cycle", w[i]))
    }
    if (!(p[1] in layer) || !(p[2] in layer) || layer[p[1]] != layer[p[2]]) {
      fail(sprintf("check-layers: the allow-list entry %s is not two folders of one layer", w[i]))
    }
  }
  n = split(nowidgets, w, /[ \t\n]+/)
  for (i = 1; i <= n; i++) if (w[i] != "") plain[w[i]] = 1
}
FNR == 1 {
  split(FILENAME, part, "/")
  from = part[2]
  if (!(from in layer) && !(from in reported)) {
    fail(sprintf("%s: folder src/%s is not in the layer table of scripts/check-layers.sh", FILENAME, from))
    reported[from] = 1
  }
}
/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
  line = $0
  sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
  quoted = substr(line, 1, 1) == "\""
  target = substr(line, 2)
  sub(/[">].*$/, "", target)
  slash = index(target, "/")
  to = slash ? substr(target, 1, slash - 1) : ""

  if (!quoted && (from in plain) && target ~ widget) {
    fail(sprintf("%s:%d: widget header <%s> in src/%s, whose code must run without a window", FILENAME, FNR, target, from))
  }
  if (to == "" || !(to in layer)) {
    if (quoted && to != "") {
      fail(sprintf("%s:%d: \"%s\" names no folder of the layer table", FILENAME, FNR, target))
    }
    next
  }
  if (to == from || !(from in layer)) next
  count[from " -> " to]++
  if (layer[to] > layer[from]) {
    fail(sprintf("%s:%d: %s -> %s goes up a layer (%d -> %d)", FILENAME, FNR, from, to, layer[from], layer[to]))
  } else if (layer[to] == layer[from] && !((from ">" to) in ok)) {
    fail(sprintf("%s:%d: %s -> %s stays in layer %d, and %s>%s is not in the same-layer allow-list",
                 FILENAME, FNR, from, to, layer[from], from, to))
  }
}
END {
  if (mode == "counts") {
    for (k in count) printf "%-24s %d\n", k, count[k] | "sort"
    close("sort")
    exit 0
  }
  if (bad) {
    printf "check-layers: %d include(s) break the folder layers\n", bad
    exit 1
  }
}' "${files[@]}" || status=$?

exit $status
