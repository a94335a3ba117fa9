/*
 * Keeps the build date and the current date and time as fixed-width digit texts, and formats dates
 * for display and for names. recupheure fills the shared sysjour, sysheure and sysheurmi;
 * consodate and expansannee read them as they stand, so it has to run before them, while
 * givelidapourfi calls it itself. needcompidate fills the build texts once. The conversions from a
 * time value use none of these buffers, and the expansions fill a list with one name per number or
 * year.
 */
#include "hvdate.h"

#include "gstring.h"
#include "hvtexte.h"
#include "lichaky.h"

#include <cstdio>
#include <cstring>
#include <ctime>

char compidate[10] = "";
char compiheure[8] = "";
// The letters stand until recupheure first succeeds.
char sysjour[9] = "aaaammjj";
char sysheure[7] = "hhmmss";
char sysheurmi[5] = "hhmm";
const char deblidafi[8] = "A,DATE=";

namespace {

// The names are English because the compiler writes __DATE__ with English month names.
const char *const moisanglais[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                     "jul", "aug", "sep", "oct", "nov", "dec"};
// Three letters per month without separators, so month m starts at offset 3 * (m - 1).
const char moisfrancais[] = "JANFEVMARAVRMAIJUNJULAOUSEPOCTNOVDEC";

int borne(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Two digits of v (0 to 99) at p.
void ecrit2(char *p, int v) {
  v = borne(v, 0, 99);
  p[0] = static_cast<char>('0' + v / 10);
  p[1] = static_cast<char>('0' + v % 10);
}

// yyyymmdd at p (9 bytes with the terminator).
void ecritdate(char *p, int annee, int mois, int jour) {
  // The limits hold each part to four, two and two digits, so that the result cannot outgrow its 9
  // bytes.
  ecrita4mj(p, borne(annee, 0, 9999), borne(mois, 0, 99), borne(jour, 0, 99));
}

// Case is ignored. An unknown name gives 0, which ends up as month "00" in the date.
int numeromois(const char *nom) {
  for (int i = 0; i < 12; ++i)
    if (strugal(nom, moisanglais[i])) return i + 1;
  return 0;
}

// Copies the characters of src from offset from, n of them, to dst, as far as
// src goes; the others of dst stay.
void recopiepartie(char *dst, const char *src, size_t from, size_t n) {
  size_t lg = std::strlen(src);
  for (size_t i = 0; i < n && from + i < lg; ++i) dst[i] = src[from + i];
}

}  // namespace

void litcompidate(const char *datetexte, const char *heuretexte, char *date, char *heure) {
  gstring champs, mot;
  champs.set(datetexte);
  charemplace(champs.adr(), ' ', ',');
  // __DATE__ pads a one-digit day with a second space, so "Mar  5 2020" is "Mar,,5,2020" at this
  // point; the empty field must go or it would be read as the day.
  champs.replaceall(",,", ",");
  // The fields are taken off the front of champs one after the other, so the reads must keep the
  // order month, day, year.
  mot.depilufrom(champs.adr());
  int mois = numeromois(mot.adr());
  int jour = depilint(champs.adr());
  int annee = depilint(champs.adr());
  ecritdate(date, annee, mois, jour);
  size_t n = 0;
  // Colons are dropped and at most six characters kept: "12:34:56" gives "123456". heure needs 7
  // bytes, and a null heuretexte gives an empty text.
  for (const char *p = heuretexte ? heuretexte : ""; *p && n < 6; ++p)
    if (*p != ':') heure[n++] = *p;
  heure[n] = 0;
}

void needcompidate() {
  static bool cefait = false;
  if (cefait) return;
  litcompidate(__DATE__, __TIME__, compidate, compiheure);
  cefait = true;
}

void recupheure() {
  std::time_t t = std::time(nullptr);
  const std::tm *l = std::localtime(&t);
  // On failure the buffers keep their previous content.
  if (!l) return;
  // tm_year counts from 1900 and tm_mon from 0.
  ecritdate(sysjour, l->tm_year + 1900, l->tm_mon + 1, l->tm_mday);
  ecrit2(sysheure, l->tm_hour);
  ecrit2(sysheure + 2, l->tm_min);
  ecrit2(sysheure + 4, l->tm_sec);
  // ecrit2 writes no terminator, so each buffer is closed by hand.
  sysheure[6] = 0;
  std::memcpy(sysheurmi, sysheure, 4);
  sysheurmi[4] = 0;
}

void givelidapourfi(gstring &out) {
  recupheure();
  out.set(deblidafi, sysjour, "-");
  out.cat(sysheure);
}

void newdataffi(gstring &out, int16_t form, const char *date) {
  char texte[12];
  const char *d = date ? date : "";
  size_t lg = std::strlen(d);
  bool lettres = form == 3;
  // The template letters remain wherever date is too short, so an empty date shows the bare
  // template. Both forms fit the 12 bytes with the terminator.
  std::strcpy(texte, lettres ? "jj-xxx-aaaa" : "jj-mm-aaaa");
  recopiepartie(texte, d, 6, 2);
  // The year starts one place later in form 3, whose month takes three letters instead of two.
  recopiepartie(texte + (lettres ? 7 : 6), d, 0, 4);
  if (!lettres) {
    recopiepartie(texte + 3, d, 4, 2);
  } else if (lg >= 6 && estunchiffre(d[4]) && estunchiffre(d[5])) {
    int mois = (d[4] - '0') * 10 + (d[5] - '0');
    // Month 08 copies from offset 21, so "20200805" shows as "05-AOU-2020". A month outside 1 to
    // 12 leaves "xxx".
    if (mois >= 1 && mois <= 12) std::memcpy(texte + 3, moisfrancais + 3 * (mois - 1), 3);
  }
  out.set(texte);
}

void consodate(gstring &out) {
  char heure[6] = "HHhMM";
  // Only the digit places are filled; the 'h' at index 2 stays as the separator, as in "12h34".
  recopiepartie(heure, sysheure, 0, 2);
  recopiepartie(heure + 3, sysheure, 2, 2);
  newdataffi(out, 3, sysjour);
  out.cat(" - ", heure);
}

void long2date(int16_t mode, int64_t temps, int *annee, int *mois, int *jour, int *heure,
               int *minute, int *seconde, int *joursemaine, int *jourannee) {
  std::tm vide = std::tm();
  const std::tm *r = nullptr;
  std::time_t t = static_cast<std::time_t>(temps);
  // The round trip rejects a value that time_t cannot hold, instead of converting a truncated one.
  if (static_cast<int64_t>(t) == temps) {
    if (mode == 0) r = std::gmtime(&t);
    if (mode == 1) r = std::localtime(&t);
  }
  bool ok = r != nullptr;
  // A failed conversion or a mode other than 0 and 1 gives zeros everywhere. ok is needed for
  // that, since adding the offsets to the empty structure would give year 1900, month 1 and day 1
  // of the year.
  if (!r) r = &vide;
  int valeurs[8] = {ok ? r->tm_year + 1900 : 0,
                    ok ? r->tm_mon + 1 : 0,
                    r->tm_mday,
                    r->tm_hour,
                    r->tm_min,
                    r->tm_sec,
                    r->tm_wday,
                    ok ? r->tm_yday + 1 : 0};
  int *sorties[8] = {annee, mois, jour, heure, minute, seconde, joursemaine, jourannee};
  // A null pointer means the caller does not want that value; datefromlong omits the last two this
  // way.
  for (int i = 0; i < 8; ++i)
    if (sorties[i]) *sorties[i] = valeurs[i];
}

// A time that cannot be converted gives "00000000-000000"; mode 0 with temps 0 gives
// "19700101-000000".
void datefromlong(gstring &out, int16_t mode, int64_t temps) {
  int v[6];
  long2date(mode, temps, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], nullptr, nullptr);
  char texte[64];
  std::snprintf(texte, sizeof texte, "%04d%02d%02d-%02d%02d%02d", v[0], v[1], v[2], v[3], v[4],
                v[5]);
  out.set(texte);
}

bool expansenum(lichaky &liste, const char *modele, const char *marque, int32_t premier,
                int32_t dernier, int16_t largeur) {
  // The list is emptied before the checks, so a false return leaves it empty.
  liste.clear();
  if (!modele || !marque || !yalumot(modele, marque) || dernier < premier) return false;
  int64_t fin = dernier;
  // The range is inclusive, so premier + 32766 limits the list to 32767 names; the rest is dropped
  // and the result is still true. The 64-bit arithmetic keeps the difference and the loop counter
  // from overflowing at the ends of the 32-bit range.
  if (fin - premier >= 32767) fin = static_cast<int64_t>(premier) + 32766;
  gstring nom;
  for (int64_t n = premier; n <= fin; ++n) {
    int32_t v = static_cast<int32_t>(n);
    // Each round starts again from the model, since the replacement has used up the marks.
    nom.set(modele);
    nom.replaceall(marque, largeur > 0 ? vi(v, borne(largeur, 0, 12)) : vi(v));
    liste.padd(nom.adr());
  }
  return true;
}

bool expansannee(lichaky &liste, const char *modele, const char *bornes) {
  liste.clear();
  if (!modele || !yalumot(modele, "<annee>")) return false;
  int32_t annee = midval(sysjour, 1, 4);
  // A bound that is not given stays at the year held in sysjour.
  int32_t premier = annee, dernier = annee;
  bool donne = false;
  gstring reste;
  reste.set(bornes);
  // Two rounds accept both bounds in either order: "fin=2003,deb=2001" gives the years 2001 to
  // 2003. A text starting with none of the keywords is not consumed, so the second round meets it
  // again.
  for (int fois = 0; fois < 2; ++fois) {
    if (debutequi(reste.adr(), "deb=,from=")) {
      premier = depilint(reste.adr());
      donne = true;
    } else if (debutequi(reste.adr(), "fin=,until=")) {
      dernier = depilint(reste.adr());
      donne = true;
    }
  }
  // Without a bound the result is false and the list stays empty, as it does when the last year is
  // before the first.
  return donne && expansenum(liste, modele, "<annee>", premier, dernier, 4);
}
