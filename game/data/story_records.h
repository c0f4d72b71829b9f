// The element records a story save keeps in its lists (the story save
// itself, cStorySave, is one of the Game's own records): texts, pairs of
// values and stored characters. Their layout is the same for every data
// version.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/record.h"
#include "editor/data/palette_entry.h"

// A value with a text. File: u32 1, i32 m_Value, u32 1, the string m_Text.
class cStoryText : public cRecord {
 public:
  int32_t m_Value = 0;
  std::string m_Text;

  cStoryText();
  cStoryText(const cStoryText& other) = default;
  cStoryText& operator=(const cStoryText& other) = default;
  void RegisterFields(int version) override;
};

// Two values. File: u32 2, i32 m_First, i32 m_Second, u32 0.
class cStoryPair : public cRecord {
 public:
  int32_t m_First = 0;
  int32_t m_Second = 0;

  cStoryPair();
  cStoryPair(const cStoryPair& other) = default;
  cStoryPair& operator=(const cStoryPair& other) = default;
  void RegisterFields(int version) override;
};

// A stored character: five values and a whole character entry. File: u32 5,
// m_Values[0..3] and m_Extra as i32, u32 0, then m_Chara as a character
// entry is stored. Reading the entry inherits and validates it against the
// palettes as they stand then (a stored character follows later edits of
// its parent entry); writing validates it first.
class cStoryChara : public cRecord {
 public:
  cEdChara m_Chara;
  int32_t m_Values[4] = {0, 0, 0, 0};
  int32_t m_Extra = 0;

  cStoryChara();
  cStoryChara(const cStoryChara& other) = default;
  cStoryChara& operator=(const cStoryChara& other) = default;
  void RegisterFields(int version) override;
  // The registered part, then the character entry.
  void Read(FILE* fp) override;
  void Write(FILE* fp) override;
};
