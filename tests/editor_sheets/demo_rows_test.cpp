// Every row the Editor shows for the demo project's showcase character and
// item, formatted with a new project's data: none may show "[n]". The
// listing stays beside the test program as demo_rows.txt (Shift-JIS).
#include <cstdio>

#include "common/text_limiter.h"
#include "demo/demo_flows.h"
#include "editor/sheets/row_texts.h"
#include "tests/editor_sheets/sheet_test_data.h"

namespace {

// True when a "[" starts a character of the Shift-JIS text (a trail byte of
// a double-byte character may have the same value).
bool HasMissingMark(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (SjisIsLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
      ++i;
      continue;
    }
    if (text[i] == '[') return true;
  }
  return false;
}

class DemoRows : public ::testing::Test {
 protected:
  void SetUp() override {
    m_SavedCommon = CommonPalette;
    m_SavedStage = EditStage;
    Database = cEdDatabase();
    GValInfoList.assign(kCommonVariableCount, cEdValInfo());
    CommonPalette.Validate();
    EditStage.Normalize();
    OpenDataSheet = kOpenSheetChara;
  }
  void TearDown() override {
    CommonPalette = m_SavedCommon;
    EditStage = m_SavedStage;
    GValInfoList.clear();
    OpenDataSheet = kOpenSheetNone;
  }
  cEdCommonPalette m_SavedCommon;
  cEdStage m_SavedStage;
};

TEST_F(DemoRows, EveryRowNamesWhatItRefersTo) {
  std::vector<std::string> rows;
  std::string row;
  const cVector<cEdFlow> flows = DemoCharaFlows();
  for (int i = 0; i < flows.Size(); ++i) {
    const cEdFlow& flow = flows[i];
    FlowRowText(row, i, flow);
    rows.push_back(row);
    for (const cEdCondition& c : flow.m_Conditions) {
      FormatCondition(row, 0, c);
      rows.push_back("  " + row);
    }
    for (const cEdKeyCondition& k : flow.m_KeyConditions) {
      KeyCondRowText(row, 0, k);
      rows.push_back("  " + row);
    }
    for (const cEdCommand& c : flow.m_Commands) {
      CmdRowText(row, 0, c);
      rows.push_back("  " + row);
    }
  }
  OpenDataSheet = kOpenSheetItemCommand;
  for (const cEdCommand& c : DemoItemCommands()) {
    FormatItemCommandRow(row, 0, c);
    rows.push_back("item " + row);
  }

  FILE* fp = std::fopen("demo_rows.txt", "wb");
  ASSERT_NE(fp, nullptr);
  for (const std::string& r : rows) std::fprintf(fp, "%s\r\n", r.c_str());
  std::fclose(fp);

  ASSERT_GT(rows.size(), 40u);
  std::vector<bool> kinds(kCondKindCount, false);
  for (const cEdFlow& f : flows)
    for (const cEdCondition& c : f.m_Conditions) kinds[c.m_Kind] = true;
  for (int k = 1; k < kCondKindCount; ++k) EXPECT_TRUE(kinds[k]) << "condition kind " << k;
  for (const std::string& r : rows) {
    EXPECT_FALSE(HasMissingMark(r)) << r;
    EXPECT_FALSE(r.empty());
  }
  EXPECT_EQ(rows[0], "×12 - A");
  EXPECT_EQ(rows[1], "  コモン変数条件 ： 「001 」 が 0 である");
  EXPECT_TRUE(HasMissingMark("ー[3]"));
  EXPECT_FALSE(HasMissingMark("ー"));
}

}  // namespace
