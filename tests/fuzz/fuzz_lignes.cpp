// The line reader on any file: it must give the lines that its rules give
// (CR, LF, CR LF and LF CR each end one line, a zero byte ends a line's
// text, trailing spaces go), the line counts must agree with them, and the
// lines written back must each end with CR LF and read back as themselves.
#include <cstdint>
#include <string>
#include <vector>

#include "fichiertest.h"
#include "fuzzcommun.h"
#include "hvfichier.h"
#include "hvheap.h"
#include "lichaky.h"

namespace {

std::string fichierlu, fichiercopie;

// The lines of t by the reader's rules, written out here independently.
std::vector<std::string> attendues(const std::string &t) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < t.size()) {
    std::string l;
    while (i < t.size() && t[i] != '\r' && t[i] != '\n') l += t[i++];
    if (i < t.size()) {
      char c = t[i++];
      if (i < t.size() && (t[i] == '\r' || t[i] == '\n') && t[i] != c) i++;
    }
    l = l.substr(0, l.find('\0'));
    while (!l.empty() && l.back() == ' ') l.pop_back();
    r.push_back(l);
  }
  return r;
}

std::vector<std::string> lues(const char *path) {
  std::vector<std::string> r;
  FILE *f;
  char eof;
  if (!openin(f, path, eof)) return r;
  for (;;) {
    char *l = heaplinput(f, eof);
    if (eof) {
      verifie(l[0] == 0, "text at the end of the file");
      deletechaine(l);
      break;
    }
    r.push_back(l);
    deletechaine(l);
  }
  std::fclose(f);
  return r;
}

std::vector<std::string> items(const lichaky &l) {
  std::vector<std::string> r;
  for (const lichaky::lxnoeud *p = l.head; p; p = p->next) r.push_back(p->text);
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fichierlu = chemin("lignes.txt");
  fichiercopie = chemin("copie.txt");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string t = deplie(data, size);
  const char *fichier = fichierlu.c_str(), *copie = fichiercopie.c_str();
  ecrirefichier(fichier, t);
  std::vector<std::string> attendu = attendues(t);
  std::string quoi = t.substr(0, 400);
  verifie(lues(fichier) == attendu, quoi);

  size_t nonvides = 0;
  for (const std::string &l : attendu) nonvides += !l.empty();
  verifie(nombrelifinor(fichier) == int32_t(attendu.size()), quoi);
  verifie(nombrelifinonvi(fichier) == int32_t(nonvides), quoi);

  lichaky toutes, pleines;
  toutes.addfromfilebkeep(fichier);
  pleines.addfromfilebkill(fichier);
  verifie(items(toutes) == attendu, quoi);
  verifie(items(pleines).size() == nonvides, quoi);

  toutes.copycreafile(copie);
  std::string ecrit = lirefichier(copie);
  verifie(toutcrlf(ecrit), ecrit.substr(0, 400));
  verifie(lues(copie) == attendu, quoi);
  verifie(fiseqegaux(fichier, copie), quoi);
  return 0;
}
