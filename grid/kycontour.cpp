#include "kycontour.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "grikybe_index.h"
#include "hvtexte.h"
#include "kychamps.h"
#include "kynoms.h"
#include "kytopo.h"

namespace {

// The direction list (0 for A, 1 for B, 2 for C) of an edge by its last
// letter; -1 for any other name.
int directionseg(const char *seg) {
  size_t n = hvlen(seg);
  if (n == 0) return -1;
  char c = carmaju(seg[n - 1]);
  return (c >= 'A' && c <= 'C') ? c - 'A' : -1;
}

// The list that inserting the names one by one in sorted order gives
// (pinsertone when unefois, else pinsert), built in one pass: trialpha sorts
// the reversed chain stably, so appended in their order equal names end in
// the reverse of it, as pinsert leaves them; appended in the reverse order,
// the first of equal names leads and is the one that doubles removal keeps,
// as pinsertone keeps the first.
void trieenune(lichaky &l, std::vector<std::string> &noms, bool unefois) {
  if (unefois) std::reverse(noms.begin(), noms.end());
  remplittrie(l, noms, unefois);
}

// The edges of a base list around every hexagon, by direction; spokes shared
// by two hexagons once, sides once per hexagon.
void aretes(lichaky *hexagons, const char *base, lichaky *pardir, bool unefois) {
  std::string nom;
  std::vector<std::string> noms[3];
  parnoms(hexagons, [&](const char *h) {
    parchamp(base, [&](const char *e) {
      topocanontexte(&nom, h, e);
      int d = directionseg(nom.c_str());
      if (d >= 0) noms[d].push_back(nom);
    });
  });
  for (int d = 0; d < 3; d++) trieenune(pardir[d], noms[d], unefois);
}

}  // namespace

void topocontourtritop(lichaky *hexagons, lichaky *inner, lichaky *outline) {
  inner->clear();
  outline->clear();
  lichaky rayons[3], cotes[3];
  aretes(hexagons, sixsegminternes(), rayons, true);
  aretes(hexagons, sixsegmexternes(), cotes, false);
  for (int d = 0; d < 3; d++) {
    topotraquefauxext(&rayons[d], &cotes[d]);
    topocombinetop(&rayons[d]);
    topocombinetop(&cotes[d]);
  }
  for (int d = 0; d < 3; d++) {
    inner->mergeclean(rayons[d]);
    outline->mergeclean(cotes[d]);
  }
}

// In one pass over each list: the spokes looked up through an index, the
// sides kept in a vector. The shared sides go before the spokes' chain, the
// last found first, so that the sort of the reversed chain and the removal
// of doubles keep the same item of equal ones as inserting each in sorted
// place would (a spoke, else the first shared side found).
void topotraquefauxext(lichaky *inner, lichaky *sides) {
  // A side lying on a spoke of an overlapping hexagon is inside the grid.
  kyindexnoms rayons(*inner);
  std::vector<const char *> reste;
  for (const lichaky::lxnoeud *p = sides->head; p; p = p->next)
    if (rayons.numero(p->text) == 0) reste.push_back(p->text);
  // A side listed twice is shared by two hexagons: an inner line.
  std::vector<bool> garde(reste.size(), true);
  std::vector<const char *> partages;
  for (size_t k = reste.size(); k >= 2;) {
    if (strugal(reste[k - 1], reste[k - 2])) {
      partages.push_back(reste[k - 1]);
      garde[k - 1] = garde[k - 2] = false;
      k -= 2;
    } else {
      k--;
    }
  }
  lichaky dedans, cotes;
  lichaky::accrocheur findedans(dedans), fincotes(cotes);
  for (auto it = partages.rbegin(); it != partages.rend(); ++it) findedans.padd(*it);
  for (size_t k = 0; k < reste.size(); k++)
    if (garde[k]) fincotes.padd(reste[k]);
  dedans.mergeclean(*inner);
  inner->swapwith(dedans);
  sides->swapwith(cotes);
  inner->trikilldoubles();
  sides->trikilldoubles();
}

namespace {

// Letters a to z folded, as the list searches compare.
std::string pli(const char *t, size_t n) {
  std::string k(t, n);
  for (char &c : k)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return k;
}

// The key a run is found by when another ends where it begins: its text after
// its leading spaces up to its first ":" included, folded; false without ":".
bool debutrun(std::string *cle, const char *run) {
  const char *t = sansblancsdeb(run);
  const char *deux = std::strchr(t, ':');
  if (!deux) return false;
  *cle = pli(t, static_cast<size_t>(deux - t) + 1);
  return true;
}

// Positions in increasing order, taken from the front.
struct file {
  std::vector<int> v;
  size_t tete = 0;
  bool vide() const { return tete >= v.size(); }
  int premier() const { return v[tete]; }
};

// The key of the runs that could follow the given one: the run's end point,
// canonical expanded, followed by ":" (the run read as a path without its
// first ":", counted and put in normal form as a path is; its letters and
// ":" need no folding).
std::string clefin(const std::string &run) {
  std::string t = run;
  size_t deux = t.find(':');
  if (deux != std::string::npos) t.erase(deux, 1);
  short pas[6];
  clakychemin::comptechemin(t.c_str(), pas);
  clakychemin::normalisepas(pas);
  std::string cle;
  for (int i = 0; i < 6; i++) cle.append(static_cast<size_t>(pas[i]), static_cast<char>('A' + i));
  return cle.append(":");
}

}  // namespace

// The runs joined as walking the list from its last item to its first, over
// and over until nothing changes, joins them: each run takes the first run
// beginning where it ends, and the walk goes on from its position, where the
// joined run stands again when the run taken came before it. The list's
// order only loses items, so the walk keeps positions in the first order,
// the live items chained both ways, and the runs by their start text in
// queues: each step is a look-up instead of a walk of the list.
void topocombinetop(lichaky *runs) {
  runs->trialpha();
  std::vector<std::string> textes, fins;
  for (const lichaky::lxnoeud *p = runs->head; p; p = p->next) textes.emplace_back(p->text);
  int n = static_cast<int>(textes.size());
  std::vector<int> prec(n), suiv(n);
  // The runs of each start in list order; only the first is ever taken.
  std::unordered_map<std::string, file> pardebut;
  std::string cle;
  for (int i = 0; i < n; i++) {
    prec[i] = i - 1;
    suiv[i] = i + 1 < n ? i + 1 : -1;
    if (debutrun(&cle, textes[i].c_str())) pardebut[cle].v.push_back(i);
    fins.push_back(clefin(textes[i]));
  }
  int dernier = n - 1;
  bool change = true;
  while (change) {
    change = false;
    for (int k = dernier; k >= 0;) {
      auto it = pardebut.find(fins[k]);
      int i = it == pardebut.end() || it->second.vide() ? -1 : it->second.premier();
      if (i < 0 || i == k) {
        k = prec[k];
        continue;
      }
      const char *suite = std::strchr(textes[i].c_str(), ':');
      textes[k] += suite ? suite + 1 : "";
      fins[k] = clefin(textes[k]);
      it->second.tete++;
      if (prec[i] >= 0) suiv[prec[i]] = suiv[i];
      if (suiv[i] >= 0) prec[suiv[i]] = prec[i];
      if (i == dernier) dernier = prec[i];
      change = true;
      if (i > k) k = prec[k];
    }
  }
  lichaky joints;
  lichaky::accrocheur fin(joints);
  std::vector<int> ordre;
  for (int k = dernier; k >= 0; k = prec[k]) ordre.push_back(k);
  for (auto it = ordre.rbegin(); it != ordre.rend(); ++it) fin.padd(textes[*it].c_str());
  runs->swapwith(joints);
}

short topodistanseg(const char *path, const char *letters) {
  clakychemin &t = topochemin();
  t.setchemin(path);
  int somme = 0;
  for (const char *p = letters; p && *p; p++) {
    char c = carmaju(*p);
    if (c >= 'A' && c <= 'F') somme += t.getpas(static_cast<short>(c - 'A'));
  }
  return static_cast<short>(somme > kypasmax ? kypasmax : somme);
}

namespace {

// The ring cell farthest out in a sector of the plane: the strict maximum of
// the steps along the sector's two letters, the last item winning a tie.
short graine(lichaky *ring, const char *secteur) {
  short meilleur = 1, max = 0;
  for (short k = ring->effectif(); k >= 1; k--) {
    short d = topodistanseg(ring->adr(k), secteur);
    if (d > max) {
      max = d;
      meilleur = k;
    }
  }
  return meilleur;
}

}  // namespace

void topocasesautourgri(lichaky *enclosed, lichaky *exterior, lichaky *cells, lichaky *hexagons) {
  enclosed->clear();
  exterior->clear();
  lichaky &ring = *enclosed;
  gstring nom;
  parnoms(hexagons, [&](const char *h) {
    parchamp(dixhuitvoisineshexa(), [&](const char *e) {
      topocanon(&nom, h, e);
      if (cells->trouvexact(nom.adr()) == 0) ring.padd(nom.adr());
    });
  });
  ring.trikilldoubles();
  static const char *const secteurs[6] = {"AB", "BC", "CD", "DE", "EF", "FA"};
  for (const char *s : secteurs)
    if (ring.notempty()) ring.moveitemto(*exterior, graine(&ring, s));
  lichaky file;
  file.mergeclean(*exterior);
  gstring x, voisins;
  while (file.notempty()) {
    file.gpopto(x);
    topogivetroisvoisicase(&voisins, x.adr());
    parchamp(voisins.adr(), [&](const char *v) {
      short k = ring.trouvexact(v);
      if (k > 0) ring.moveitemto(file, k);
    });
    exterior->padd(x.adr());
  }
  enclosed->trikilldoubles();
  exterior->trikilldoubles();
}
