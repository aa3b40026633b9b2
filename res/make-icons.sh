#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates the icons in this directory. The generated files are committed,
# so the build never needs this script, ImageMagick or Python.
#
# Each picture is drawn large and averaged down, which gives clean edges at
# 16-32 px. Icons carry a 1-bit transparency mask (the classic icon format),
# so alpha is cut at 50 %.
#
# Usage: res/make-icons.sh        (needs ImageMagick 6 `convert` and python3)
set -euo pipefail
if [ $# -gt 0 ]; then
  echo "make-icons.sh: unknown argument $1" >&2
  echo "usage: res/make-icons.sh" >&2
  exit 2
fi

here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Drawing canvas for every picture: 256 x 256, averaged down to the target size.
canvas() { convert -size 256x256 xc:none "$@"; }

# --- Main window / application picture: a coin stack and a glowing shot. ---
draw_main() {
  local out=$1
  # Warm glow behind the shot.
  canvas -fill 'rgba(255,236,120,0.95)' -draw 'circle 172,84 172,20' \
    -channel A -blur 0x18 +channel "$work/glow.png"

  # Shot: a capsule at 45 degrees, blue half and white half, dark outline.
  canvas -stroke none \
    -draw "push graphic-context translate 172,84 rotate -45
           fill '#2f6fe8' roundrectangle -62,-27 62,27 27,27
           fill '#f6f6f2' rectangle 0,-27 35,27 circle 35,0 35,27
           fill 'rgba(255,255,255,0.55)' roundrectangle -50,-18 -6,-9 4,4
           fill none stroke '#1a2a55' stroke-width 7 roundrectangle -62,-27 62,27 27,27
           stroke-width 5 line 0,-26 0,26
           pop graphic-context" "$work/shot.png"

  # Coins: four gold discs seen slightly from the side, bottom one first.
  local mvg="" k cx cy
  for k in 0 1 2 3; do
    cx=$((84 + (k % 2) * 6 - 3))
    cy=$((212 - k * 26))
    mvg+="fill '#b57a12' stroke '#4d3000' stroke-width 6
          ellipse $cx,$((cy + 20)) 70,26 0,180
          stroke none rectangle $((cx - 67)),$cy $((cx + 67)),$((cy + 20))
          stroke '#4d3000' line $((cx - 70)),$cy $((cx - 70)),$((cy + 20))
          line $((cx + 70)),$cy $((cx + 70)),$((cy + 20))
          fill '#ffd23f' ellipse $cx,$cy 70,26 0,360
          fill none stroke '#c98f14' stroke-width 5 ellipse $cx,$cy 46,15 0,360
          "
  done
  canvas -draw "$mvg" "$work/coins.png"

  # Sparkles round the shot: four-pointed stars.
  local sparkles=""
  local s
  for s in "226,30,22" "112,24,14" "236,150,14"; do
    IFS=, read -r sx sy r <<<"$s"
    sparkles+="polygon $sx,$((sy - r)) $((sx + r / 4)),$((sy - r / 4)) $((sx + r)),$sy
               $((sx + r / 4)),$((sy + r / 4)) $sx,$((sy + r)) $((sx - r / 4)),$((sy + r / 4))
               $((sx - r)),$sy $((sx - r / 4)),$((sy - r / 4)) "
  done
  canvas -fill white -stroke '#c08a00' -strokewidth 3 -draw "$sparkles" "$work/sparkles.png"

  convert "$work/glow.png" "$work/shot.png" -composite "$work/sparkles.png" -composite \
    "$work/coins.png" -composite "$out"
}

# --- Input error window: red prohibition sign. ---
draw_er() {
  canvas -fill white -stroke '#c80000' -strokewidth 34 -draw 'circle 128,128 128,29' \
    -stroke none -fill '#c80000' \
    -draw 'push graphic-context translate 128,128 rotate 45 rectangle -104,-18 104,18 pop graphic-context' \
    -fill none -stroke '#6a0000' -strokewidth 8 -draw 'circle 128,128 128,8' "$1"
}

# --- About window: a chef's hat. ---
draw_about() {
  canvas -stroke '#3a3a3a' -strokewidth 14 -fill white \
    -draw 'circle 70,104 70,50 circle 186,104 186,50 circle 128,78 128,14
           rectangle 62,120 194,228' \
    -stroke none \
    -draw 'circle 70,104 70,57 circle 186,104 186,57 circle 128,78 128,21
           rectangle 69,110 187,221' \
    -fill '#d8d8d8' -draw 'rectangle 69,186 187,221' \
    -fill none -stroke '#3a3a3a' -strokewidth 10 -draw 'line 62,186 194,186
           line 100,132 100,178 line 156,132 156,178' "$1"
}

# shrink MASTER SIZE BASE: averaged-down picture with a 1-bit mask, written as
# BASE.rgba (raw bytes) for the icon writer.
shrink() {
  convert "$1" -filter box -resize "$2x$2" -channel A -threshold 50% +channel \
    -depth 8 "RGBA:$3.rgba"
}

# palette BASE SIZE: the same picture reduced to at most 255 colours, so the
# icon writer can build a 256-entry palette.
palette() {
  convert -size "$2x$2" -depth 8 "RGBA:$1.rgba" -background black -alpha remove \
    +dither -colors 255 -depth 8 "RGB:$1.pal.rgb"
  convert -size "$2x$2" -depth 8 "RGBA:$1.rgba" -alpha extract -depth 8 "GRAY:$1.a"
}

draw_main "$work/main.png"
draw_er "$work/er.png"
draw_about "$work/about.png"

shrink "$work/main.png" 32 "$work/main32"
palette "$work/main32" 32
for s in 24 16; do
  for n in er about; do
    shrink "$work/$n.png" "$s" "$work/$n$s"
    palette "$work/$n$s" "$s"
  done
done

# Title bar picture: 24-bit RGB, transparency as a colour key (no alpha channel);
# every transparent pixel gets the one key colour, which the picture never uses.
convert -size 32x32 -depth 8 "RGBA:$work/main32.rgba" -background '#ff00ff' -alpha background -strip \
  -define png:exclude-chunk=date,time PNG24:"$here/form1.png"

# Icon writer: BMP-style entries (24-bit or 8-bit palette) with an AND mask,
# which is what every icon reader understands.
python3 - "$work" "$here" <<'EOF'
import struct, sys, os
work, here = sys.argv[1], sys.argv[2]

def rows_bottom_up(data, w, h, bpr):
    return b"".join(data[(h - 1 - y) * bpr:(h - y) * bpr] for y in range(h))

def pad(row):
    return row + b"\0" * (-len(row) % 4)

def entry(base, size, bpp):
    n = size * size
    rgba = open(os.path.join(work, base + ".rgba"), "rb").read()
    alpha = [rgba[4 * i + 3] for i in range(n)]
    if bpp == 24:
        px = [rgba[4 * i:4 * i + 3] if alpha[i] else b"\0\0\0" for i in range(n)]
        colours = b""
        rows = [pad(b"".join(p[::-1] for p in px[y * size:(y + 1) * size])) for y in range(size)]
    else:
        rgb = open(os.path.join(work, base + ".pal.rgb"), "rb").read()
        alpha = list(open(os.path.join(work, base + ".a"), "rb").read())
        px = [rgb[3 * i:3 * i + 3] if alpha[i] else b"\0\0\0" for i in range(n)]
        pal = sorted(set(px))
        assert len(pal) <= 256, (base, len(pal))
        index = {c: i for i, c in enumerate(pal)}
        colours = b"".join(c[::-1] + b"\0" for c in pal) + b"\0" * 4 * (256 - len(pal))
        rows = [pad(bytes(index[p] for p in px[y * size:(y + 1) * size])) for y in range(size)]
    xor = b"".join(reversed(rows))
    mask_rows = []
    for y in range(size):
        row = bytearray(((size + 31) // 32) * 4)
        for x in range(size):
            if not alpha[y * size + x]:
                row[x // 8] |= 0x80 >> (x % 8)
        mask_rows.append(bytes(row))
    andmask = b"".join(reversed(mask_rows))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bpp, 0,
                         len(xor) + len(andmask), 0, 0, 256 if bpp == 8 else 0, 0)
    return bpp, size, header + colours + xor + andmask

def write_ico(name, entries):
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    body = b""
    for bpp, size, blob in entries:
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, bpp, len(blob), offset + len(body))
        body += blob
    open(os.path.join(here, name), "wb").write(out + body)

# Qt's icon reader ignores the mask of 24-bit images (transparent pixels come out
# black) and QIcon prefers the deepest image of a size, so Qt code should take
# form1.png or the 256-colour image of this file; Windows honours both masks.
write_ico("mainicon.ico", [entry("main32", 32, 24), entry("main32", 32, 8)])
write_ico("er.ico", [entry("er24", 24, 8), entry("er16", 16, 8)])
write_ico("about.ico", [entry("about24", 24, 8), entry("about16", 16, 8)])
EOF

# The same 256-colour images as PNG for Qt, which reads PNG without loading an
# image format plugin at start-up; the .ico files stay for the Windows resource.
convert "$here/mainicon.ico[1]" -strip PNG8:"$here/mainicon.png"
for n in er about; do
  convert "$here/$n.ico[0]" -strip PNG8:"$here/$n-24.png"
  convert "$here/$n.ico[1]" -strip PNG8:"$here/$n-16.png"
done

# The application icon for the desktop (hicolor theme) and the window's larger
# sizes: the same picture as MAINICON, averaged down with smooth transparency.
for s in 16 24 32 48 64 128 256; do
  mkdir -p "$here/hicolor/${s}x${s}/apps"
  convert "$work/main.png" -filter box -resize "${s}x${s}" -strip -define png:exclude-chunks=date,time \
    PNG32:"$here/hicolor/${s}x${s}/apps/morvane-tabletki.png"
done

# The web app's icons, the two sizes its manifest names; 512 is the drawing
# scaled up smoothly. 255 colours keep them small enough to send.
mkdir -p "$here/web"
convert "$work/main.png" -filter box -resize 192x192 -strip -define png:exclude-chunks=date,time -colors 255 \
  PNG8:"$here/web/icon-192.png"
convert "$work/main.png" -filter Lanczos -resize 512x512 -strip -define png:exclude-chunks=date,time -colors 255 \
  PNG8:"$here/web/icon-512.png"

# The macOS bundle icon: an .icns holding those PNGs as they are.
python3 - "$here" <<'EOF2'
import struct, sys, os
here = sys.argv[1]
body = b""
for kind, size in ((b"icp4", 16), (b"icp5", 32), (b"icp6", 64), (b"ic07", 128), (b"ic08", 256)):
    png = open(os.path.join(here, "hicolor", f"{size}x{size}", "apps", "morvane-tabletki.png"), "rb").read()
    body += kind + struct.pack(">I", 8 + len(png)) + png
open(os.path.join(here, "mainicon.icns"), "wb").write(b"icns" + struct.pack(">I", 8 + len(body)) + body)
EOF2

# Large previews for checking the pictures by eye; not committed.
if [ "${1:-}" = "--preview" ]; then
  for f in form1.png mainicon.ico er.ico about.ico; do
    convert "$here/$f" -background '#d4d0c8' -alpha remove -filter point -resize 800% \
      +append "${2:-/tmp}/preview-${f%.*}.png"
  done
fi
