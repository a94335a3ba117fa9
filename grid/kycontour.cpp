#include "kycontour.h"

#include <cstring>
#include <string>
#include <vector>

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
void trieenune(lichaky &l, const std::vector<std::string> &noms, bool unefois) {
  lichakyfin fin(l);
  if (unefois) {
    for (auto it = noms.rbegin(); it != noms.rend(); ++it) fin.padd(it->c_str());
  } else {
    for (const std::string &n : noms) fin.padd(n.c_str());
  }
  l.trialpha();
  if (unefois) l.killdoubles();
}

// The edges of a base list around every hexagon, by direction; spokes shared
// by two hexagons once, sides once per hexagon.
void aretes(lichaky *hexagons, const char *base, lichaky *pardir, bool unefois) {
  gstring nom;
  std::vector<std::string> noms[3];
  parnoms(hexagons, [&](const char *h) {
    parchamp(base, [&](const char *e) {
      topocanon(&nom, h, e);
      int d = directionseg(nom.adr());
      if (d >= 0) noms[d].push_back(nom.adr());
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

void topotraquefauxext(lichaky *inner, lichaky *sides) {
  // A side lying on a spoke of an overlapping hexagon is inside the grid.
  for (short k = sides->effectif(); k >= 1; k--)
    if (inner->trouvexact(sides->adr(k)) > 0) sides->kill(k);
  // A side listed twice is shared by two hexagons: an inner line.
  short k = sides->effectif();
  while (k >= 2) {
    if (strugal(sides->adr(k), sides->adr(static_cast<short>(k - 1)))) {
      inner->pinsert(sides->adr(k));
      sides->kill(k);
      sides->kill(static_cast<short>(k - 1));
      k = static_cast<short>(k - 2);
    } else {
      k = static_cast<short>(k - 1);
    }
  }
  inner->trikilldoubles();
  sides->trikilldoubles();
}

namespace {

// The text an edge run following the given one would begin with: the run's
// end point, canonical expanded, followed by ":".
void finrun(gstring *out, const char *run) {
  gstring t;
  t.set(run);
  char *deux = std::strchr(t.adr(), ':');
  if (deux) std::memmove(deux, deux + 1, std::strlen(deux + 1) + 1);
  topochemin().setchemin(t.adr());
  topochemin().givedecompacte(out);
  out->cat(":");
}

}  // namespace

void topocombinetop(lichaky *runs) {
  runs->trialpha();
  gstring fin, joint;
  bool change = true;
  while (change) {
    change = false;
    for (short k = runs->effectif(); k >= 1; k--) {
      if (k > runs->effectif()) continue;
      finrun(&fin, runs->adr(k));
      short i = runs->trouvedeb(fin.adr());
      if (i <= 0 || i == k) continue;
      const char *suite = std::strchr(runs->adr(i), ':');
      joint.set(runs->adr(k), suite ? suite + 1 : "");
      runs->modif(k, joint.adr());
      runs->kill(i);
      change = true;
    }
  }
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
