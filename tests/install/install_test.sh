#!/usr/bin/env bash
# Installs the build into a prefix of its own and uses it as a user would, from a folder outside
# the build tree: the library's name and links, its exports and that it holds no test hook, the
# header and the pkg-config file, `kalvik register` then `kalvik demo` with the installed library,
# and the examples built and run against the install.
#   install_test.sh BUILD_DIR OBJECTS...   OBJECTS: the objects of a tests' seams build, ';' between
set -euo pipefail
build_dir=$1
shift
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
examples=$here/../../examples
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

# The examples, built as a newcomer builds them, run on fresh copies of the demonstration database:
# each prints the hours of February 2009 (28 days of 24 hours) first and writes the same result
# rows as the host's call with the same arguments; on a database that is not there each fails with
# the host's error line. Under the sanitizers the library needs their runtime loaded first, and the
# C++ runtime with it, whose exceptions that runtime intercepts.
[[ -f $prefix/include/kalvik.h ]] || fail "no header installed"
gcc -std=c11 -Wall -Werror "$examples/consumption.c" -o consumption "${flags[@]}" >gcc.out 2>&1 ||
    fail "the C example does not build: $(cat gcc.out)"
runtime=()
if readelf -d "$library" | grep -q 'NEEDED.*libasan'; then
    runtime=("LD_PRELOAD=$(gcc -print-file-name=libasan.so):$(gcc -print-file-name=libstdc++.so)")
fi
run_example() { # c|python DATABASE VARIABLE=VALUE...: the example with those variables set
    local example=$1 database=$2
    shift 2
    local program=(./consumption)
    [[ $example == python ]] && program=(env ASAN_OPTIONS=detect_leaks=0 python3 "$examples/consumption.py")
    env "${runtime[@]}" "$@" "${program[@]}" "$database"
}
host_call() { # DATABASE
    "$prefix/bin/kalvik" call Ras_Potr Ras_Calc_Potr "str:Provider=SQLite;Data Source=\"$1\"" \
        Okryg:=0 Qpk_znk:=3 Q_znk:=3 G_znk:=3 Дог:=str: Пл_Сн:=str: D_NDS_p:=0.18 \
        D_Cpec_N_p:=0.05 Нач:=2009-01-01 Кон:=2009-01-31 План:=0 Ras_GVS:=0 tn_t12:=0
}
rows() { python3 "$here/result_rows.py" "$1"; }
for copy in host c python; do cp demo.db "$copy.db"; done
host_call "$PWD/host.db" >/dev/null || fail "the host's call failed"
host_rows=$(rows host.db)
[[ $host_rows != "$(rows demo.db)" ]] || fail "the host's call wrote no rows"
host_call "$PWD/missing.db" >/dev/null 2>missing.err && fail "the host's call opened missing.db"
for example in c python; do
    # The script finds the library through KALVIK_LIBRARY here, through the system's search below.
    found=("LD_LIBRARY_PATH=$libdir")
    [[ $example == python ]] && found=("KALVIK_LIBRARY=$library")
    run_example "$example" "$PWD/$example.db" "${found[@]}" >"$example.out" 2>"$example.err" ||
        fail "the $example example failed: $(tail -3 "$example.err")"
    [[ $(head -1 "$example.out") == 672 ]] || fail "the $example example printed $(head -1 "$example.out")"
    diff <(echo "$host_rows") <(rows "$example.db") >"$example.diff" ||
        fail "the $example example wrote other rows than the host's call: $(head -c 600 "$example.diff")"
    status=0
    run_example "$example" "$PWD/missing.db" "LD_LIBRARY_PATH=$libdir" >"$example.out" \
        2>"$example.err" || status=$?
    [[ $status == 1 && $(head -1 "$example.out") == 672 ]] && cmp -s "$example.err" missing.err ||
        fail "the $example example on missing.db: exit $status, '$(cat "$example.err")'"
done

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "installed library and host checked"
