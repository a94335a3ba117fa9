// Small helpers of the file tests: whole files as byte strings, and files
// removed when a test ends.
#ifndef FICHIERTEST_H
#define FICHIERTEST_H

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

inline std::string lirefichier(const char *path) {
  std::string s;
  if (FILE *f = std::fopen(path, "rb")) {
    int c;
    while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
    std::fclose(f);
  }
  return s;
}

inline void ecrirefichier(const char *path, const std::string &s) {
  if (FILE *f = std::fopen(path, "wb")) {
    std::fwrite(s.data(), 1, s.size(), f);
    std::fclose(f);
  }
}

inline bool existe(const char *path) {
  FILE *f = std::fopen(path, "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

// Removes the named files when built and again when it goes out of scope.
class fichierstemp {
 public:
  fichierstemp(std::initializer_list<const char *> noms) : noms_(noms.begin(), noms.end()) {
    nettoie();
  }
  ~fichierstemp() { nettoie(); }

 private:
  void nettoie() {
    for (const std::string &n : noms_) std::remove(n.c_str());
  }
  std::vector<std::string> noms_;
};

#endif
