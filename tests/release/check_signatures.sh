#!/bin/sh
# Verifies the signatures of the release signed with the throwaway
# certificate, with that certificate as the one trusted root: every module
# of the ZIP, every module inside the MSI, and the MSI itself. So that a
# pass means something, a module that was never signed must fail the check.
#   check_signatures.sh WORK ZIP_TREE MSI UNSIGNED_DIR
set -e
work=$1 tree=$2 msi=$3 unsigned=$4
root="$work/certificate/certificate.pem"
log="$work/verify.log"
verified() { osslsigncode verify -CAfile "$root" -in "$1" >"$log" 2>&1; }

inside="$work/msi-files"
rm -rf "$inside"
mkdir -p "$inside"
msiextract -C "$inside" "$msi" >/dev/null

# The MSI lays out "Program Files/fielddef": one path a line.
list="$work/signed-files"
find "$tree" "$inside" -type f \( -name '*.dll' -o -name '*.exe' \) >"$list"
echo "$msi" >>"$list"
status=0
count=0
while IFS= read -r file; do
  if verified "$file"; then
    count=$((count + 1))
  else
    echo "no valid signature: $file"
    cat "$log"
    status=1
  fi
done <"$list"
if verified "$unsigned/fielddef.dll"; then
  echo "a module that was never signed passed the check: $unsigned/fielddef.dll"
  status=1
fi
[ "$count" -gt 0 ] || { echo "nothing was checked"; status=1; }
echo "signatures verified: $count"
exit $status
