// cPrjOptionSheet: the project options ("プロジェクトオプション", modeless,
// opened by the stage editor's command 40062): page 193 "全般" (the default
// palette entries, what saving an older stage does, the Game program for
// test play) and page 146 "継承のデフォルト" (the default inheritance of new
// and placed palette entries). OK or Apply writes data\PrjOption.dat once.
#pragma once
#include "editor/tools/settings_page_win32.h"

class cPrjGeneralPage : public cSettingsPage {
 public:
  cPrjGeneralPage(cSettingsSheet* sheet, cWndList* list);
  const std::vector<cEnableRule>* Rules() const override { return &PrjGeneralRules(); }
  void OnPageCommand(int id, int code) override;
};

class cPrjInheritPage : public cSettingsPage {
 public:
  cPrjInheritPage(cSettingsSheet* sheet, cWndList* list);
  void PrepareData() override;
  void TakeData() override;

 private:
  // The "ステージ→配置" combos list 継承しない and ステージパレット: shown
  // here as 0 and 1, stored as 0 and 2.
  int32_t m_nPlaceFromStage[3] = {};
};

class cPrjOptionSheet : public cSettingsSheet {
 public:
  cPrjOptionSheet(cWnd* owner, cWndList* list);
  // Makes both pages and opens the sheet; 1 when it opened.
  int CreateSheet();
  int Apply() override;
  void Closed() override;

  cPrjGeneralPage* m_lpGeneral = nullptr;
  cPrjInheritPage* m_lpInherit = nullptr;
};
