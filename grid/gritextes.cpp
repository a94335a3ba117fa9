// A grid written out as grid-file lines (its definition grouped by
// percentage and packed into lines of about 80 characters) and as plain comma
// lines; the value letters of the definition lines.
#include <cstdint>
#include <string>
#include <vector>

#include "grikybe.h"
#include "hvtexte.h"

namespace {

// The percentage headers of the groups, highest first.
const char *const entetes[] = {"%120", "%100", "%95", "%90", "%85", "%80", "%75"};
const char entetesans[] = "%0,";
constexpr size_t largeurligne = 80;

// Moves a group line to the packed lines when it is long enough, or when
// the last item has been seen.
void rangegroupe(std::string &groupe, std::vector<std::string> &paquets, bool dernier) {
  if (groupe.size() > largeurligne || (dernier && !groupe.empty())) {
    paquets.push_back(groupe);
    groupe.clear();
  }
}

// The first of the longest lines, among those of at most limite characters;
// -1 when none.
int pluslongue(const std::vector<std::string> &lignes, size_t limite) {
  int k = -1;
  for (size_t i = 0; i < lignes.size(); i++)
    if (lignes[i].size() <= limite && (k < 0 || lignes[i].size() > lignes[k].size()))
      k = static_cast<int>(i);
  return k;
}

// Joins the group lines two by two, the longest with the longest that still
// fits on its line; a line that finds no partner is done.
void emballe(std::vector<std::string> &paquets, std::vector<std::string> &finis) {
  while (paquets.size() >= 2) {
    int a = pluslongue(paquets, SIZE_MAX);
    std::string premiere = paquets[a];
    paquets.erase(paquets.begin() + a);
    int b =
        premiere.size() <= largeurligne ? pluslongue(paquets, largeurligne - premiere.size()) : -1;
    if (b < 0) {
      finis.push_back(premiere);
      continue;
    }
    premiere += paquets[b];
    paquets.erase(paquets.begin() + b);
    paquets.push_back(premiere);
  }
  finis.insert(finis.end(), paquets.begin(), paquets.end());
}

// The items of a list grouped by percentage, pass by pass.
struct groupage {
  std::vector<std::string> items;
  std::vector<bool> pris;  // items taken into a group line
  std::vector<std::string> paquets;
  std::string sans;  // the group line of the items without percentage
  bool qvr = false;  // QVR still to be written after the first item grouped

  // One pass over the items, last to first: those of percentage entete join
  // its group line; those without any join the "%0" line (all of them in
  // the first pass).
  void passe(const char *entete) {
    std::string groupe;
    for (size_t j = items.size(); j >= 1; j--) {
      if (!pris[j - 1]) prend(j - 1, entete, groupe);
      rangegroupe(groupe, paquets, j == 1);
      rangegroupe(sans, paquets, j == 1);
    }
  }

  void prend(size_t j, const char *entete, std::string &groupe) {
    const std::string &t = items[j];
    if (t.find('%') == std::string::npos) {
      if (sans.empty()) sans = entetesans;
      sans.append(t).append(",");
      pris[j] = true;
    } else if (const char *trouve = ptrouvumot(t.c_str(), entete)) {
      if (groupe.empty()) groupe.append(entete).append(",");
      groupe.append(t.c_str(), trouve).append(",");
      pris[j] = true;
      if (qvr) groupe.append("QVR,");
      qvr = false;
    }
  }
};

}  // namespace

short clagrikybe::valeurcodee(short v, short g) {
  if (v < 1 || v > 6) return 0;
  return static_cast<short>((g > 0 ? 'I' : 'O') + v);
}

void clagrikybe::pourfichier(const char *name, lichaky *out) {
  if (!out) return;
  gstring h;
  h.set("D,", name, ",");
  out->padd(h.adr(), "-");
  tabloversliste();
  lichaky travail;
  travail.mergekeep(lidefinition);
  travail.padd("#", vi(pourcentvoulu));
  parligne(&travail);
  for (const lichaky::lxnoeud *p = travail.head; p; p = p->next) out->padd(h.adr(), "K,", p->text);
}

void clagrikybe::parligne(lichaky *lines) const {
  if (!lines) return;
  groupage g;
  for (const lichaky::lxnoeud *p = lines->head; p; p = p->next) g.items.push_back(p->text);
  g.pris.assign(g.items.size(), false);
  g.qvr = qvrdemande;
  for (const char *entete : entetes) g.passe(entete);
  std::vector<std::string> finis;
  for (size_t j = 0; j < g.items.size(); j++)
    if (!g.pris[j]) finis.push_back(g.items[j]);
  emballe(g.paquets, finis);
  lines->clear();
  for (const std::string &l : finis) lines->padd(l.c_str());
  lines->trialpha();
}

void clagrikybe::regroupenlignes(lichaky *items) {
  if (!items) return;
  lichaky source;
  source.swapwith(*items);
  std::string ligne;
  while (source.notempty()) {
    char *t = source.pop();
    if (ligne.size() > 60) {
      items->padd(ligne.c_str());
      ligne.clear();
    }
    ligne.append(t).append(",");
    deletechaine(t);
  }
  if (!ligne.empty()) items->padd(ligne.c_str());
}
