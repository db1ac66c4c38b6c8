#!/bin/sh
# Signs Windows modules and MSI packages in place (Authenticode, SHA-256)
# with Debian's osslsigncode, when a certificate is given:
#   FIELDDEF_SIGNING_PFX       the certificate and its key, a .pfx (PKCS#12) file
#   FIELDDEF_SIGNING_PASSWORD  its password, if it has one
#   FIELDDEF_TIMESTAMP_URL     an RFC 3161 timestamp server, if any
# Without a certificate it signs nothing and says so.
#   sign.sh FILE...
set -e
if [ -z "$FIELDDEF_SIGNING_PFX" ]; then
  for file; do
    echo "sign.sh: not signing $(basename "$file"): no certificate (set FIELDDEF_SIGNING_PFX)"
  done
  exit 0
fi
if [ ! -r "$FIELDDEF_SIGNING_PFX" ]; then
  echo "sign.sh: cannot read the certificate $FIELDDEF_SIGNING_PFX" >&2
  exit 1
fi
command -v osslsigncode >/dev/null || {
  echo "sign.sh: osslsigncode is missing: run scripts/setup.sh" >&2
  exit 1
}

# The password goes to osslsigncode in a file of this user's alone, never
# on a command line that every user of the machine can read.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
umask 077
printf '%s' "$FIELDDEF_SIGNING_PASSWORD" >"$work/password"

for file; do
  set -- -pkcs12 "$FIELDDEF_SIGNING_PFX" -readpass "$work/password" -h sha256 -n fielddef
  [ -z "$FIELDDEF_TIMESTAMP_URL" ] || set -- "$@" -ts "$FIELDDEF_TIMESTAMP_URL"
  rm -f "$work/signed" # osslsigncode writes no file that is there already
  osslsigncode sign "$@" -in "$file" -out "$work/signed" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    echo "sign.sh: could not sign $file" >&2
    exit 1
  }
  # Keeps the file's own permissions.
  cat "$work/signed" >"$file"
  echo "sign.sh: signed $(basename "$file")"
done
