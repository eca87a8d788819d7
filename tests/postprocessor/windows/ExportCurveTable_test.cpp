// The Export commands of a Time Series window on two stored curves, checked against the programs
// users open the output in: the exact table bytes, the editor's argument list through a stand-in
// opener on PATH, the workbook read back by openpyxl and converted by the spreadsheet program, and
// a clear message for each thing that can fail.
#include "postprocessor/driver/DrawData.h"
#include "postprocessor/windows/ExportCurveTable.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Prompt.h"
#include "platform/base/TextFile.h"
#include "platform/forms/Application.h"
#include "postprocessor/state.h"
#include "postprocessor/windows/ExportCurveBlocks.h"
#include "tests/support/Await.h"
#include "tests/support/DesktopOpenerStub.h"
#include "tests/support/ScratchFolder.h"

namespace vesk {
namespace {

// What a program prints, or "" when it does not end in time.
std::string Output(const std::string& program, const QStringList& arguments, int timeoutMs = 60000) {
  QProcess process;
  process.start(QString::fromStdString(program), arguments);
  if (!process.waitForFinished(timeoutMs)) return "";
  return (process.readAllStandardOutput() + process.readAllStandardError()).toStdString();
}

class ExportCurveTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    saved = ExportOpener();
    // A data folder whose name a shell would split, unquote and run.
    data = folder.File("run \"one\" $(touch pwned)");
    std::filesystem::create_directories(data);
    programSettings.dataFolder = data;
    portfolio.itemCount = 2;
    for (int i = 1; i <= 2; ++i) {
      portfolio.item[static_cast<size_t>(i)].itemWindow = 3;
      portfolio.item[static_cast<size_t>(i)].itemPlotType = kTimeSeries;
    }
    portfolio.window[3].windowType = kTimeSeries;
    AddCurve(1, {{1, 20.5f}, {2, 21}});
    AddCurve(2, {{1, -3}, {2, 18}});
    // The side file names only the first curve.
    ASSERT_TRUE(base::WriteLines(data + "/window3.tmp", {"----New Line", "Temp at km 12", "1 20.5", "2 21"}));
  }
  void TearDown() override { ExportOpener() = saved; }
  void AddCurve(int j, const std::vector<std::pair<float, float>>& points) {
    for (const auto& [x, y] : points) AppendCurvePoint(sharedDrawData.curves, CurveNumber(3, j), x, y);
    sharedDrawData.curves.curveSourceKey[3][static_cast<size_t>(j)] = "lake";
  }
  void RecordOpening() {
    ExportOpener() = [this](const std::string& path) {
      opened.push_back(path);
      return true;
    };
  }
  std::string Dat() const { return data + "/window3.dat"; }

  testsupport::ScratchFolder folder;
  std::string data;
  base::ScriptedPrompter prompter;
  std::function<bool(const std::string&)> saved;
  std::vector<std::string> opened;
};

TEST_F(ExportCurveTableTest, ToFileWritesTheTableAndTheEditorGetsThePathAsOneArgument) {
  const std::string record = folder.File("argv.txt");
  {
    const auto opener = testsupport::DesktopOpenerStub::Recording(folder.File("bin"), record);
    prompter.AnswerMessage(base::MsgResult::Yes);
    ExportWindowData(3, 0);
  }
  EXPECT_EQ(base::ReadBytes(Dat()).value(), "  1  20.5 -3 \r\n  2  21  18 \r\n");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "Data saved in file: " + Dat() + "\nOpen file in Notepad?");
  testsupport::Await([&] { return std::filesystem::exists(record); });
  EXPECT_EQ(base::ReadLines(record).value(), (std::vector<std::string>{"1", Dat()}));
  EXPECT_FALSE(std::filesystem::exists(folder.File("pwned")));
  EXPECT_FALSE(std::filesystem::exists(data + "/window3.xlsx")) << "to File never starts the spreadsheet";
}

TEST_F(ExportCurveTableTest, AWorkbookThatNoProgramOpensIsNamedWithTheFolderItWasWrittenTo) {
  // The desktop's opener runs but finds no program for the workbook, as xdg-open says by code 3.
  forms::EnsureApplication();
  {
    const auto opener = testsupport::DesktopOpenerStub::Failing(folder.File("bin"), 3);
    ExportWindowData(3, 1);
  }
  // The opener's end is heard on the event loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (prompter.messages.empty() && std::chrono::steady_clock::now() < deadline) {
    forms::Application::DoEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "The file " + data +
                                             "/window3.xlsx was written, but no program opened it: the desktop's "
                                             "opener ended with code 3.");
}

TEST_F(ExportCurveTableTest, ToExcelWritesAWorkbookThatOpenpyxlAndTheSpreadsheetProgramRead) {
  RecordOpening();
  ExportWindowData(3, 1);
  EXPECT_TRUE(prompter.messages.empty());
  const std::string book = data + "/window3.xlsx";
  ASSERT_EQ(opened, std::vector<std::string>{book});

  // The system's Python with its openpyxl (a package of the build): the sheet names, rows 1 to 3
  // from column 1, and column B's width in whole characters (the writer adds the cell padding).
  const char* script =
      "import sys, openpyxl\n"
      "b = openpyxl.load_workbook(sys.argv[1])\n"
      "s = b['Export']\n"
      "print(b.sheetnames)\n"
      "for r in s.iter_rows(min_row=1, max_row=3, max_col=3, values_only=True): print(r)\n"
      "print(int(s.column_dimensions['B'].width))\n";
  EXPECT_EQ(Output("/usr/bin/python3", {"-c", script, QString::fromStdString(book)}),
            "['Export']\n(None, 'Temp at km 12', None)\n(1, 20.5, -3)\n(2, 21, 18)\n13\n");

  // LibreOffice's other parts bring soffice without the spreadsheet program.
  if (QStandardPaths::findExecutable("soffice").isEmpty() ||
      !std::filesystem::exists("/usr/lib/libreoffice/share/registry/calc.xcd")) {
    GTEST_SKIP() << "the spreadsheet program of soffice (libreoffice-calc-nogui) is not installed: the workbook is not opened by it";
  }
  const std::string out = folder.File("csv");
  Output("soffice", {QString::fromStdString("-env:UserInstallation=file://" + folder.File("office")), "--headless",
                     "--convert-to", "csv", "--outdir", QString::fromStdString(out), QString::fromStdString(book)},
         120000);
  const auto csv = base::ReadLines(out + "/window3.csv");
  ASSERT_TRUE(csv.ok()) << "the spreadsheet program did not convert " << book;
  EXPECT_EQ(csv.value(), (std::vector<std::string>{",Temp at km 12,", "1,20.5,-3", "2,21,18"}));
}

TEST_F(ExportCurveTableTest, EachFailureIsReportedInPlainWords) {
  // The table cannot be written: a folder stands where it goes.
  std::filesystem::create_directory(Dat());
  RecordOpening();
  ExportWindowData(3, 1);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].prompt.find(Dat()), std::string::npos) << prompter.messages[0].prompt;
  EXPECT_TRUE(opened.empty());
  std::filesystem::remove(Dat());

  // No spreadsheet program to show the workbook.
  prompter.messages.clear();
  ExportOpener() = [](const std::string&) { return false; };
  ExportWindowData(3, 1);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt, "The spreadsheet program cannot be started to show " + data + "/window3.xlsx.");

  // No text viewer either.
  prompter.messages.clear();
  prompter.AnswerMessage(base::MsgResult::Yes);
  ExportWindowData(3, 0);
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[1].prompt, "The text viewer cannot be started to show " + Dat() + ".");
}

TEST_F(ExportCurveTableTest, ASheetTakesNoMoreRowsThanASpreadsheetHolds) {
  RecordOpening();
  CurveBlockSheet sheet;
  sheet.cells = {{1, 2, "Temp", false}, {1'048'576, 1, "1", true}};
  const auto fill = [&](spreadsheet::SheetStream& stream) -> base::Status<base::FileError> {
    WriteSheet(sheet, stream);
    return {};
  };
  ShowExportSheet(3, SheetRows(sheet), fill);
  EXPECT_TRUE(prompter.messages.empty()) << "the last row a sheet holds";
  ASSERT_EQ(opened.size(), 1u);
  sheet.cells.push_back({1'048'577, 1, "2", true});
  std::filesystem::remove(data + "/window3.xlsx");
  ShowExportSheet(3, SheetRows(sheet), fill);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].prompt,
            "The data of window 3 takes 1048577 rows, more than the 1048576 of a sheet: it is in the file " + Dat() +
                " only.");
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(data + "/window3.xlsx"));
}

}  // namespace
}  // namespace vesk
