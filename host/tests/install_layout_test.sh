#!/usr/bin/env bash
# Installs the build into a throw-away prefix (directly, then into a package root) and checks
# what the desktop needs to list and start the app.
set -euo pipefail
cmake=$1 build=$2 id=$3 built=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install_layout: $*" >&2; exit 1; }

# Width x height from a PNG's header: signature, then the IHDR chunk's two big-endian words.
png_size() {
  local bytes
  read -ra bytes < <(od -An -tu1 -N24 "$1" | tr -s ' \n' ' ')
  [[ "${bytes[*]:0:8}" == "137 80 78 71 13 10 26 10" ]] || { echo "not a PNG"; return; }
  echo "$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))x$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))"
}

check_prefix() { # root prefix: files under root+prefix, entry naming prefix
  local root=$1 prefix=$2 dir=$1$2
  [[ -x "$dir/bin/kelvara" ]] || fail "no executable in $dir/bin"
  cmp -s "$dir/bin/kelvara" "$built" || fail "installed executable differs from the built one"
  local entry="$dir/share/applications/$id.desktop"
  [[ -f "$entry" ]] || fail "no desktop entry $entry"
  desktop-file-validate "$entry" || fail "desktop entry does not validate"
  grep -qx "Exec=\"$prefix/bin/kelvara\"" "$entry" || fail "Exec does not name $prefix/bin/kelvara: $(grep ^Exec "$entry")"
  grep -qx "Icon=$id" "$entry" || fail "Icon is not $id"
  for size in 16 24 32 48 64 128 256 512; do
    local icon="$dir/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [[ -f "$icon" ]] || fail "no ${size}px icon"
    [[ "$(png_size "$icon")" == "${size}x${size}" ]] || fail "${size}px icon is $(png_size "$icon")"
  done
}

"$cmake" --install "$build" --prefix "$work/direct" >/dev/null
check_prefix "" "$work/direct"

DESTDIR="$work/root" "$cmake" --install "$build" --prefix /opt/kelvara >/dev/null
check_prefix "$work/root" /opt/kelvara

echo "install_layout: ok"
