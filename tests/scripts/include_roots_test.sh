#!/usr/bin/env bash
# The build holds the ranks: a source compiled with a library's own flags, as the build tree's
# compile_commands.json gives them, finds the headers of the libraries below that it links and no
# header of a folder at its rank or above, of another program, or of a unit it does not link.
# Usage: include_roots_test.sh <compile_commands.json> <source root>
set -u
commands=$1
root=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# the library's folder | the header, or a folder whose first header it includes | found or refused | why
CASES=(
  'platform/forms|platform/system|found|a platform folder below the forms'
  'platform/base|platform/forms|refused|the rest of platform/ above platform/base'
  'postprocessor/draw|postprocessor/runfiles|found|a format folder below the draw path'
  'postprocessor/render|platform/base|found|platform/base, reached through the libraries it links'
  'postprocessor/draw|postprocessor/render|refused|the renderers above the draw path'
  'postprocessor/draw|postprocessor/state.h|refused|the program state, which the draw path does not link'
  'postprocessor/dialogs|postprocessor/state.h|found|the program state, a unit of headers below the dialogs'
  'postprocessor/windows|postprocessor/editor|refused|the editor above the plot windows'
  'interface/helpers|interface/model.h|found|the model, a unit of single headers below the helpers'
  'interface/grid|interface/model.h|refused|a single header of the same rank'
  'interface/buildic|interface/backcalc|refused|a folder of the same rank'
  'recorder/notes|recorder/update|refused|a room of the same rank'
  'metdata/finder|postprocessor/runfiles|refused|another program'
)

# The compile command of a source of the folder: its working folder on the first line, then its
# arguments one a line, without the source and the object.
command_of() {
  python3 - "$commands" "$root/$1/" <<'EOF'
import json, shlex, sys
folder = sys.argv[2]
for entry in json.load(open(sys.argv[1])):
    name = entry["file"]
    if name.startswith(folder) and "/" not in name[len(folder):]:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        kept, skip = [], False
        for argument in arguments:
            if skip:
                skip = False
            elif argument in ("-o", "-c"):
                skip = True
            else:
                kept.append(argument)
        print(entry["directory"])
        print("\n".join(kept))
        break
EOF
}

for case in "${CASES[@]}"; do
  IFS='|' read -r folder target expected why <<<"$case"
  header=$target
  if [ -d "$root/$target" ]; then
    header=$(cd "$root" && find "$target" -maxdepth 1 -name '*.h' | sort | head -n 1)
  fi
  if [ -z "$header" ] || [ ! -f "$root/$header" ]; then
    echo "FAIL: $target holds no header to include ($why)"
    failures=$((failures + 1))
    continue
  fi
  mapfile -t compile < <(command_of "$folder")
  if [ "${#compile[@]}" -lt 2 ]; then
    echo "FAIL: $commands holds no source of $folder"
    failures=$((failures + 1))
    continue
  fi
  # Planted outside the tree, so that nothing beside it can be found by its quoted name.
  printf '#include "%s"\n' "$header" >"$scratch/Planted.cpp"
  (cd "${compile[0]}" && "${compile[@]:1}" -fsyntax-only "$scratch/Planted.cpp") >"$scratch/out" 2>&1
  result=$?
  if [ "$expected" = found ] && [ $result -ne 0 ]; then
    echo "FAIL: $folder does not find \"$header\" ($why):"
    cat "$scratch/out"
    failures=$((failures + 1))
  elif [ "$expected" = refused ] &&
       { [ $result -eq 0 ] || ! grep -qE "$header(: No such file or directory|' file not found)" "$scratch/out"; }; then
    echo "FAIL: $folder is not refused \"$header\" as a file not found ($why):"
    cat "$scratch/out"
    failures=$((failures + 1))
  fi
done

if [ $failures -eq 0 ]; then
  echo "every library finds the headers below it that it links, and no other"
fi
exit $((failures > 0))
