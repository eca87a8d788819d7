// The item editor wired into the portfolio window: a run chosen in the window's own run list, a
// plot type and a window clicked, Add Item and PLOT pressed.
#include <QApplication>
#include <QKeyEvent>

#include "platform/forms/FormsImpl.h"
#include "postprocessor/dialogs/frmtime.h"
#include "postprocessor/state.h"
#include "postprocessor/state/runlist.h"
#include "tests/support/vesk32/AppFixture.h"

namespace vesktest {
namespace {

// Every test of this class begins with the program started and the run "lake" chosen through the
// window's own lists, so that a new item has a run to refer to.
class EditorFormTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(Start());
    runFolder = scratch->File("runs");
    WriteRun(runFolder, "lake");
    Window().dirbox1.SetPath(runFolder);
    // The run is looked up by name, so its place in the list does not matter. Selecting the line
    // is what sets currentRunName, and the check below stops the test early if the run was not
    // found.
    for (int i = 0; i < Window().lstadd.ListCount(); ++i) {
      if (Window().lstadd.List(i) == "lake") Window().lstadd.SetListIndex(i);
    }
    ASSERT_EQ(vesk::runList.currentRunName, "lake");
  }
  std::string runFolder;
};

// The item being edited lives in kEditSlot until Add Item stores it as a numbered item. Items
// count from 1, so the new one is found at itemCount. PLOT is off while an edit is pending and on
// again once the item is stored.
TEST_F(EditorFormTest, AddAProfileItemAndPlotIt) {
  vesk::frmadd& f = Window();
  const int itemsBefore = vesk::portfolio.itemCount;
  f.optprofile.SetValue(true);
  EXPECT_TRUE(f.TTEXT.Visible());
  EXPECT_FALSE(f.cmdgoplot.Enabled());
  // The focus is placed elsewhere first, so that finding it on Add Item afterwards can only be the
  // work of the window choice.
  f.tlstitems.SetFocus();
  f.Optwindow[2]->SetValue(true);  // window 3
  EXPECT_EQ(vesk::portfolio.item[vesk::kEditSlot].itemWindow, 3);
  EXPECT_EQ(f.ActiveControl(), &f.cmdexitadd) << "choosing a window leads on to Add Item";
  f.cmdexitadd.Press();
  ASSERT_EQ(vesk::portfolio.itemCount, itemsBefore + 1);
  const vesk::PortfolioItem& item = vesk::portfolio.item[vesk::portfolio.itemCount];
  EXPECT_EQ(item.itemPlotType, vesk::kProfile);
  EXPECT_EQ(item.itemWindow, 3);
  EXPECT_EQ(item.itemRunName, "lake");
  EXPECT_EQ(f.tlstitems.ListIndex(), vesk::portfolio.itemCount);  // "New Item" selected again
  EXPECT_EQ(f.cmdexitadd.Caption(), "Add Item");
  EXPECT_TRUE(f.cmdgoplot.Enabled());

  f.cmdgoplot.Press();
  EXPECT_TRUE(prompter->messages.empty());
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(forms->PlotWindow(3).Visible());
  EXPECT_EQ(forms->PlotWindow(3).Caption(), "(new)-3");
}

TEST_F(EditorFormTest, ItemLineLoadsTheEditor) {
  vesk::frmadd& f = Window();
  f.Opttimeseries.SetValue(true);
  f.Optwindow[1]->SetValue(true);
  f.DTEXT.Type("2.5");
  f.cmdexitadd.Press();
  const int k = vesk::portfolio.itemCount;
  // List lines count from 0 and items from 1, so item k stands on line k - 1.
  f.tlstitems.SetListIndex(k - 1);
  EXPECT_EQ(f.cmdexitadd.Caption(), "Replace Item");
  EXPECT_TRUE(f.Opttimeseries.Value());
  // The depth comes back as a formatted number with a leading blank in place of a sign, not as the
  // text that was typed.
  EXPECT_EQ(f.DTEXT.Text(), " 2.5");
  EXPECT_EQ(f.ETEXT.Text(), "");
}

// Day 1 is 01/01/90 00:00, so the typed 01/02/90 becomes day 2, shown as "2." in the dialog and
// then in the Day box.
TEST_F(EditorFormTest, DayPickerOfAProfileItemTakesATypedDate) {
  vesk::frmadd& f = Window();
  f.optprofile.SetValue(true);
  modal->Then([](forms::Form& form) {
    auto& time = dynamic_cast<vesk::dialogs::frmtime&>(form);
    EXPECT_EQ(time.lblt1b.Caption(), "01/01/90 00:00");
    // The box is emptied first so that the typed date does not join the text already in it.
    time.txttime.SetText("");
    time.txttime.Type("01/02/90");
    EXPECT_EQ(time.lbltime.Caption(), "2.");
    time.cmdok.Press();
  });
  f.TTEXT.Click();
  ASSERT_EQ(modal->shownCaptions.size(), 1u);
  EXPECT_EQ(modal->shownCaptions[0], "Select Time");
  EXPECT_EQ(f.TTEXT.Text(), "2.");
  // Taking over another day counts as an edit of the item, so PLOT stays off until the item is
  // stored.
  EXPECT_FALSE(f.cmdgoplot.Enabled());
}

TEST_F(EditorFormTest, DayBoxOfAProfileItemTakesNoKeyAtAll) {
  vesk::frmadd& f = Window();
  f.optprofile.SetValue(true);
  f.Optwindow[1]->SetValue(true);
  f.cmdexitadd.Press();
  const int items = vesk::portfolio.itemCount;
  f.tlstitems.SetListIndex(items - 1);  // the Profile item
  ASSERT_TRUE(f.TTEXT.Visible());
  const std::string day = f.TTEXT.Text();
  ASSERT_EQ(day, " 1");
  f.TTEXT.SetFocus();
  // The keys go to the Qt widget itself, so they pass through the same event handling as real
  // typing. That matters for Delete, which elsewhere in this window removes the selected item.
  QWidget* box = f.TTEXT.Handle().widget.data();
  for (const auto& [key, text] : std::initializer_list<std::pair<Qt::Key, QString>>{
           {Qt::Key_Backspace, ""}, {Qt::Key_Home, ""}, {Qt::Key_Delete, ""}, {Qt::Key_7, "7"}, {Qt::Key_Return, "\r"}}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &event);
  }
  EXPECT_EQ(f.TTEXT.Text(), day);
  EXPECT_EQ(vesk::portfolio.itemCount, items) << "Delete in the Day box removes no item either";
  EXPECT_TRUE(f.cmdgoplot.Enabled()) << "the box did not change";
}

TEST_F(EditorFormTest, DeleteKeyRemovesTheSelectedItemUnlessATextBoxHasTheFocus) {
  vesk::frmadd& f = Window();
  for (const char* depth : {"1", "2"}) {
    f.Opttimeseries.SetValue(true);
    f.Optwindow[1]->SetValue(true);
    f.DTEXT.SetText("");
    f.DTEXT.Type(depth);
    f.cmdexitadd.Press();
  }
  const int items = vesk::portfolio.itemCount;
  ASSERT_GE(items, 2);
  const std::string lastDepth = vesk::portfolio.item[items].itemDepthText;
  // A failed ASSERT in this lambda leaves only the lambda, not the test. The key is sent to
  // whichever control has the focus, so the caller chooses the target with SetFocus.
  auto pressDelete = [&f] {
    ASSERT_NE(f.ActiveControl(), nullptr);
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(f.ActiveControl()->Handle().widget.data(), &event);
  };

  f.tlstitems.SetListIndex(items - 1);  // the line of the second-to-last item
  f.DTEXT.SetFocus();
  pressDelete();
  EXPECT_EQ(vesk::portfolio.itemCount, items) << "Delete in the Depth box edits the text only";

  f.tlstitems.SetFocus();
  pressDelete();
  ASSERT_EQ(vesk::portfolio.itemCount, items - 1);
  EXPECT_EQ(vesk::portfolio.item[items - 1].itemDepthText, lastDepth) << "the last item moved up";
  EXPECT_EQ(vesk::portfolio.portfolioChanged, 1);
}

}  // namespace
}  // namespace vesktest
