#!/usr/bin/env bash
# The layer rules of the tree, from one rank table. Fails, naming the file and line, when
#  - a folder includes a folder of its own rank or above (its own files excepted): platform/base
#    lies below the rest of platform/, which lies below every program, whose folders rank in the
#    order of the architecture's layout;
#  - a program includes another program, or platform/ includes a program;
#  - a file-format or algorithm folder includes anything but platform/base, the folders its row
#    allows, and the standard and system headers listed below, or the prompt layer;
#  - the draw path includes the program state, the prompt layer or the forms layer: it takes values
#    and returns results, its caller shows the messages, and it reports progress and asks whether
#    to stop through the window it draws on;
#  - the program state or the logic below the forms includes a form (a class made on forms::Form);
#  - a folder that returns its messages (every folder without forms: the format and algorithm
#    folders, the program state, the draw path, the driver, the editor and the like) includes the
#    prompt layer or a prompter that implements it;
#  - the draw path declares a variable with extern: what it draws it takes from its caller;
#  - a program includes a toolkit header (<Q...>): platform/ hides the toolkit;
#  - a source file lies in no ranked folder, so that no folder goes unchecked.
# Usage: check_layers.sh [root]
set -u

# "rank unit [path...]": a folder, or a single header at a program's top, its rank, and the other
# paths that belong to it. A unit may include its own files and those of lower rank; a program's
# units only those of its own program and of platform/.
RANKS=(
  "0 platform/base"
  "1 platform/automation" "1 platform/graphics" "1 platform/instance" "1 platform/media"
  "1 platform/network" "1 platform/registry" "1 platform/screen" "1 platform/sound" "1 platform/spreadsheet"
  "1 platform/system" "1 platform/timer" "1 platform/zip"
  "2 platform/forms"
  # vesk32. The renderers lie below the driver that calls them, and the dialogs below the driver
  # and the plot windows that open them.
  "10 postprocessor/runfiles" "11 postprocessor/portfolio" "12 postprocessor/state postprocessor/state.h"
  "13 postprocessor/draw" "14 postprocessor/render"
  "15 postprocessor/dialogs" "16 postprocessor/driver" "17 postprocessor/windows"
  "18 postprocessor/editor" "19 postprocessor/app" "20 postprocessor/main"
  # tez. New Build is started from the shell.
  "10 interface/modelfiles" "11 interface/buildfile" "11 interface/runs" "12 interface/buildic"
  "12 interface/backcalc" "13 interface/grid" "13 interface/model.h interface/ProgramSettings.h"
  "14 interface/helpers" "15 interface/newbuild"
  "16 interface/viewer" "16 interface/editor" "17 interface/shell" "18 interface/main"
  # wendlor
  "10 metdata/finder" "11 metdata/builder" "12 metdata/app" "13 metdata/main"
  # Reelsp2. The settings and their stores lie below every room that reads them; the notes, the
  # update check and the installation below the main dialog that opens them.
  "10 recorder/engine" "11 recorder/capture" "12 recorder/settings" "13 recorder/hotkey"
  "14 recorder/notes" "14 recorder/update" "14 recorder/install" "15 recorder/app" "16 recorder/main"
  # UnReelsp2
  "10 uninstaller/app" "11 uninstaller/main"
)
PROGRAMS=(postprocessor interface metdata recorder uninstaller)

# File-format and algorithm folders: "folder|project folders (or single headers) it may include
# besides itself and platform/base".
CHECKED=(
  "platform/base|"
  "postprocessor/runfiles|"
  "postprocessor/portfolio|postprocessor/runfiles,platform/spreadsheet/WorkbookWriter.h"
  "interface/modelfiles|"
  "interface/buildfile|interface/modelfiles,platform/spreadsheet/Workbook.h,platform/spreadsheet/WorkbookWriter.h"
  "interface/buildic|interface/modelfiles,interface/buildfile/CellValues.h,platform/spreadsheet/Workbook.h"
  "interface/backcalc|interface/modelfiles,interface/buildfile,platform/spreadsheet/Workbook.h"
  "interface/runs|interface/modelfiles"
  "interface/grid|interface/modelfiles,platform/graphics/Surface.h"
  "metdata/finder|"
  "metdata/builder|metdata/finder"
  "recorder/engine|"
)

# The draw path and what it may not include.
DRAW_PATH=(postprocessor/draw postprocessor/render)
PROGRAM_STATE=(postprocessor/state)
FORMS_LAYER=(platform/forms)

# Folders that include no form.
FORMLESS=(postprocessor/runfiles postprocessor/portfolio postprocessor/state postprocessor/draw
          postprocessor/render postprocessor/driver postprocessor/editor
          interface/modelfiles interface/buildfile interface/buildic interface/backcalc interface/runs interface/grid
          interface/model.h interface/ProgramSettings.h metdata/finder metdata/builder
          recorder/engine recorder/capture recorder/settings recorder/install)

# Folders that return their messages to a caller that shows them: they include neither the prompt
# layer nor a prompter. Every folder without forms is one; the forms' folders show the messages.
SILENT=(platform/base "${CHECKED[@]%%|*}" "${FORMLESS[@]}")

# The prompt layer; the headers of the prompters that implement it are found below.
PROMPT=(platform/base/Prompt.h)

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
# The POSIX headers the format folders use for file access.
SYSTEM_HEADERS=(fcntl.h sys/stat.h sys/uio.h unistd.h)

root=$(cd "${1:-.}" && pwd) || exit 2
cd "$root" || exit 2

declare -A system_header=() rank_of=() unit_named=() form_header=() prompt_header=()
for h in "${STANDARD_HEADERS[@]}" "${SYSTEM_HEADERS[@]}"; do system_header[$h]=1; done
for entry in "${RANKS[@]}"; do
  read -r rank first more <<<"$entry"
  rank_of[$first]=$rank
  for path in $first $more; do unit_named[$path]=$first; done
done
for top in platform "${PROGRAMS[@]}"; do
  [ -d "$top" ] || continue
  while IFS= read -r header; do form_header[$header]=1; done < <(grep -rlE --include='*.h' 'public[[:space:]]+forms::Form\b' "$top")
  while IFS= read -r header; do prompt_header[$header]=1; done < <(grep -rlE --include='*.h' 'public[[:space:]]+(base::)?Prompter\b' "$top")
done
for header in "${PROMPT[@]}"; do prompt_header[$header]=1; done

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

# The ranked folder (or header) that holds path, into `unit`; false when none does.
unit_of() {
  local path=$1
  unit=""
  while [ -n "$path" ]; do
    if [ -n "${unit_named[$path]:-}" ]; then
      unit=${unit_named[$path]}
      return 0
    fi
    [[ $path == */* ]] || return 1
    path=${path%/*}
  done
  return 1
}

# The include lines of a file, one "number<TAB>kind<TAB>name<TAB>target" a line: kind angle or
# quoted, the target empty for a listed system header; kind "none" and the line's text as the name
# for a line that names no header.
read_includes() {
  local file=$1 line number text kind name target
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<([^>]*)\> ]]; then
      kind=angle
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]*)\" ]]; then
      kind=quoted
    else
      printf '%s\tnone\t%s\t\n' "$number" "${text#"${text%%[![:space:]]*}"}"
      continue
    fi
    name=${BASH_REMATCH[1]}
    # A quoted name is looked up beside the file first, as the compiler does, then from the root.
    if [ "$kind" = quoted ] && [ -e "${file%/*}/$name" ]; then
      target=${file%/*}/$name
    elif [ -n "${system_header[$name]:-}" ]; then
      target=""
    elif [[ $name == ../* || $name == */../* || $name == ./* ]]; then
      target=${file%/*}/$name
    else
      target=$name
    fi
    # Only a path with "." or ".." parts or doubled separators needs normalising.
    [[ $target == *./* || $target == *//* ]] && target=$(realpath -m --relative-to="$root" "$root/$target")
    printf '%s\t%s\t%s\t%s\n' "$number" "$kind" "$name" "$target"
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
}

# The format folders' rule: platform/base, the row's folders and the listed system headers only.
check_format_include() {
  local file=$1 dir=$2 allowed=$3 number=$4 kind=$5 name=$6 target=$7
  [ -z "$target" ] && return
  local -a folders=("$dir" platform/base)
  IFS=' ' read -r -a extra <<<"${allowed//,/ }"
  folders+=("${extra[@]}")
  if ! inside "$target" "${folders[@]}"; then
    fail "$file:$number: includes $kind \"$name\" ($target), outside ${folders[*]} and the allowed system headers"
  fi
}

# The rank table's rules for an include of another ranked unit.
check_ranked_include() {
  local file=$1 from=$2 number=$3 name=$4 target=$5 to top_from top_to
  [ -z "$target" ] && return
  unit_of "$target" || return
  to=$unit
  [ "$to" = "$from" ] && return
  top_from=${from%%/*} top_to=${to%%/*}
  if [ "$top_from" = platform ] && [ "$top_to" != platform ]; then
    fail "$file:$number: includes \"$name\": platform/ includes no program"
  elif [ "$top_from" != platform ] && [ "$top_to" != platform ] && [ "$top_from" != "$top_to" ]; then
    fail "$file:$number: includes \"$name\": a program includes no other program"
  elif [ "${rank_of[$to]}" -ge "${rank_of[$from]}" ]; then
    fail "$file:$number: includes \"$name\": $to does not lie below $from"
  elif inside "$from" "${DRAW_PATH[@]}" && inside "$to" "${PROGRAM_STATE[@]}"; then
    fail "$file:$number: includes \"$name\": the draw path takes values from its caller, not the program state"
  elif inside "$from" "${DRAW_PATH[@]}" && inside "$to" "${FORMS_LAYER[@]}"; then
    fail "$file:$number: includes \"$name\": the draw path calls no toolkit, it draws on the window it is given"
  elif inside "$from" "${FORMLESS[@]}" && [ -n "${form_header[$target]:-}" ]; then
    fail "$file:$number: includes the form \"$name\": $from calls no form"
  fi
}

while IFS= read -r -d '' file; do
  if ! unit_of "$file"; then
    fail "$file:1: lies in no folder of the rank table: rank its folder"
    continue
  fi
  from=$unit
  format_row=""
  for row in "${CHECKED[@]}"; do
    if [ "${row%%|*}" = "$from" ]; then
      format_row=$row
      break
    fi
  done
  while IFS=$'\t' read -r number kind name target; do
    if [ "$kind" = none ]; then
      fail "$file:$number: include that names no header: $name"
    elif [ "$kind" = angle ] && [[ $name == Q* ]] && [ "${from%%/*}" != platform ]; then
      fail "$file:$number: includes the toolkit header <$name>: platform/ hides the toolkit"
    elif [ -n "$target" ] && [ -n "${prompt_header[$target]:-}" ] && ! inside "$target" "$from" &&
         inside "$from" "${SILENT[@]}"; then
      fail "$file:$number: includes \"$name\": $from returns its messages, its caller shows them"
    elif [ -n "$format_row" ]; then
      check_format_include "$file" "$from" "${format_row#*|}" "$number" "$kind" "$name" "$target"
    else
      check_ranked_include "$file" "$from" "$number" "$name" "$target"
    fi
  done < <(read_includes "$file")
  if inside "$from" "${DRAW_PATH[@]}"; then
    while IFS=: read -r number text; do
      fail "$file:$number: declares a variable with extern: the draw path takes its values from its caller"
    done < <(grep -nE '^[[:space:]]*extern[[:space:]]' "$file" | grep -vE '^[0-9]+:[[:space:]]*extern[[:space:]]+("C"|template\b)')
  fi
done < <(find platform "${PROGRAMS[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \) -print0 2>/dev/null | sort -z)
[ $status -eq 0 ] && echo "layer rules kept"
exit $status
