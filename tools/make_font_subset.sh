#!/bin/sh
# Cuts the bundled Ming-style font down to the characters the program uses, and those of the
# page around the browser build (its HTML and scripts in web/), which shows the same font.
#
# Usage: tools/make_font_subset.sh [path/to/list_program_texts]
#
# Without an argument it builds list_program_texts in $BUILD_DIR (default: build-font-subset).
# Writes assets/GameMing-subset.otf and assets/OFL-NotoSerifCJK.txt; commit both.
# Needs Debian's fonts-noto-cjk and fonttools (pyftsubset, python3-fonttools).
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
source_font=${SOURCE_FONT:-/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc}
copyright_file=${COPYRIGHT_FILE:-/usr/share/doc/fonts-noto-cjk/copyright}
python=${PYTHON:-/usr/bin/python3}  # the interpreter that has Debian's fontTools
out_font="$repo/assets/GameMing-subset.otf"
out_licence="$repo/assets/OFL-NotoSerifCJK.txt"
family="GameMing"

if [ $# -ge 1 ]; then
    lister=$1
else
    build_dir=${BUILD_DIR:-$repo/build-font-subset}
    cmake -S "$repo" -B "$build_dir" >/dev/null
    cmake --build "$build_dir" --target list_program_texts >/dev/null
    lister="$build_dir/tools/list_program_texts"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$lister" > "$work/texts.txt"
cat "$repo"/web/index.html.in "$repo"/web/*.js >> "$work/texts.txt"

# The collection holds one face per region; the Traditional Chinese one has the glyph forms
# the texts are written in.
font_number=$("$python" - "$source_font" <<'PY'
import sys
from fontTools.ttLib import TTCollection
for i, face in enumerate(TTCollection(sys.argv[1], lazy=True)):
    if face["name"].getDebugName(1) == "Noto Serif CJK TC":
        print(i)
        break
else:
    sys.exit("no Noto Serif CJK TC face in " + sys.argv[1])
PY
)

# Printable ASCII on top of the list, for numbers typed into the prompts, and the black circle
# that a password field shows for each character typed where its font has one. No layout features,
# hints, vertical metrics or subroutines: the texts are set horizontally and plainly, and a
# flat charstring table is smaller at this glyph count.
pyftsubset "$source_font" --font-number="$font_number" \
    --text-file="$work/texts.txt" --unicodes=U+0020-007E,U+25CF \
    --layout-features= --no-hinting --desubroutinize \
    --drop-tables+=VORG,vhea,vmtx,BASE,GDEF \
    --name-IDs=0,1,2,3,4,5,6,7,8,9,11,12,13,14 \
    --output-file="$work/subset.otf"

# A modified version gets a name of its own (licence, condition 3), which also keeps it apart
# from a full copy of the source font installed on the system.
"$python" - "$work/subset.otf" "$out_font" "$family" <<'PY'
import sys
from fontTools.ttLib import TTFont
source, target, family = sys.argv[1:]
font = TTFont(source, recalcTimestamp=False)
font["head"].modified = font["head"].created  # same input, same bytes
ps_name = family + "-Regular"
name = font["name"]
name.names = [n for n in name.names if n.nameID not in (1, 3, 4, 6, 16, 17)]
name.setName(family, 1, 3, 1, 0x409)
name.setName("Regular", 2, 3, 1, 0x409)
name.setName(ps_name + ";subset", 3, 3, 1, 0x409)
name.setName(family + " Regular", 4, 3, 1, 0x409)
name.setName(ps_name, 6, 3, 1, 0x409)
cff = font["CFF "].cff
cff.fontNames = [ps_name]
top = cff.topDictIndex[0]
top.FullName = family + " Regular"
top.FamilyName = family
if hasattr(top, "CIDFontName"):
    top.CIDFontName = ps_name
font.save(target)
PY

# The licence text as the Debian package carries it, under the font's own copyright line.
{
    echo "$family (assets/GameMing-subset.otf) is a subset of Noto Serif CJK TC Regular,"
    echo "renamed and cut down to the characters this program uses."
    echo
    "$python" -c 'import sys; from fontTools.ttLib import TTFont; print(TTFont(sys.argv[1])["name"].getDebugName(0))' "$out_font"
    echo
    # The stand-alone licence paragraph: its indented lines, with " ." standing for an empty one.
    awk '/^License: SIL-1.1$/ { inside = 1; next }
         inside && /^ / { sub(/^ /, ""); if ($0 == ".") $0 = ""; print; next }
         { inside = 0 }' "$copyright_file"
} > "$out_licence"

echo "$out_font: $(wc -c < "$out_font") bytes, face $font_number of $source_font"
