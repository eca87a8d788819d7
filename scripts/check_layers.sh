#!/usr/bin/env bash
# Fails when a file-format or algorithm folder includes anything but platform/base, the folders its
# row below allows, and the standard and system headers listed below; and when such a folder
# includes the prompt layer, since those folders return messages rather than show them.
# Usage: check_layers.sh [root]
set -u

# Checked folders: "folder|project folders (or single headers) it may include besides itself and
# platform/base".
CHECKED=(
  "platform/base|"
  "postprocessor/runfiles|"
  "postprocessor/portfolio|postprocessor/runfiles"
  "interface/modelfiles|"
  "interface/buildfile|interface/modelfiles,platform/spreadsheet/Workbook.h"
  "interface/backcalc|interface/modelfiles,interface/buildfile,platform/spreadsheet/Workbook.h"
  "interface/runs|interface/modelfiles"
  "metdata/finder|"
  "metdata/builder|metdata/finder"
  "recorder/engine|"
)

# Headers of platform/base that only platform/base itself may include.
BASE_ONLY=(platform/base/Prompt.h)

# The standard C++ library.
STANDARD_HEADERS=(
  algorithm any array atomic barrier bit bitset charconv chrono compare complex concepts
  condition_variable coroutine deque exception execution filesystem format forward_list fstream
  functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list
  locale map memory memory_resource mutex new numbers numeric optional ostream queue random ranges
  ratio regex scoped_allocator semaphore set shared_mutex source_location span sstream stack
  stdexcept stop_token streambuf string string_view syncstream system_error thread tuple type_traits
  typeindex typeinfo unordered_map unordered_set utility valarray variant vector version
  cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg cstddef
  cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
)
# The POSIX headers these folders use for file access.
SYSTEM_HEADERS=(fcntl.h sys/stat.h sys/uio.h unistd.h)

root=$(cd "${1:-.}" && pwd) || exit 2
cd "$root" || exit 2

declare -A system_header=()
for h in "${STANDARD_HEADERS[@]}" "${SYSTEM_HEADERS[@]}"; do system_header[$h]=1; done

status=0
fail() {
  echo "$1"
  status=1
}

# Whether path (relative to the root) lies in one of the folders given after it, or is one of the
# headers given.
inside() {
  local path=$1 folder
  shift
  for folder in "$@"; do
    [ -n "$folder" ] && [[ $path == "$folder"/* || $path == "$folder" ]] && return 0
  done
  return 1
}

check_file() {
  local file=$1 dir=$2 allowed=$3 line number text kind name target
  local -a folders=("$dir" platform/base)
  IFS=' ' read -r -a extra <<<"${allowed//,/ }"
  folders+=("${extra[@]}")
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^>]*)\> ]]; then
      kind=angle
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
      kind=quoted
    else
      fail "$file:$number: include that names no header: ${text#"${text%%[![:space:]]*}"}"
      continue
    fi
    name=${BASH_REMATCH[1]}
    # A quoted name is looked up beside the file first, as the compiler does, then from the root.
    if [ "$kind" = quoted ] && [ -e "${file%/*}/$name" ]; then
      target=${file%/*}/$name
    elif [ -n "${system_header[$name]:-}" ]; then
      continue
    elif [[ $name == ../* || $name == */../* || $name == ./* ]]; then
      target=${file%/*}/$name
    else
      target=$name
    fi
    # Only a path with "." or ".." parts or doubled separators needs normalising.
    [[ $target == *./* || $target == *//* ]] && target=$(realpath -m --relative-to="$root" "$root/$target")
    if ! inside "$target" "${folders[@]}"; then
      fail "$file:$number: includes $kind \"$name\" ($target), outside ${folders[*]} and the allowed system headers"
    elif [ "$dir" != platform/base ] && [[ " ${BASE_ONLY[*]} " == *" $target "* ]]; then
      fail "$file:$number: includes \"$name\": this folder returns its messages, it does not show them"
    fi
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
}

for row in "${CHECKED[@]}"; do
  dir=${row%%|*}
  allowed=${row#*|}
  [ -d "$dir" ] || continue
  while IFS= read -r -d '' file; do
    check_file "$file" "$dir" "$allowed"
  done < <(find "$dir" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \) -print0 | sort -z)
done
[ $status -eq 0 ] && echo "layer rules kept"
exit $status
