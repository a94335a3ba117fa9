#include "kytopo.h"

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "grikybe_index.h"
#include "hvcompare.h"
#include "hvdebut.h"
#include "hvtexte.h"
#include "kychamps.h"
#include "kynoms.h"

bool topotravenqvr = false;

namespace {

enum {
  kcases,
  kopposees,
  kopposeesqvr,
  kvoisinescote,
  kvoisinessommet,
  kdixhuit,
  ksegint,
  ksegext,
  knblistes
};

struct basestopo {
  gstring listes[knblistes];
  gstring coinsab;  // corners of an ":AB" cell relative to its point
  gstring coinsaf;
  bool faites = false;
};

basestopo &bases() {
  static basestopo b;
  return b;
}

const char *baseliste(int i) {
  topochainesdebase();
  return bases().listes[i].adr();
}

// A rotating base list: each seed is appended, then turned by 60 degrees and
// made canonical again, the seeds taking turns.
void listetournante(gstring *out, const char *graine1, const char *graine2, int tours, bool seg) {
  gstring graines[2];
  graines[0].set(graine1);
  graines[1].set(graine2);
  int ngraines = graine2 ? 2 : 1;
  out->clear();
  for (int t = 0; t < tours; t++) {
    for (int i = 0; i < ngraines; i++) {
      gstring &g = graines[i];
      out->cat(g.adr(), ",");
      kyrotagausoixante(g.adr());
      if (seg) {
        chemieuxsegdec(&g, g.adr());
      } else {
        chemieuxcasedec(&g);
      }
    }
  }
}

// The three pairs of cells across opposite sides, each followed by the four
// centres of the other hexagons holding one of its cells.
void listeopposeesqvr(gstring *out) {
  gstring motif, nom;
  motif.set("C:AB,E:AF,B,C,E,F,");
  out->clear();
  for (int t = 0; t < 3; t++) {
    int n = 0;
    parchamp(motif.adr(), [&](const char *champ) {
      if (n++ < 2) {
        chemieuxcasedec(&nom, champ);
        out->cat(nom.adr(), ",");
      } else {
        out->cat(champ, ",");
      }
    });
    kyrotagausoixante(motif.adr());
  }
}

// The canonical names p + entry of a comma list, as a comma list (each name
// followed by ",", as a list of them written out).
void relatifs(gstring *out, const char *p, const char *entries) {
  gstring nom;
  std::string t;
  parchamp(entries, [&](const char *e) {
    topocanon(&nom, p, e);
    t.append(nom.adr()).append(",");
  });
  out->set(t.c_str());
}

void ajoutechamps(lichaky *l, const char *liste) {
  parchamp(liste, [&](const char *champ) { l->padd(champ); });
}

// The collected names sorted, without doubles and without c, as a comma list.
void finvoisins(gstring *out, lichaky *l, const char *c) {
  l->trikilldoubles();
  l->kill(l->trouvexact(c));
  l->movetogstring(*out);
}

const char lettresdir[6][2] = {"A", "B", "C", "D", "E", "F"};

}  // namespace

namespace {

// A cell suffix written with another pair of adjacent directions is the same
// cell written from another of its corners (as kynoms rewrites it): the step
// added to the path and the suffix kept.
void suffixecase(char *suffixe, short *pas) {
  static const char *const paires[4][2] = {{"BC", "AF"}, {"CD", "AB"}, {"DE", "AF"}, {"EF", "AB"}};
  static const char pasajoute[4] = {'C', 'D', 'D', 'E'};
  for (int i = 0; i < 4; i++) {
    if (suffixe[0] != paires[i][0][0] || suffixe[1] != paires[i][0][1]) continue;
    pas[pasajoute[i] - 'A']++;
    suffixe[0] = paires[i][1][0];
    suffixe[1] = paires[i][1][1];
    return;
  }
}

// The same for an edge: ":D", ":E" and ":F" are the edges ":A", ":B" and ":C"
// of the next point.
void suffixeseg(char *suffixe, short *pas) {
  if (suffixe[0] < 'D') return;
  pas[suffixe[0] - 'A']++;
  suffixe[0] = static_cast<char>(suffixe[0] - 3);
}

// topocanon without building and parsing texts, for the names the topology
// makes: p a path of the capital letters A to F (an "X" in front for a
// hexagon), entry such letters and optionally ":" and the suffix (two
// letters for a cell, one for an edge; read as a cell's, an edge suffix
// stays as it is). False for any other text, left to the general way. The path is short: its steps
// never near the counters' bound.
bool canonsimple(gstring *out, const char *p, const char *entry, bool seg) {
  short pas[6] = {};
  char suffixe[3] = {};
  size_t nsuffixe = 0, longueur = 0;
  bool deuxpoints = false;
  auto lettre = [](char c) { return c >= 'A' && c <= 'F'; };
  for (const char *q = *p == 'X' ? p + 1 : p; *q; q++, longueur++) {
    if (!lettre(*q) || longueur > 4000) return false;
    pas[*q - 'A']++;
  }
  for (const char *q = entry; *q; q++, longueur++) {
    if (*q == ':' && !deuxpoints) {
      deuxpoints = true;
    } else if (!lettre(*q) || nsuffixe == 2 || longueur > 4000) {
      return false;
    } else if (deuxpoints) {
      suffixe[nsuffixe++] = *q;
    } else {
      pas[*q - 'A']++;
    }
  }
  if (deuxpoints && (nsuffixe == 0 || (seg && nsuffixe == 2))) return false;
  if (deuxpoints && seg) suffixeseg(suffixe, pas);
  if (deuxpoints && !seg && nsuffixe == 2) {
    if (suffixe[1] < suffixe[0]) std::swap(suffixe[0], suffixe[1]);
    suffixecase(suffixe, pas);
  }
  clakychemin::normalisepas(pas);
  std::string t;
  for (int i = 0; i < 6; i++) t.append(static_cast<size_t>(pas[i]), static_cast<char>('A' + i));
  if (deuxpoints) t.append(":").append(suffixe);
  out->set(t.c_str());
  return true;
}

}  // namespace

void topocanon(gstring *out, const char *p, const char *entry, bool seg) {
  if (canonsimple(out, p ? p : "", entry ? entry : "", seg)) return;
  gstring t;
  t.set(p);
  hexaretirix(&t);
  t.cat(entry);
  if (seg) {
    chemieuxsegdec(out, t.adr());
  } else {
    chemieuxcasedec(out, t.adr());
  }
}

void topochainesdebase() {
  basestopo &b = bases();
  if (b.faites) return;
  b.faites = true;
  b.coinsab.set("%,A,B");
  b.coinsaf.set("%,A,F");
  sanspourcent(b.coinsab.adr());
  sanspourcent(b.coinsaf.adr());
  gstring *l = b.listes;
  listetournante(&l[kcases], ":AB", nullptr, 6, false);
  listetournante(&l[kopposees], "C:AB", "E:AF", 3, false);
  listeopposeesqvr(&l[kopposeesqvr]);
  listetournante(&l[kvoisinescote], "B:AF", nullptr, 6, false);
  listetournante(&l[kvoisinessommet], "A:AB", "A:AF", 6, false);
  l[kdixhuit].set(l[kvoisinescote].adr(), l[kvoisinessommet].adr());
  listetournante(&l[ksegint], ":A", nullptr, 6, true);
  listetournante(&l[ksegext], "C:A", nullptr, 6, true);
}

const char *sixcasesdunhexa() { return baseliste(kcases); }
const char *sixcasopposhexa() { return baseliste(kopposees); }
const char *sixcasopposqvrky() { return baseliste(kopposeesqvr); }
const char *sixvoisineshexapcote() { return baseliste(kvoisinescote); }
const char *douzevoisineshexapsommet() { return baseliste(kvoisinessommet); }
const char *dixhuitvoisineshexa() { return baseliste(kdixhuit); }
const char *sixsegminternes() { return baseliste(ksegint); }
const char *sixsegmexternes() { return baseliste(ksegext); }

void globinitkybetopo() {
  globinitcpplibspdeux();
  topochainesdebase();
}

bool topopointcase(gstring *out, const char *c, bool *ab) {
  out->clear();
  size_t n = hvlen(c);
  if (n < 3) return false;
  const char *fin = c + n - 3;
  bool estab = strugal(fin, ":AB");
  if (!estab && !strugal(fin, ":AF")) return false;
  if (ab) *ab = estab;
  out->set(c);
  keepleft(out->adr(), hvclamp16(n - 3));
  return true;
}

void topocasespotcethexa(gstring *out, const char *p) { relatifs(out, p, sixcasesdunhexa()); }

short nbrecasesreelleshexa(const char *p, lichaky *cells) {
  short n = 0;
  gstring nom;
  parchamp(sixcasesdunhexa(), [&](const char *e) {
    topocanon(&nom, p, e);
    if (cells->trouvexact(nom.adr()) > 0) n++;
  });
  return n;
}

void topogivetroispointscase(gstring *out, const char *c) {
  gstring point;
  bool ab = false;
  out->clear();
  if (!topopointcase(&point, c, &ab)) return;
  topochainesdebase();
  relatifs(out, point.adr(), ab ? bases().coinsab.adr() : bases().coinsaf.adr());
}

void topocalculipoint(lichaky *points, lichaky *cells) {
  points->clear();
  lichakyfin fin(*points);
  gstring coins;
  parnoms(cells, [&](const char *c) {
    topogivetroispointscase(&coins, c);
    parchamp(coins.adr(), [&](const char *champ) { fin.padd(champ); });
  });
  points->trikilldoubles();
}

void topogivetroisvoisicase(gstring *out, const char *c) {
  gstring point;
  bool ab = false;
  out->clear();
  if (!topopointcase(&point, c, &ab)) return;
  relatifs(out, point.adr(), ab ? ":AF,B:AF,C:AF" : ":AB,E:AB,F:AB");
}

void topogivedouzevoisicasenor(gstring *out, lichaky *, lichaky *cells, const char *c) {
  gstring coins, six;
  lichaky l;
  topogivetroispointscase(&coins, c);
  parchamp(coins.adr(), [&](const char *p) {
    topocasespotcethexa(&six, p);
    parchamp(six.adr(), [&](const char *x) {
      if (cells->trouvexact(x) > 0) l.padd(x);
    });
  });
  finvoisins(out, &l, c);
}

void topogivedouzevoisicaseqvr(gstring *out, lichaky *hexagons, const char *c) {
  gstring coins, six;
  lichaky l;
  topogivetroispointscase(&coins, c);
  parchamp(coins.adr(), [&](const char *p) {
    if (hexagons->trouvexact(p) == 0) return;
    topocasespotcethexa(&six, p);
    ajoutechamps(&l, six.adr());
  });
  finvoisins(out, &l, c);
}

namespace {

// The six cells of the hexagon at each point asked for, each point's made
// once: around a point up to six cells of a grid ask for it.
class sixparpoint {
 public:
  const std::vector<std::string> &de(const char *p) {
    auto it = faits.find(p);
    if (it != faits.end()) return it->second;
    std::vector<std::string> &six = faits[p];
    gstring liste;
    topocasespotcethexa(&liste, p);
    parchamp(liste.adr(), [&](const char *x) { six.emplace_back(x); });
    return six;
  }

 private:
  std::unordered_map<std::string, std::vector<std::string>> faits;
};

// finvoisins on names held in a vector: sorted as trikilldoubles sorts (the
// items reversed, then a stable sort), doubles and the first item equal to c
// removed, written as a comma list.
void finvoisins(gstring *out, std::vector<std::string> &l, const char *c) {
  std::reverse(l.begin(), l.end());
  std::stable_sort(l.begin(), l.end(), [](const std::string &a, const std::string &b) {
    return plusgrandnor(a.c_str(), b.c_str()) == 2;
  });
  auto egaux = [](const std::string &a, const std::string &b) {
    return strugal(a.c_str(), b.c_str());
  };
  l.erase(std::unique(l.begin(), l.end(), egaux), l.end());
  for (size_t i = 0; i < l.size() && i < SHRT_MAX; i++) {
    if (!strugal(l[i].c_str(), c)) continue;
    l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  std::string t;
  for (const std::string &x : l) t.append(x).append(",");
  out->set(t.c_str());
}

}  // namespace

// The lines of every cell as topogivedouzevoisicasenor and
// topogivedouzevoisicaseqvr make them, with the cells and hexagons looked up
// through an index and the cells of each point's hexagon made once.
void topofuturvoisidouze(lichaky *normal, lichaky *qvr, lichaky *cells, lichaky *hexagons) {
  normal->clear();
  qvr->clear();
  kyindexnoms icases(*cells), ihexas(*hexagons);
  sixparpoint six;
  lichakyfin finnormal(*normal), finqvr(*qvr);
  gstring coins, v;
  std::vector<std::string> l;
  parnoms(cells, [&](const char *c) {
    topogivetroispointscase(&coins, c);
    l.clear();
    parchamp(coins.adr(), [&](const char *p) {
      for (const std::string &x : six.de(p))
        if (icases.numero(x.c_str()) > 0) l.push_back(x);
    });
    finvoisins(&v, l, c);
    finnormal.padd(c, ",  ", v.adr());
    l.clear();
    parchamp(coins.adr(), [&](const char *p) {
      if (ihexas.numero(p) == 0) return;
      const std::vector<std::string> &s = six.de(p);
      l.insert(l.end(), s.begin(), s.end());
    });
    finvoisins(&v, l, c);
    finqvr.padd(c, ",  ", v.adr());
  });
}

namespace {

// paddone on a list that only this adds to: the items looked up through an
// index and appended without walking the chain.
class ajoutunique {
 public:
  explicit ajoutunique(lichaky &l) : index(l), fin(l) {}
  void padd(const char *t) {
    if (index.numero(t) > 0) return;
    index.ajoute(t, 1);
    fin.padd(t);
  }

 private:
  kyindexnoms index;
  lichakyfin fin;
};

}  // namespace

void topocompletecases(lichaky *cells, lichaky *hexagons) {
  gstring six;
  ajoutunique ajout(*cells);
  parnoms(hexagons, [&](const char *h) {
    topocasespotcethexa(&six, h);
    parchamp(six.adr(), [&](const char *x) { ajout.padd(x); });
  });
  cells->trikilldoubles();
}

namespace {

// Sorts the points of a grid by their number of cells in the grid: six make
// a complete hexagon, three to five a partial one.
// The cells and the lists added to are looked up through indexes.
void ventile(lichaky *complete, lichaky *partial, lichaky *cells, lichaky *points,
             bool sansdouble) {
  kyindexnoms icases(*cells);
  ajoutunique uniquec(*complete), uniquep(*partial);
  lichakyfin finc(*complete), finp(*partial);
  gstring nom;
  parnoms(points, [&](const char *p) {
    short k = 0;
    parchamp(sixcasesdunhexa(), [&](const char *e) {
      topocanon(&nom, p, e);
      if (icases.numero(nom.adr()) > 0) k++;
    });
    if (k < 3) return;
    if (sansdouble) {
      (k == 6 ? uniquec : uniquep).padd(p);
    } else {
      (k == 6 ? finc : finp).padd(p);
    }
  });
}

}  // namespace

void topoajoutcompartiels(lichaky *complete, lichaky *partial, lichaky *cells) {
  lichaky points;
  topocalculipoint(&points, cells);
  partial->clear();
  ventile(complete, partial, cells, &points, true);
  complete->trikilldoubles();
  partial->trikilldoubles();
}

void topovoisinspotcethexa(gstring *out, const char *p) { relatifs(out, p, "A,B,C,D,E,F,"); }

void topovoisinsreelshexa(lichaky *out, lichaky *points, const char *p) {
  out->clear();
  gstring v;
  topovoisinspotcethexa(&v, p);
  parchamp(v.adr(), [&](const char *n) {
    if (points->trouvexact(n) > 0) out->padd(n);
  });
}

void topoventilhexas(lichaky *complete, lichaky *partial, lichaky *cells, lichaky *points) {
  complete->clear();
  partial->clear();
  ventile(complete, partial, cells, points, false);
}

void topolisthexasvoisins(lichaky *pairs, lichaky *complete, lichaky *partial) {
  pairs->clear();
  gstring voisin, ligne;
  parnoms(complete, [&](const char *h) {
    for (int d = 0; d < 6; d++) {
      topocanon(&voisin, h, lettresdir[d]);
      if (d < 3 && complete->trouvexact(voisin.adr()) > 0) {
        ligne.set("cc:", h, ",");
      } else if (!topotravenqvr && partial->trouvexact(voisin.adr()) > 0) {
        ligne.set("cp:", h, ",");
      } else {
        continue;
      }
      ligne.cat(voisin.adr());
      pairs->pinsertone(ligne.adr());
    }
  });
  pairs->trialpha();
}

void topocrealistoppodemi(lichaky *out, lichaky *cells, lichaky *points) {
  out->clear();
  gstring motif, ligne, nom;
  motif.set("B:AF,D:AB,D:AF,E:AB");
  parnoms(points, [&](const char *p) {
    for (int r = 0; r < 6; r++) {
      int k = 0;
      ligne.clear();
      bool dedans = false;
      parchamp(motif.adr(), [&](const char *e) {
        topocanon(&nom, p, e);
        if (k++ == 0) dedans = cells->trouvexact(nom.adr()) > 0;
        ligne.cat(nom.adr(), ",");
      });
      if (dedans) out->padd(ligne.adr());
      kyrotagausoixante(motif.adr());
    }
  });
  out->trialpha();
}

void topocrealicasoppo(lichaky *pairs, lichaky *qvrpairs, lichaky *cells, lichaky *hexagons) {
  pairs->clear();
  qvrpairs->clear();
  lichaky motif;
  ajoutechamps(&motif, sixcasopposqvrky());
  gstring un, deux, nom, ligne;
  int numero = 0;
  parnoms(hexagons, [&](const char *h) {
    numero++;
    for (short g = 0; g < 3; g++) {
      short base = static_cast<short>(6 * g + 1);
      topocanon(&un, h, motif.adr(base));
      topocanon(&deux, h, motif.adr(static_cast<short>(base + 1)));
      if (cells->trouvexact(un.adr()) == 0 || cells->trouvexact(deux.adr()) == 0) continue;
      ligne.set(un.adr(), ",", deux.adr());
      ligne.cat(",  hx=", vi(numero));
      pairs->padd(ligne.adr());
      bool tous = true;
      for (short k = 2; k < 6; k++) {
        topocanon(&nom, h, motif.adr(static_cast<short>(base + k)));
        if (hexagons->trouvexact(nom.adr()) == 0) tous = false;
      }
      if (tous) qvrpairs->padd(ligne.adr());
    }
  });
}

namespace {

// True when every cell of the hexagon h is a cell of a listed hexagon
// centred on a neighbour point of h.
bool hexarecouvert(lichaky *hexagons, const char *h) {
  lichaky centres, voisines;
  gstring six;
  topovoisinsreelshexa(&centres, hexagons, h);
  parnoms(&centres, [&](const char *c) {
    topocasespotcethexa(&six, c);
    ajoutechamps(&voisines, six.adr());
  });
  voisines.trikilldoubles();
  bool tout = true;
  topocasespotcethexa(&six, h);
  parchamp(six.adr(), [&](const char *c) {
    if (voisines.trouvexact(c) == 0) tout = false;
  });
  return tout;
}

}  // namespace

void toporetirhexastrop(lichaky *hexagons, lichaky *, paraliky *values) {
  gstring v;
  gstring code;
  for (short i = hexagons->effectif(); i >= 1; i--) {
    const char *h = hexagons->adr(i);
    code.set(h, ":AB");
    values->getparam(v, code.adr());
    if (v.notempty()) continue;
    code.set(h, ":AF");
    values->getparam(v, code.adr());
    if (v.notempty()) continue;
    if (hexarecouvert(hexagons, h)) hexagons->kill(i);
  }
}

namespace {

// The compact normal form of a hexagon centre, read on the given path.
void centrecompact(clakychemin *chemin, gstring *out, const char *h, const char *pas) {
  gstring t;
  t.set(h);
  hexaretirix(&t);
  t.cat(pas);
  chemin->setchemin(t.adr());
  chemin->givecompacte(out);
}

}  // namespace

short clakychemin::valeurdeclasst(lichaky *hexagons) {
  lichaky compacts;
  gstring nom;
  parnoms(hexagons, [&](const char *h) {
    centrecompact(this, &nom, h, "");
    compacts.padd(nom.adr());
  });
  short m = 0;
  parnoms(&compacts, [&](const char *h) {
    short k = 0;
    for (int d = 0; d < 6; d++) {
      centrecompact(this, &nom, h, lettresdir[d]);
      if (compacts.trouvexact(nom.adr()) > 0) k++;
    }
    if (k > m) m = k;
  });
  return static_cast<short>(6 - m < 3 ? 6 - m : 3);
}
