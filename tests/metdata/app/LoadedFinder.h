#pragma once
// The finder's main window of each edition, loaded without catalogues: the load stops after
// sizing the window for its edition and setting its captions, which is what the layout checks
// look at.
#include <gtest/gtest.h>

#include "metdata/app/frmMain.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "tests/support/ScratchFolder.h"

namespace wendlor {

template <class Check>
void ForEachLoadedEdition(Check check) {
  forms::EnsureApplication();
  for (Edition edition : {Edition::Release, Edition::Research}) {
    SCOPED_TRACE(edition == Edition::Research ? "research" : "release");
    base::ScriptedPrompter prompter;
    testsupport::ScratchFolder program;
    frmMain window(edition, program.Path());
    window.EndProgram = [] {};
    window.Form_Load("");
    check(window);
  }
}

}  // namespace wendlor
