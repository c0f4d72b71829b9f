// The element records of a story save: their bytes, which do not depend on
// the data version, and the stored character that follows its parent.
#include "game/data/story_records.h"

#include <cstring>

#include "common/dat_file.h"
#include "tests/game_data/game_data_test_support.h"

namespace {

class StoryRecordsTest : public cGameDataTest {
 protected:
  // The bytes a record writes, without the file's version word.
  static std::vector<uint8_t> BytesOf(cRecord& record) {
    // This is an EXPECT rather than an ASSERT, so a failed write still goes on to read whatever
    // record.dat holds.
    EXPECT_EQ(record.Save("record.dat"), 1);
    std::vector<uint8_t> bytes = ReadFileBytes("record.dat");
    // Dropping the leading 4-byte version word leaves only the record's own bytes, so records
    // saved under different versions can be compared.
    return std::vector<uint8_t>(bytes.begin() + 4, bytes.end());
  }
  // Concatenates each word as 4 little-endian bytes. For example, Words({1, 3}) gives 01 00 00 00
  // 03 00 00 00.
  static std::vector<uint8_t> Words(std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> bytes;
    for (uint32_t w : words) {
      std::vector<uint8_t> le = Le32(w);
      bytes.insert(bytes.end(), le.begin(), le.end());
    }
    return bytes;
  }
};

TEST_F(StoryRecordsTest, TextAndPairHaveTheSameBytesInEveryVersion) {
  // The loop checks that the text and pair records write identical bytes under versions 100 and
  // 181 and under kDataVersion.
  for (int version : {100, 181, int(kDataVersion)}) {
    DatSetVersion(version, 1);
    cStoryText text;
    text.m_Value = -2;
    text.m_Text = "ab";
    // The value -2 is written as its two's-complement word 0xFFFFFFFE. The text "ab" is written as
    // a length of 3, which counts the terminating zero, followed by those three bytes.
    std::vector<uint8_t> want = Words({1, 0xFFFFFFFE, 1, 3});
    want.insert(want.end(), {'a', 'b', 0});
    EXPECT_EQ(BytesOf(text), want) << version;
    cStoryText back;
    // Reads back the file that the BytesOf call above just wrote under the same version.
    ASSERT_EQ(back.Load("record.dat"), 1);
    EXPECT_EQ(back.m_Value, -2);
    EXPECT_EQ(back.m_Text, "ab");

    cStoryPair pair;
    pair.m_First = 7;
    pair.m_Second = 300;
    EXPECT_EQ(BytesOf(pair), Words({2, 7, 300, 0})) << version;
  }
}

TEST_F(StoryRecordsTest, StoredCharacterIsFiveValuesThenTheWholeEntry) {
  cStoryChara stored;
  for (int i = 0; i < 4; ++i) stored.m_Values[i] = 10 + i;
  stored.m_Extra = 99;
  stored.m_Chara = PlacedChara(1, 6);
  std::vector<uint8_t> bytes = BytesOf(stored);
  // The stored character begins with a word 5, then the four values, the extra value and a 0 word.
  const std::vector<uint8_t> head = Words({5, 10, 11, 12, 13, 99, 0});
  ASSERT_GT(bytes.size(), head.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + head.size()), head);
  // Copying the member into a standalone cEdChara gives the reference bytes that must follow the
  // head exactly.
  cEdChara alone = stored.m_Chara;
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + head.size(), bytes.end()), BytesOf(alone));

  ASSERT_EQ(stored.Save("record.dat"), 1);
  cStoryChara back;
  ASSERT_EQ(back.Load("record.dat"), 1);
  EXPECT_EQ(back.m_Values[3], 13);
  EXPECT_EQ(back.m_Extra, 99);
  EXPECT_EQ(back.m_Chara.m_GraphicNo, 6);
}

TEST_F(StoryRecordsTest, StoredCharacterFollowsLaterEditsOfItsParent) {
  m_Common.m_vCharaPal.assign(2, cEdChara());
  m_Common.m_vCharaPal[1].m_Hp = 30;
  cStoryChara stored;
  stored.m_Chara = PlacedChara(1);
  stored.m_Chara.m_InheritKind = kPaletteCommon;
  stored.m_Chara.m_InheritNo = 1;
  // Every inherit group is switched on, pointing at entry 1 of the common palette.
  stored.m_Chara.m_bbInherit.assign(kCharaInheritGroups, 1);
  ASSERT_EQ(stored.Save("record.dat"), 1);
  // The parent changes after the save, yet the load returns 45. So inherited values are taken from
  // the palette when the record is read, not from the file.
  m_Common.m_vCharaPal[1].m_Hp = 45;
  cStoryChara back;
  ASSERT_EQ(back.Load("record.dat"), 1);
  EXPECT_EQ(back.m_Chara.m_Hp, 45);
}

TEST_F(StoryRecordsTest, ListsCopyAndEraseByValue) {
  cVector<cStoryChara> list(3);
  // The extra values 1, 2 and 3 mark the elements, so after erasing element 0 of the copy its
  // elements read 2 and 3.
  for (int i = 0; i < 3; ++i) list[i].m_Extra = i + 1;
  list[2].m_Chara.m_Name = "third";
  cVector<cStoryChara> copy = list;
  copy.EraseAt(0);
  ASSERT_EQ(copy.Size(), 2);
  EXPECT_EQ(copy[0].m_Extra, 2);
  EXPECT_EQ(copy[1].m_Extra, 3);
  EXPECT_EQ(copy[1].m_Chara.m_Name, "third");
  // The original keeps its three elements, so erasing from the copy left it alone.
  EXPECT_EQ(list.Size(), 3);
  // The copies write their own members.
  std::vector<uint8_t> a = BytesOf(copy[1]), b = BytesOf(list[2]);
  EXPECT_EQ(a, b);
}

}  // namespace
