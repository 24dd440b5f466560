#!/usr/bin/env bash
# The app built for the reference service keeps its records and keyring entries apart from
# the ordinary app's: its harness (built with scripts/local-service-cmake-args) signs in and
# writes, then the test build's harness, configured like the ordinary app, finds none of it.
# Its update check stays on this machine.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
ordinary=${KELVARA_BUILD_DIR:-build-test}
local_build=$ordinary-local-service
KELVARA_BUILD_DIR=$local_build KELVARA_BUILD_TARGETS=kelvara-harness \
  scripts/build $(scripts/local-service-cmake-args 47890) || exit 1

grep -q 'kUpdateEndpoint = "http://127.0.0.1:' "$local_build/generated/build_settings.h" ||
  { echo "not ok - local-service: the update check leaves the machine"; exit 1; }

# Runs inside the hermetic session: one private keyring and HOME for both builds.
scripts/with-test-session bash -s "$root/$local_build/host/kelvara-harness" "$root/$ordinary/host/kelvara-harness" <<'SESSION'
set -uo pipefail
local_harness=$1 ordinary_harness=$2
# Sends each request to a harness and waits for its answer before the next (the harness
# drops work still running when its input ends).
ask() {
  local harness=$1 request reply
  shift
  coproc HARNESS { "$harness" 2>/dev/null; }
  for request in "$@"; do
    printf '%s\n' "$request" >&"${HARNESS[1]}"
    while IFS= read -r -t 30 reply <&"${HARNESS[0]}"; do
      [[ $reply == '{"id":'* ]] && { echo "$reply"; break; }
    done
  done
  eval "exec ${HARNESS[1]}>&-"
  wait "$HARNESS_PID"
}
local_answers=$(ask "$local_harness" \
  '{"id":1,"cmd":"keychain_set","args":{"key":"refresh-token","value":"local-service-token"}}' \
  '{"id":2,"cmd":"plugin:sql|load","args":{"db":"sqlite:quorvel.db"}}' \
  '{"id":3,"cmd":"plugin:sql|execute","args":{"db":"sqlite:quorvel.db","query":"CREATE TABLE tried_online(x)","values":[]}}' \
  '{"id":4,"cmd":"keychain_get","args":{"key":"refresh-token"}}')
ordinary_answers=$(ask "$ordinary_harness" \
  '{"id":1,"cmd":"keychain_get","args":{"key":"refresh-token"}}' \
  '{"id":2,"cmd":"plugin:sql|load","args":{"db":"sqlite:quorvel.db"}}' \
  '{"id":3,"cmd":"plugin:sql|select","args":{"db":"sqlite:quorvel.db","query":"SELECT count(*) AS n FROM sqlite_master WHERE name = '\''tried_online'\''","values":[]}}')
failures=0
check() {
  if [[ $2 == *"$3"* ]]; then echo "ok - local-service: $1"; else
    echo "not ok - local-service: $1"; echo "  expected to find: $3"; echo "  in: $2"; failures=$((failures + 1)); fi
}
check "its own app signs in and writes" "$local_answers" '{"id":4,"ok":"local-service-token"}'
check "the ordinary app finds no refresh token" "$ordinary_answers" '{"id":1,"err":"No matching entry found in secure storage"}'
check "the ordinary app's database lacks its table" "$ordinary_answers" '{"id":3,"ok":[{"n":0}]}'
[[ -f $XDG_CONFIG_HOME/com.dravin.quorvel.local-service/quorvel.db && -f $XDG_CONFIG_HOME/com.dravin.quorvel/quorvel.db ]] &&
  echo "ok - local-service: each app has a database folder of its own" ||
  { echo "not ok - local-service: the database folders"; ls -R "$XDG_CONFIG_HOME"; failures=$((failures + 1)); }
exit $((failures > 0))
SESSION
