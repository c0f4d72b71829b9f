#include <windows.h>
#include <initguid.h>
#include <d3d9.h>
#include <dxdiag.h>
#include <oleauto.h>

#include <cstdarg>
#include <cstdio>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "common/log.h"
#include "game/platform/dd_surface.h"
#include "game/platform/dxdiag_report.h"

namespace {

// The report's lines, gathered so that a report made on a worker thread
// reaches the log as one block; each line ends with its own "\n", as the
// report has always had them.
struct cReportText {
  std::string text;
  void Add(const char* format, ...) {
    char line[256];
    va_list args;
    va_start(args, format);
    FormatBounded(line, sizeof line, format, args);
    va_end(args);
    text += line;
    text += '\n';
  }
};

// A text property in the ANSI code page (at most 100 bytes); false when it
// is missing, not a string or empty.
bool TextProp(IDxDiagContainer* container, const wchar_t* name, char* out) {
  VARIANT value;
  VariantInit(&value);
  bool ok = false;
  if (SUCCEEDED(container->GetProp(name, &value)) && value.vt == VT_BSTR && value.bstrVal &&
      value.bstrVal[0]) {
    int n = WideCharToMultiByte(CP_ACP, 0, value.bstrVal, -1, out, 100, nullptr, nullptr);
    if (n == 0) {  // longer than the buffer: keep what fits
      out[99] = '\0';
      n = 1;
    }
    ok = n > 0 && out[0] != '\0';
  }
  VariantClear(&value);
  return ok;
}

// A yes/no property: 1 yes, 0 no, -1 missing or of another type. The
// system's true is VARIANT_TRUE (-1), so every non-zero value counts as yes.
int BoolProp(IDxDiagContainer* container, const wchar_t* name) {
  VARIANT value;
  VariantInit(&value);
  int result = -1;
  if (SUCCEEDED(container->GetProp(name, &value)) && value.vt == VT_BOOL) result = value.boolVal != 0 ? 1 : 0;
  VariantClear(&value);
  return result;
}

void AddText(cReportText& out, IDxDiagContainer* container, const wchar_t* name, const char* format) {
  char text[104];
  if (TextProp(container, name, text)) out.Add(format, text);
}

void AddBool(cReportText& out, IDxDiagContainer* container, const wchar_t* name, const char* yes, const char* no) {
  int value = BoolProp(container, name);
  if (value >= 0) out.Add("%s", value ? yes : no);
}

void AddDevice(cReportText& out, IDirect3D9* d3d, IDxDiagContainer* device, UINT adapter) {
  AddText(out, device, L"szChipType", "Destination : %s\n");
  AddText(out, device, L"szDisplayMemoryEnglish", "VRAM : %s\n");
  D3DADAPTER_IDENTIFIER9 id = {};
  if (d3d && SUCCEEDED(d3d->GetAdapterIdentifier(adapter, 0, &id))) {
    DWORD high = (DWORD)id.DriverVersion.HighPart, low = id.DriverVersion.LowPart;
    out.Add("Driver : %s %1d.%02d.%04d.%04d\n", id.Driver, (int)HIWORD(high), (int)LOWORD(high),
            (int)HIWORD(low), (int)LOWORD(low));
  }
  AddText(out, device, L"szDDIVersionEnglish", "DDI : %s\n");
  D3DCAPS9 caps = {};
  if (d3d && SUCCEEDED(d3d->GetDeviceCaps(adapter, D3DDEVTYPE_HAL, &caps))) {
    out.Add("TextureMaxSize : (%d,%d)\n", (int)caps.MaxTextureWidth, (int)caps.MaxTextureHeight);
    out.Add("TextureMaxBlend : (%d,%d)\n", (int)caps.MaxTextureBlendStages, (int)caps.MaxSimultaneousTextures);
  }
  AddBool(out, device, L"bDDAccelerationEnabled", "DirectDraw : ○\n", "DirectDraw : ×\n");
  AddBool(out, device, L"b3DAccelerationEnabled", "Direct3D : ○\n", "Direct3D : ×\n");
  AddBool(out, device, L"bAGPEnabled", "AGP : ○\n", "AGP : ×\n");
}

// Asks the diagnostics provider (slow: it gathers the whole system's
// DirectX facts) and appends the report's lines to out; false when COM or
// the provider cannot be had.
bool MakeReport(IDirect3D9* d3d, cReportText& out) {
  if (FAILED(CoInitialize(nullptr))) return false;
  IDxDiagProvider* provider = nullptr;
  IDxDiagContainer* root = nullptr;
  if (FAILED(CoCreateInstance(CLSID_DxDiagProvider, nullptr, CLSCTX_INPROC_SERVER, IID_IDxDiagProvider,
                              (void**)&provider))) {
    CoUninitialize();
    return false;
  }
  DXDIAG_INIT_PARAMS params = {};
  params.dwSize = sizeof params;
  params.dwDxDiagHeaderVersion = DXDIAG_DX9_SDK_VERSION;
  params.bAllowWHQLChecks = FALSE;
  params.pReserved = nullptr;
  if (SUCCEEDED(provider->Initialize(&params)) && SUCCEEDED(provider->GetRootContainer(&root))) {
    IDxDiagContainer* system = nullptr;
    if (SUCCEEDED(root->GetChildContainer(L"DxDiag_SystemInfo", &system))) {
      AddText(out, system, L"szDirectXVersionLongEnglish", "DirectX : %s\n");
      system->Release();
    }
    IDxDiagContainer* devices = nullptr;
    if (SUCCEEDED(root->GetChildContainer(L"DxDiag_DisplayDevices", &devices))) {
      DWORD count = 0;
      devices->GetNumberOfChildContainers(&count);
      for (DWORD i = 0; i < count; ++i) {
        out.Add("---デバイス%d\n", (int)i);
        wchar_t name[100];
        IDxDiagContainer* device = nullptr;
        if (FAILED(devices->EnumChildContainerNames(i, name, 100)) ||
            FAILED(devices->GetChildContainer(name, &device)))
          continue;
        AddDevice(out, d3d, device, i);
        device->Release();
      }
      devices->Release();
    }
    root->Release();
  }
  provider->Release();
  CoUninitialize();
  return true;
}

// The report as one log entry: the lines' own breaks stay, the log adds
// the last.
void LogReport(const cReportText& report) {
  if (report.text.empty()) return;
  Log("%s", report.text.substr(0, report.text.size() - 1).c_str());
}

// A report being made on a worker thread. Once abandoned, the worker no
// longer writes to the log; the job is never freed, since an abandoned
// worker may still hold it.
struct cReportJob {
  std::mutex lock;
  std::condition_variable finished;
  bool done = false;
  bool abandoned = false;
};
cReportJob* RunningJob = nullptr;
}  // namespace

int LogDxDiagReport() {
  if (!DDIsD3D()) return 0;
  cReportText report;
  if (!MakeReport(Display.lpD3D, report)) return 0;
  LogReport(report);
  return 1;
}

int StartDxDiagReport() {
  if (!DDIsD3D() || RunningJob) return 0;
  IDirect3D9* d3d = Display.lpD3D;
  if (d3d) d3d->AddRef();  // the display may be set up again or end meanwhile
  cReportJob* job = new cReportJob();
  try {
    std::thread([job, d3d] {
      cReportText report;
      const bool made = MakeReport(d3d, report);
      {
        std::lock_guard<std::mutex> hold(job->lock);
        if (made && !job->abandoned) LogReport(report);
        job->done = true;
        job->finished.notify_all();
      }
      if (d3d) d3d->Release();
    }).detach();
  } catch (...) {
    if (d3d) d3d->Release();
    delete job;
    return 0;
  }
  RunningJob = job;
  return 1;
}

void FinishDxDiagReport() {
  cReportJob* job = RunningJob;
  if (!job) return;
  RunningJob = nullptr;
  std::unique_lock<std::mutex> hold(job->lock);
  // A program closed right after its first frame does not wait long for
  // its report: after a fifth of a second the report is dropped.
  job->finished.wait_for(hold, std::chrono::milliseconds(200), [job] { return job->done; });
  job->abandoned = true;
}
