#!/usr/bin/env bash
# The layer check passes the clean fixture tree and fails on each kind of forbidden include, each
# added alone to a copy of that tree: the format folders' own rules, then the rank table's. Usage: check_layers_test.sh <check_layers.sh> <fixture tree>
set -u
check=$1
tree=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# file in the tree | its text | why it must fail
CASES=(
  'recorder/engine/Quoted.cpp|#include "postprocessor/state.h"|a project folder outside the row'
  'recorder/engine/Angle.cpp|#include <QString>|a library header in angle brackets'
  'recorder/engine/AngleProject.cpp|#include <postprocessor/state.h>|a project folder in angle brackets'
  'recorder/engine/Relative.cpp|#include "../../postprocessor/state.h"|a relative path out of the folder'
  'recorder/engine/Spaced.cpp|#  include "postprocessor/state.h"|spaces after the hash'
  'recorder/engine/Tabbed.h|	#	include	<QImage>|tabs around the directive, in a header'
  'recorder/engine/System.cpp|#include <sys/mman.h>|a system header not in the list'
  'recorder/engine/QuotedSystem.cpp|#include "pthread.h"|a system header in quotes'
  'recorder/engine/Prompt.cpp|#include "platform/base/Prompt.h"|the prompt layer'
  'recorder/engine/OtherRow.cpp|#include "metdata/finder/Find.h"|a folder another row allows'
  'recorder/engine/Macro.cpp|#include HEADER_NAME|an include by macro'
  'platform/base/Up.h|#include "../forms/Form.h"|platform/base reaching out'
  'metdata/builder/Outside.cpp|#include "../../recorder/engine/Writer.h"|a relative path to a folder the row does not allow'
  'interface/buildfile/Source.cpp|#include "platform/spreadsheet/WorkbookSource.h"|a header beside the headers the row allows'
  'interface/buildfile/Prefix.cpp|#include "platform/spreadsheet/Workbook.h.in"|a name that only begins with the allowed header'
  'postprocessor/render/App.cpp|#include "postprocessor/app/frmadd.h"|a renderer including app/'
  'postprocessor/render/State.h|#include "postprocessor/state/draw.h"|a renderer including the program state'
  'postprocessor/draw/Prompt.cpp|#include "platform/base/Prompt.h"|the draw path showing a message'
  'postprocessor/render/Events.cpp|#include "platform/forms/Application.h"|a renderer calling the forms layer'
  'postprocessor/draw/Screen.h|#include "platform/forms/Screen.h"|the draw folder asking the screen'
  'platform/graphics/State.cpp|#include "postprocessor/state.h"|platform/graphics including program state'
  'metdata/app/Tez.cpp|#include "interface/helpers/Helper.h"|one program including another'
  'postprocessor/state/Windows.h|#include "postprocessor/windows/window1.h"|a lower folder including windows/'
  'postprocessor/editor/App.cpp|#include "postprocessor/app/ProgramForms.h"|the editor including app/'
  'postprocessor/windows/App.cpp|#include "postprocessor/app/ProgramForms.h"|a plot window including app/'
  'postprocessor/render/Driver.cpp|#include "postprocessor/driver/PLOTS1.h"|a renderer including the driver'
  'postprocessor/state/Form.h|#include "postprocessor/dialogs/frmtime.h"|the program state including a form'
  'platform/forms/State.cpp|#include "interface/model.h"|platform/forms including a program state'
  'postprocessor/editor/Form.cpp|#include "postprocessor/dialogs/frmtime.h"|the editor including a form'
  'postprocessor/render/Box.cpp|#include <QMessageBox>|a renderer including a toolkit header'
  'interface/buildic/Shell.cpp|#include "interface/shell/frmMain.h"|buildic including a shell form'
  'interface/editor/Shell.cpp|#include "interface/shell/frmMain.h"|the input editor including a shell form'
  'interface/helpers/Shell.cpp|#include "../shell/frmMain.h"|helpers including a shell form by a relative path'
  'interface/backcalc/Settings.cpp|#include "interface/ProgramSettings.h"|backcalc including the program settings'
  'postprocessor/draw/Dialog.cpp|#include "platform/forms/DialogPrompter.h"|the draw path including a prompter'
  'postprocessor/render/Global.h|extern int plotCount;|a renderer declaring a variable with extern'
  'postprocessor/state/Slots.h|#include "platform/base/Prompt.h"|the program state showing a message'
  'postprocessor/driver/Warn.cpp|#include "platform/base/Prompt.h"|the plot driver showing a message'
  'interface/unranked/New.cpp|#include <string>|a folder the rank table does not name'
)

run() {
  bash "$check" "$1" >"$scratch/out" 2>&1
}

if ! run "$tree"; then
  echo "FAIL: the clean tree is refused:"
  cat "$scratch/out"
  failures=$((failures + 1))
fi

for entry in "${CASES[@]}"; do
  IFS='|' read -r file text why <<<"$entry"
  copy="$scratch/tree"
  rm -rf "$copy"
  cp -r "$tree" "$copy"
  mkdir -p "$(dirname "$copy/$file")"
  printf '%s\n' "$text" >"$copy/$file"
  if run "$copy"; then
    echo "FAIL: $why ($file) passed the check"
    failures=$((failures + 1))
  elif ! grep -q "^$file:1: " "$scratch/out"; then
    echo "FAIL: $why ($file) failed without naming its line:"
    cat "$scratch/out"
    failures=$((failures + 1))
  elif [ "$(wc -l <"$scratch/out")" -ne 1 ]; then
    echo "FAIL: $why ($file) reported more than the one violation:"
    cat "$scratch/out"
    failures=$((failures + 1))
  fi
done

[ $failures -eq 0 ] && echo "all ${#CASES[@]} kinds of violation refused"
exit $((failures > 0))
