// The titles dialog read back into a set of titles.
#include <gtest/gtest.h>

#include <memory>

#include "platform/forms/Application.h"
#include "platform/forms/ModalScript.h"
#include "postprocessor/dialogs/TitlesDialog.h"
#include "postprocessor/dialogs/frmtitles.h"
#include "postprocessor/state.h"

namespace vesk::dialogs {
namespace {

class TitlesDialog : public ::testing::Test {
 protected:
  // The application must exist before a form is built, so the form is created here and not as a
  // plain member. The titles live in global state, which is reset for each test.
  void SetUp() override {
    forms::EnsureApplication();
    ResetProgramState();
    form = std::make_unique<frmtitles>();
  }
  std::unique_ptr<frmtitles> form;
  forms::ModalScript modal;
};

TEST_F(TitlesDialog, AnEmptyOrDefaultRowMeansTheBuiltTitleAndTheRedrawReusesTheData) {
  PlotWindowSettings& s = portfolio.window[2];
  s.plotTitle = "Lake", s.plotTitleDefault = 0;
  s.xTitle = "built x", s.xTitleDefault = 1;
  s.yTitle = "Depth", s.yTitleDefault = 0;
  s.hgTitle = "Flows", s.hgTitleDefault = 0;
  // WindowTitles(2) refers to the titles of window 2, the settings that s names, so the results
  // can be read through s afterwards.
  FillTitlesDialog(*form, WindowTitles(2));
  EXPECT_EQ(programFlags.ignoreEvents, 0);
  EXPECT_EQ(form->chkxtitle.Value(), 1);
  EXPECT_FALSE(form->txtxtitle.Visible());
  EXPECT_TRUE(form->txtplottitle.Visible());
  EXPECT_EQ(form->txtytitle.Text(), "Depth");
  // A default row hides its box; opening it shows the box with the built title as the text to
  // start from.
  OpenTitleForTyping(*form, TitleRow::X);
  EXPECT_TRUE(form->txtxtitle.Visible());
  EXPECT_EQ(form->txtxtitle.Text(), "built x");
  modal.Then([](forms::Form& f) {
    auto& d = static_cast<frmtitles&>(f);
    // Three rows leave the dialog in three ways: a title typed over a built one, a box emptied,
    // and a default box ticked.
    d.txtxtitle.SetText("Days");
    d.txtytitle.SetText("");
    d.chkplttitle.SetValue(1);
    EXPECT_FALSE(d.txtplottitle.Visible());
    d.txtxtitle.PressKey(13);  // Enter presses OK
  });
  // Raised beforehand so that the 0 checked below proves the edit cleared it and the redraw does
  // not load the data again.
  programFlags.reloadData = 1;
  int redrawn = 0;
  EditTitles(*form, WindowTitles(2), [&] { ++redrawn; });
  EXPECT_EQ(redrawn, 1);
  EXPECT_EQ(programFlags.reloadData, 0);
  EXPECT_EQ(s.xTitle, "Days");
  EXPECT_EQ(s.xTitleDefault, 0);
  EXPECT_EQ(s.yTitleDefault, 1) << "an emptied title is built again";
  // Only the default flag changes for an emptied row; the stored text stays until the title is
  // built again.
  EXPECT_EQ(s.yTitle, "Depth");
  EXPECT_EQ(s.plotTitleDefault, 1);
  EXPECT_EQ(s.hgTitle, "Flows") << "the panel's titles are another set";
  EXPECT_EQ(s.hgTitleDefault, 0);
  EXPECT_EQ(portfolio.portfolioChanged, 1);
}

}  // namespace
}  // namespace vesk::dialogs
