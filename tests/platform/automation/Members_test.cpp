/*
 * Checks how values convert between variant types and how members are found in the application's
 * class table. The conversion test runs a table of inputs through ConvertValue and looks at the
 * output only where success is expected. The lookup test walks the table once by name, then
 * spot-checks lookups by identifier.
 */
#include "platform/automation/Members.h"

#include <gtest/gtest.h>

#include "platform/automation/Reelsp2Application.h"

namespace automation {
namespace {

TEST(ConvertValue, NumbersNarrowWidenAndTurnIntoBoolButTextStaysText) {
  struct Case {
    Value in;
    VarType type;
    bool ok;
    Value out;
  } cases[] = {
      {int32_t(40000), VarType::I2, true, int16_t(-25536)},  // the low 16 bits
      {int16_t(-2), VarType::I4, true, int32_t(-2)},
      {true, VarType::I2, true, int16_t(-1)},
      {int16_t(0), VarType::Bool, true, false},
      {int32_t(7), VarType::Bool, true, true},
      {2.6, VarType::I4, true, int32_t(3)},
      {int32_t(5), VarType::R8, true, 5.0},
      {1e12, VarType::I4, false, {}},
      {std::string("12"), VarType::I4, false, {}},
      {int32_t(12), VarType::Bstr, false, {}},
      {std::string("a"), VarType::Bstr, true, std::string("a")},
  };
  for (const Case& c : cases) {
    Value out;
    EXPECT_EQ(ConvertValue(c.in, c.type, out), c.ok) << c.in.index() << " to " << int(c.type);
    if (c.ok) {
      EXPECT_EQ(out, c.out) << c.in.index() << " to " << int(c.type);
    }
  }
}

TEST(Reelsp2Application, DispatchIdentifiersFollowTheTableOrderAndFindTheirNames) {
  const ClassInfo& cls = Reelsp2Application();
  ASSERT_EQ(cls.members.size(), 60u);
  // An identifier is the table position plus one, so inserting or reordering an entry shifts the
  // later identifiers and fails here.
  for (size_t i = 0; i < cls.members.size(); ++i) {
    EXPECT_EQ(cls.members[i].dispid, int32_t(i + 1)) << cls.members[i].name;
    EXPECT_EQ(FindMember(cls, cls.members[i].name), &cls.members[i]);
  }
  EXPECT_STREQ(FindMember(cls, kCaptureSingleFrame)->name, "CaptureSingleFrame");
  EXPECT_STREQ(FindMember(cls, kSelectRegion)->name, "SelectRegion");
  EXPECT_TRUE(FindMember(cls, kSelectRegion)->longCall);
  // Sixty members take 1 to 60, so 61 is the first number past the table.
  EXPECT_EQ(FindMember(cls, 61), nullptr);
}

}  // namespace
}  // namespace automation
