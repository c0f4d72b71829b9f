// Writes and reads back a file of 100,000 records of ten fields and two
// strings each; reports records per second and MB/s for both directions.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "common/record.h"

namespace {

// Registers eight ints, a short, a double and two strings, in that order, which is the order each
// record's fields are written and read.
class cBenchRecord : public cRecord {
 public:
  int32_t m_Fields[8] = {};
  int16_t m_Short = 0;
  double m_Double = 0;
  std::string m_Name, m_Text;
  cBenchRecord() { RegisterFields(kDataVersion); }
  void RegisterFields(int) override {
    ClearFields();
    for (int32_t& f : m_Fields) AddInt(&f);
    AddShort(&m_Short);
    AddDouble(&m_Double);
    AddString(&m_Name);
    AddString(&m_Text);
  }
};

class cBenchFile : public cRecord {
 public:
  cVector<cBenchRecord> m_List;
  cBenchFile() { RegisterFields(kDataVersion); }
  // Reads the base record's own fields and then the list, mirroring Write; swapping either order
  // breaks loading.
  void Read(FILE* fp) override {
    cRecord::Read(fp);
    DatReadRecordList(fp, m_List);
  }
  void Write(FILE* fp) override {
    cRecord::Write(fp);
    DatWriteRecordList(fp, m_List);
  }
};

const int kRecords = 100000;
const std::string kPath = (std::filesystem::temp_directory_path() / "kv_record_bench.dat").string();

cBenchFile MakeFile() {
  cBenchFile f;
  f.m_List.resize(kRecords);
  for (int i = 0; i < kRecords; ++i) {
    // Only the first int varies per record; the other fields stay zero, and both strings are the
    // same for every record.
    f.m_List[i].m_Fields[0] = i;
    f.m_List[i].m_Name = "record name";
    f.m_List[i].m_Text = "a longer text of the record";
  }
  return f;
}

void Report(benchmark::State& state) {
  // File size is taken after the loop from kPath; MB/s uses 1,048,576 bytes a megabyte.
  double bytes = double(std::filesystem::file_size(kPath));
  state.counters["records/s"] =
      benchmark::Counter(double(kRecords) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["MB/s"] = benchmark::Counter(bytes * state.iterations() / 1048576.0,
                                              benchmark::Counter::kIsRate);
}

void BM_WriteRecords(benchmark::State& state) {
  cBenchFile f = MakeFile();
  for (auto _ : state)
    if (!f.Save(kPath.c_str())) state.SkipWithError("save failed");
  Report(state);
}
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);

void BM_ReadRecords(benchmark::State& state) {
  // Writes its own file before timing, so reading does not depend on the write benchmark.
  MakeFile().Save(kPath.c_str());
  for (auto _ : state) {
    // A new file object each iteration, so every load fills an empty list.
    cBenchFile f;
    if (!f.Load(kPath.c_str())) state.SkipWithError("load failed");
  }
  Report(state);
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
