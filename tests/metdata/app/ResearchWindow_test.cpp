// The research edition's window on an X display, with a station selected, as a picture to look at.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "metdata/app/frmMain.h"
#include "platform/base/Prompt.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormsImpl.h"
#include "ProgramFolder.h"
#include "tests/support/Await.h"

namespace wendlor {
namespace {

void LetItPaint() {
  for (auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
       std::chrono::steady_clock::now() < end;) {
    forms::Application::DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Pixels of the screen picture under the control that are mostly blue.
int BluePixels(const QImage& screen, const forms::Control& control) {
  const QWidget* widget = control.Handle().widget;
  const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  int blue = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = screen.pixelColor(x, y);
      if (c.blue() > 150 && c.red() < 100 && c.green() < 100) ++blue;
    }
  return blue;
}

TEST(ResearchWindow, ASelectedIshdStationIsShownWithItsYearsAndTimeShift) {
  // The test runs against an X server of its own; the suite's default is offscreen.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  forms::EnsureApplication();
  ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
  base::ScriptedPrompter prompter;
  ProgramFolder folders;
  TempFolder archives;
  archives.Write("723403.1990-1995.zip", {});
  folders.program.Write("folder.ISHD.txt", {archives.Path()});
  frmMain window(Edition::Research, folders.program.Path());
  ASSERT_TRUE(window.Form_Load(folders.ControlFile()));
  window.form.Show();
  window.lstISHDFind->SetListIndex(0);
  window.lstYears->SetListIndex(3);
  ASSERT_EQ(window.lblYr->Caption(), "1993");
  ASSERT_EQ(window.lblZoneAdjustment->Caption(), "GMT-6");
  // The blue time shift reaches the screen once the window has painted.
  QImage screen;
  const bool blue = testsupport::Await(
      [&] {
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        return !screen.isNull() && BluePixels(screen, *window.lblZoneAdjustment) > 10;
      },
      forms::Application::DoEvents);
  ASSERT_FALSE(screen.isNull());
  const std::string picture = "wendlor_research_window.png";
  ASSERT_TRUE(screen.save(QString::fromStdString(picture)));
  std::cout << "wendlor research window picture: " << std::filesystem::absolute(picture) << "\n";
  EXPECT_TRUE(blue) << "no blue time shift on the screen";
  EXPECT_TRUE(prompter.messages.empty());
  window.form.Hide();
}

TEST(ReleaseWindow, TheInstalledCataloguesListStationsAroundTheSampleLake) {
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  forms::EnsureApplication();
  base::ScriptedPrompter prompter;
  // A program folder as the build makes it: the shipped catalogues beside the program.
  TempFolder program;
  for (const auto& entry : std::filesystem::directory_iterator(SOURCE_ROOT "/metdata/catalogues"))
    if (entry.path().extension() == ".txt")
      std::filesystem::copy_file(entry.path(), std::filesystem::path(program.Path()) / entry.path().filename());
  for (Edition edition : {Edition::Research, Edition::Release}) {
    frmMain window(edition, program.Path());
    ASSERT_TRUE(window.Form_Load(SOURCE_ROOT "/samples/met/lake/w2_con.npt"));
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(window.txtRLat->Text(), "30.4");
    // The first radius search of 100 km around the lake: Austin's stations in every list.
    EXPECT_EQ(window.txtRadius->Text(), "100");
    for (const forms::ListBox* list : {window.lstFind.get(), window.lstNCDCFind.get(), window.lstISHDFind.get()}) {
      ASSERT_GT(list->ListCount(), 0);
    }
    bool austin = false;
    for (int k = 0; k < window.lstISHDFind->ListCount(); ++k)
      austin = austin || window.lstISHDFind->List(k).starts_with("722540\tAUSTIN-BERGSTROM");
    EXPECT_TRUE(austin);
    if (edition == Edition::Research) continue;
    window.form.Show();
    LetItPaint();
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const std::string picture = "wendlor_sample_lake_search.png";
    ASSERT_TRUE(screen.save(QString::fromStdString(picture)));
    std::cout << "wendlor search picture: " << std::filesystem::absolute(picture) << "\n";
    window.form.Hide();
  }
}

}  // namespace
}  // namespace wendlor
