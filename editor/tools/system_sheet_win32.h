// cSystemSheet: the system settings ("システムの設定", modeless, opened by
// the stage editor's command 40122) over SystemData, with six pages in
// this order: 248 general (title, font with its preview, switches), 277
// game (lives, worlds, rankings per play mode), 249 sound (stock, bitmap
// format, sound effects and music with trial play), 250 status window and
// menus, 251 terms, 272 System.ini keys. OK or Apply writes
// data\System.dat once; Cancel writes nothing.
#pragma once
#include "editor/tools/settings_page_win32.h"

class cSysGeneralPage : public cSettingsPage {
 public:
  cSysGeneralPage(cSettingsSheet* sheet, cWndList* list);
  ~cSysGeneralPage() override;
  const std::vector<cEnableRule>* Rules() const override { return &SysGeneralRules(); }
  void OnPageInit() override;
  void OnPageCommand(int id, int code) override;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  // Draws the font preview (430 x 19, white on black) with the face chosen
  // in 1454 into the device context.
  void DrawPreview(HDC dc, const RECT& r);

 private:
  cVector<std::string> m_FontNames;
  HFONT m_hFont = nullptr;
  int m_nFontFace = -1;  // the face m_hFont was made with
};

class cSysGamePage : public cSettingsPage {
 public:
  cSysGamePage(cSettingsSheet* sheet, cWndList* list);
  const std::vector<cEnableRule>* Rules() const override { return &SysGameRules(); }
};

class cSysSoundPage : public cSettingsPage {
 public:
  cSysSoundPage(cSettingsSheet* sheet, cWndList* list);
  const std::vector<cEnableRule>* Rules() const override { return &SysSoundRules(); }
  void OnPageCommand(int id, int code) override;

 private:
  cVector<std::string> m_DepthNames, m_BgmNames;
};

class cSysStatusPage : public cSettingsPage {
 public:
  cSysStatusPage(cSettingsSheet* sheet, cWndList* list);
  const std::vector<cEnableRule>* Rules() const override { return &SysStatusRules(); }
};

class cSysTermsPage : public cSettingsPage {
 public:
  cSysTermsPage(cSettingsSheet* sheet, cWndList* list);
};

class cSysIniPage : public cSettingsPage {
 public:
  cSysIniPage(cSettingsSheet* sheet, cWndList* list);
  void OnPageInit() override;

 private:
  int m_nKinds[6] = {};  // IniDefaultKind of each row when the page was built
};

class cSystemSheet : public cSettingsSheet {
 public:
  cSystemSheet(cWnd* owner, cWndList* list);
  // Makes the six pages and opens the sheet; 1 when it opened.
  int CreateSheet();
  int Apply() override;
  void Closed() override;

  cSettingsPage* m_lpPages[6] = {};
};
