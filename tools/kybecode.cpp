// Makes util/kybetextes.h, the stored forms of the built-in texts, from the
// plain table kybetextes.def: each text is scrambled so that decrypkybe turns
// it back.
//   kybecode FILE          writes the header to FILE
//   kybecode --check FILE  exit status 1 when FILE differs from what it would
//                          write
#include "clatraducara.h"
#include "gstring.h"
#include "hvcrypt.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct textebrut {
  const char *nom;
  const char *clair;
};

const textebrut textes[] = {
#define KYTEXTE(nom, clair) {#nom, clair},
#include "kybetextes.def"
#undef KYTEXTE
};

const size_t longueurmax = sizeof kybecrypzone - 1;

// The reverse of pairimpairoff: the odd positions first, then the even ones.
std::string pairimpairon(const std::string &t) {
  size_t n = t.size();
  if (n < 2) return t;
  std::string r;
  for (size_t p = 1; p < n; p += 2) r += t[p];
  for (size_t p = 0; p < n; p += 2) r += t[p];
  return r;
}

// The stored form: the steps of decrypkybe undone in reverse order (the
// halves step is its own reverse).
std::string encode(const char *clair, const clatraducara &substitution) {
  std::string t = pairimpairon(clair);
  inversemoities(&t[0]);
  substitution.translat(&t[0]);
  return t;
}

// A C literal of the text: printable ASCII as it is, every other byte and
// the characters " \ ? as three-digit octal escapes.
std::string litteral(const std::string &t) {
  std::string r = "\"";
  for (unsigned char c : t) {
    if (c >= 32 && c < 127 && !std::strchr("\"\\?", c)) {
      r += static_cast<char>(c);
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\%03o", c);
      r += esc;
    }
  }
  return r + "\"";
}

bool entete(std::string &out) {
  gstring first, second;
  kybevigenerinit(first, second);
  clatraducara substitution;
  substitution.settable(first.adr(), second.adr());
  out =
      "// Stored forms of the built-in texts, written by tools/kybecode from\n"
      "// tools/kybetextes.def: do not edit; change the table and regenerate.\n"
      "#ifndef KYBETEXTES_H\n#define KYBETEXTES_H\n\n";
  bool ok = true;
  for (const textebrut &t : textes) {
    if (std::strlen(t.clair) > longueurmax) {
      std::fprintf(stderr, "kybecode: %s is longer than %zu characters\n", t.nom, longueurmax);
      ok = false;
    }
    out += "inline constexpr char kyc_" + std::string(t.nom) + "[] =\n    " +
           litteral(encode(t.clair, substitution)) + ";\n";
  }
  out += "\n#endif\n";
  return ok;
}

std::string lit(const char *path) {
  std::string s;
  if (std::FILE *f = std::fopen(path, "rb")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
  }
  return s;
}

}  // namespace

int main(int argc, char **argv) {
  bool verifie = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 2 && !verifie) {
    std::fprintf(stderr, "usage: kybecode [--check] FILE\n");
    return 2;
  }
  const char *path = argv[argc - 1];
  std::string out;
  if (!entete(out)) return 2;
  if (verifie) {
    if (lit(path) == out) return 0;
    std::fprintf(stderr, "kybecode: %s is out of date; build the kybetextes target\n", path);
    return 1;
  }
  std::FILE *f = std::fopen(path, "wb");
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size()) {
    if (f) std::fclose(f);
    return 2;
  }
  return std::fclose(f) == 0 ? 0 : 2;
}
