/*
 * Each constructor registers with kDataVersion and then resets. RegisterFields sets the order of
 * the scalars in the file. cStoryChara reads and writes its character entry after the registered
 * part, in the same order both ways.
 */
#include "game/data/story_records.h"

cStoryText::cStoryText() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cStoryText::RegisterFields(int) {
  ClearFields();
  AddInt(&m_Value);
  AddString(&m_Text);
}

cStoryPair::cStoryPair() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cStoryPair::RegisterFields(int) {
  ClearFields();
  AddInt(&m_First);
  AddInt(&m_Second);
}

cStoryChara::cStoryChara() {
  RegisterOnce(kDataVersion);
  Reset();
}

void cStoryChara::RegisterFields(int) {
  ClearFields();
  for (int32_t& value : m_Values) AddInt(&value);  // four scalars of their own
  AddInt(&m_Extra);
}

void cStoryChara::Read(FILE* fp) {
  cRecord::Read(fp);
  m_Chara.Read(fp);
}

void cStoryChara::Write(FILE* fp) {
  cRecord::Write(fp);
  m_Chara.Write(fp);
}
