#pragma once
// The shared state of vesk32, which every form and module reads and changes.
//
// The state is held in namespace-level objects (portfolio, runs, programFlags, ...), each declared
// inline in its own header under postprocessor/state/ so that the whole program shares it, and
// registered with StateReset beside its declaration. ResetProgramState() puts every registered
// object back to its start values, the defaults of its type; tests call it before each case. To
// add state: a new header in postprocessor/state/ declaring its object and its StateReset, and one
// include line below.
//
// The record and table types live with their readers in postprocessor/runfiles/, so that the file
// readers stay free of the program state and can be tested alone.
#include "postprocessor/state/portfolio_model.h"
#include "postprocessor/state/program_flags.h"
#include "postprocessor/state/run_header.h"
#include "postprocessor/state/run_slots.h"
#include "postprocessor/state/state_reset.h"
#include "postprocessor/state/fielddata.h"
#include "postprocessor/state/runlist.h"
#include "postprocessor/state/settings.h"
#include "postprocessor/state/tables.h"
#include "postprocessor/state/window_forms.h"
#include "postprocessor/state/draw.h"
#include "postprocessor/state/driver.h"
#include "postprocessor/state/startup.h"
#include "postprocessor/state/file_dialog.h"
#include "postprocessor/state/save_as.h"
#include "postprocessor/state/constituent_list.h"
#include "postprocessor/state/editor.h"
#include "postprocessor/state/plot_command.h"
#include "postprocessor/state/time_selection.h"
#include "postprocessor/state/compatibility.h"
#include "postprocessor/state/plot_devices.h"
#include "postprocessor/state/animation.h"
#include "postprocessor/state/avi_recording.h"
#include "postprocessor/state/plot_windows.h"
#include "postprocessor/state/side_file.h"
#include "postprocessor/state/autoprofile.h"
