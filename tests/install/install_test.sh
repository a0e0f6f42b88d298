#!/usr/bin/env bash
# Installs the build into a prefix of its own and uses it as a user would, from a folder outside
# the build tree: the library's name and links, its exports and that it holds no test hook, the
# pkg-config file, and `kalvik register` then `kalvik demo` with the installed library.
#   install_test.sh BUILD_DIR OBJECTS...   OBJECTS: the objects of a tests' seams build, ';' between
set -euo pipefail
build_dir=$1
shift
mapfile -t seam_objects < <(printf '%s\n' "$@" | tr ';' '\n')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name libkalvik.so -print -quit)")
library=$libdir/libkalvik.so.1

# libkalvik.so -> libkalvik.so.1 -> libkalvik.so.1.N, the file named by its SONAME.
[[ $(readlink "$libdir/libkalvik.so") == libkalvik.so.1 ]] || fail "libkalvik.so is no link to libkalvik.so.1"
[[ $(readlink "$library") =~ ^libkalvik\.so\.1\.[0-9]+$ ]] || fail "libkalvik.so.1 is no link to libkalvik.so.1.N"
readelf -d "$library" | grep -q 'Library soname: \[libkalvik\.so\.1\]' || fail "SONAME is not libkalvik.so.1"

# It exports no C++ name; neither it nor the host holds a symbol that the tests' seams define.
cxx=$(nm -D --defined-only "$library" | awk '$3 ~ /^_Z/ {print $3}')
[[ -z $cxx ]] || fail "C++ names exported: $(echo "$cxx" | head -5 | c++filt)"
for installed in "$library" "$prefix/bin/kalvik"; do
    symbols=$(nm "$installed" | awk '{print $NF}' | sort -u)
    for object in "${seam_objects[@]}"; do
        [[ $object == *_seam.cpp.o ]] || continue
        hooks=$(nm --defined-only "$object" | awk '$2 ~ /^[TDBR]$/ {print $3}' | sort -u)
        found=$(comm -12 <(echo "$symbols") <(echo "$hooks"))
        [[ -z $found ]] || fail "$installed holds test hooks of $(basename "$object"): $(echo "$found" | c++filt)"
    done
done

# Its pkg-config file leads to the prefix's library and headers.
read -ra flags <<<"$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --cflags --libs kalvik)"
if [[ ${#flags[@]} -eq 3 && ${flags[0]} == -I* && ${flags[1]} == -L* && ${flags[2]} == -lkalvik ]]; then
    [[ $(realpath -m "${flags[0]#-I}") == "$prefix/include" ]] || fail "Cflags lead to ${flags[0]}"
    [[ $(realpath -m "${flags[1]#-L}") == "$libdir" ]] || fail "Libs lead to ${flags[1]}"
else
    fail "pkg-config gives '${flags[*]}'"
fi

# The installed host registers the installed library and runs the demonstration on it.
mkdir "$work/user"
cd "$work/user"
export KALVIK_REGISTRY=$work/registry KALVIK_LOG_DIR=$work/user KALVIK_UI=headless
registered=$("$prefix/bin/kalvik" register) || fail "kalvik register failed"
[[ $registered == "registered $library in $KALVIK_REGISTRY" ]] || fail "kalvik register said '$registered'"
"$prefix/bin/kalvik" demo --db demo.db >demo.out 2>&1 || fail "kalvik demo failed: $(tail -5 demo.out)"
# The library registers the file it was loaded from, its links followed.
grep -qF "Kalvik_dll.Ras_Potr  {A2B8DA77-1A05-4319-8F8C-B172220577C6}  $(realpath "$library")" demo.out ||
    fail "kalvik demo ran no class of $library"

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "installed library and host checked"
