// The Editor's global data objects in their construction order (one
// translation unit, so the order holds).
#include "editor/data/editor_globals.h"

cEdNullRecord::cEdNullRecord() {
  RegisterFields(kDataVersion);
  Reset();
}

cEditConfig EditConfig;
cEdPrjOption PrjOptionData;
cVector<cEdValInfo> GValInfoList;
cEdNullRecord NullRecord;
cEdStage EditStage;
cEdWorldMap WorldMapData;
cEdCommonPalette CommonPalette;
cEdSystem SystemData;

void ConnectEditorGlobals() {
  PaletteLists.m_pCommonBlocks = &CommonPalette.m_vBlockPal;
  PaletteLists.m_pCommonCharas = &CommonPalette.m_vCharaPal;
  PaletteLists.m_pCommonItems = &CommonPalette.m_vItemPal;
  PaletteLists.m_pStageBlocks = &EditStage.m_vBlockPal;
  PaletteLists.m_pStageCharas = &EditStage.m_vCharaPal;
  PaletteLists.m_pStageItems = &EditStage.m_vItemPal;
  ProjectDefaults = &PrjOptionData;
}

namespace {
// Built after the objects above.
struct cConnectAtStart {
  cConnectAtStart() { ConnectEditorGlobals(); }
} ConnectAtStart;
}  // namespace
