#!/usr/bin/env bash
# The main job on the example basin: builds what it needs, copies the example files into a
# scratch directory, runs the programs there one after another with scripted answers, and
# lists what each of them wrote.
#   tools/example.sh [scratch-directory]   (default: a new directory under /tmp)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

# The programs of the job, built into build/bin.
programs=(melvas isoview melvok kadris plotprep curcheck knotedit curview bcinput)

"$root/tools/deps.sh"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target "${programs[@]}" >/dev/null

scratch=${1:-$(mktemp -d /tmp/basinkit-example.XXXXXX)}
mkdir -p "$scratch"
echo "scratch directory: $scratch"

# run FOLDER PROGRAM ANSWERS [ARGS...]: PROGRAM in the scratch copy of examples/FOLDER (made
# on first use), with ANSWERS (printf format) on standard input and ARGS on its command line;
# then the files it created or changed.
run() {
  local folder=$1 dir=$scratch/$1 program=$2 answers=$3
  shift 3
  if [ ! -d "$dir" ]; then
    mkdir -p "$dir"
    cp "$root/examples/$folder"/*.AUX "$root/examples/$folder"/*.DAT "$dir"/
  fi
  local before
  before=$(cd "$dir" && md5sum -- * 2>/dev/null || true)
  echo
  echo "=== $program in $dir"
  # shellcheck disable=SC2059
  (cd "$dir" && printf "$answers" | "$root/build/bin/$program" "$@")
  echo
  echo "=== $program wrote:"
  (cd "$dir" && md5sum -- * | while read -r sum name; do
     grep -qx "$sum  $name" <<<"$before" || ls -l -- "$name"
   done)
}

# melvas: component 0 of REZUL0.AUX, what enters through the open boundary (its isolines run
# north to south, parallel to the boundary), is to be shown, no isoline values typed (nine
# equidistant ones), the title from LEGEND.AUX, Enter at the pause. It hands the remaining
# components 1 to 3 over in REZUL1.AUX.
run concentration melvas 'y\nn\n\n'

# melvas again, on the next component: REZUL1.AUX becomes the component file, and the drawing
# and label files of the first run are removed, since melvas creates them only new. Component
# 1 is the outfall's plume: its nine equidistant isolines circle the outfall on the west
# shore. The programs of the concentration road below show this component.
(cd "$scratch/concentration" && mv REZUL1.AUX REZUL0.AUX && rm CRTEZ.AUX DOPUN2.AUX)
run concentration melvas 'y\nn\n\n'

# isoview: melvas's isoline picture (Alt-Enter at the first pause draws the rest without
# stopping), then the concentration browser at its start knot; headless, with both screens
# kept as PNG snapshots.
shots=$scratch/isoview-snapshots
mkdir -p "$shots"
printf 'key Alt+Enter\nsnapshot picture\nkey C\nkey y\nsnapshot browser\nkey C\n' >"$scratch/isoview.in"
BASINKIT_DISPLAY=headless BASINKIT_MOUSE=off BASINKIT_INPUT=$scratch/isoview.in \
  BASINKIT_SNAPSHOTS=$shots run concentration isoview ''
echo "isoview snapshots: $shots/picture.png $shots/browser.png"

# melvok: the coloured illustration of the same component, with melvas's isoline values as
# class limits and its title; the overlay CRTEZV.AUX drawn over the class squares.
run concentration melvok 'y\n'

# kadris: melvok's polygon drawing as the class picture, the squares in their class colours
# with the legend of the nine class limits, then the same with fill patterns (switch -c);
# headless, with both screens kept as PNG snapshots.
shots=$scratch/kadris-snapshots
mkdir -p "$shots"
printf 'snapshot colours\nkey C\n' >"$scratch/kadris1.in"
printf 'snapshot patterns\nkey C\n' >"$scratch/kadris2.in"
BASINKIT_DISPLAY=headless BASINKIT_INPUT=$scratch/kadris1.in BASINKIT_SNAPSHOTS=$shots \
  run concentration kadris ''
BASINKIT_DISPLAY=headless BASINKIT_INPUT=$scratch/kadris2.in BASINKIT_SNAPSHOTS=$shots \
  run concentration kadris '' -c
echo "kadris snapshots: $shots/colours.png $shots/patterns.png"

# plotprep: the plot files for the HPGL plotting program, the total field REZUL.AUX traced
# with melvas's isoline values; the excluded points as one path before the domain outline.
run concentration plotprep 'y\n'

# curcheck: the current data of the example pass every check (no pause, no notice); the flow
# points are numbered 1, 2, 3, 1, 2 in the rewritten ADJUST.AUX and CORRECT.AUX. The figure
# program is started only when BASINKIT_ZEV or a zev along PATH names one.
run current curcheck ''

# knotedit: on curcheck's current data, an eddy body of three knots west of the island
# (argument 1), then a walk up the open boundary from J = 18 to 24 with two flow samples
# (argument 2, which writes CENTRE.AUX again and CONFLX.AUX); headless, with the screens kept
# as PNG snapshots.
shots=$scratch/knotedit-snapshots
mkdir -p "$shots"
printf 'key M Left Left\nsnapshot eddy\nkey Q\n' >"$scratch/knotedit1.in"
BASINKIT_DISPLAY=headless BASINKIT_MOUSE=off BASINKIT_INPUT=$scratch/knotedit1.in \
  BASINKIT_SNAPSHOTS=$shots run current knotedit '' 1
right=$(printf ' Right%.0s' {1..21})
printf 'key%s B Up Up S\ntext 2.5\nkey Enter Up Up Up S\ntext 10\nkey Enter Up\nsnapshot walk\nkey E\n' \
  "$right" >"$scratch/knotedit2.in"
BASINKIT_DISPLAY=headless BASINKIT_MOUSE=off BASINKIT_INPUT=$scratch/knotedit2.in \
  BASINKIT_SNAPSHOTS=$shots run current knotedit '' 2
echo "knotedit snapshots: $shots/eddy.png $shots/walk.png"

# curview: on curcheck's current data, the picture of the current field with its scale bar,
# the velocity browser moved two knots north of its first knot (the water knot nearest the
# middle of the grid, x 19 y 17 at the island's north-west corner) to x 19 y 19, and the
# station editor omitting the first station and giving the second the velocity (5, -2),
# written to REARR.AUX; headless, with the screens kept as PNG snapshots.
shots=$scratch/curview-snapshots
mkdir -p "$shots"
printf 'key Enter\nsnapshot picture\nkey C\nkey y\nkey Up Up\nsnapshot browser\nkey C\nkey y\nkey O Right V\ntext 5\nkey Enter\ntext -2\nkey Enter\nsnapshot stations\nkey C\n' \
  >"$scratch/curview.in"
BASINKIT_DISPLAY=headless BASINKIT_MOUSE=off BASINKIT_INPUT=$scratch/curview.in \
  BASINKIT_SNAPSHOTS=$shots run current curview ''
echo "curview snapshots: $shots/picture.png $shots/browser.png $shots/stations.png"

# bcinput: the concentrations at the three boundary locations of BOUNCON.AUX, typed on the
# picture of the bay (12.5, 3 and 0.25 ppb), into a new CONFLX.AUX; knotedit's CONFLX.AUX is
# kept aside as knotedit-CONFLX.AUX first, since bcinput creates its file only new. Headless,
# with the picture at the first and at the last location kept as PNG snapshots.
mv "$scratch/current/CONFLX.AUX" "$scratch/current/knotedit-CONFLX.AUX"
shots=$scratch/bcinput-snapshots
mkdir -p "$shots"
printf 'snapshot first\nkey Enter\ntext 12.5\nkey Enter Enter\ntext 3\nkey Enter Enter\ntext 0.25\nsnapshot last\nkey Enter\n' \
  >"$scratch/bcinput.in"
BASINKIT_DISPLAY=headless BASINKIT_INPUT=$scratch/bcinput.in BASINKIT_SNAPSHOTS=$shots \
  run current bcinput '\n'
echo "bcinput snapshots: $shots/first.png $shots/last.png"
