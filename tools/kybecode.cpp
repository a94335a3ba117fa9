// Makes util/kybetextes.h, the stored forms of the built-in texts, from the
// plain table kybetextes.def: each text is scrambled so that decrypkybe turns
// it back.
//   kybecode FILE          writes the header to FILE
//   kybecode --check FILE  exit status 1 when FILE differs from what it would
//                          write
// The same for the grid catalogue, from its plain source (";" comment lines,
// a line "=NAME LEVEL" before the definition lines of each grid):
//   kybecode --grilles PLAIN FILE
//   kybecode --check-grilles PLAIN FILE
#include "clatraducara.h"
#include "gstring.h"
#include "hvcrypt.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// The substitution table of the cipher.
void prepare(clatraducara &substitution) {
  gstring first, second;
  kybevigenerinit(first, second);
  substitution.settable(first.adr(), second.adr());
}

bool entete(std::string &out) {
  clatraducara substitution;
  prepare(substitution);
  out =
      "// Stored forms of the built-in texts, written by tools/kybecode from\n"
      "// tools/kybetextes.def: do not edit; change the table and regenerate.\n"
      "// clang-format off\n"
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

// A C identifier part of a grid name: letters and digits kept, others "_".
std::string identifiant(const std::string &nom) {
  std::string r;
  for (unsigned char c : nom) r += std::isalnum(c) ? static_cast<char>(c) : '_';
  return r;
}

struct grillebrute {
  std::string nom;
  int niveau = 0;
  std::vector<std::string> lignes;
};

// The grids of the plain catalogue source; false on a definition line before
// any grid or a line too long for the decipher buffer.
bool litgrilles(const std::string &texte, std::vector<grillebrute> &grilles) {
  size_t debut = 0;
  int numero = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string ligne = texte.substr(debut, fin - debut);
    debut = fin + 1;
    numero++;
    while (!ligne.empty() && (ligne.back() == '\r' || ligne.back() == ' ')) ligne.pop_back();
    if (ligne.empty() || ligne[0] == ';') continue;
    if (ligne[0] == '=') {
      grillebrute g;
      size_t blanc = ligne.find(' ');
      g.nom = ligne.substr(1, blanc == std::string::npos ? std::string::npos : blanc - 1);
      if (blanc != std::string::npos) g.niveau = std::atoi(ligne.c_str() + blanc + 1);
      grilles.push_back(g);
    } else if (grilles.empty() || ligne.size() > longueurmax) {
      std::fprintf(stderr, "kybecode: line %d: %s\n", numero,
                   grilles.empty() ? "definition line before any grid" : "line too long");
      return false;
    } else {
      grilles.back().lignes.push_back(ligne);
    }
  }
  return true;
}

bool tablegrilles(const std::string &plain, std::string &out) {
  std::vector<grillebrute> grilles;
  if (!litgrilles(plain, grilles)) return false;
  clatraducara substitution;
  prepare(substitution);
  out =
      "// Stored forms of the grid catalogue, written by tools/kybecode from\n"
      "// app/grilles_plain.txt: do not edit; change the source and regenerate.\n"
      "// Included by kycatalogue.cpp after kycatalogue.h.\n"
      "// clang-format off\n"
      "#ifndef KYGRILLES_H\n#define KYGRILLES_H\n\n";
  std::string entrees;
  for (const grillebrute &g : grilles) {
    std::string id = "kyg_" + identifiant(g.nom);
    out += "inline constexpr const char *" + id + "[] = {\n";
    for (const std::string &l : g.lignes)
      out += "    " + litteral(encode(l.c_str(), substitution)) + ",\n";
    out += "};\n";
    entrees += "    {" + litteral(g.nom) + ", " + std::to_string(g.niveau) + ", " +
               std::to_string(g.lignes.size()) + ", " + id + "},\n";
  }
  out += "\ninline constexpr kygrilledonnee kygrilles[] = {\n" + entrees + "};\n\n#endif\n";
  return true;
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

// Writes out to path, or with verifie compares it with path's content.
int ecritouverifie(const char *path, const std::string &out, bool verifie, const char *cible) {
  if (verifie) {
    if (lit(path) == out) return 0;
    std::fprintf(stderr, "kybecode: %s is out of date; build the %s target\n", path, cible);
    return 1;
  }
  std::FILE *f = std::fopen(path, "wb");
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size()) {
    if (f) std::fclose(f);
    return 2;
  }
  return std::fclose(f) == 0 ? 0 : 2;
}

int main(int argc, char **argv) {
  if (argc == 4 &&
      (std::strcmp(argv[1], "--grilles") == 0 || std::strcmp(argv[1], "--check-grilles") == 0)) {
    std::string out;
    if (!tablegrilles(lit(argv[2]), out)) return 2;
    return ecritouverifie(argv[3], out, argv[1][2] == 'c', "kygrilles");
  }
  bool verifie = argc == 3 && std::strcmp(argv[1], "--check") == 0;
  if (argc != 2 && !verifie) {
    std::fprintf(stderr, "usage: kybecode [--check] FILE\n");
    return 2;
  }
  const char *path = argv[argc - 1];
  std::string out;
  if (!entete(out)) return 2;
  return ecritouverifie(path, out, verifie, "kybetextes");
}
