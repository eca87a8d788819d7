#include "interface/modelfiles/TemplateFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/interface/TestFolder.h"

namespace tez {
namespace {

using testing::TestFolder;

// Branches 1..NBr; DHS(b) = 4 for every branch listed as joining another.
ModelGrid Branches(int NBr, std::vector<int> joining) {
  ModelGrid g;
  g.NBr = NBr;
  g.DHS.Resize(static_cast<size_t>(NBr));
  for (int b : joining) g.DHS[static_cast<size_t>(b)] = 4;
  return g;
}

class TemplateFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(m_folder.File("program"));
    std::filesystem::create_directories(m_folder.File("build"));
    // Each template's bytes name it, CR LF and a 0xB3 included, so a copy from the wrong one shows.
    for (const char* name : {"Qin_br1.def", "Qin_br2.def", "Tin_br1.def", "Cin_br1.def", "Met.def"}) {
      m_folder.Write(std::string("program/") + name, std::string(name) + "\r\nm\xB3/s\r\n");
    }
  }
  std::string Program() const { return m_folder.File("program"); }
  std::string Build() const { return m_folder.File("build"); }
  std::string Copied(const std::string& name) const { return m_folder.Read("build/" + name); }
  std::string Template(const std::string& name) const { return m_folder.Read("program/" + name); }
  std::vector<std::string> Paths(std::vector<std::string> names) const {
    for (std::string& name : names) name = m_folder.File("build/" + name);
    return names;
  }
  TestFolder m_folder;
};

TEST_F(TemplateFilesTest, EachBranchGetsItsCopyUnderTheControlFilesName) {
  const ModelGrid grid = Branches(3, {2, 3});
  const TemplateCopies outflow = MakeW2Outflow(Program(), Build(), grid);
  const TemplateCopies inflow = MakeW2Inflow(Program(), Build(), grid);
  const TemplateCopies temp = MakeW2InflowTemp(Program(), Build(), grid);
  const TemplateCopies wq = MakeW2InflowWQ(Program(), Build(), grid);
  const TemplateCopies met = MakeW2Met(Program(), Build());
  for (const TemplateCopies* c : {&outflow, &inflow, &temp, &wq, &met}) EXPECT_FALSE(c->failure);
  EXPECT_EQ(outflow.written, Paths({"qot_br1.npt"}));
  EXPECT_EQ(inflow.written, Paths({"qin_br1.npt", "qin_br2.npt", "qin_br3.npt"}));
  EXPECT_EQ(met.written, Paths({"met_wb1.npt"}));
  const std::pair<const char*, const char*> copies[] = {
      {"qot_br1.npt", "Qin_br1.def"}, {"qin_br1.npt", "Qin_br1.def"}, {"qin_br2.npt", "Qin_br2.def"},
      {"qin_br3.npt", "Qin_br2.def"}, {"tin_br3.npt", "Tin_br1.def"}, {"cin_br2.npt", "Cin_br1.def"},
      {"met_wb1.npt", "Met.def"}};
  for (const auto& [copy, from] : copies) EXPECT_EQ(Copied(copy), Template(from)) << copy;

  // Two open branches: the second outflow is the second inflow.
  const TemplateCopies bothOpen = MakeW2Outflow(Program(), Build(), Branches(2, {}));
  EXPECT_EQ(bothOpen.written, Paths({"qot_br1.npt", "qot_br2.npt"}));
  EXPECT_EQ(Copied("qot_br2.npt"), Template("Qin_br2.def"));
}

TEST_F(TemplateFilesTest, AMissingTemplateEndsItsCopierAndNamesTheTemplate) {
  std::filesystem::remove(m_folder.File("program/Qin_br2.def"));
  const TemplateCopies inflow = MakeW2Inflow(Program(), Build(), Branches(3, {2, 3}));
  EXPECT_EQ(inflow.written, Paths({"qin_br1.npt"}));
  EXPECT_EQ(inflow.notWritten, Paths({"qin_br2.npt", "qin_br3.npt"}));
  ASSERT_TRUE(inflow.failure);
  EXPECT_EQ(inflow.failure->message,
            "MakeW2Inflow:  Error 53 File not found\r\rprobably finding path:\r\r" + m_folder.File("program/Qin_br2.def"));
  EXPECT_FALSE(std::filesystem::exists(m_folder.File("build/qin_br2.npt")));

  std::filesystem::remove(m_folder.File("program/Met.def"));
  const TemplateCopies met = MakeW2Met(Program(), Build());
  ASSERT_TRUE(met.failure);
  EXPECT_EQ(met.failure->message,
            "MakeW2Met:  Error 53 File not found\r\rprobably finding path:\r\r" + m_folder.File("program/Met.def"));

  const TemplateCopies locked = MakeW2InflowTemp(Program(), m_folder.File("no such folder"), Branches(1, {}));
  ASSERT_TRUE(locked.failure);
  EXPECT_TRUE(locked.failure->message.starts_with("MakeW2InflowTemp:  Error 75 Path/File access error")) << locked.failure->message;
}

}  // namespace
}  // namespace tez
