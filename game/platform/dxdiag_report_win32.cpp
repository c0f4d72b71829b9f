#include <windows.h>
#include <initguid.h>
#include <d3d9.h>
#include <dxdiag.h>
#include <oleauto.h>

#include <cstdio>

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

void LogText(IDxDiagContainer* container, const wchar_t* name, const char* format) {
  char text[104];
  if (TextProp(container, name, text)) Log(format, text);
}

void LogBool(IDxDiagContainer* container, const wchar_t* name, const char* yes, const char* no) {
  int value = BoolProp(container, name);
  if (value >= 0) Log("%s", value ? yes : no);
}

void LogDevice(IDxDiagContainer* device, UINT adapter) {
  LogText(device, L"szChipType", "Destination : %s\n");
  LogText(device, L"szDisplayMemoryEnglish", "VRAM : %s\n");
  D3DADAPTER_IDENTIFIER9 id = {};
  if (Display.lpD3D && SUCCEEDED(Display.lpD3D->GetAdapterIdentifier(adapter, 0, &id))) {
    DWORD high = (DWORD)id.DriverVersion.HighPart, low = id.DriverVersion.LowPart;
    Log("Driver : %s %1d.%02d.%04d.%04d\n", id.Driver, (int)HIWORD(high), (int)LOWORD(high), (int)HIWORD(low),
        (int)LOWORD(low));
  }
  LogText(device, L"szDDIVersionEnglish", "DDI : %s\n");
  D3DCAPS9 caps = {};
  if (Display.lpD3D && SUCCEEDED(Display.lpD3D->GetDeviceCaps(adapter, D3DDEVTYPE_HAL, &caps))) {
    Log("TextureMaxSize : (%d,%d)\n", (int)caps.MaxTextureWidth, (int)caps.MaxTextureHeight);
    Log("TextureMaxBlend : (%d,%d)\n", (int)caps.MaxTextureBlendStages, (int)caps.MaxSimultaneousTextures);
  }
  LogBool(device, L"bDDAccelerationEnabled", "DirectDraw : ○\n", "DirectDraw : ×\n");
  LogBool(device, L"b3DAccelerationEnabled", "Direct3D : ○\n", "Direct3D : ×\n");
  LogBool(device, L"bAGPEnabled", "AGP : ○\n", "AGP : ×\n");
}

}  // namespace

int LogDxDiagReport() {
  if (!DDIsD3D()) return 0;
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
      LogText(system, L"szDirectXVersionLongEnglish", "DirectX : %s\n");
      system->Release();
    }
    IDxDiagContainer* devices = nullptr;
    if (SUCCEEDED(root->GetChildContainer(L"DxDiag_DisplayDevices", &devices))) {
      DWORD count = 0;
      devices->GetNumberOfChildContainers(&count);
      for (DWORD i = 0; i < count; ++i) {
        Log("---デバイス%d\n", (int)i);
        wchar_t name[100];
        IDxDiagContainer* device = nullptr;
        if (FAILED(devices->EnumChildContainerNames(i, name, 100)) ||
            FAILED(devices->GetChildContainer(name, &device)))
          continue;
        LogDevice(device, i);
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
