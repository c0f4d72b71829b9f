// cDatabaseSheet: the database window ("データベース", modeless, opened by the
// stage editor's command 40063) with one page per database list, in tab
// order: animation sets (212), animations (226), characters' own bitmaps
// (141), sword types (222), effects (211), character effects (210), screen
// effects (235), pictures (237), sound effects (199) and music (220); the
// animation pattern dialog 221. Each page edits a working copy of its list;
// Apply (and OK) commits every page that was shown, twice, and writes the
// ten files; a write that fails keeps the window open. Templates in
// database_sheet.rc.
#pragma once
#include <windows.h>

#include <string>

#include "common/ctrl_picture_win32.h"
#include "editor/controls/ctrl_list_win32.h"
#include "editor/controls/database_lists.h"
#include "editor/controls/nested_record_lists.h"
#include "editor/data/database.h"
#include "editor/tools/database_rules.h"
#include "editor/tools/effect_frame_dlg_win32.h"
#include "editor/tools/effect_type_apply.h"
#include "editor/tools/settings_page_win32.h"
#include "editor/tools/sword_pos_dlg_win32.h"

class cDatabaseSheet;

// A file chooser of a page: its button, the edit it fills and the dialog's
// folder, title, filter (pairs ended by a second zero) and extension.
struct cDbChooser {
  int m_Button, m_Edit;
  const char* m_Folder;
  const char* m_Title;
  const char* m_Filter;
  const char* m_Ext;
};

// The pattern every page follows: the record list with "新規", "クリア",
// "データ数", the name edit, the file fields, and the order of work in a
// command (the list, the page's own controls, the list's keys, the update
// steps and the store into the working copy, the redraw, PSM_CHANGED).
class cDbPage : public cSettingsPage {
 public:
  enum { kGoOn = 0, kEnd = 1 };
  cDbPage(WORD resource_id, cDatabaseSheet* sheet, cWndList* list, int flags);

  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

  // The record list over the working copy (cDbListPage).
  virtual cCtrl* ListCtrl() = 0;
  virtual void RegisterList() = 0;
  virtual int ListSelChange() = 0;
  virtual int ListAppend() = 0;
  virtual int ListClear() = 0;
  virtual int ListSetCount(int count) = 0;
  virtual int ListShownCount() = 0;
  virtual int ListKeyCommand(WPARAM wparam) = 0;
  virtual void ListSelectFirst() = 0;
  virtual void StoreCurrent() = 0;
  // m_Work = the current row (or the first shown one).
  virtual void LoadCurrent() = 0;
  // The working copy into the database list (when the page was shown).
  virtual void Commit() = 0;

  // The page's own part. Loaded: the current record was (re)loaded into
  // m_Work; Shown: the controls show it.
  virtual void Loaded() {}
  virtual void Shown() {}
  // After a list operation: Loaded, the controls show the record, Shown.
  void RecordChanged();
  virtual void InitPage() {}
  // The page's own controls: kEnd ends the command at once.
  virtual int PageCommand(int id, int code, WPARAM wparam) { return kGoOn; }
  // A right click on a record list's row: the row is selected and its
  // popup menu returned (null: no row hit, no menu).
  virtual HMENU ListPopupAt(HWND control, POINT screen) { return nullptr; }
  // Keys of lists inside the record; 1 when one was carried out.
  virtual int InnerKeyCommand(WPARAM wparam) { return 0; }
  // Update steps after every command; true when they changed a value.
  virtual bool UpdateSteps() { return UpdateNameFromFile(); }
  // After the store step (the previews follow the record).
  virtual void AfterStore() {}
  // Takes the page's own controls into m_Work before the store.
  virtual void TakePageData() {}

  // "ファイル名と同じ": with 14390 ticked the name edit is disabled and
  // follows the file name of the path edit; true when the name changed.
  bool UpdateNameFromFile();
  // Every control but the record lists writes into m_Work.
  void TakeValueCtrls();
  // Shows the record in every control but the record list.
  void RefreshRecord();
  cCtrlPlain* ButtonCtrl(int id);
  cCtrlEditVal<int16_t>* ShortCtrl(int id);
  cCtrlEditVal<int32_t>* IntCtrl(int id);
  cCtrlPicture* PictureCtrl(int id);

  cDatabaseSheet* m_lpDbSheet = nullptr;
  int m_nListId = 0;
  int m_nMaxCount = 999;
  int m_nNameSource = 0;  // the path edit the name follows; 0 none
  const cDbChooser* m_lpChoosers = nullptr;
  int m_nChoosers = 0;
  int m_bBusy = 0;  // the page itself is setting controls

 protected:
  void ShortValue(int id, int16_t* field, int minimum, int maximum, int spin) {
    m_ShortValues.push_back({});
    m_ShortValues.back().m_Param.Set(id, field, static_cast<int16_t>(minimum), static_cast<int16_t>(maximum), spin);
  }
  void ByteCombo(int id, uint8_t* field, const cVector<std::string>* names) {
    m_ByteCombos.push_back({});
    m_ByteCombos.back().m_Param.Set(id, field, names);
  }
  void Picture(int id) {
    m_Pictures.push_back({});
    m_Pictures.back().m_Param.Set(id, 32, 32);
  }
  void RunChooser(const cDbChooser& c, int* ended);

  cVector<cCtrlGroup<cCtrlEditVal<int16_t>>> m_ShortValues;
  cVector<cCtrlGroup<cCtrlCombo<uint8_t>>> m_ByteCombos;
  cVector<cCtrlGroup<cCtrlPicture>> m_Pictures;
};

// A page over one database list of record type T.
template <class T>
class cDbListPage : public cDbPage {
 public:
  cDbListPage(WORD resource_id, cDatabaseSheet* sheet, cWndList* list, int flags, cVector<T>* db,
              const cRecordListSpec<T>& list_setup)
      : cDbPage(resource_id, sheet, list, flags), m_lpDb(db), m_ListSetup(list_setup) {
    SetupRecordList(m_cgList.m_Param, list_setup, db, &m_vList, &m_Work);
    m_vList = *db;
    m_nListId = list_setup.m_Id;
    m_nMaxCount = list_setup.m_nMax;
  }

  cCtrl* ListCtrl() override { return &m_cgList.m_Ctrl; }
  void RegisterList() override {
    RegisterCtrlGroup(m_cgList);
    InitListCommands(m_cgList.m_Ctrl, m_ListSetup);
  }
  int ListSelChange() override { return m_cgList.m_Ctrl.OnSelChange(); }
  // The new record's row becomes the only selected row, so that it is the
  // current record for the page's buttons too.
  int ListAppend() override {
    cCtrlList<T>& list = m_cgList.m_Ctrl;
    if (!list.Append()) return 0;
    list.SetCurSel(list.m_nCurRow, 1);
    return 1;
  }
  int ListClear() override { return m_cgList.m_Ctrl.ClearSelected(); }
  int ListSetCount(int count) override { return m_cgList.m_Ctrl.SetCount(count); }
  int ListShownCount() override { return ShownDataCount(m_vList.Size(), m_ListSetup.m_nOffset); }
  int ListKeyCommand(WPARAM wparam) override {
    return m_cgList.m_Ctrl.OnAccelCommand(wparam) || m_cgList.m_Ctrl.OnMenuCommand(wparam);
  }
  void ListSelectFirst() override { m_cgList.m_Ctrl.Select(0, TRUE); }
  HMENU ListPopupAt(HWND control, POINT screen) override {
    cCtrlList<T>& list = m_cgList.m_Ctrl;
    if (control != list.m_hWnd || !list.SelectAt(screen)) return nullptr;
    RecordChanged();
    return list.m_hMenu;
  }
  void StoreCurrent() override { m_cgList.m_Ctrl.StoreCurData(); }
  void LoadCurrent() override {
    int index = m_cgList.m_Ctrl.m_hWnd ? m_cgList.m_Ctrl.GetCurDataIndex() : -1;
    if (!m_vList.InRange(index)) index = m_ListSetup.m_nOffset;
    if (m_vList.InRange(index)) m_Work = m_vList[index];
    Loaded();
  }
  void Commit() override {
    if (IsOpen()) m_cgList.m_Ctrl.TakeData();
  }

  cVector<T>* m_lpDb;
  const cRecordListSpec<T>& m_ListSetup;
  cVector<T> m_vList;
  T m_Work;
  cCtrlGroup<cCtrlList<T>> m_cgList;
};

// Tabs 0 and 1: the preview of an animation at 60 ticks a second.
class cAnimePreview {
 public:
  // Draws the temporary character of the sample controls' kind, graphic
  // and frame (plus the slot's flight shift and the preview's frame).
  static void Draw(cCtrlPicture* picture, int kind, int graphic, int frame);
};

class cAnimePatternDlg;

class cAnimeSetPage : public cDbListPage<cEdAnimeSet> {
 public:
  cAnimeSetPage(cDatabaseSheet* sheet, cWndList* list);
  void Loaded() override;
  void InitPage() override;
  int PageCommand(int id, int code, WPARAM wparam) override;
  int InnerKeyCommand(WPARAM wparam) override;
  bool UpdateSteps() override;
  void TakePageData() override;
  void AfterStore() override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void UpdateSampleControls(int redraw);
  void DrawPreview(int id, int advance);
  void Tick(int advance) { DrawPreview(1070, advance); }
  int CurSlot();

  // Slot 0's sample fields, shown and edited by the sample controls.
  int16_t m_nSampleGraphic = 1;
  uint8_t m_nSampleKind = 1;
  int16_t m_nSampleFrame = 0;
  cCtrlGroup<cCtrlList<cEdAnime>> m_cgSlotList;
  cNestedRecordLists<cEdAnimeSet, cEdAnime> m_Slots{m_cgList.m_Ctrl, m_cgSlotList.m_Ctrl};
  cAnimePatternDlg* m_lpPatternDlg = nullptr;
};

class cAnimePage : public cDbListPage<cEdAnime> {
 public:
  cAnimePage(cDatabaseSheet* sheet, cWndList* list);
  void InitPage() override;
  int PageCommand(int id, int code, WPARAM wparam) override;
  bool UpdateSteps() override;
  void AfterStore() override;
  void UpdateSampleControls(int redraw);
  void DrawPreview(int id, int advance);
  void Tick(int advance) { DrawPreview(1070, advance); }

  cAnimePatternDlg* m_lpPatternDlg = nullptr;
};

// A page of named files (pictures, sounds, music): the common controls and
// the chooser; sound and music pages add "再生" (1309).
template <class T>
class cDbFilePage : public cDbListPage<T> {
 public:
  cDbFilePage(WORD resource_id, cDatabaseSheet* sheet, cWndList* list, int flags, cVector<T>* db,
              const cRecordListSpec<T>& list_setup, const cDbChooser* chooser, int play_kind = kNoPlay);
  enum { kNoPlay = 0, kPlaySound = 1, kPlayMusic = 2 };
  int PageCommand(int id, int code, WPARAM wparam) override;
  int m_nPlayKind;
};
// "再生" of the sound page (MCI slot 0) and the music page (the music
// player, restarted): 0 after "読み込み失敗！".
int PlaySoundFile(HWND owner, const std::string& path);
int PlayMusicFile(const std::string& path);

class cCharaBmpPage : public cDbFilePage<cEdBmpCharaExc> {
 public:
  cCharaBmpPage(cDatabaseSheet* sheet, cWndList* list);
  bool UpdateSteps() override;
  void Commit() override;
};

// A page whose record holds a list of its own (the positions of a sword
// type, the frames of an effect), edited one element at a time in the
// item dialog of the inner list: the ids of the inner list and of its
// "挿入", "編集" and "削除" buttons, and the dialog's resource.
struct cInnerListIds {
  int m_List, m_Insert, m_Edit, m_Delete;
  WORD m_Dialog;
};
template <class O, class I>
class cNestedListPage : public cDbListPage<O> {
 public:
  using tDialog = typename cListItemDialog<I>::Type;
  cNestedListPage(WORD resource_id, cDatabaseSheet* sheet, cWndList* list, cVector<O>* db,
                  const cRecordListSpec<O>& list_setup, const cRecordListSpec<I>& inner_setup, cVector<I>* inner,
                  const cInnerListIds& ids)
      : cDbListPage<O>(resource_id, sheet, list, 0, db, list_setup), m_InnerSetup(inner_setup), m_Ids(ids) {
    SetupRecordList<cCtrlListParam<I>, I>(m_cgInner.m_Param, inner_setup, nullptr, inner, nullptr);
    for (int id : {ids.m_Insert, ids.m_Edit, ids.m_Delete}) this->Button(id);
  }
  void InitPage() override {
    this->RegisterCtrlGroup(m_cgInner);
    InitListCommands(m_cgInner.m_Ctrl, m_InnerSetup);
  }
  void Loaded() override {
    if (m_cgInner.m_Ctrl.m_hWnd) m_Nested.RefillInner();
  }
  int PageCommand(int id, int code, WPARAM wparam) override;
  int InnerKeyCommand(WPARAM wparam) override { return m_Nested.OnCommand(wparam); }
  HMENU ListPopupAt(HWND control, POINT screen) override {
    if (HMENU menu = cDbListPage<O>::ListPopupAt(control, screen)) return menu;
    cCtrlList<I>& inner = m_cgInner.m_Ctrl;
    return control == inner.m_hWnd && inner.SelectAt(screen) ? inner.m_hMenu : nullptr;
  }

  const cRecordListSpec<I>& m_InnerSetup;
  cInnerListIds m_Ids;
  cCtrlGroup<cCtrlList<I>> m_cgInner;
  cNestedRecordLists<O, I> m_Nested{this->m_cgList.m_Ctrl, m_cgInner.m_Ctrl};
  tDialog* m_lpItemDlg = nullptr;
};

class cSwordTypePage : public cNestedListPage<cEdSwordType, cEdSwordPos> {
 public:
  cSwordTypePage(cDatabaseSheet* sheet, cWndList* list);
};

class cEffectPage : public cNestedListPage<cEdEffect, cEdEffectFrame> {
 public:
  cEffectPage(cDatabaseSheet* sheet, cWndList* list);
};

// Character effects (chara 1, page 210) and screen effects (0, page 235):
// the type combo 1040 relabels, enables and ranges the five parameters.
template <class T>
class cEffectKindPage : public cDbListPage<T> {
 public:
  cEffectKindPage(WORD resource_id, cDatabaseSheet* sheet, cWndList* list, cVector<T>* db,
                  const cRecordListSpec<T>& list_setup, int chara);
  void Loaded() override;
  void Shown() override;
  int PageCommand(int id, int code, WPARAM wparam) override;
  void OnPaint() override { DrawColorSwatch(); }
  void ApplyEffectType(int set_ranges, int load_defaults);
  void WidenParamRanges();
  void SelectRecord();
  void DrawColorSwatch();

  int m_bChara;
  int8_t m_cLastType = -1;
};
using cCharaEffectPage = cEffectKindPage<cEdCharaEffect>;
using cScrEffectPage = cEffectKindPage<cEdScrEffect>;

// The anime pattern dialog 221: the frames of one animation (EditAnime),
// written back only on OK.
class cAnimePatternDlg : public cDlg {
 public:
  // slot: the animation set page's slot (its flight shift counts from 2),
  // -1 from the anime page; fly_shift: that page's 飛行時のコマのズレ.
  cAnimePatternDlg(cWnd* parent, cWndList* list, cCtrl* anchor, cEdAnime* anime, int slot, int fly_shift);
  void OnInitDialog(WPARAM wparam, LPARAM lparam) override;
  void OnCommand(WPARAM wparam, LPARAM lparam) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void DrawPreview();

  cEdAnime* m_lpAnime;
  int m_nSetSlot;
  int m_nFlyShift;
  cVector<cEdAnimeFrame> m_vFrames;
  cEdAnimeFrame m_CurFrame;
  cCtrlGroup<cCtrlList<cEdAnimeFrame>> m_cgFrameList;
  cCtrlGroup<cCtrlCheck<int32_t>> m_cgCommand;
  cVector<cCtrlGroup<cCtrlEditVal<int32_t>>> m_Values;
  cVector<cCtrlGroup<cCtrlPlain>> m_Buttons;
  cCtrlGroup<cCtrlPicture> m_cgPreview;
};
// The animation the pattern dialog edits next.
extern cEdAnime* EditAnime;

class cDatabaseSheet : public cSettingsSheet {
 public:
  cDatabaseSheet(cWnd* owner, cWndList* list);
  // Builds the ten pages and opens the window; 1 when it opened.
  int CreateSheet();
  // Commits every page twice, then writes the ten files; 0 when a file
  // could not be written (the window then stays open).
  int Apply() override;
  // The music stops; the stage editor shows and enables its windows.
  void Closed() override;
  // The idle tick: tabs 0 and 1 draw their preview (stepped with advance),
  // any other tab repaints its page.
  void OnTick(int advance);
  void Tick() override { OnTick(1); }
  // Tab 0 or 1 is current: the idle tick runs at 60 ticks a second.
  int PreviewShown() const;

  cAnimeSetPage* m_lpAnimeSetPage = nullptr;
  cAnimePage* m_lpAnimePage = nullptr;
  cCharaBmpPage* m_lpCharaBmpPage = nullptr;
  cSwordTypePage* m_lpSwordTypePage = nullptr;
  cEffectPage* m_lpEffectPage = nullptr;
  cCharaEffectPage* m_lpCharaEffectPage = nullptr;
  cScrEffectPage* m_lpScrEffectPage = nullptr;
  cDbFilePage<cEdPicture>* m_lpPicturePage = nullptr;
  cDbFilePage<cEdSound>* m_lpSoundPage = nullptr;
  cDbFilePage<cEdBgm>* m_lpBgmPage = nullptr;
};

// The open database window, or null (the window list clears it).
extern cDatabaseSheet* DatabaseSheet;
// Command 40063: hides and disables the other windows and opens a new
// database window (one still held is deleted first).
cDatabaseSheet* OpenDatabaseSheet(cWnd* owner, cWndList* list);
// The idle tick's pacing while tab 0 or 1 is current: waits (waking for a
// message) until the next 1/60 s and gives 1 when a tick is due, 0 when a
// message came first; -1 when no preview is shown.
int DatabasePreviewPace();
// Connects the stage editor's command and the idle tick's pacing.
void ConnectDatabaseWindow();
