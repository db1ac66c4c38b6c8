#!/bin/sh
# Makes the packages the release tests install, in WORK (made anew):
#   certificate/  a throwaway self-signed code-signing certificate
#   packages/     this build's ZIP, symbols archive and MSI, by CPack as
#                 scripts/package.sh makes them, signed with that certificate
#   zip/, symbols/ the two archives unpacked
#   rebuilt/      this build's MSI made once more of the same files: the
#                 same version and product code in another package
#   NAME/         for each further release NAME VERSION: its MSI, made of
#                 the files its install component lays out
#   logs/         where the install tests write msiexec's logs
#   make_test_packages.sh SOURCE BUILD WORK MSI_SETTINGS [NAME VERSION]...
set -e
source_dir=$1 build=$2 work=$3 settings=$4
shift 4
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

# make_msi NAME VERSION TREE: the MSI of TREE in WORK/NAME.
make_msi() {
  cmake -DSOURCE_DIR="$3" -DVERSION="$2" -DSETTINGS="$settings" \
    -DOUTPUT="$work/$1/fielddef-$2-win32.msi" -DWORK_DIR="$work/$1/msi" \
    -P "$source_dir/packaging/msi/make_msi.cmake" >/dev/null
}
tree=$(echo "$work"/zip/fielddef-*-win32)
version=${tree##*/fielddef-}
make_msi rebuilt "${version%-win32}" "$tree"

while [ $# -ge 2 ]; do
  name=$1 version=$2
  shift 2
  cmake --install "$build" --component "release_$name" --prefix "$work/$name/tree" >/dev/null
  make_msi "$name" "$version" "$work/$name/tree"
done
ls "$work"/packages/*.zip "$work"/packages/*.msi "$work"/packages/*-notes.md "$work"/*/*.msi
