#include "hvlance.h"

#include "gnomdefinor.h"
#include "gstring.h"
#include "hvdebut.h"
#include "hvfichier.h"
#include "hvos.h"
#include "hvtexte.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char killexe[] = "killexe=";
const int16_t pausekillexe = 300;

// The bare file name with extension of a path.
void nomfx(gstring &out, const char *path) {
  gnomdefinor g;
  g.setcomplet(path);
  g.givefinom(out, "FX");
}

// The path of a file of the current folder, for starting it by its explicit
// path.
void cheminici(gstring &out, const char *nom) {
  repertactu(out);
  if (out.isempty()) return;
  if (out.cara(static_cast<short>(out.len())) != '/') out.cat("/");
  out.cat(nom);
}

// A name the system reads as a device, whatever its extension (CON.exe is
// the console): CON, PRN, AUX, NUL, CLOCK$, CONIN$, CONOUT$, COM0-9, LPT0-9
// (and the superscript digits 1 to 3).
bool nomdevice(const char *name) {
  size_t n = std::strcspn(name, ".");
  while (n > 0 && name[n - 1] == ' ') --n;
  gstring stem;
  stem.set(name);
  stem.adr()[n] = 0;
  strmaju(stem.adr());
  const char *s = stem.adr();
  static const char *const seuls[] = {"CON", "PRN", "AUX", "NUL", "CLOCK$", "CONIN$", "CONOUT$"};
  for (const char *d : seuls)
    if (std::strcmp(s, d) == 0) return true;
  if (n != 4 || (std::strncmp(s, "COM", 3) != 0 && std::strncmp(s, "LPT", 3) != 0)) return false;
  unsigned char c = static_cast<unsigned char>(s[3]);
  return (c >= '0' && c <= '9') || c == 0xB9 || c == 0xB2 || c == 0xB3;
}

// Characters that could make a file name stand for something else.
bool caractereinterdit(unsigned char c) {
  return c < 32 || c == 127 || std::strchr("/\\:*?\"'<>|", c) != nullptr;
}

// Reads up to n bytes of a source from offset pos, fewer only at its end;
// -1 on an error.
using lecteur = int64_t (*)(void *source, int64_t pos, char *buf, uint32_t n);

int64_t litfichier(void *source, int64_t, char *buf, uint32_t n) {
  std::FILE *f = static_cast<std::FILE *>(source);
  size_t lus = std::fread(buf, 1, n, f);
  return std::ferror(f) ? -1 : static_cast<int64_t>(lus);
}

int64_t litouvert(void *source, int64_t pos, char *buf, uint32_t n) {
  return hvoslit(static_cast<hvosfichier *>(source), pos, buf, n);
}

// True when both sources hold the same bytes, read from their start.
bool memessources(lecteur la, void *a, lecteur lb, void *b) {
  static char ba[16384], bb[16384];
  for (int64_t pos = 0;; pos += static_cast<int64_t>(sizeof ba)) {
    int64_t na = la(a, pos, ba, sizeof ba);
    int64_t nb = lb(b, pos, bb, sizeof bb);
    if (na < 0 || na != nb || std::memcmp(ba, bb, static_cast<size_t>(na)) != 0) return false;
    if (na < static_cast<int64_t>(sizeof ba)) return true;
  }
}

// True when the opened file holds the program's bytes, read through that
// opening.
bool tientleprogramme(hvosfichier *f) {
  std::FILE *fb = std::fopen(programmexe.adr(), "rb");
  if (!fb) return false;
  bool egaux = memessources(litouvert, f, litfichier, fb);
  std::fclose(fb);
  return egaux;
}

// "killexe=" at the start of the command line: deletes the earlier copy of
// this program that it names, when it may: a regular file of the current
// folder by that very name, holding the program's bytes; a link is never one,
// deleting through it could remove the file it leads to. The file is opened
// once, checked through that opening, checked again after the pause (which
// lets the old program end: the file of a running program cannot be deleted)
// and deleted through it, so that what is deleted is what was checked,
// whatever the name is given to meanwhile.
void traitekillexe(const char *propre) {
  gstring reste;
  reste.set(licommande.adr());
  reste.ltrim();
  if (!debuli(reste.adr(), killexe)) return;
  gstring ancien;
  ancien.set(reste.adr() + std::strlen(killexe));
  ancien.ltrim();
  if (!nomkillexeok(ancien.adr(), propre)) return;
  hvosfichier *f = hvosouvresimple(ancien.adr());
  if (!f) return;
  bool copie = tientleprogramme(f);
  if (copie) {
    hvossleep(static_cast<uint32_t>(pausekillexe));
    copie = tientleprogramme(f);
  }
  if (copie)
    hvossupprime(f);
  else
    hvosferme(f);
}

// Puts the program under the expected name in the current folder: copied
// there when no file has that name, used as it is when the file there already
// holds the program's bytes. Any other file of that name belongs to someone
// else and is never overwritten. True when the expected name now holds the
// program.
bool poseattendu(const char *propre, const char *voulu) {
  if (!fichexiste(voulu) && !hvoscopyfile(propre, voulu, true)) return false;
  return memesoctets(voulu, programmexe.adr());
}

}  // namespace

bool nomkillexeok(const char *name, const char *propre) {
  if (!name || !*name || !finli(name, ".exe")) return false;
  for (const char *p = name; *p; ++p)
    if (caractereinterdit(static_cast<unsigned char>(*p))) return false;
  if (nomdevice(name)) return false;
  return !strugal(name, propre ? propre : "");
}

bool memesoctets(const char *a, const char *b) {
  std::FILE *fa = std::fopen(a, "rb");
  if (!fa) return false;
  std::FILE *fb = std::fopen(b, "rb");
  bool egaux = fb && memessources(litfichier, fa, litfichier, fb);
  if (fb) std::fclose(fb);
  std::fclose(fa);
  return egaux;
}

bool lanceprog(const char *path, char attendre, const char *commande) {
  if (!path || !*path) return false;
  return hvoslance(path, commande ? commande : "", attendre != 0);
}

bool lanceprognowaitexit(const char *path, const char *commande) {
  if (!lanceprog(path, 0, commande)) return false;
  std::exit(0);
}

bool lanceprognowaitexit(const char *path) { return lanceprognowaitexit(path, ""); }

bool supprimefisiexiste(const char *path, int16_t pause, char ecrase) {
  if (!fichexiste(path)) return true;
  if (pause > 0) hvossleep(static_cast<uint32_t>(pause));
  if (ecrase)
    ecrasefi(path);
  else
    fikill(path);
  return !fichexiste(path);
}

bool controlenomexe(const char *attendu, char relance) {
  gstring nom, voulu, propre;
  nom.set(attendu);
  if (!finli(nom.adr(), ".exe")) nom.cat(".exe");
  nomfx(voulu, nom.adr());
  nomfx(propre, programmexe.adr());
  traitekillexe(propre.adr());
  if (propre.uqual(voulu.adr())) return true;
  if (!relance) return false;
  // Copy only the running program itself, never another file that happens
  // to carry its name in the current folder.
  if (!hvossamefile(propre.adr(), programmexe.adr()) &&
      !memesoctets(propre.adr(), programmexe.adr()))
    return false;
  if (!poseattendu(propre.adr(), voulu.adr())) return false;
  gstring chemin, commande;
  cheminici(chemin, voulu.adr());
  commande.set(killexe, propre.adr());
  return lanceprognowaitexit(chemin.adr(), commande.adr());
}

bool doshell(const char *commande, const char *arguments) {
  if (!commande || !*commande) return false;
  return hvosexecute(commande, arguments ? arguments : "", true);
}
