// Feeds arbitrary bytes to the palette-entry readers as a palette file: a
// block list, a character list and an item list, with conditions, flows,
// commands, parameter blocks and nested sub-flows. The lists read are the
// palettes the entries inherit from, as in the programs. The first byte
// picks the Game's test-play filter; the entries read are then normalised
// and written back. Any crash, leak, hang or huge allocation is a bug.

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/platform.h"
#include "common/record.h"
#include "editor/data/flow.h"
#include "editor/data/palette_entry.h"
#include "fuzz/scratch_path.h"

namespace {

class cPaletteFile : public cRecord {
 public:
  cVector<cEdBlock> m_Blocks;
  cVector<cEdChara> m_Charas;
  cVector<cEdItem> m_Items;
  void Read(FILE* fp) override {
    DatReadRecordList(fp, m_Blocks);
    DatReadRecordList(fp, m_Charas);
    DatReadRecordList(fp, m_Items);
  }
  void Write(FILE* fp) override {
    DatWriteRecordList(fp, m_Blocks);
    DatWriteRecordList(fp, m_Charas);
    DatWriteRecordList(fp, m_Items);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string in = FuzzScratchPath("palette_fuzz", ".dat");
  static const std::string out = in + ".out";
  if (size < 1) return 0;
  // The reader opens the name; its bytes come straight from the input.
  SysSetMemoryFile(in.c_str(), data + 1, size - 1);

  TestPlayFlowFilter = data[0] & 1;
  cPaletteFile file;
  // Stage entries inherit from the stage palette being read, common ones
  // from the common palette.
  PaletteLists.m_pCommonBlocks = PaletteLists.m_pStageBlocks = &file.m_Blocks;
  PaletteLists.m_pCommonCharas = PaletteLists.m_pStageCharas = &file.m_Charas;
  PaletteLists.m_pCommonItems = PaletteLists.m_pStageItems = &file.m_Items;
  if (file.Load(in.c_str())) {
    NormalizePaletteEntries(file.m_Blocks, file.m_Charas, file.m_Items);
    file.Save(out.c_str());
  }
  PaletteLists = cEdPaletteLists();
  TestPlayFlowFilter = 0;
  return 0;
}
