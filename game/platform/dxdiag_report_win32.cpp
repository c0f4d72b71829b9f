#include <windows.h>
#include <initguid.h>
#include <d3d9.h>
#include <dxdiag.h>
#include <oleauto.h>

#include <process.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/log.h"
#include "game/platform/dd_surface.h"
#include "game/platform/dxdiag_report.h"

namespace {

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

// The report's lines, gathered first and logged as one block.
using cReportLines = std::vector<std::string>;

void AddLine(cReportLines& out, const char* format, const char* text) {
  char line[160];
  std::snprintf(line, sizeof line, format, text);
  out.push_back(line);
}

void AddText(cReportLines& out, IDxDiagContainer* container, const wchar_t* name, const char* format) {
  char text[104];
  if (TextProp(container, name, text)) AddLine(out, format, text);
}

void AddBool(cReportLines& out, IDxDiagContainer* container, const wchar_t* name, const char* yes,
             const char* no) {
  int value = BoolProp(container, name);
  if (value >= 0) out.push_back(value ? yes : no);
}

void AddDevice(cReportLines& out, IDirect3D9* d3d, IDxDiagContainer* device, UINT adapter) {
  char line[256];
  AddText(out, device, L"szChipType", "Destination : %s\n");
  AddText(out, device, L"szDisplayMemoryEnglish", "VRAM : %s\n");
  D3DADAPTER_IDENTIFIER9 id = {};
  if (d3d && SUCCEEDED(d3d->GetAdapterIdentifier(adapter, 0, &id))) {
    DWORD high = (DWORD)id.DriverVersion.HighPart, low = id.DriverVersion.LowPart;
    std::snprintf(line, sizeof line, "Driver : %s %1d.%02d.%04d.%04d\n", id.Driver, (int)HIWORD(high),
                  (int)LOWORD(high), (int)HIWORD(low), (int)LOWORD(low));
    out.push_back(line);
  }
  AddText(out, device, L"szDDIVersionEnglish", "DDI : %s\n");
  D3DCAPS9 caps = {};
  if (d3d && SUCCEEDED(d3d->GetDeviceCaps(adapter, D3DDEVTYPE_HAL, &caps))) {
    std::snprintf(line, sizeof line, "TextureMaxSize : (%d,%d)\n", (int)caps.MaxTextureWidth,
                  (int)caps.MaxTextureHeight);
    out.push_back(line);
    std::snprintf(line, sizeof line, "TextureMaxBlend : (%d,%d)\n", (int)caps.MaxTextureBlendStages,
                  (int)caps.MaxSimultaneousTextures);
    out.push_back(line);
  }
  AddBool(out, device, L"bDDAccelerationEnabled", "DirectDraw : ○\n", "DirectDraw : ×\n");
  AddBool(out, device, L"b3DAccelerationEnabled", "Direct3D : ○\n", "Direct3D : ×\n");
  AddBool(out, device, L"bAGPEnabled", "AGP : ○\n", "AGP : ×\n");
}

// Asks the diagnostics provider (slow: it looks at every device of the
// machine); 0 when COM or the provider cannot be had.
int GatherReport(IDirect3D9* d3d, cReportLines& out) {
  if (FAILED(CoInitialize(nullptr))) return 0;
  IDxDiagProvider* provider = nullptr;
  IDxDiagContainer* root = nullptr;
  if (FAILED(CoCreateInstance(CLSID_DxDiagProvider, nullptr, CLSCTX_INPROC_SERVER, IID_IDxDiagProvider,
                              (void**)&provider))) {
    CoUninitialize();
    return 0;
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
        char line[32];
        std::snprintf(line, sizeof line, "---デバイス%d\n", (int)i);
        out.push_back(line);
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
  return 1;
}

// One block in the report log, the same lines as one Log call each.
void LogLines(const cReportLines& lines) {
  if (lines.empty()) return;
  std::string block;
  for (const std::string& line : lines) {
    if (!block.empty()) block += '\n';
    block += line;
  }
  Log("%s", block.c_str());
}

// The report gathered on a thread of its own (StartDxDiagReport).
HANDLE g_ReportThread = nullptr;

unsigned __stdcall ReportThread(void* d3d_in) {
  IDirect3D9* d3d = static_cast<IDirect3D9*>(d3d_in);
  cReportLines lines;
  GatherReport(d3d, lines);
  LogLines(lines);
  if (d3d) d3d->Release();
  return 0;
}

}  // namespace

int LogDxDiagReport() {
  if (!DDIsD3D()) return 0;
  cReportLines lines;
  if (!GatherReport(Display.lpD3D, lines)) return 0;
  LogLines(lines);
  return 1;
}

int StartDxDiagReport() {
  if (!DDIsD3D()) return 0;
  if (g_ReportThread) return 1;
  // The thread holds its own reference: the display may be shut down first.
  IDirect3D9* d3d = Display.lpD3D;
  if (d3d) d3d->AddRef();
  g_ReportThread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ReportThread, d3d, 0, nullptr));
  if (g_ReportThread) return 1;
  if (d3d) d3d->Release();
  return LogDxDiagReport();
}

void WaitDxDiagReport(unsigned nMaxMs) {
  if (!g_ReportThread) return;
  WaitForSingleObject(g_ReportThread, nMaxMs);
  CloseHandle(g_ReportThread);
  g_ReportThread = nullptr;
}
