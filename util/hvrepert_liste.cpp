// Folders: the lines of a listing, listings as lists and comma lists, and the
// deletion and copy of groups of files.
#include <cstring>
#include <string>

#include "hvdate.h"
#include "hvfichier.h"
#include "hvos.h"
#include "hvrepert.h"
#include "hvtexte.h"

static const char incorrect[] = "incorrect";

// The fields of a kind 4 or 7 line: N,A,D,S,F or N,D,F,S.
static std::string champsligne(short kind, const hvfindata &e, const char *dossier) {
  gstring date;
  datefromlong(date, 1, e.time_write);
  std::string r = e.name;
  r += ',';
  if (kind == 4) r += std::string(vi(e.attrib)) + ",";
  r += date.adr();
  r += ',';
  if (kind == 4) r += std::string(vilong(e.size)) + "," + dossier;
  if (kind == 7) r += std::string(dossier) + "," + vilong(e.size);
  return r;
}

// A template line: the codes read ignoring case, every blank dropped.
static std::string ligneselon(const char *modele, const hvfindata &e, const char *dossier) {
  std::string r;
  for (const char *p = modele ? modele : ""; *p; ++p) {
    if (*p == ' ') continue;
    gstring g;
    switch (carmaju(*p)) {
      case 'N':
        r += e.name;
        break;
      case 'A':
        r += vi(e.attrib);
        break;
      case 'D':
        datefromlong(g, 1, e.time_write);
        r += g.adr();
        break;
      case 'T':
        r += vilong(e.size);
        break;
      case 'R':
        r += dossier;
        break;
      case 'B':
        r += ' ';
        break;
      default:
        if (debuli(p, "(FI)")) {
          r += composefi(g, dossier, e.name);
          p += 3;
        } else {
          r += *p;
        }
    }
  }
  return r;
}

char *nouvelignefi(gstring &out, short kind, const hvfindata &entry, const char *dossier,
                   const char *modele) {
  const char *f = dossier ? dossier : "";
  bool rep = isfichsubdir(entry.attrib);
  switch (kind) {
    case 2:
      return out.set(entry.name, ",", f);
    case 3:
      return composefi(out, f, entry.name);
    case 4:
      return out.set(champsligne(4, entry, f).c_str());
    case 5:
      return out.set(ligneselon(modele, entry, f).c_str());
    case 6:
      return out.set(rep ? "" : entry.name);
    case 7:
      return out.set(rep ? "" : champsligne(7, entry, f).c_str());
    case 8:
      return rep ? out.set("") : composefi(out, f, entry.name);
    case 9:
    case 10:
      return out.set(rep ? entry.name : "");
    default:
      return out.set(incorrect);
  }
}

// The line that a listing of the kind keeps for one entry, empty when none.
static void lignedeliste(gstring &ligne, short kind, const hvfindata &e, const char *dossier,
                         const char *modele) {
  short k = kind == 2 || kind == 8 ? 6 : kind;
  nouvelignefi(ligne, k, e, dossier, modele);
  if (ligne.isempty() || strugal(ligne.adr(), ".") || strugal(ligne.adr(), "..")) {
    ligne.clear();
  } else if (kind == 2) {
    ligne.set(dossier, ",", ligne.adr());
  } else if (kind == 4 || kind == 7) {
    charemplace(ligne.adr(), ',', ';');
  } else if (kind == 8 || kind == 10) {
    gstring nom;
    nom.swapwith(ligne);
    composefi(ligne, dossier, nom.adr());
  }
}

void repertolichaky(short kind, lichaky &out, const char *dossier, const lichaky &motifs,
                    const char *modele) {
  out.clear();
  const char *f = dossier ? dossier : "";
  gstring chemin, ligne;
  for (lichaky::lxnoeud *m = motifs.head; m; m = m->next) {
    if (chainevide(f))
      chemin.set(m->text);
    else
      composefi(chemin, f, m->text);
    bool first = true;
    hvfiquete h;
    hvfindata e;
    while (!fisuivant(first, chemin.adr(), h, e)) {
      lignedeliste(ligne, kind, e, f, modele);
      if (ligne.notempty()) out.padd(ligne.adr());
    }
  }
}

// The non-empty fields of a comma list, trimmed.
static void champsde(lichaky &l, const char *liste) {
  l.setfromhvliste(liste);
  l.killvides();
}

void repertolichaky(short kind, lichaky &out, const char *dossier, const char *motifs,
                    const char *modele) {
  lichaky l;
  champsde(l, motifs);
  repertolichaky(kind, out, dossier, l, modele);
}

char *repertohvliste(gstring &out, short kind, const char *dossier, const char *motifs,
                     const char *modele) {
  lichaky l;
  repertolichaky(kind, l, dossier, motifs, modele);
  l.movetogstring(out);
  return out.adr();
}

// A name without extension is looked for without the '.' that "FX" adds.
char *fichierinfos(gstring &out, short kind, const char *path) {
  gnomdefinor g;
  g.setcomplet(path);
  gstring dossier, nom;
  g.givefinom(dossier, "UR");
  g.givefinom(nom, g.extension.notempty() ? "FX" : "F");
  lichaky motif, l;
  motif.padd(nom.adr());
  repertolichaky(kind, l, dossier.adr(), motif);
  out.set(l.notempty() ? l.adr(1) : "");
  charemplace(out.adr(), ';', ',');
  return out.adr();
}

// A bare file name: no folder or drive separator, not "." or "..".
static bool nomnu(const char *nom) {
  return nom && *nom && !std::strpbrk(nom, "/\\:") && std::strcmp(nom, ".") != 0 &&
         std::strcmp(nom, "..") != 0;
}

// The folder and a name joined without touching the name.
static void joint(gstring &out, const char *dossier, const char *nom) {
  if (!dossier || !chainonblanc(dossier)) {
    out.set(nom);
    return;
  }
  composefi(out, dossier, "");
  if (lastchar(out.adr()) != '/') out.cat("/");
  out.cat(nom);
}

// The path of a file of the folder, false when the name is no bare name or
// names no file (a folder, nothing). A link is deleted itself, never what it
// names.
static bool fichierdans(gstring &path, const char *dossier, const char *nom) {
  if (!nomnu(nom)) return false;
  joint(path, dossier, nom);
  int32_t a = hvosattributs(path.adr());
  return a >= 0 && !isfichsubdir(static_cast<uint16_t>(a));
}

static void killun(const char *dossier, const char *nom) {
  gstring p;
  if (fichierdans(p, dossier, nom)) fikill(p.adr());
}

static void copieun(const char *from, const char *to, const char *nom) {
  gstring src, dst;
  if (!fichierdans(src, from, nom)) return;
  joint(dst, to, nom);
  recopier(src.adr(), dst.adr());
}

void killgroupfi(const char *dossier, const char *noms) {
  lichaky l;
  champsde(l, noms);
  for (lichaky::lxnoeud *p = l.head; p; p = p->next) killun(dossier, p->text);
}

void recopgroupfi(const char *from, const char *to, const char *noms) {
  lichaky l;
  champsde(l, noms);
  for (lichaky::lxnoeud *p = l.head; p; p = p->next) copieun(from, to, p->text);
}

// The names of the files of the folder matching the bare patterns; a
// pattern reaching into another folder is left out.
static void fichiersde(lichaky &noms, const char *dossier, const char *motifs) {
  lichaky l;
  champsde(l, motifs);
  for (short i = l.effectif(); i >= 1; --i)
    if (!nomnu(l.adr(i))) l.kill(i);
  repertolichaky(6, noms, dossier, l);
}

void viderepertoire(const char *dossier, const char *motifs) {
  lichaky noms;
  fichiersde(noms, dossier, motifs);
  for (lichaky::lxnoeud *p = noms.head; p; p = p->next) killun(dossier, p->text);
}

void copierepertoire(const char *from, const char *to, const char *motifs) {
  lichaky noms;
  fichiersde(noms, from, motifs);
  for (lichaky::lxnoeud *p = noms.head; p; p = p->next) copieun(from, to, p->text);
}
