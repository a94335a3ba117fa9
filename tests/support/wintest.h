// Helpers of the Windows tests that run under Wine: a memory device context
// whose pixels can be read, a watchdog that ends a hung test run, an answerer
// of message boxes, a message pump, window measurements and screen captures.
// Windowed tests need an X display (DISPLAY); without one they are skipped.
#ifndef WINTEST_H
#define WINTEST_H

#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wintest {

// A 32-bit top-down DIB selected into a memory device context, white at start.
class memdc {
 public:
  HDC dc;
  int w, h;
  uint32_t *bits;

  memdc(int width, int height) : dc(CreateCompatibleDC(0)), w(width), h(height), bits(0) {
    BITMAPINFO bi;
    ZeroMemory(&bi, sizeof bi);
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void *p = 0;
    bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &p, 0, 0);
    bits = static_cast<uint32_t *>(p);
    old = SelectObject(dc, bmp);
    fill(0xFFFFFF);
  }
  ~memdc() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
  }
  memdc(const memdc &) = delete;
  memdc &operator=(const memdc &) = delete;

  // A colour in the 0x00BBGGRR layout of the drawing calls.
  void fill(COLORREF c) {
    GdiFlush();
    for (int i = 0; i < w * h; ++i) bits[i] = torgbquad(c);
  }
  COLORREF pixel(int x, int y) const {
    GdiFlush();
    if (x < 0 || y < 0 || x >= w || y >= h) return CLR_INVALID;
    uint32_t q = bits[y * w + x] & 0xFFFFFF;
    return RGB((q >> 16) & 0xFF, (q >> 8) & 0xFF, q & 0xFF);
  }
  // Number of pixels that are not of colour c.
  int countnot(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) n += pixel(x, y) != c;
    return n;
  }
  bool same(const memdc &o) const {
    GdiFlush();
    if (o.w != w || o.h != h) return false;
    for (int i = 0; i < w * h; ++i)
      if ((bits[i] & 0xFFFFFF) != (o.bits[i] & 0xFFFFFF)) return false;
    return true;
  }

 private:
  HBITMAP bmp;
  HGDIOBJ old;
  static uint32_t torgbquad(COLORREF c) {
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  }
};

// True when windows can be shown (an X display for Wine).
inline bool hasdisplay() {
  const char *d = getenv("DISPLAY");
  return d && *d;
}

// Ends the whole test program when a test runs longer than its limit: a box
// nobody answers or a window that never closes must not hang the run.
class watchdog {
 public:
  watchdog(int seconds, const char *what) : name(what), done(false) {
    t = std::thread([this, seconds] {
      std::unique_lock<std::mutex> lock(m);
      if (!cv.wait_for(lock, std::chrono::seconds(seconds), [this] { return done; })) {
        fprintf(stderr, "\n*** %s: still running after %d s, test program stopped\n", name,
                seconds);
        fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 3);
      }
    });
  }
  ~watchdog() {
    {
      std::lock_guard<std::mutex> lock(m);
      done = true;
    }
    cv.notify_all();
    t.join();
  }
  watchdog(const watchdog &) = delete;
  watchdog &operator=(const watchdog &) = delete;

 private:
  const char *name;
  bool done;
  std::mutex m;
  std::condition_variable cv;
  std::thread t;
};

// Dispatches the messages of the calling thread for about ms milliseconds.
inline void pump(int ms) {
  DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  do {
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Sleep(10);
  } while (static_cast<int>(end - GetTickCount()) > 0);
}

// Waits up to ms for a top-level window of the class and title (either may
// be null to match any); 0 when none came.
inline HWND findwindowwait(const char *cls, const char *title, int ms) {
  DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  HWND w = 0;
  while (!(w = FindWindowA(cls, title)) && static_cast<int>(end - GetTickCount()) > 0) Sleep(20);
  return w;
}

// What was seen of a message box before it was answered.
struct boxseen {
  bool found = false;
  std::string text;  // the message
  bool topmost = false;
  int defid = 0;         // id of the default push button, 0 when none
  bool buttons[8] = {};  // buttons present, by id IDOK (1) .. IDNO (7)
};

inline BOOL CALLBACK boxchild(HWND child, LPARAM lp) {
  boxseen *s = reinterpret_cast<boxseen *>(lp);
  char cls[32] = "", txt[512] = "";
  GetClassNameA(child, cls, sizeof cls);
  int id = GetDlgCtrlID(child);
  if (lstrcmpiA(cls, "Button") == 0) {
    if (id >= 1 && id <= 7) s->buttons[id] = true;
    if ((GetWindowLongA(child, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON) s->defid = id;
  } else if (lstrcmpiA(cls, "Static") == 0 && id == 0xFFFF) {
    GetWindowTextA(child, txt, sizeof txt);
    if (txt[0] && s->text.empty()) s->text = txt;
  }
  return TRUE;
}

// Waits up to ms for a message box (class "#32770") with the caption, notes
// what it shows and presses the button id by sending the box WM_COMMAND.
inline boxseen answerbox(const char *caption, int id, int ms = 10000) {
  boxseen s;
  HWND box = findwindowwait("#32770", caption, ms);
  if (!box) return s;
  Sleep(50);  // let the box finish its set-up
  s.found = true;
  s.topmost = (GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  EnumChildWindows(box, boxchild, reinterpret_cast<LPARAM>(&s));
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
  return s;
}

// Answers a box from another thread while the calling thread shows it.
class boxanswerer {
 public:
  boxanswerer(const char *caption, int id, int ms = 10000)
      : t([this, c = std::string(caption), id, ms] { seen = answerbox(c.c_str(), id, ms); }) {}
  ~boxanswerer() {
    if (t.joinable()) t.join();
  }
  const boxseen &result() {
    if (t.joinable()) t.join();
    return seen;
  }

 private:
  boxseen seen;
  std::thread t;
};

// Where the client area's origin lies inside a window's rectangle, measured.
inline POINT clientoffset(HWND w) {
  RECT r;
  POINT p = {0, 0};
  GetWindowRect(w, &r);
  ClientToScreen(w, &p);
  POINT d = {p.x - r.left, p.y - r.top};
  return d;
}

// Copies a rectangle of the screen (as the X display shows it) into a memdc.
inline void capture(memdc &out, int x, int y) {
  HDC screen = GetDC(0);
  BitBlt(out.dc, 0, 0, out.w, out.h, screen, x, y, SRCCOPY);
  ReleaseDC(0, screen);
  GdiFlush();
}

// True when the file ends with the end chunk of a PNG picture.
inline bool pngcomplet(const char *name) {
  HANDLE h =
      CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, 0, OPEN_EXISTING, 0, 0);
  if (h == INVALID_HANDLE_VALUE) return false;
  static const unsigned char fin[8] = {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  unsigned char last[8] = {};
  DWORD got = 0;
  bool ok = SetFilePointer(h, -8, 0, FILE_END) != INVALID_SET_FILE_POINTER &&
            ReadFile(h, last, 8, &got, 0) && got == 8 && memcmp(last, fin, 8) == 0;
  CloseHandle(h);
  return ok;
}

// Saves the whole X screen as a PNG file in the current folder with
// ImageMagick's import (run as a Unix program by Wine), for a person to look
// at; the pixel checks themselves use capture. True when the file was made.
inline bool screenshot(const char *name) {
  DeleteFileA(name);
  std::string cmd = std::string("/usr/bin/import -window root ") + name;
  std::vector<char> line(cmd.begin(), cmd.end());
  line.push_back(0);
  STARTUPINFOA si;
  ZeroMemory(&si, sizeof si);
  si.cb = sizeof si;
  PROCESS_INFORMATION pi;
  if (!CreateProcessA("Z:\\usr\\bin\\import", line.data(), 0, 0, FALSE, 0, 0, 0, &si, &pi))
    return false;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  // The handle of a Unix program does not tell when it ends: the file is
  // complete once it ends with the PNG end chunk.
  for (int i = 0; i < 750; ++i, Sleep(20))
    if (pngcomplet(name)) return true;
  return false;
}

// Removes a screenshot unless KYBE_KEEP_SHOTS is set in the environment.
inline void dropshot(const char *name) {
  const char *keep = getenv("KYBE_KEEP_SHOTS");
  if (!keep || !*keep) DeleteFileA(name);
}

// Live GDI objects of this process, as the system counts them: the entries
// of the GDI handle table (which the process environment block points to)
// that are in use and belong to this process or to none (stock objects).
// GetGuiResources answers 0 under Wine; this table exists on both systems,
// so a leak check does not rely on a counter of the code under test.
inline long gdivivants() {
  // The environment block's address, read from the thread block (x86-64).
  const unsigned char *peb;
  asm("movq %%gs:0x60, %0" : "=r"(peb));
  const unsigned char *table = *reinterpret_cast<const unsigned char *const *>(peb + 0xF8);
  MEMORY_BASIC_INFORMATION mi;
  if (!table || !VirtualQuery(table, &mi, sizeof mi)) return -1;
  const size_t entree = 24;  // kernel address, owner, unique, type, user address
  size_t n = static_cast<size_t>(static_cast<const unsigned char *>(mi.BaseAddress) +
                                 mi.RegionSize - table) /
             entree;
  const USHORT moi = static_cast<USHORT>(GetCurrentProcessId());
  long vivants = 0;
  for (size_t i = 0; i < n; ++i) {
    const unsigned char *e = table + i * entree;
    USHORT proprio;
    std::memcpy(&proprio, e + 8, sizeof proprio);
    if (e[14] != 0 && (proprio == moi || proprio == 0)) ++vivants;
  }
  return vivants;
}

}  // namespace wintest

#endif
