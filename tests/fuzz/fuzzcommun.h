// Helpers of the fuzz targets: a private working folder, inputs that can grow
// far beyond their own size, and property checks that stop the run with a
// message (libFuzzer keeps the input that failed).
#ifndef FUZZCOMMUN_H
#define FUZZCOMMUN_H

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Stops the run when a property fails.
#define verifie(cond, quoi)                                                                \
  do {                                                                                     \
    if (!(cond)) {                                                                         \
      std::fprintf(stderr, "property failed: %s (%s:%d)\n%s\n", #cond, __FILE__, __LINE__, \
                   std::string(quoi).substr(0, 2000).c_str());                             \
      std::abort();                                                                        \
    }                                                                                      \
  } while (0)

// Every target works in a folder of its own, so that the files it writes
// (the settings file, temporary files) never meet another run's. The current
// folder is kept: libFuzzer reads the inputs named on its command line after
// the set-up.
inline const std::string &dossierprive() {
  static std::string d = [] {
    char modele[] = "/tmp/kybefuzz.XXXXXX";
    if (!mkdtemp(modele)) std::abort();
    return std::string(modele);
  }();
  return d;
}

// The path of a file of the private folder.
inline std::string chemin(const char *nom) { return dossierprive() + "/" + nom; }

// The text of an input. An input that begins with the byte 0xFF and two bytes
// N (high byte first) is the rest with its last line repeated N times: a
// small input then stands for a file of tens of thousands of lines and
// hundreds of kilobytes, where 16-bit counters and square-time loops show.
inline std::string deplie(const uint8_t *data, size_t size) {
  std::string t(reinterpret_cast<const char *>(data), size);
  if (size < 3 || data[0] != 0xFF) return t;
  size_t n = size_t(data[1]) << 8 | data[2];
  std::string corps = t.substr(3);
  size_t fin = corps.find_last_of('\n', corps.empty() ? 0 : corps.size() - 2);
  std::string derniere = fin == std::string::npos ? corps : corps.substr(fin + 1);
  if (derniere.empty() || derniere.back() != '\n') derniere += "\r\n";
  if (!corps.empty() && corps.back() != '\n') corps += "\r\n";
  corps.reserve(corps.size() + n * derniere.size());
  for (size_t k = 0; k < n; k++) corps += derniere;
  return corps;
}

// True when every line of a written file ends with CR LF: the file ends with
// one, and CR and LF come only as that pair.
inline bool toutcrlf(const std::string &f) {
  if (f.empty()) return true;
  if (f.size() < 2 || f.compare(f.size() - 2, 2, "\r\n") != 0) return false;
  for (size_t i = 0; i < f.size(); i++) {
    if (f[i] == '\r' && (i + 1 >= f.size() || f[i + 1] != '\n')) return false;
    if (f[i] == '\n' && (i == 0 || f[i - 1] != '\r')) return false;
  }
  return true;
}

#endif
