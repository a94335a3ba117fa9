// The library's list texts on any input: comma lists (fields popped, counted
// and located), code=value lists (what is set reads back, what is written to
// a file reads back, every line with CR LF) and file names (the parts of a
// path, and the path rebuilt from them, normalised, which rebuilds itself). The first byte of the
// input chooses the kind, the rest is the text.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fichiertest.h"
#include "fuzzcommun.h"
#include "gnomdefinor.h"
#include "hvheap.h"
#include "hvvirgule.h"
#include "paraliky.h"

namespace {

std::string sansblancs(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  size_t k = s.find_first_not_of(' ');
  return k == std::string::npos ? std::string() : s.substr(k);
}

// The fields of t, split at every comma; a comma at the end opens no field.
std::vector<std::string> champs(const std::string &t) {
  std::vector<std::string> r;
  size_t debut = 0;
  while (debut < t.size()) {
    size_t fin = t.find(',', debut);
    if (fin == std::string::npos) fin = t.size();
    r.push_back(t.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return r;
}

void virgules(const std::string &t) {
  std::vector<std::string> attendu = champs(t);
  // Raw pops give the fields as they are; trimmed pops give them trimmed.
  char *buf = heapnew(t.c_str());
  std::vector<char> champ(t.size() + 1);
  std::vector<std::string> bruts;
  while (buf[0]) {
    depilemotbkeepall(champ.data(), buf);
    bruts.push_back(champ.data());
  }
  verifie(bruts == attendu, t);
  std::strcpy(buf, t.c_str());
  size_t k = 0;
  while (buf[0]) {
    depilemot(champ.data(), buf);
    verifie(k < attendu.size() && champ.data() == sansblancs(attendu[k]), t);
    k++;
  }
  deletechaine(buf);

  std::string net = t;
  while (!net.empty() && net.back() == ' ') net.pop_back();
  size_t n = champs(net).size();
  verifie(nbdepilable(t.c_str()) == short(n > 32767 ? 32767 : n), t);
  // Offsets and lengths are 16-bit: beyond 32767 they read as 32767.
  for (size_t i = 1; i <= attendu.size() && i <= 40; i++) {
    const char *p = pdebchamp(short(i), t.c_str());
    size_t debut = size_t(p - t.c_str());
    verifie(idebchamp(short(i), t.c_str()) == short(debut > 32767 ? 32767 : debut), t);
    size_t l = attendu[i - 1].size();
    verifie(hvstrlenvg(p) == short(l > 32767 ? 32767 : l), t);
    verifie(std::string(p, l) == attendu[i - 1], t);
  }
}

// The lines of t as the line reader gives them (no line end, no trailing
// space, no zero byte), at most 30000: positions in a list are 16-bit.
std::vector<std::string> lignes(const std::string &t) {
  std::vector<std::string> r;
  std::string l;
  for (size_t i = 0; i <= t.size() && r.size() < 30000; i++) {
    if (i == t.size() || t[i] == '\n' || t[i] == '\r') {
      while (!l.empty() && l.back() == ' ') l.pop_back();
      if (!l.empty()) r.push_back(l);
      l.clear();
    } else if (t[i] != '\0') {
      l += t[i];
    }
  }
  return r;
}

void codes(const std::string &t) {
  std::vector<std::string> l = lignes(t);
  if (l.size() < 2) return;
  paraliky p;
  for (size_t i = 2; i < l.size(); i++) p.padd(l[i].c_str());
  // The first line is a code (up to its first "=", leading spaces left out),
  // the second a value.
  std::string code = l[0].substr(0, l[0].find('='));
  code = code.substr(
      code.find_first_not_of(' ') == std::string::npos ? code.size() : code.find_first_not_of(' '));
  const std::string &valeur = l[1];
  if (!code.empty()) {
    short avant = p.effectif();
    p.setparam(code.c_str(), valeur.c_str());
    gstring lu;
    verifie(p.getparam(lu, code.c_str()) > 0, code);
    verifie(
        lu.adr() == sansblancs(valeur) || lu.adr() == valeur.substr(valeur.find_first_not_of(' ')),
        code + "=" + valeur + " read " + lu.adr());
    verifie(p.effectif() == avant || p.effectif() == avant + 1, code);
    int32_t n = int32_t(valeur.size() * 7919u) - 50000;
    p.setival(code.c_str(), n);
    verifie(p.getival(code.c_str()) == n, code);
  }
  std::string fichier = chemin("codes.txt");
  p.copycreafile(fichier.c_str());
  std::string ecrit = lirefichier(fichier.c_str());
  verifie(toutcrlf(ecrit), ecrit.substr(0, 400));
  paraliky q;
  q.addfromfilebkeep(fichier.c_str());
  const lichaky::lxnoeud *a = p.head, *b = q.head;
  for (; a && b; a = a->next, b = b->next) verifie(std::strcmp(a->text, b->text) == 0, a->text);
  verifie(!a && !b, ecrit.substr(0, 400));
}

void noms(const std::string &t) {
  std::string chemin = t.substr(0, t.find('\0'));
  gnomdefinor n;
  n.setcomplet(chemin.c_str());
  gstring complet, court;
  n.givefinom(complet, "URFX");
  std::string quoi = chemin + " -> " + complet.adr();
  verifie(std::strlen(n.unite) <= 7, quoi);
  verifie(n.unite[0] == 0 || n.unite[std::strlen(n.unite) - 1] == ':', quoi);
  verifie(n.rep.isempty() || n.rep.adr()[n.rep.len() - 1] == '/', quoi);
  verifie(!std::strchr(n.rep.adr(), '\\'), quoi);
  verifie(n.extension.isempty() || n.extension.adr()[0] == '.', quoi);
  verifie(!std::strchr(n.fichier.adr(), '/'), quoi);
  gnomdefinor m;
  m.setcomplet(complet.adr());
  gstring encore;
  m.givefinom(encore, "URFX");
  verifie(std::strcmp(encore.adr(), complet.adr()) == 0, quoi + " -> " + encore.adr());
  char buf[40];
  bool entier = n.ecrifinom(buf, sizeof buf, "URFX");
  verifie(entier == (complet.len() < int32_t(sizeof buf)), quoi);
  verifie(std::string(complet.adr()).compare(0, std::strlen(buf), buf) == 0, quoi);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  std::string t = deplie(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      // Popping a field moves the rest of the buffer: 70,000 bytes (more
      // than 32,767 fields) keep a run within seconds.
      virgules(t.substr(0, t.find('\0')).substr(0, 70000));
      break;
    case 1:
      codes(t);
      break;
    default:
      noms(t);
  }
  return 0;
}
