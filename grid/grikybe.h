// The grid model: one grid of triangular cells cut out of the lattice, held as
// sorted lists of cell and hexagon names, tables of cell, hexagon and
// neighbour records indexed by 16-bit numbers, the defined values of the grid
// definition, the level state, the player's digits and candidate marks, and
// the game-state text. Everything beyond the hexagon and cell lists is derived
// on demand and cached behind one validity flag per item.
//
// Numbers: a cell's number is its 1-based position in licases; complete
// hexagons come first in the hexagon table, partial ones after them. Row 0 of
// every table exists and never stands for a cell or hexagon; 0 means none.
// Table accessors answer 0 (or false) and change nothing for a number outside
// the table, so that no number from outside input reads past a table.
#ifndef GRIKYBE_H
#define GRIKYBE_H

#include <cstdint>
#include <vector>

#include "gstring.h"
#include "kychemin.h"
#include "kygeometrie.h"
#include "lichaky.h"
#include "paraliky.h"
#include "pileshort.h"
#include "shortabunedim.h"
#include "sysangle.h"

// When 0 the opposite-cell exclusion runs too; the game sets it to 1.
extern char interdimini;
// Entries read from the last game-state text, applied at the next display
// preparation: "v,cell,digit" and "p,cell,mask".
extern lichaky listepossuval;
// The shared work view over 16-bit integers of the grid engine.
extern shortabunedim shortruc;

// A rectangle with the layout of the Windows RECT record (y up here: top is
// the larger value).
struct kyrect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

struct kyrecherche;

class clagrikybe : public clakychemin {
 public:
  struct structcase {
    short centrex;
    short centrey;
    short ligne;
    short colonne;
    short colonnebis;
    short valeur;
    short possibles;
    short possuser;
    short compteisole;
    bool fixe;
    short valfixe;
    short pourcent;
  };
  struct structhexa {
    short cases[6];
    short nbcasesgri;
    short centrex;
    short centrey;
  };
  struct structvoi {
    short voisins[12];
    short opposees[3];
  };
  struct structposi {
    int32_t dx;
    int32_t dy;
  };
  typedef short rangintersec[10];
  typedef short rangpaire[2];
  typedef short rangdemi[4];

  clagrikybe();
  ~clagrikybe();
  clagrikybe(const clagrikybe &) = delete;
  clagrikybe &operator=(const clagrikybe &) = delete;

  // ---- Lifecycle and settings (grikybe.cpp)
  void clear(char mode);
  void setnom(const char *text) { nom.set(text); }
  void setangle(short a);
  void settaillepix(short size, bool square);
  void geretaille();
  clakychemin *kychemad() { return &geomain; }

  // ---- Record accessors (grikybe.cpp)
  bool casestfixe(short n) const;
  void defixercase(short n);
  short getcaseval(short n) const;
  bool casestvide(short n) const { return getcaseval(n) <= 0; }
  bool casenonvide(short n) const { return getcaseval(n) > 0; }
  short getvaluposs(short n) const;
  void setvaluposs(short n, short m);
  short nombrevapossencase(short n) const { return nombrevadansmasque(getvaluposs(n)); }
  short getcacentrix(short n) const;
  short getcacentry(short n) const;
  short gethexacentrix(short h) const;
  short gethexacentry(short h) const;
  short casevoisine(short n, short k) const;
  static short casevoisine(const structvoi *row, short k);
  short casopposee(short n, short k) const;
  short numerodelacase(const char *name) const;
  short numerodelhexanor(const char *name) const;
  static bool triaplat(const char *name);
  bool triaplat(short n) const;
  static void formecourte(gstring *text);
  static void formelongue(gstring *text);
  void casevaluclear(short n);
  void casetoutclear(short n);
  void videtoucases();
  void tableauxinit();
  void tableauxkill();
  void tableauxredim();
  void getcurrentval(gstring *out) const;

  // ---- Derived data (grikybe_base.cpp, grikybe_tables.cpp, grikybe_annexes.cpp)
  void fautbasexhaustive();
  void combiendhexas();
  void fautunelikypoint();
  void fautunelistevoisidouze();
  void fautunelisthexavoisins();
  void fautdeslistesegtour();
  void fautdeslistescasautour();
  void fautunetablevoisiquinze();
  void creatablevoisiquinze();
  void alimunetabvoidouze(structvoi *rows, lichaky *list);
  void killtablevoisiquinze();
  void fautunetabledescases();
  void creatabledescasesvide();
  void killtabledescases();
  void fautunetabledeshexas();
  void creatabledeshexasvide();
  void killtabledeshexas();
  void fautcoordentableaux();
  void metcoordentableaux();
  void supprimecoordentableaux();
  void calcupositionsdouteux() { supprimecoordentableaux(); }
  void fautvalfixentables();
  void mettrevalfixentables();
  void videvalcasentables();
  void videtablepossibles();
  void fautunetablecasesdeshexas();
  void inscripcasesdeshexas();
  void videtablecasesdeshexas();
  void fautunetabledeuxoppo();
  void creatabledeuxoppo();
  void killtabledeuxoppo();
  void fautunetabletroisoppo();
  void inscriptroiscasoppo();
  void videtroiscasoppo();
  void fautunetabloppodemi();
  void creatabloppodemi(lichaky *list);
  void killtabloppodemi();
  void fautunetablintersec();
  void creatablintersec();
  void killtablintersec();
  void fautunetabnuka();
  void creatabnuka();
  void killtabnuka();
  void qvrfixetables(const char *label);
  bool qvrcontexte();
  void vidertoutsauflikykbe();
  void videlikykbetotale();
  void viderlistables(short kind);
  void listefixesfromtable();
  void videlikytri();
  void videlikypoint();
  void videlikypartie();
  void videlistecavoisines();
  void videlisthexavoisins();
  void videlivalcafixes();
  void videlisegmentour();
  void videlicasesautour();
  void videtablhexasdescases() {}
  void inscriphexasdescases() {}
  void fautunetablhexasdescases() {}
  void dirextensionflags() {}
  void controloppo() const;

  // ---- Pixel positions, outlines, rows (grikybe_pixels.cpp)
  void giveposipoint(const char *path, short *x, short *y);
  void giveposicase(const char *name, short *x, short *y);
  void giveposicarre(const char *name, short *x, short *y);
  void givetripoints(hvpoint *pts, const char *name);
  void givecasepoints(short n, hvpoint *pts);
  void givepthexapoints(short x, short y, hvpoint *pts) const;
  void posicadremax(kyrect *r) const;
  static short positaconv(short mode, const char *name);
  void calnulibase();
  void calnulignuser();
  void ecricalignouv(gstring *out, short flag, short n, const char *sep) const;
  short caselargeur() const { return geomain.reulatx(0); }
  short casehauteur() const { return geomain.reulaty(1); }
  short caplusagauchex() const;
  short caplusenhauty() const;
  short hexaplusagauchex() const;
  short hexaplusenhauty() const;
  short distancasepoint(const char *cell, const char *point);

  // ---- Nearest searches (grikybe_proche.cpp)
  short caseproche(short x, short y) const;
  short possiproche(short n, short x, short y) const;
  short hexaproche(short x, short y);
  short hexapartproche(short x, short y);
  short pointproche(short x, short y);
  bool zeroproche(short x, short y) const;
  void pointnouveau(gstring *out, short x, short y);

  // ---- Candidates and placed values (grikybe_possibles.cpp)
  void ajustepossicase();
  bool metencase(short n, short v) { return metencaseleger(n, v); }
  bool metencaseleger(short n, short v);
  bool interdiquinze(short n, short v);
  bool interdidouze(short n, short v);
  bool interditrois(short n, short v);
  bool interdicaval(short c, short v);
  void setcaseval(short n, short v);
  bool isautorisee(short n, short v) const;
  bool cestfini() const;
  void retourafixe();
  short *possitabladr(short n);
  static short nombrevadansmasque(short m);
  void tracerfixes() const { nombrefixes(); }
  short nombrevides() const;
  short nombrefixes() const;
  void fixernonvides();
  bool setvalupossmod(short n, short m);
  bool hexacontientval(short h, short v) const;
  void gethexagoval(short h, short *out) const;
  void generhexajeu(short k);

  // ---- User candidate marks (grikybe_marques.cpp)
  void swapossuser(short n, short v);
  void razpuser(short n);
  void razallpuser();
  bool yadespossusers() const;
  void calposipusertri();
  void calposipuserond();
  void givepossofuser(short n, short v, short *x, short *y) const;
  char *possiliste(short n) const;
  short casepeupossibles();
  short getpossuser(short n) const;

  // ---- Game-state text (grikybe_etat.cpp)
  void getactudata(short mode, gstring *out) const;
  void setactudatabis(const char *text);
  void injecterpossuval();
  // The text as setactudatabis takes it, character for character: a to z
  // upper-cased, every character outside the tokens "A" to "H", "K" and "0"
  // to "7" as "G". It reads as the text itself in every grid and holds no
  // blank.
  static void etatcompris(gstring &text);

  // ---- Levels (griniveau.cpp)
  static short sixtocent(short level);
  static short centosix(short percent);
  bool yaniveausept();
  short fixenivoulu(short p);
  void bonsniveaux(short level);
  bool yaleuboniveau();
  void appliquerniveau();
  void fautappliquerniveau();
  static void texteniv(gstring *number, gstring *french, gstring *english, short level);
  short libniveaubis(gstring *out, short mode, short flag) const;
  short setniveau(short p);

  // ---- Display preparation and modes (grikybe_modes.cpp)
  void debutmodaffichagrille();
  void modifdelalikykbe();
  void debutmodecalnumeros();
  void debutmoderempli() { debutmodecalnumeros(); }
  void finmoderempli();
  void debutmodecreagrivide() {}

  // ---- Grid built from definitions (gridefgrille.cpp)
  void setfromgrivecdef(lichaky *lines);
  void chargelistablo(lichaky *) {}
  void recreegrivecdef(lichaky *unused);
  void tabloversliste();
  static void regroupeleshexas(lichaky *lines);
  void veclitotableaux(short mode);

  // ---- Cell statistics (grikybe_stats.cpp)
  void declassecalc();
  void isolement();
  short casisolee();
  void eloignement();

  // ---- Grid texts: file lines, comma lines (gritextes.cpp), pictures (griimages.cpp),
  // older line forms (grilignes.cpp)
  static short valeurcodee(short v, short g);
  void pourfichier(const char *name, lichaky *out);
  void parligne(lichaky *lines) const;
  static void regroupenlignes(lichaky *items);
  void condenserdebut(lichaky *out);
  void condensergrivide(lichaky *out);
  // Mode 4 writes the long cell name back into text, which may grow.
  short valignecase(gstring *text, short mode) const;
  static void decoupebrutca(gstring *text);

  // ---- Path-text compaction, run by run as written (gricompacte.cpp)
  // The text grows as needed: with single <= 0 a lone marker takes two characters.
  static void compaczotex(gstring *text, char marker, char letter, char single);
  // In place: these never make a text longer.
  static void compactechemexa(char *text);
  static void compactricase(char *text);
  static void decompaczotex(gstring *text, char marker, char fill);
  static void decompactechemexa(gstring *text);
  static void decompactricase(gstring *text, short mode);

  // ---- Hexagon editing and whole-grid transformations (griedition.cpp)
  short yatilunhexa(const char *name);
  // Like every change of the hexagon list, adding one empties the derived data.
  void ajoutunhexa(const char *name);
  void supprimunhexa(const char *name);
  void modifunhexa(short n, const char *path);
  void supprimetroishexas(short n);
  void creatoukillhexa(short mode, const char *name);
  void rangehexago(const char *) {}  // hook of a grid editor, empty
  void transfogrille(short mode) { transfogrille(mode, ""); }
  void transfogrille(short mode, const char *path);
  void changepointdepartgrille(const char *path);
  void raznidef();
  void memodef(short p);

  // ---- First-hexagon fill (grisieve.cpp)
  void remplirunpremier();

  // ---- Debug hooks: no visible effect (gridebug.cpp)
  void direnidef() const {}
  void diretabhexa() const {}
  void listelistes() const {}
  void qvrdiretables(const char *) const {}
  void diquoi(const char *) const {}
  void diquoi(const char *, const char *) const {}
  void diquoi(const char *, const char *, const char *) const {}
  // 1 to 3: a + 6 and a in turn over the whole run (shared by all models).
  static short securimax(short a);

  // ---- Fields
  gstring nom;
  std::vector<structhexa> tabhexas;
  std::vector<structcase> tabcases;
  std::vector<short> tabintersec;  // rows of 10, rows 0..nbintersec
  std::vector<short> taboppo;      // rows of 2
  std::vector<short> taboppobis;
  short *taboppocour = nullptr;
  std::vector<short> taboppodemi;  // rows of 4
  std::vector<structvoi> tabvoisins;
  std::vector<structvoi> tabvoisinsbis;
  structvoi *tabvoisinscour = nullptr;
  std::vector<short> tabnuka;
  pileshort pilenuka;
  shortabunedim vuenuka;
  clagravhexa geomain;
  clagravec geopetite;
  short nbhexcompletes = 0;
  short nbhexpartiels = 0;
  short nbhexas = 0;
  short nbcases = 0;
  short nbpoints = 0;
  short nbintersec = 0;
  short nbcc = 0;
  short nbcp = 0;
  short nbpaires = 0;
  short nbpairesqvr = 0;
  short nbpairescour = 0;
  short nboppodemi = 0;
  short taillepix = 40;
  short pourcentvoulu = 100;
  short pourcenteffectif = 100;
  short pourcentapplique = 0;
  bool niveauxvalides = false;
  short valeurclasse = 0;
  short nblignes = 0;
  short nbcolonnes = 0;
  short niveaudemande = 6;
  short niveaueffectif = 6;
  short niveauaffiche = 6;
  structposi posipuserab[6] = {};
  structposi posipuseraf[6] = {};
  bool modecarre = false;
  bool regledouze = true;
  bool qvrdemande = false;
  bool qvractif = false;
  lichaky lidefinition;
  lichaky lihexas;
  lichaky lipartiels;
  lichaky licases;
  lichaky lipoints;
  lichaky lidouze;
  lichaky lidouzeqvr;
  lichaky lisegintern;
  lichaky lisegtour;
  lichaky licasenclos;
  lichaky licasexter;
  paraliky valfixes;
  lichaky lihexavoisins;
  bool okcaseshexas = false;
  bool okcentres = false;
  bool okautour = false;
  bool oksegments = false;
  bool okdouze = false;
  bool okhexavoisins = false;
  bool avalfixes = false;
  bool okbase = false;
  bool okpoints = false;
  bool oktabcases = false;
  bool oktabhexas = false;
  bool okoppo = false;
  bool oktroisoppo = false;
  bool oktabvoisins = false;
  bool okintersec = false;
  bool okoppodemi = false;
  bool oknuka = false;
  bool okvalfixes = false;
  short nbrangshexas = 0;

  // Rows that the tables hold beyond row 0 (0 when a table is absent).
  short rangscases() const;
  short rangsvoisins() const;
  short ranghexas() const;
  // The cell record n, or null outside the table.
  structcase *lacase(short n);
  const structcase *lacase(short n) const;
  // A field of the cell record n, 0 (false) outside the table.
  template <typename T>
  T champ(short n, T structcase::*f) const {
    const structcase *c = lacase(n);
    return c ? c->*f : T();
  }
  // The hexagon record h, or null outside the table.
  const structhexa *lehexa(short h) const;

 private:
  void resetcommun();
  void proposeliste(kyrecherche &r, const lichaky &list, short count, short premier);
  bool interdiliste(const short *cells, short count, short v);
  void cellulesdhexagone(const char *centre, short *out);
  void nomhexanormal(gstring *out, const char *name);
  void rangetoushexas();
};

#endif
