#!/usr/bin/env bash
# scripts/install-deps in a throw-away setting: a copy of the script in a temporary root,
# a PATH of stand-ins for node, id, sudo, dpkg-query, apt-cache and apt-get that record
# what they were asked, so no case touches the machine's packages.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/root/scripts" "$tmp/root/frontend/node_modules" "$tmp/stubs" "$tmp/tools"
cp "$here/../install-deps" "$tmp/root/scripts/"
echo '{}' >"$tmp/root/frontend/package-lock.json"
sha256sum "$tmp/root/frontend/package-lock.json" | cut -d' ' -f1 >"$tmp/root/frontend/node_modules/.lock-hash"
for tool in bash env cat cut sha256sum dirname awk; do ln -s "$(command -v "$tool")" "$tmp/tools/$tool"; done

stub() { printf '#!/bin/bash\n%s\n' "$2" >"$tmp/stubs/$1"; chmod +x "$tmp/stubs/$1"; }
stub id 'echo "$STUB_UID"'
stub node 'echo "$STUB_NODE"'
stub npm 'echo "npm $*" >>"$STUB_LOG"'
stub dpkg-query 'for p in $STUB_MISSING; do [[ ${!#} == "$p" ]] && exit 1; done; printf "install ok installed"'
stub apt-cache 'printf "nodejs:\n  Installed: (none)\n  Candidate: %s\n" "$STUB_CANDIDATE"'
stub apt-get 'echo "apt-get $*" >>"$STUB_LOG"'
stub sudo 'echo "sudo $*" >>"$STUB_LOG"; [[ -z $STUB_SUDO_FAILS ]] || { echo "sudo: a password is required" >&2; exit 1; }; exec "$@"'

failures=0
# name | uid | node --version ("-" for no node) | missing packages | apt's nodejs | sudo (yes/no/fails) |
# exit status | text the output must hold | what the stand-ins must have been asked ("" for nothing)
cases=(
  "old node stops at once|0|v18.20.4|xvfb|18.19.0+dfsg-6~deb12u2|yes|1|needs Node.js 20.19 or newer (22.13 or newer on the 22 line), but 'node' is v18.20.4|"
  "node 22 before 22.13 stops|1000|v22.12.0||22.12.0|yes|1|but 'node' is v22.12.0|"
  "no node and only Debian's old one|0|-||18.19.0+dfsg-6~deb12u2|yes|1|the package sources offer 18.19.0: install a newer Node.js|"
  "no node, a new enough one offered|0|-||1:20.20.2-1nodesource1|yes|0|installing nodejs|apt-get update -qq;apt-get install -y -qq --no-install-recommends nodejs"
  "a user with sudo|1000|v20.19.0|xvfb gnome-keyring||yes|0|installing xvfb gnome-keyring|sudo apt-get update -qq;apt-get update -qq;sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb gnome-keyring;apt-get install -y -qq --no-install-recommends xvfb gnome-keyring"
  "a user without sudo|1000|v24.1.0|xvfb||no|1|sudo is not available; as root run: apt-get update && apt-get install -y xvfb|"
  "a user whom sudo refuses|1000|v20.20.2|xvfb||fails|1|installing the packages failed; as root run: apt-get update && apt-get install -y xvfb|sudo apt-get update -qq"
  "a user with nothing missing|1000|v20.19.0|||no|0||"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name uid node missing candidate sudo want_status want_text want_calls <<<"$row"
  rm -f "$tmp/stubs/node.off" "$tmp/log"; touch "$tmp/log"
  [[ $node == - ]] && mv "$tmp/stubs/node" "$tmp/stubs/node.off"
  [[ $sudo == no ]] && mv "$tmp/stubs/sudo" "$tmp/stubs/sudo.off"
  out=$(env -i PATH="$tmp/stubs:$tmp/tools" STUB_UID="$uid" STUB_NODE="$node" STUB_MISSING="$missing" \
        STUB_CANDIDATE="$candidate" STUB_SUDO_FAILS="$([[ $sudo == fails ]] && echo 1)" STUB_LOG="$tmp/log" \
        bash "$tmp/root/scripts/install-deps" 2>&1)
  status=$?
  [[ -f $tmp/stubs/node.off ]] && mv "$tmp/stubs/node.off" "$tmp/stubs/node"
  [[ -f $tmp/stubs/sudo.off ]] && mv "$tmp/stubs/sudo.off" "$tmp/stubs/sudo"
  calls=$(paste -sd';' "$tmp/log" 2>/dev/null || tr '\n' ';' <"$tmp/log")
  problems=()
  [[ $status == "$want_status" ]] || problems+=("exit status $status, expected $want_status")
  [[ -z $want_text || $out == *"$want_text"* ]] || problems+=("output lacks: $want_text")
  [[ $calls == "$want_calls" ]] || problems+=("asked: '$calls', expected: '$want_calls'")
  if ((${#problems[@]})); then
    echo "not ok - install-deps: $name"
    printf '  %s\n' "${problems[@]}" "output: $out"
    failures=$((failures + 1))
  else
    echo "ok - install-deps: $name"
  fi
done
exit $((failures > 0))
