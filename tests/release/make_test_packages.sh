#!/bin/sh
# Makes the packages the release tests install, in WORK (made anew):
#   certificate/  a throwaway self-signed code-signing certificate
#   packages/     this build's ZIP, symbols archive and MSI, by CPack as
#                 scripts/package.sh makes them, signed with that certificate
#   zip/, symbols/ the two archives unpacked
#   NAME/         for each further release NAME VERSION: its MSI, made of
#                 the files its install component lays out
#   logs/         where the install tests write msiexec's logs
#   make_test_packages.sh SOURCE BUILD WORK WINDRES UPGRADE_CODE [NAME VERSION]...
set -e
source_dir=$1 build=$2 work=$3 windres=$4 upgrade_code=$5
shift 5
rm -rf "$work"
mkdir -p "$work/certificate" "$work/zip" "$work/symbols" "$work/logs"

certificate="$work/certificate"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=fielddef test signing" \
  -addext "extendedKeyUsage=codeSigning" -keyout "$certificate/key.pem" -out "$certificate/certificate.pem" \
  2>"$certificate/openssl.log"
openssl pkcs12 -export -inkey "$certificate/key.pem" -in "$certificate/certificate.pem" \
  -passout pass:throwaway -out "$certificate/signing.pfx"

(cd "$build" && FIELDDEF_SIGNING_PFX="$certificate/signing.pfx" FIELDDEF_SIGNING_PASSWORD=throwaway \
  cpack -B "$work/packages") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
cd "$work/zip" && cmake -E tar xf "$work"/packages/fielddef-*-win32.zip
cd "$work/symbols" && cmake -E tar xf "$work"/packages/fielddef-*-win32-symbols.zip

while [ $# -ge 2 ]; do
  name=$1 version=$2
  shift 2
  cmake --install "$build" --component "release_$name" --prefix "$work/$name/tree" >/dev/null
  cmake -DSOURCE_DIR="$work/$name/tree" -DVERSION="$version" -DUPGRADE_CODE="$upgrade_code" \
    -DOUTPUT="$work/$name/fielddef-$version-win32.msi" -DWORK_DIR="$work/$name/msi" -DWINDRES="$windres" \
    -P "$source_dir/packaging/msi/make_msi.cmake" >/dev/null
done
ls "$work"/packages/*.zip "$work"/packages/*.msi "$work"/*/*.msi
