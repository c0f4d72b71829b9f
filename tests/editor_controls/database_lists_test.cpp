// The database pages' record lists over the fake list box: the fourteen
// set-ups, their row texts, and the lists inside another list's record
// (frames of an effect, positions of a sword type, slots of an animation
// set) driven as their pages drive them.
#include "editor/controls/database_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/controls/anime_slot_edit.h"
#include "editor/controls/list_command_ids.h"
#include "editor/controls/nested_record_lists.h"
#include "tests/editor_controls/fake_list_box.h"

namespace {

// What a set-up handed its list, with the three vectors as "given or not".
struct cSeen {
  int id, bound, work, cur, multi;
  std::string text;  // the row callback on a sample record
  int number, min, max, offset, separator, no_auto_select;
  int accel, menu, style;
  int padded;  // records of an empty bound list after the set-up
  bool operator==(const cSeen& o) const {
    return id == o.id && bound == o.bound && work == o.work && cur == o.cur && multi == o.multi &&
           text == o.text && number == o.number && min == o.min && max == o.max && offset == o.offset &&
           separator == o.separator && no_auto_select == o.no_auto_select && accel == o.accel &&
           menu == o.menu && style == o.style && padded == o.padded;
  }
};
std::ostream& operator<<(std::ostream& os, const cSeen& s) {
  return os << s.id << " b" << s.bound << " w" << s.work << " c" << s.cur << " m" << s.multi << " '" << s.text
            << "' n" << s.number << " " << s.min << ".." << s.max << " o" << s.offset << " s" << s.separator
            << " a" << s.no_auto_select << " " << s.accel << "/" << s.menu << "/" << s.style << " pad"
            << s.padded;
}

// Records what Set receives.
template <class T>
struct cRecordingParam {
  cSeen seen{};
  const void *bound = nullptr, *work = nullptr, *cur = nullptr;
  typename cRecordListSpec<T>::tItemText text = nullptr;
  void Set(int id, cVector<T>* b, cVector<T>* w, T* c, int multi, typename cRecordListSpec<T>::tItemText t,
           int number, int min, int max, int offset, int separator, int no_auto_select) {
    seen = {id, 0, 0, 0, multi, "", number, min, max, offset, separator, no_auto_select, 0, 0, 0, 0};
    bound = b, work = w, cur = c, text = t;
  }
};

// A database list's set-up run on an empty database list.
template <class T, class Setup>
cSeen SeenDatabase(Setup setup, const cRecordListSpec<T>& desc, const T& sample) {
  cVector<T> db, work;
  T cur;
  cRecordingParam<T> p;
  setup(p, &db, &work, &cur);
  cSeen s = p.seen;
  s.bound = p.bound == &db, s.work = p.work == &work, s.cur = p.cur == &cur;
  if (p.text) p.text(s.text, 0, sample);
  s.accel = desc.m_nAccel, s.menu = desc.m_nMenu, s.style = desc.m_nStyle;
  s.padded = db.Size();
  return s;
}
// A list inside the outer buffer: its working vector is inside the buffer.
template <class T, class O, class Setup>
cSeen SeenNested(Setup setup, const cRecordListSpec<T>& desc, cVector<T> O::*inner, const T& sample) {
  O buffer;
  cRecordingParam<T> p;
  setup(p, &buffer);
  cSeen s = p.seen;
  s.bound = p.bound != nullptr, s.work = p.work == &(buffer.*inner), s.cur = p.cur != nullptr;
  if (p.text) p.text(s.text, 0, sample);
  s.accel = desc.m_nAccel, s.menu = desc.m_nMenu, s.style = desc.m_nStyle;
  return s;
}
template <class T>
T Named(const char* name) {
  T r;
  r.m_strName = name;
  return r;
}
cEdSwordPos Pos(int dir, int x, int y, int w, int h, int time) {
  cEdSwordPos p;
  p.m_nDir = dir, p.m_nOfsX = x, p.m_nOfsY = y, p.m_nWidth = w, p.m_nHeight = h, p.m_nTime = time;
  return p;
}
cEdEffectFrame EffectFrame(int cell, int time = 1) {
  cEdEffectFrame f;
  f.m_nFrame = cell, f.m_nTime = time;
  return f;
}
cEdAnimeFrame AnimeFrame(int picture, int time, int command) {
  cEdAnimeFrame f;
  f.m_nFrame = picture, f.m_nTime = time, f.m_bCommand = command;
  return f;
}

TEST(DatabaseListsTest, TheFourteenSetUps) {
  cEdAnime slot = Named<cEdAnime>("立ち");
  const std::string sep = "", name = "名前";
  struct cCase {
    const char* list;
    cSeen got, want;
  } cases[] = {
      // id, bound, work, cur, multi, text, number, min, max, offset, separator, no auto, accel, menu, style,
      // pad
      {"anime set 1159",
       SeenDatabase([](auto& p, auto* d, auto* w, auto* c) { SetupAnimeSetList(p, d, w, c); },
                    AnimeSetListSpec, Named<cEdAnimeSet>("名前")),
       {1159, 1, 1, 1, 1, name, 1, 1, 999, 0, 1, 0, 105, 112, 0, 1}},
      {"slots 1160",
       SeenNested([](auto& p, auto* b) { SetupAnimeSlotList(p, b); }, AnimeSlotListSpec,
                  &cEdAnimeSet::m_vAnime, slot),
       {1160, 0, 1, 0, 0, "立ち ×1", 0, 4, 4, 0, 0, 0, 0, 0, 0, 0}},
      {"anime 1160",
       SeenDatabase([](auto& p, auto* d, auto* w, auto* c) { SetupAnimeList(p, d, w, c); }, AnimeListSpec,
                    Named<cEdAnime>("名前")),
       {1160, 1, 1, 1, 1, name, 1, 1, 999, 1, 1, 0, 105, 112, 0, 2}},
      {"anime frames 1206",
       SeenDatabase([](auto& p, auto* d, auto* w, auto* c) { SetupAnimeFrameList(p, d, w, c); },
                    AnimeFrameListSpec, AnimeFrame(3, 5, 0)),
       {1206, 1, 1, 1, 1, "3-5", 0, 1, 99, 0, 1, 0, 108, 115, 1, 1}},
      {"bgm 1198",
       SeenDatabase([](auto& p, auto* d, auto* w, auto* c) { SetupBgmList(p, d, w, c); }, BgmListSpec,
                    Named<cEdBgm>("名前")),
       {1198, 1, 1, 1, 1, name, 1, 1, 999, 1, 1, 0, 105, 112, 0, 2}},
      {"chara bmp 1054",
       SeenDatabase([](auto& p, auto* d, auto* w, auto* c) { SetupCharaBmpList(p, d, w, c); },
                    CharaBmpListSpec, Named<cEdBmpCharaExc>("名前")),
       {1054, 1, 1, 1, 1, name, 1, 1, 999, 1, 1, 0, 105, 112, 0, 2}},
      {"effect 1158",
       SeenDatabase([](auto& p, auto* d, auto* w, auto* c) { SetupEffectList(p, d, w, c); }, EffectListSpec,
                    Named<cEdEffect>("名前")),
       {1158, 1, 1, 1, 1, name, 1, 1, 999, 1, 1, 0, 105, 112, 0, 2}},
      {"effect frames 1206",
       SeenNested([](auto& p, auto* b) { SetupEffectFrameList(p, b); }, EffectFrameListSpec,
                  &cEdEffect::m_vFrames, EffectFrame(3, 5)),
       {1206, 0, 1, 0, 1, "3-5", 0, 1, 99, 0, 1, 0, 108, 115, 1, 0}},
      {"chara effect 1157",
       SeenDatabase([](auto& p, auto* d, auto* w, auto* c) { SetupCharaEffectList(p, d, w, c); },
                    CharaEffectListSpec, Named<cEdCharaEffect>("名前")),
       {1157, 1, 1, 1, 1, name, 1, 1, 999, 1, 1, 0, 105, 112, 0, 2}},
      {"picture 1232",
       SeenDatabase([](auto& p, auto* d, auto* w, auto* c) { SetupPictureList(p, d, w, c); }, PictureListSpec,
                    Named<cEdPicture>("名前")),
       {1232, 1, 1, 1, 1, name, 1, 1, 999, 1, 1, 0, 105, 112, 0, 2}},
      {"screen effect 1224",
       SeenDatabase([](auto& p, auto* d, auto* w, auto* c) { SetupScrEffectList(p, d, w, c); },
                    ScrEffectListSpec, Named<cEdScrEffect>("名前")),
       {1224, 1, 1, 1, 1, name, 1, 1, 999, 1, 1, 0, 105, 112, 0, 2}},
      {"sound 1057",
       SeenDatabase([](auto& p, auto* d, auto* w, auto* c) { SetupSoundList(p, d, w, c); }, SoundListSpec,
                    Named<cEdSound>("名前")),
       {1057, 1, 1, 1, 1, name, 1, 1, 999, 1, 1, 0, 105, 112, 0, 2}},
      {"sword type 1207",
       SeenDatabase([](auto& p, auto* d, auto* w, auto* c) { SetupSwordTypeList(p, d, w, c); },
                    SwordTypeListSpec, Named<cEdSwordType>("名前")),
       {1207, 1, 1, 1, 1, name, 1, 1, 99, 0, 1, 0, 105, 112, 0, 1}},
      {"sword positions 1215",
       SeenNested([](auto& p, auto* b) { SetupSwordPosList(p, b); }, SwordPosListSpec, &cEdSwordType::m_vPos,
                  Pos(2, -8, 16, 40, 12, 3)),
       {1215, 0, 1, 0, 1, "上(-8,16) 横40 縦12 時間3", 0, 1, 99, 0, 1, 0, 108, 115, 1, 0}},
  };
  for (const cCase& c : cases) {
    EXPECT_EQ(c.got, c.want) << c.list;
    // The tables and menus named are those that carry the style's ids.
    if (c.want.accel) {
      const cListCommandSet* set = FindListCommandSet(1, c.want.style);
      ASSERT_NE(set, nullptr);
      EXPECT_EQ(set->m_AccelTable, c.want.accel) << c.list;
      EXPECT_EQ(set->m_Menu, c.want.menu) << c.list;
    }
  }
  // Padding never shortens a list.
  cVector<cEdPicture> pictures(5), work;
  cEdPicture cur;
  cRecordingParam<cEdPicture> p;
  SetupPictureList(p, &pictures, &work, &cur);
  EXPECT_EQ(pictures.Size(), 5);
}

// ---- Lists bound through their set-ups ----

// A parameter whose Set binds the list to a fake box at once.
template <class T>
struct cBindParam {
  cListCore<T>* list;
  iListBoxPort* port;
  void Set(int, cVector<T>* b, cVector<T>* w, T* c, int multi, typename cRecordListSpec<T>::tItemText t,
           int number, int min, int max, int offset, int separator, int no_auto_select) {
    list->Bind(port, b, w, c, multi, t, number, min, max, offset, separator, no_auto_select);
  }
};
template <class T>
void SetCommands(cListCore<T>& list, const cRecordListSpec<T>& desc) {
  if (!desc.m_nAccel) return;
  list.SetAccelIds(desc.m_nStyle, 1);
  list.SetMenuIds(desc.m_nStyle, 1);
}

TEST(DatabaseListsTest, RowTexts) {
  const std::string sep(64, '-');
  using V = std::vector<std::string>;
  // Offset 1: record 0 hidden, numbers are the records' indexes.
  {
    cVector<cEdPicture> db = {Named<cEdPicture>("なし"), Named<cEdPicture>("空"), Named<cEdPicture>("海")},
                        work;
    cEdPicture cur;
    cFakeListBox box(true);
    cListCore<cEdPicture> list;
    cBindParam<cEdPicture> p{&list, &box};
    SetupPictureList(p, &db, &work, &cur);
    EXPECT_EQ(box.m_Rows, (V{"1 空", "2 海", sep}));
    EXPECT_EQ(cur.m_strName, "空");
  }
  // Offset 0 with ten records: two digits from "01".
  {
    cVector<cEdSwordType> db(10), work;
    db[0].m_strName = "剣";
    cEdSwordType cur;
    cFakeListBox box(true);
    cListCore<cEdSwordType> list;
    cBindParam<cEdSwordType> p{&list, &box};
    SetupSwordTypeList(p, &db, &work, &cur);
    ASSERT_EQ(box.GetCount(), 11);
    EXPECT_EQ(box.m_Rows[0], "01 剣");
    EXPECT_EQ(box.m_Rows[9], "10 ");
  }
  struct cTextCase {
    std::string got, want;
  };
  auto text = [](auto fn, const auto& record) {
    std::string s;
    fn(s, 0, record);
    return s;
  };
  cEdAnime slot = Named<cEdAnime>("飛行");
  slot.m_vFrames.resize(3);
  const cTextCase cases[] = {
      {text(AnimeFrameRowText, AnimeFrame(12, 30, 0)), "12-30"},
      {text(AnimeFrameRowText, AnimeFrame(12, 30, 1)), "実行 12-30"},
      {text(EffectFrameRowText, EffectFrame(0)), "0-1"},
      {text(AnimeSlotRowText, slot), "飛行 ×3"},
      {text(SwordPosRowText, Pos(0, 0, 0, 0, 0, 1)), "前(0,0) 横0 縦0 時間1"},
      {text(SwordPosRowText, Pos(3, 320, -240, 640, 480, 999)), "下(320,-240) 横640 縦480 時間999"},
      // Directions no name reaches (a damaged file), the table's end entry
      // included.
      {text(SwordPosRowText, Pos(7, -8, 16, 40, 12, 3)), "[7](-8,16) 横40 縦12 時間3"},
      {text(SwordPosRowText, Pos(4, 1, 2, 3, 4, 5)), "[4](1,2) 横3 縦4 時間5"},
      {text(SwordPosRowText, Pos(-1, 1, 2, 3, 4, 5)), "[-1](1,2) 横3 縦4 時間5"},
  };
  for (const cTextCase& c : cases) EXPECT_EQ(c.got, c.want);
}

// ---- The outer and inner lists of a page ----

// The item dialog as the tests answer it: OK writes through `edit` into the
// element at the inner list's current data index; Cancel writes nothing.
template <class I>
class cAnsweringDialog : public iListItemDialogHost {
 public:
  cAnsweringDialog(cListCore<I>& list, int answer, std::function<void(I&)> edit)
      : m_List(list), m_Answer(answer), m_Edit(std::move(edit)) {}
  void ShowOthers(int) override {}
  void EnableOthers(int) override {}
  int RunItemDialog() override {
    ++m_Calls;
    const int index = m_List.GetCurDataIndex();
    if (m_Answer && m_Edit && m_List.m_lpWork->InRange(index)) m_Edit((*m_List.m_lpWork)[index]);
    return m_Answer;
  }
  cListCore<I>& m_List;
  int m_Answer;
  std::function<void(I&)> m_Edit;
  int m_Calls = 0;
};

template <class O, class I>
struct cPageLists {
  template <class SetupOuter, class SetupInner>
  cPageLists(const cVector<O>& db, SetupOuter outer, SetupInner inner, const cRecordListSpec<O>& outer_spec,
             const cRecordListSpec<I>& inner_spec)
      : m_Db(db) {
    cBindParam<O> po{&m_Outer, &m_OuterBox};
    outer(po, &m_Db, &m_Work, &m_Buf);
    cBindParam<I> pi{&m_Inner, &m_InnerBox};
    inner(pi, &m_Buf);
    SetCommands(m_Outer, outer_spec);
    SetCommands(m_Inner, inner_spec);
    Focus(false);
  }
  void ClickOuter(int row) {
    m_OuterBox.UserSelect({row}, row);
    m_Lists.OnOuterSelChange();
  }
  void ClickInner(const std::vector<int>& rows, int caret) {
    m_InnerBox.UserSelect(rows, caret);
    m_Inner.OnSelChange();
  }
  void Focus(bool inner) {
    m_OuterBox.m_bFocus = inner ? 0 : 1;
    m_InnerBox.m_bFocus = inner ? 1 : 0;
  }
  int Key(int id) { return m_Lists.OnCommand(static_cast<uintptr_t>(id)); }
  cVector<O> m_Db, m_Work;
  O m_Buf;
  cFakeListBox m_OuterBox{true}, m_InnerBox{true};
  cListCore<O> m_Outer;
  cListCore<I> m_Inner;
  cNestedRecordLists<O, I> m_Lists{m_Outer, m_Inner};
};

struct cEffectPage : cPageLists<cEdEffect, cEdEffectFrame> {
  explicit cEffectPage(const cVector<cEdEffect>& db)
      : cPageLists(
            db, [](auto& p, auto* d, auto* w, auto* c) { SetupEffectList(p, d, w, c); },
            [](auto& p, auto* b) { SetupEffectFrameList(p, b); }, EffectListSpec, EffectFrameListSpec) {}
};
// Cells of the frames.
std::vector<int> Cells(const cVector<cEdEffectFrame>& frames) {
  std::vector<int> out;
  for (const cEdEffectFrame& f : frames) out.push_back(f.m_nFrame);
  return out;
}
// Effect 0 hidden; 1 "火" with six frames, cells 10..15; 2 "水" read
// without frames.
cVector<cEdEffect> Effects() {
  cVector<cEdEffect> db = {Named<cEdEffect>("なし"), Named<cEdEffect>("火"), Named<cEdEffect>("水")};
  for (int cell = 10; cell < 16; ++cell) db[1].m_vFrames.push_back(EffectFrame(cell));
  return db;
}

enum { kInsert, kEdit, kDelete };
enum : int {
  kCut = 40009,
  kCopy = 40001,
  kPaste = 40007,
  kAppend = 40002,
  kInsertKey = 40033,
  kDeleteKey = 40032
};

TEST(DatabaseListsTest, FramesInsideTheCurrentEffect) {
  struct cCase {
    const char* name;
    int effect_row;
    std::vector<int> selected;
    int caret;
    int op, answer;
    // After: the frames' cells, the selected rows, the result, whether the
    // effect was stored, dialogs opened, beeps.
    std::vector<int> cells;
    std::vector<int> selected_after;
    int result;
    bool stored;
    int dialogs, beeps;
  } cases[] = {
      {"insert, Cancel on an effect without frames", 1, {0}, 0, kInsert, 0, {}, {0}, 0, false, 1, 0},
      {"insert, OK on an effect without frames", 1, {0}, 0, kInsert, 1, {7}, {1}, 1, true, 1, 0},
      {"insert on rows 2 and 5, caret 5, Cancel",
       0,
       {2, 5},
       5,
       kInsert,
       0,
       {10, 11, 12, 13, 14, 15},
       {2, 5},
       0,
       false,
       1,
       0},
      {"insert on rows 2 and 5, caret 5, OK",
       0,
       {2, 5},
       5,
       kInsert,
       1,
       {10, 11, 12, 13, 14, 7, 15},
       {6},
       1,
       true,
       1,
       0},
      {"insert on the separator row, OK",
       0,
       {6},
       6,
       kInsert,
       1,
       {10, 11, 12, 13, 14, 15, 7},
       {7},
       1,
       true,
       1,
       0},
      {"edit, OK", 0, {3}, 3, kEdit, 1, {10, 11, 12, 7, 14, 15}, {3}, 1, true, 1, 0},
      {"edit, Cancel", 0, {3}, 3, kEdit, 0, {10, 11, 12, 13, 14, 15}, {3}, 0, false, 1, 0},
      {"edit on the separator row", 0, {6}, 6, kEdit, 1, {10, 11, 12, 13, 14, 15}, {6}, 0, false, 0, 0},
      {"delete the selected rows", 0, {1, 4}, 4, kDelete, 0, {10, 12, 13, 15}, {3}, 1, true, 0, 0},
  };
  for (const cCase& c : cases) {
    cEffectPage page(Effects());
    page.ClickOuter(c.effect_row);
    page.ClickInner(c.selected, c.caret);
    const cVector<cEdEffect> work_before = page.m_Work;
    cAnsweringDialog<cEdEffectFrame> dialog(page.m_Inner, c.answer,
                                            [](cEdEffectFrame& f) { f.m_nFrame = 7; });
    int result = 0;
    if (c.op == kInsert) result = page.m_Lists.InsertNewAndEdit(dialog);
    if (c.op == kEdit) result = page.m_Lists.Edit(dialog);
    if (c.op == kDelete) result = page.m_Lists.Delete();
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(Cells(page.m_Buf.m_vFrames), c.cells) << c.name;
    EXPECT_EQ(page.m_InnerBox.Selected(), c.selected_after) << c.name;
    EXPECT_EQ(page.m_InnerBox.GetCount(), static_cast<int>(c.cells.size()) + 1) << c.name;
    const int effect = c.effect_row + 1;
    if (c.stored) {
      EXPECT_EQ(Cells(page.m_Work[effect].m_vFrames), c.cells) << c.name;
    } else {
      EXPECT_EQ(page.m_Work, work_before) << c.name;
      EXPECT_EQ(page.m_Buf, page.m_Work[effect]) << c.name;
    }
    EXPECT_EQ(dialog.m_Calls, c.dialogs) << c.name;
    EXPECT_EQ(page.m_InnerBox.m_Beeps, c.beeps) << c.name;
  }
}

TEST(DatabaseListsTest, FrameSeriesCommandsAndSwitching) {
  cEffectPage page(Effects());
  // A series of "挿入" with OK builds frames in order before the frame
  // that was current.
  page.ClickInner({1}, 1);
  for (int cell : {50, 51, 52}) {
    cAnsweringDialog<cEdEffectFrame> dialog(page.m_Inner, 1,
                                            [cell](cEdEffectFrame& f) { f.m_nFrame = cell; });
    EXPECT_EQ(page.m_Lists.InsertNewAndEdit(dialog), 1);
  }
  EXPECT_EQ(Cells(page.m_Work[1].m_vFrames), (std::vector<int>{10, 50, 51, 52, 11, 12, 13, 14, 15}));
  EXPECT_EQ(page.m_InnerBox.Selected(), (std::vector<int>{4}));

  // Ctrl+C and Ctrl+V with the focus in the frame list paste frames and
  // store the effect; the effect list keeps its rows.
  page.Focus(true);
  page.ClickInner({0}, 0);
  EXPECT_EQ(page.Key(kCopy), 1);
  page.ClickInner({5}, 5);
  EXPECT_EQ(page.Key(kPaste), 1);
  EXPECT_EQ(Cells(page.m_Work[1].m_vFrames), (std::vector<int>{10, 50, 51, 52, 11, 10, 12, 13, 14, 15}));
  EXPECT_EQ(page.m_Work.Size(), 3);

  // The focus in the effect list: Ctrl+C, Ctrl+V paste whole effects,
  // frames included, and the frame list shows the pasted effect's frames.
  page.Focus(false);
  EXPECT_EQ(page.Key(kCopy), 1);
  page.ClickOuter(1);
  EXPECT_EQ(page.Key(kPaste), 1);
  ASSERT_EQ(page.m_Work.Size(), 4);
  EXPECT_EQ(page.m_Work[2].m_strName, "火");
  EXPECT_EQ(page.m_Work[2].m_vFrames, page.m_Work[1].m_vFrames);
  EXPECT_EQ(page.m_InnerBox.GetCount(), 11);
  EXPECT_EQ(page.m_Buf, page.m_Work[2]);

  // Switching to the effect without frames: only the separator row, which
  // is current; Ctrl+I there adds a frame "0-1" and stores the effect.
  page.ClickInner({8}, 8);
  page.ClickOuter(2);
  EXPECT_EQ(page.m_Buf.m_strName, "水");
  EXPECT_EQ(page.m_InnerBox.m_Rows, (std::vector<std::string>{std::string(64, '-')}));
  EXPECT_EQ(page.m_InnerBox.Selected(), (std::vector<int>{0}));
  page.Focus(true);
  EXPECT_EQ(page.Key(kInsertKey), 1);
  EXPECT_EQ(page.m_InnerBox.m_Rows[0], "0-1");
  ASSERT_EQ(page.m_Work[3].m_vFrames.Size(), 1);
  EXPECT_EQ(page.m_Work[3].m_vFrames[0], cEdEffectFrame());
  // Delete at the minimum only beeps; nothing is stored.
  const cVector<cEdEffect> before = page.m_Work;
  EXPECT_EQ(page.Key(kDeleteKey), 0);
  EXPECT_EQ(page.m_InnerBox.m_Beeps, 1);
  EXPECT_EQ(page.m_Work, before);
  // The effect list's own keys never reach the frame list: Ctrl+I there
  // appends an effect (with the focus in it).
  page.Focus(false);
  EXPECT_EQ(page.Key(kAppend), 1);
  EXPECT_EQ(page.m_Work.Size(), 5);
  EXPECT_TRUE(page.m_Buf.m_vFrames.empty());
  EXPECT_EQ(page.m_InnerBox.GetCount(), 1);

  // A right click on an effect row loads that effect and refills the
  // frames; off the effect list, a frame row is picked.
  page.m_InnerBox.m_Width = 0;  // the frame list lies elsewhere on the page
  EXPECT_EQ(page.m_Lists.SelectAt(5, 0), 1);
  EXPECT_EQ(page.m_Buf.m_strName, "火");
  EXPECT_EQ(page.m_InnerBox.GetCount(), 11);
  page.m_OuterBox.m_Width = 0;
  page.m_InnerBox.m_Width = 200;
  const int top = page.m_InnerBox.GetTopIndex();
  EXPECT_EQ(page.m_Lists.SelectAt(5, 12 * 3 + 1), 2);
  EXPECT_EQ(page.m_Inner.GetCurDataIndex(), top + 3);
  page.m_InnerBox.m_Width = 0;
  EXPECT_EQ(page.m_Lists.SelectAt(5, 0), 0);
  page.m_OuterBox.m_Width = page.m_InnerBox.m_Width = 200;

  // With the separator row of the effect list current there is no effect
  // to edit: the frame list's operations beep and change nothing.
  page.ClickOuter(4);
  cAnsweringDialog<cEdEffectFrame> dialog(page.m_Inner, 1, nullptr);
  const cVector<cEdEffect> kept = page.m_Work;
  EXPECT_EQ(page.m_Lists.InsertNewAndEdit(dialog), 0);
  EXPECT_EQ(dialog.m_Calls, 0);
  EXPECT_EQ(page.m_Work, kept);
}

struct cSwordPage : cPageLists<cEdSwordType, cEdSwordPos> {
  explicit cSwordPage(const cVector<cEdSwordType>& db)
      : cPageLists(
            db, [](auto& p, auto* d, auto* w, auto* c) { SetupSwordTypeList(p, d, w, c); },
            [](auto& p, auto* b) { SetupSwordPosList(p, b); }, SwordTypeListSpec, SwordPosListSpec) {}
};
std::vector<int> Times(const cVector<cEdSwordPos>& positions) {
  std::vector<int> out;
  for (const cEdSwordPos& p : positions) out.push_back(p.m_nTime);
  return out;
}

TEST(DatabaseListsTest, PositionsInsideTheCurrentSwordType) {
  cVector<cEdSwordType> db = {Named<cEdSwordType>("剣"), Named<cEdSwordType>("槍")};
  db[0].m_vPos.clear();
  for (int t = 1; t <= 99; ++t) db[0].m_vPos.push_back(Pos(t % 4, 0, 0, 8, 8, t));
  db[1].m_vPos = {Pos(0, 1, 1, 8, 8, 1), Pos(2, 2, 2, 8, 8, 2), Pos(1, 3, 3, 8, 8, 3)};
  cSwordPage page(db);
  EXPECT_EQ(page.m_InnerBox.GetCount(), 100);

  // 99 positions: "挿入" beeps, opens nothing, changes nothing.
  {
    cAnsweringDialog<cEdSwordPos> dialog(page.m_Inner, 1, nullptr);
    const cVector<cEdSwordType> before = page.m_Work;
    EXPECT_EQ(page.m_Lists.InsertNewAndEdit(dialog), 0);
    EXPECT_EQ(dialog.m_Calls, 0);
    EXPECT_EQ(page.m_InnerBox.m_Beeps, 1);
    EXPECT_EQ(page.m_Work, before);
    EXPECT_EQ(page.m_Buf, before[0]);
  }
  // Switching sword types refills the positions; the caret row 50 no
  // longer exists, so row 0 is current.
  page.ClickInner({50}, 50);
  page.ClickOuter(1);
  EXPECT_EQ(page.m_InnerBox.m_Rows[1], "上(2,2) 横8 縦8 時間2");
  EXPECT_EQ(page.m_InnerBox.Selected(), (std::vector<int>{0}));
  // "挿入" then Cancel: positions, selection and sword type as before.
  page.ClickInner({0, 2}, 2);
  {
    const cVector<cEdSwordType> before = page.m_Work;
    cAnsweringDialog<cEdSwordPos> dialog(page.m_Inner, 0, nullptr);
    EXPECT_EQ(page.m_Lists.InsertNewAndEdit(dialog), 0);
    EXPECT_EQ(page.m_Work, before);
    EXPECT_EQ(page.m_Buf, before[1]);
    EXPECT_EQ(page.m_InnerBox.Selected(), (std::vector<int>{0, 2}));
  }
  // "挿入" then OK with the dialog's direction: the new row names it and
  // the sword type is stored; the row after it is current.
  {
    cAnsweringDialog<cEdSwordPos> dialog(page.m_Inner, 1,
                                         [](cEdSwordPos& p) { p = Pos(3, -8, 16, 40, 12, 9); });
    EXPECT_EQ(page.m_Lists.InsertNewAndEdit(dialog), 1);
    EXPECT_EQ(Times(page.m_Work[1].m_vPos), (std::vector<int>{1, 2, 9, 3}));
    EXPECT_EQ(page.m_InnerBox.m_Rows[2], "下(-8,16) 横40 縦12 時間9");
    EXPECT_EQ(page.m_InnerBox.Selected(), (std::vector<int>{3}));
  }
  // Ctrl+X in the position list with the focus there cuts and stores.
  page.Focus(true);
  page.ClickInner({0}, 0);
  EXPECT_EQ(page.Key(kCut), 1);
  EXPECT_EQ(Times(page.m_Work[1].m_vPos), (std::vector<int>{2, 9, 3}));
  // Ctrl+V with the focus in the sword-type list pastes sword types.
  page.Focus(false);
  EXPECT_EQ(page.Key(kCopy), 1);
  EXPECT_EQ(page.Key(kPaste), 1);
  ASSERT_EQ(page.m_Work.Size(), 3);
  EXPECT_EQ(Times(page.m_Work[2].m_vPos), (std::vector<int>{2, 9, 3}));
  EXPECT_EQ(page.m_Db.Size(), 2);  // the database changes only when the page applies
}

TEST(DatabaseListsTest, AnimeSetSlotEdit) {
  cVector<cEdAnimeSet> db(2), work;
  db[0].m_strName = "勇者";
  db[0].m_vAnime[0].m_nSampleGraphic = 12;
  db[0].m_vAnime[0].m_nSampleKind = kSampleOwnBmp;
  db[0].m_vAnime[0].m_nSampleFrame = 3;
  cEdAnimeSet cur;
  cFakeListBox sets_box(true), slots_box(false);
  cListCore<cEdAnimeSet> sets;
  cListCore<cEdAnime> slots;
  cBindParam<cEdAnimeSet> ps{&sets, &sets_box};
  SetupAnimeSetList(ps, &db, &work, &cur);
  cBindParam<cEdAnime> pl{&slots, &slots_box};
  SetupAnimeSlotList(pl, &cur);
  cNestedRecordLists<cEdAnimeSet, cEdAnime> lists(sets, slots);
  ASSERT_EQ(slots_box.GetCount(), 4);
  EXPECT_EQ(slots_box.m_Rows[0], cur.m_vAnime[0].m_strName + " ×1");

  // Slot 2, OK: the slot took slot 0's preview settings and its new frames,
  // and the set is stored.
  slots_box.SetCurSel(2);
  slots.OnSelChange();
  // The pattern dialog as the slot list's item dialog.
  cAnsweringDialog<cEdAnime> ok(slots, 1, [](cEdAnime& s) { s.m_vFrames.resize(5); });
  EXPECT_EQ(EditAnimeSetSlot(lists, [&](cEdAnime&) { return slots.EditCurDataWith(ok, 0); }), 1);
  EXPECT_EQ(ok.m_Calls, 1);
  const cEdAnime& slot = work[0].m_vAnime[2];
  EXPECT_EQ(slot.m_nSampleGraphic, 12);
  EXPECT_EQ(slot.m_nSampleKind, kSampleOwnBmp);
  EXPECT_EQ(slot.m_nSampleFrame, 3);
  EXPECT_EQ(slot.m_vFrames.Size(), 5);
  EXPECT_EQ(slots_box.m_Rows[2], slot.m_strName + " ×5");
  // Cancel: the set is not stored.
  const cVector<cEdAnimeSet> before = work;
  cAnsweringDialog<cEdAnime> cancel(slots, 0, nullptr);
  EXPECT_EQ(EditAnimeSetSlot(lists, [&](cEdAnime&) { return slots.EditCurDataWith(cancel, 0); }), 0);
  EXPECT_EQ(work, before);
  // A second set, then back: the slot list follows the current set.
  sets_box.UserSelect({1}, 1);
  lists.OnOuterSelChange();
  EXPECT_EQ(slots_box.m_Rows[2], cur.m_vAnime[2].m_strName + " ×1");
}

}  // namespace
