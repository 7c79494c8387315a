#!/usr/bin/env bash
# The Debian package as a user gets it: cpack builds quorvel_<version>_<arch>.deb, its files and
# those of an install into a staging folder (DESTDIR) must be the expected list, the menu entry
# and the AppStream metadata must validate, lintian must report no error, the Depends must hold
# the runtime only, the installed window must find its print module, and the installed programs
# must give the project's version. The installed quorvel-batch, started from an empty folder, must
# find the material list in the XDG folders, else the installed sample, and ./Quorvel.INI before
# both.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR VERSION
set -u
build=$1 src=$2 version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
app_id=example.quorvel.Quorvel
export LC_ALL=C.UTF-8

same_list() {  # same_list ACTUAL WHAT
    if ! diff -u --label expected --label "$2" "$src/packaging/tests/package_files.txt" "$1"; then
        fail "the files of $2 are not the expected ones"
    fi
}

# The package.
arch=$(dpkg --print-architecture)
deb=$tmp/pkg/quorvel_${version}_${arch}.deb
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    fail "cpack failed"
    exit 1
fi
if [ ! -f "$deb" ]; then
    ls "$tmp/pkg"
    fail "no package named $(basename "$deb")"
    exit 1
fi
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort >"$tmp/deb-files"
same_list "$tmp/deb-files" "the package"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/[[:space:]]//g' | grep .)
for needed in fonts-ipafont-gothic qt6-translations-l10n libqt6widgets6 libqt6printsupport6; do
    grep -qx -- "$needed" <<<"$depends_names" || fail "Depends lacks $needed"
done
for tool in libgtest-dev libgmock-dev googletest libbenchmark-dev libbenchmark1debian xdotool \
    xvfb xauth cups printer-driver-cups-pdf clang-14 imagemagick poppler-utils lintian; do
    grep -qx -- "$tool" <<<"$depends_names" && fail "Depends names the test tool $tool"
done

lintian --no-tag-display-limit "$deb" >"$tmp/lintian.log" 2>/dev/null
cat "$tmp/lintian.log"
grep -q '^E: ' "$tmp/lintian.log" && fail "lintian reports errors"

# An install into a staging folder.
stage=$tmp/stage
if ! DESTDIR=$stage cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log"
    fail "cmake --install failed"
    exit 1
fi
(cd "$stage" && find . -type f -o -type l) | sed 's|^\./|/|' | sort >"$tmp/stage-files"
same_list "$tmp/stage-files" "the DESTDIR install"

# The print module where the installed window looks for it: the path it holds, relative to its
# own folder, and the libraries the module needs all found.
module_path=$(strings -a -el "$stage/usr/bin/quorvel" | grep -m1 '^\.\..*/quorvel-print\.so$')
if [ -z "$module_path" ] || [ ! -f "$stage/usr/bin/$module_path" ]; then
    fail "the installed quorvel looks for its print module at \"$module_path\", which is not installed"
elif ldd "$stage/usr/bin/$module_path" | grep -q 'not found'; then
    fail "the installed print module lacks libraries: $(ldd "$stage/usr/bin/$module_path")"
fi

desktop-file-validate "$stage/usr/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net "$stage/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli rejects the metainfo"
# The composition files' type: the database built from the installed XML maps *.quorvel to it,
# and the menu entry opens that type with the file.
grep -qx 'MimeType=application/x-quorvel+json;' "$stage/usr/share/applications/$app_id.desktop" ||
    fail "the menu entry does not open application/x-quorvel+json"
grep -qx 'Exec=quorvel %f' "$stage/usr/share/applications/$app_id.desktop" ||
    fail "the menu entry does not pass the file (%f)"
mkdir -p "$tmp/mime/packages"
cp "$stage/usr/share/mime/packages/$app_id.xml" "$tmp/mime/packages/"
if ! update-mime-database "$tmp/mime" >"$tmp/mime.log" 2>&1; then
    cat "$tmp/mime.log"
    fail "update-mime-database rejects the MIME type"
fi
grep -q '^50:application/x-quorvel+json:\*\.quorvel$' "$tmp/mime/globs2" ||
    fail "*.quorvel is not application/x-quorvel+json: $(cat "$tmp/mime/globs2" 2>/dev/null)"

# One version everywhere: the programs, the package, the metadata, the changelog, the manuals.
expect_line() {  # expect_line ACTUAL EXPECTED WHAT
    [ "$1" = "$2" ] || fail "$3: \"$1\", expected \"$2\""
}
expect_line "$(env -u DISPLAY -u WAYLAND_DISPLAY "$stage/usr/bin/quorvel" --version)" \
    "quorvel $version" "quorvel --version"
expect_line "$("$stage/usr/bin/quorvel-batch" --version)" "quorvel-batch $version" \
    "quorvel-batch --version"
expect_line "$(grep -o -m1 '<release version="[^"]*"' "$stage/usr/share/metainfo/$app_id.metainfo.xml")" \
    "<release version=\"$version\"" "the newest release of the metainfo"
expect_line "$(zcat "$stage/usr/share/doc/quorvel/changelog.gz" | head -1 | cut -d' ' -f1-2)" \
    "quorvel ($version)" "the changelog's newest entry"
for page in quorvel quorvel-batch; do
    zcat "$stage/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH .* \"Quorvel $version\"" ||
        fail "the manual page $page(1) does not give the version $version"
done

# The material list, as quorvel-batch started from a folder finds it.
first_material() {  # first_material FOLDER [VAR=VALUE...]: the entry the start selected
    local folder=$1
    shift
    (cd "$folder" && echo "show MatCombo" |
        env -i PATH="$PATH" HOME="$tmp/home" "$@" "$stage/usr/bin/quorvel-batch")
}
settings() {  # settings FILE ENTRY: a list of one material
    mkdir -p "$(dirname "$1")"
    printf '[DENSITY]\r\nN=0\r\nDEN(0)=%s\r\n' "$2" >"$1"
}
mkdir -p "$tmp/empty" "$tmp/here" "$tmp/home"
settings "$tmp/user/quorvel/Quorvel.INI" USER_1.1
settings "$tmp/system/quorvel/Quorvel.INI" SYSTEM_2.2
settings "$tmp/here/Quorvel.INI" HERE_3.3
sample=$(grep -m1 -o 'DEN(0)=[^[:cntrl:]]*' "$src/Quorvel.INI" | cut -d= -f2)
expect_line "$(first_material "$tmp/empty" XDG_CONFIG_HOME="$tmp/user" XDG_CONFIG_DIRS="$tmp/system")" \
    "MatCombo=USER_1.1" "the list in \$XDG_CONFIG_HOME/quorvel"
expect_line "$(first_material "$tmp/empty" XDG_CONFIG_DIRS="$tmp/none:$tmp/system")" \
    "MatCombo=SYSTEM_2.2" "the list in the second folder of \$XDG_CONFIG_DIRS"
expect_line "$(first_material "$tmp/empty" XDG_CONFIG_HOME="$tmp/none" XDG_CONFIG_DIRS="$tmp/none")" \
    "MatCombo=$sample" "the installed sample when no list is set up"
expect_line "$(first_material "$tmp/here" XDG_CONFIG_HOME="$tmp/user" XDG_CONFIG_DIRS="$tmp/system")" \
    "MatCombo=HERE_3.3" "./Quorvel.INI before every other list"

exit $failed
