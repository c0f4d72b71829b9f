// The layout check of every dialog template of a program: each template of
// the program's resources is created hidden, and every static text, push
// button, check box, radio button and group box has its text measured with
// the font the control uses (WM_GETFONT) on the control's own DC against its
// client width (a check box's or radio button's less its box). Every control
// must lie inside the dialog and, where a group box frames it, inside that
// box and clear of its title; a text with "_" must draw it. Every failure is
// printed, one a line; the exit code is the number of templates with a
// failure.
// Every window must fit a 1024 x 768 screen: each template that is not a
// page, and each tabbed window built from its pages as the program builds
// it (the tabs and the buttons around its largest page), measured on a real
// property sheet. Every page template must belong to one such window.
// Each dialog is then shown at the top left of the screen and its picture
// written as OUT_DIR/PREFIX_ID.bmp, each tabbed window's as
// OUT_DIR/PREFIX_sheet_NAME.bmp.
// FACE (ASCII) replaces the templates' font, to check them in another face
// of the same size.
// Usage: dialog_layout PROGRAM.exe PREFIX OUT_DIR [FACE]
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/screen_shot_win32.h"

namespace {

std::string Utf8(const std::wstring& w) {
  if (w.empty()) return std::string();
  int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), (int)w.size(), nullptr, 0, nullptr, nullptr);
  std::string s(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.c_str(), (int)w.size(), &s[0], n, nullptr, nullptr);
  return s;
}

std::wstring TextOf(HWND h) {
  wchar_t buf[1024];
  int n = GetWindowTextW(h, buf, 1024);
  return std::wstring(buf, n > 0 ? n : 0);
}

// The text as drawn: "&&" shows "&", a single "&" marks the access key.
std::wstring WithoutPrefix(const std::wstring& s) {
  std::wstring out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == L'&' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
}

std::vector<std::wstring> Lines(const std::wstring& s) {
  std::vector<std::wstring> out(1);
  for (wchar_t c : s) {
    if (c == L'\r') continue;
    if (c == L'\n')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

enum class Kind { kSkip, kStatic, kPush, kCheck, kGroup };

struct Control {
  HWND hwnd;
  int id;
  Kind kind;
  RECT rc;  // in the dialog's client coordinates
  std::wstring text;
  bool wraps;  // a static or multi-line button breaks its text into lines
  bool prefix;
};

Kind KindOf(HWND h, bool* wraps, bool* prefix) {
  char cls[64] = "";
  GetClassNameA(h, cls, sizeof cls);
  LONG style = GetWindowLongA(h, GWL_STYLE);
  *wraps = false;
  *prefix = true;
  if (lstrcmpiA(cls, "Static") == 0) {
    LONG type = style & SS_TYPEMASK;
    *prefix = !(style & SS_NOPREFIX);
    if (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT) {
      *wraps = true;
      return Kind::kStatic;
    }
    if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE) return Kind::kStatic;
    return Kind::kSkip;
  }
  if (lstrcmpiA(cls, "Button") == 0) {
    if (style & (BS_BITMAP | BS_ICON)) return Kind::kSkip;
    *wraps = (style & BS_MULTILINE) != 0;
    switch (style & BS_TYPEMASK) {
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON:
        return Kind::kPush;
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        return (style & BS_PUSHLIKE) ? Kind::kPush : Kind::kCheck;
      case BS_GROUPBOX:
        *wraps = false;
        return Kind::kGroup;
      default:
        return Kind::kSkip;
    }
  }
  return Kind::kSkip;
}

// Room for the text inside a control of the given kind and client width, in
// pixels: a push button keeps its edge, a check box its box and the gap to
// the text, a group box the stretch of frame line either side of its title.
int TextRoom(Kind kind, int width) {
  switch (kind) {
    case Kind::kPush:
      return width - 6;
    case Kind::kCheck:
      return width - 17;
    case Kind::kGroup:
      return width - 16;
    default:
      return width;
  }
}

// The font a control draws its text with.
HGDIOBJ FontOf(HWND h) {
  HFONT font = (HFONT)SendMessageW(h, WM_GETFONT, 0, 0);
  return font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT);
}

int LineHeight(HWND h) {
  HDC dc = GetDC(h);
  HGDIOBJ old = SelectObject(dc, FontOf(h));
  TEXTMETRICW tm;
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(h, dc);
  return tm.tmHeight;
}

// Whether FONT draws any dot of "_" (some faces' hinting drops the thin
// stroke at small sizes, and a "_" button then shows blank).
bool DrawsUnderscore(HGDIOBJ font) {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = 32;
  bi.bmiHeader.biHeight = -32;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old_bmp = SelectObject(dc, bmp), old_font = SelectObject(dc, font);
  PatBlt(dc, 0, 0, 32, 32, WHITENESS);
  TextOutW(dc, 4, 4, L"_", 1);
  GdiFlush();
  int dark = 0;
  for (int i = 0; i < 32 * 32; ++i) dark += (((const DWORD*)bits)[i] & 0xFF) < 128;
  SelectObject(dc, old_font);
  SelectObject(dc, old_bmp);
  DeleteObject(bmp);
  DeleteDC(dc);
  return dark > 0;
}

// The smallest screen the programs are used on.
const int kScreenW = 1024, kScreenH = 768;

struct Checker {
  std::string where;
  std::vector<std::string> failures;

  // A window larger than the smallest screen.
  void CheckFitsScreen(HWND wnd) {
    RECT rc;
    GetWindowRect(wnd, &rc);
    if (rc.right - rc.left <= kScreenW && rc.bottom - rc.top <= kScreenH) return;
    char msg[160];
    std::snprintf(msg, sizeof msg, "%s: window %ld x %ld px, larger than the screen's %d x %d", where.c_str(),
                  rc.right - rc.left, rc.bottom - rc.top, kScreenW, kScreenH);
    failures.push_back(msg);
  }

  void Fail(const Control& c, const std::string& what) {
    char head[64];
    std::snprintf(head, sizeof head, "%s control %d", where.c_str(), c.id);
    failures.push_back(std::string(head) + " \"" + Utf8(c.text) + "\": " + what);
  }

  // Measures one control's text with the font the control draws with.
  void CheckText(const Control& c) {
    HDC dc = GetDC(c.hwnd);
    HGDIOBJ old = SelectObject(dc, FontOf(c.hwnd));
    TEXTMETRICW tm;
    GetTextMetricsW(dc, &tm);
    RECT client;
    GetClientRect(c.hwnd, &client);
    const int room = TextRoom(c.kind, client.right);
    const std::wstring shown = c.prefix ? WithoutPrefix(c.text) : c.text;
    if (!shown.empty()) {
      if (c.wraps) {
        // Broken into lines as the control draws it.
        RECT r = {0, 0, room, 0};
        UINT flags = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | (c.prefix ? 0 : DT_NOPREFIX);
        DrawTextW(dc, c.text.c_str(), (int)c.text.size(), &r, flags);
        const int height = c.kind == Kind::kPush ? client.bottom - 4 : client.bottom;
        if (r.right > room || r.bottom > height) {
          char msg[160];
          std::snprintf(msg, sizeof msg, "text needs %ld x %ld px, has %d x %d", r.right, r.bottom, room,
                        height);
          Fail(c, msg);
        }
      } else {
        int lines = 0;
        for (const std::wstring& line : Lines(shown)) {
          ++lines;
          SIZE sz = {0, 0};
          GetTextExtentPoint32W(dc, line.c_str(), (int)line.size(), &sz);
          if (sz.cx > room) {
            char msg[160];
            std::snprintf(msg, sizeof msg, "text %ld px wide, room %d px", sz.cx, room);
            Fail(c, msg);
          }
        }
        if (c.kind == Kind::kStatic && lines * tm.tmHeight > client.bottom) {
          char msg[160];
          std::snprintf(msg, sizeof msg, "%d lines need %ld px, height %ld px", lines, lines * tm.tmHeight,
                        client.bottom);
          Fail(c, msg);
        }
      }
    }
    if (shown.find(L'_') != std::wstring::npos && !DrawsUnderscore(FontOf(c.hwnd)))
      Fail(c, "\"_\" draws nothing");
    SelectObject(dc, old);
    ReleaseDC(c.hwnd, dc);
  }

  static bool Shown(const Control& c) { return (GetWindowLongA(c.hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

  static bool Inside(const RECT& in, const RECT& out) {
    return in.left >= out.left && in.top >= out.top && in.right <= out.right && in.bottom <= out.bottom;
  }

  void CheckDialog(HWND dlg) {
    std::vector<Control> controls;
    for (HWND h = GetWindow(dlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
      Control c;
      c.hwnd = h;
      c.id = GetDlgCtrlID(h);
      c.kind = KindOf(h, &c.wraps, &c.prefix);
      GetWindowRect(h, &c.rc);
      MapWindowPoints(nullptr, dlg, (POINT*)&c.rc, 2);
      c.text = TextOf(h);
      controls.push_back(c);
    }
    RECT client;
    GetClientRect(dlg, &client);
    // A control hidden in the template (one the dialog's code shows in
    // place of another, or never) has its text checked, not its place.
    for (const Control& c : controls) {
      if (Shown(c) && !Inside(c.rc, client)) {
        char msg[160];
        std::snprintf(msg, sizeof msg, "(%ld,%ld)-(%ld,%ld) outside the dialog's %ld x %ld", c.rc.left,
                      c.rc.top, c.rc.right, c.rc.bottom, client.right, client.bottom);
        Fail(c, msg);
      }
      if (c.kind != Kind::kSkip) CheckText(c);
    }
    // No other control covers a text (a picture over a label's first
    // characters, say).
    for (const Control& c : controls) {
      if (c.kind == Kind::kSkip || c.kind == Kind::kGroup || c.text.empty()) continue;
      if (!Shown(c)) continue;
      for (const Control& o : controls) {
        RECT cross;
        if (&o == &c || o.kind == Kind::kGroup || !IntersectRect(&cross, &c.rc, &o.rc)) continue;
        if (!Shown(o)) continue;
        char msg[160];
        std::snprintf(msg, sizeof msg, "(%ld,%ld)-(%ld,%ld) overlaps control %d", c.rc.left, c.rc.top,
                      c.rc.right, c.rc.bottom, o.id);
        Fail(c, msg);
      }
    }
    // Every control a group box's frame crosses lies inside the frame's
    // lines and below its title.
    for (const Control& g : controls) {
      if (g.kind != Kind::kGroup) continue;
      const int line = LineHeight(g.hwnd);
      RECT inner = {g.rc.left + 2, g.rc.top + line / 2 + 2, g.rc.right - 2, g.rc.bottom - 2};
      RECT title = {g.rc.left, g.rc.top, g.rc.right, g.rc.top + line};
      for (const Control& c : controls) {
        if (&c == &g || !Shown(c)) continue;
        RECT cross;
        if (!IntersectRect(&cross, &c.rc, &g.rc)) continue;
        // A box within the box, or the box that frames this one.
        if (c.kind == Kind::kGroup && (Inside(c.rc, g.rc) || Inside(g.rc, c.rc))) continue;
        char msg[200];
        if (!Inside(c.rc, inner)) {
          std::snprintf(msg, sizeof msg,
                        "(%ld,%ld)-(%ld,%ld) crosses the frame of group %d (%ld,%ld)-(%ld,%ld)", c.rc.left,
                        c.rc.top, c.rc.right, c.rc.bottom, g.id, g.rc.left, g.rc.top, g.rc.right,
                        g.rc.bottom);
          Fail(c, msg);
        } else if (!g.text.empty() && IntersectRect(&cross, &c.rc, &title)) {
          std::snprintf(msg, sizeof msg, "top %ld covers the title line of group %d (top %ld)", c.rc.top,
                        g.id, g.rc.top);
          Fail(c, msg);
        }
      }
    }
  }
};

INT_PTR CALLBACK QuietProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

void Pump() {
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

// A template copied with WS_VISIBLE cleared, so the dialog is made hidden.
std::vector<BYTE> HiddenCopy(const void* data, DWORD size, bool* child) {
  std::vector<BYTE> t((const BYTE*)data, (const BYTE*)data + size);
  const bool extended = size >= 16 && t[2] == 0xFF && t[3] == 0xFF;
  DWORD* style = (DWORD*)&t[extended ? 12 : 0];
  *child = (*style & WS_CHILD) != 0;
  *style &= ~WS_VISIBLE;
  return t;
}

// Skips a sz_Or_Ord field of a template: none, an ordinal or a string.
size_t SkipField(const std::vector<BYTE>& t, size_t at) {
  const WORD* w = (const WORD*)&t[at];
  if (w[0] == 0) return at + 2;
  if (w[0] == 0xFFFF) return at + 4;
  while (*w) ++w, at += 2;
  return at + 2;
}

// An extended template with its font's face replaced by FACE; the items
// keep their DWORD alignment.
std::vector<BYTE> WithFace(const std::vector<BYTE>& t, const wchar_t* face) {
  const bool extended = t.size() >= 26 && t[2] == 0xFF && t[3] == 0xFF;
  if (!extended || !(*(const DWORD*)&t[12] & DS_SETFONT)) return t;
  size_t at = SkipField(t, SkipField(t, SkipField(t, 26)));  // menu, class, title
  at += 6;                                                   // size, weight, italic, charset
  const size_t name_end = SkipField(t, at), items = (name_end + 3) & ~size_t(3);
  std::vector<BYTE> out(t.begin(), t.begin() + at);
  const BYTE* f = (const BYTE*)face;
  out.insert(out.end(), f, f + (wcslen(face) + 1) * sizeof(wchar_t));
  out.resize((out.size() + 3) & ~size_t(3), 0);
  out.insert(out.end(), t.begin() + items, t.end());
  return out;
}

// The tabbed windows a program builds from its page templates, in tab
// order.
struct Sheet {
  const char* name;
  std::vector<int> pages;
};
const std::vector<Sheet> kEditorSheets = {
    {"block", {137}},
    {"chara", {140, 200, 143, 201}},
    {"item", {202, 203}},
    {"stage", {144, 241, 242}},
    {"database", {212, 226, 141, 222, 211, 210, 235, 237, 199, 220}},
    {"project", {193, 146}},
    {"system", {248, 277, 249, 250, 251, 272}},
};

// A modeless property sheet of the given page templates, as the programs
// make theirs (OK, Cancel and Apply under the tabs); null when it cannot be
// made.
HWND MakeSheet(const std::vector<const std::vector<BYTE>*>& templates) {
  std::vector<HPROPSHEETPAGE> pages;
  for (const std::vector<BYTE>* t : templates) {
    PROPSHEETPAGEW psp = {};
    psp.dwSize = sizeof psp;
    psp.dwFlags = PSP_DLGINDIRECT;
    psp.hInstance = GetModuleHandleW(nullptr);
    psp.pResource = (LPCDLGTEMPLATEW)t->data();
    psp.pfnDlgProc = QuietProc;
    HPROPSHEETPAGE page = CreatePropertySheetPageW(&psp);
    if (!page) {
      for (HPROPSHEETPAGE p : pages) DestroyPropertySheetPage(p);
      return nullptr;
    }
    pages.push_back(page);
  }
  PROPSHEETHEADERW psh = {};
  psh.dwSize = sizeof psh;
  psh.dwFlags = PSH_MODELESS;
  psh.hInstance = GetModuleHandleW(nullptr);
  psh.pszCaption = L"sheet";
  psh.nPages = (UINT)pages.size();
  psh.phpage = pages.data();
  INT_PTR r = PropertySheetW(&psh);
  return r > 0 ? (HWND)r : nullptr;
}

// Shows a window at the top left of the screen and writes its picture.
void SaveShot(HWND wnd, const std::string& path) {
  SetWindowPos(wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  RedrawWindow(wnd, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  for (int i = 0; i < 5; ++i) {
    Pump();
    Sleep(20);
  }
  RECT rc;
  GetWindowRect(wnd, &rc);
  SaveScreenRect(rc, path);
}

BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
  if (IS_INTRESOURCE(name)) ((std::vector<int>*)param)->push_back((int)(ULONG_PTR)name);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: dialog_layout PROGRAM.exe PREFIX OUT_DIR [FACE]\n");
    return 100;
  }
  std::wstring face;
  for (const char* p = argc > 4 ? argv[4] : ""; *p; ++p) face += (wchar_t)(unsigned char)*p;
  INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  HMODULE mod = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!mod) {
    std::printf("cannot load %s\n", argv[1]);
    return 100;
  }
  std::vector<int> ids;
  EnumResourceNamesA(mod, RT_DIALOG, CollectName, (LONG_PTR)&ids);
  // The host of the property pages (child templates) while they are shown.
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = "kv_dialog_host";
  RegisterClassA(&wc);
  HWND host = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                              wc.hInstance, nullptr);
  int failed = 0, made = 0;
  std::map<int, std::vector<BYTE>> pages;  // the page templates, by ID
  for (int id : ids) {
    HRSRC res = FindResourceA(mod, MAKEINTRESOURCEA(id), (LPCSTR)RT_DIALOG);
    HGLOBAL mem = res ? LoadResource(mod, res) : nullptr;
    if (!mem) continue;
    bool child = false;
    std::vector<BYTE> t = HiddenCopy(LockResource(mem), SizeofResource(mod, res), &child);
    if (!face.empty()) t = WithFace(t, face.c_str());
    if (child) pages[id] = t;
    HWND dlg =
        CreateDialogIndirectParamW(GetModuleHandleW(nullptr), (LPCDLGTEMPLATEW)t.data(), host, QuietProc, 0);
    Checker check;
    check.where = std::string(argv[2]) + " dialog " + std::to_string(id);
    if (!dlg) {
      std::printf("%s: cannot be created\n", check.where.c_str());
      ++failed;
      continue;
    }
    ++made;
    check.CheckDialog(dlg);
    if (!child) check.CheckFitsScreen(dlg);
    for (const std::string& f : check.failures) std::printf("%s\n", f.c_str());
    if (!check.failures.empty()) ++failed;
    // The picture, shown as a user meets it.
    const std::string shot = std::string(argv[3]) + "\\" + argv[2] + "_" + std::to_string(id) + ".bmp";
    if (child) {
      RECT rc;
      GetWindowRect(dlg, &rc);
      SetWindowPos(host, HWND_TOP, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_SHOWWINDOW);
      SetWindowPos(dlg, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    }
    SaveShot(dlg, shot);
    DestroyWindow(dlg);
    ShowWindow(host, SW_HIDE);
    Pump();
  }
  // The tabbed windows, each built from its pages.
  const std::vector<Sheet> no_sheets;
  const std::vector<Sheet>& sheets = std::string(argv[2]) == "editor" ? kEditorSheets : no_sheets;
  std::set<int> in_sheet;
  for (const Sheet& sheet : sheets) {
    Checker check;
    check.where = std::string(argv[2]) + " sheet " + sheet.name;
    std::vector<const std::vector<BYTE>*> templates;
    for (int id : sheet.pages) {
      in_sheet.insert(id);
      auto it = pages.find(id);
      if (it != pages.end())
        templates.push_back(&it->second);
      else
        check.failures.push_back(check.where + ": no page template " + std::to_string(id));
    }
    HWND wnd = check.failures.empty() ? MakeSheet(templates) : nullptr;
    if (!wnd && check.failures.empty()) check.failures.push_back(check.where + ": cannot be created");
    if (wnd) {
      ++made;
      check.CheckFitsScreen(wnd);
      SaveShot(wnd, std::string(argv[3]) + "\\" + argv[2] + "_sheet_" + sheet.name + ".bmp");
      DestroyWindow(wnd);
      Pump();
    }
    for (const std::string& f : check.failures) std::printf("%s\n", f.c_str());
    if (!check.failures.empty()) ++failed;
  }
  // A page no tabbed window shows is measured nowhere.
  for (const auto& page : pages) {
    if (in_sheet.count(page.first)) continue;
    std::printf("%s dialog %d: a page of no tabbed window in the check's list\n", argv[2], page.first);
    ++failed;
  }
  std::printf("%s: %d dialogs checked, %d with failures\n", argv[2], made, failed);
  std::fflush(stdout);
  return failed;
}
