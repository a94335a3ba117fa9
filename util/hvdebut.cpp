/*
 * Gathers facts about the running program into globals and reads console keys. debutstandard
 * drives the start-up: proginfo hands the system's texts to proginfode, then the random seed, the
 * clock texts and the screen size follow. Key reads come in two kinds: inkey, tinkeymieux and
 * tinkey return at once, while getakey and getakeymieux wait first.
 */
#include "hvdebut.h"

#include "gstring.h"
#include "hvdate.h"
#include "hvos.h"
#include "hvtexte.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

char ceprog[56] = "";
gstring programmexe;
gstring licommande;
int16_t largecranpix = 0;
int16_t hautecranpix = 0;

namespace {

int16_t court(int v) { return static_cast<int16_t>(v < 0 ? 0 : (v > INT16_MAX ? INT16_MAX : v)); }

}  // namespace

void debutstandard(const char *name) {
  std::strncpy(ceprog, name ? name : "", sizeof ceprog - 1);
  // strncpy writes no terminator when name fills the 55 characters it may copy.
  ceprog[sizeof ceprog - 1] = 0;
  proginfo();
  randominit();
  needcompidate();
  recupheure();
  getsizecran();
}

void proginfode(const char *chemin, const char *commande) {
  programmexe.set(chemin);
  slashnor(programmexe.adr());
  licommande.set(commande);
  slashnor(licommande.adr());
  // Both texts must have '/' separators by now, or the path would not be found in the command
  // line.
  licommande.replaceone(programmexe.adr(), "");
}

void proginfo() { proginfode(hvosprogpath().c_str(), hvoscmdline().c_str()); }

void randominit() {
  // Start-up can come here twice; reseeding within the same second would replay the same random
  // sequence.
  static bool fait = false;
  if (fait) return;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  fait = true;
}

void getsizecran() {
  int l = 0, h = 0;
  hvosecran(l, h);
  largecranpix = court(l);
  hautecranpix = court(h);
}

// The file-name module needs nothing at start-up.
static void globinithvnomfichier() {}

void globinitcpplibspunaa() {
  globinithvnomfichier();
  randominit();
}

void globinitcpplibspdeux() { globinitcpplibspunaa(); }

bool drivexiste(char letter) { return hvosdrive(letter, nullptr); }

char *drivename(char letter) {
  std::string nom;
  if (!hvosdrive(letter, &nom)) nom.clear();
  return heapnew(nom.c_str());
}

void waitahit() {
  while (!hvoskbhit()) hvossleep(10);
}

char inkey(char upper) {
  if (!hvoskbhit()) return 0;
  char c = static_cast<char>(hvosgetch());
  return upper ? carmaju(c) : c;
}

char getakey(char upper) {
  waitahit();
  return inkey(upper);
}

int32_t tinkeymieux(char upper) {
  if (!hvoskbhit()) return 0;
  int c = hvosgetch();
  // An extended key arrives as two codes: 224 then 72 gives 4072, 0 then 59 gives 1059.
  if (c == 224) return 4000 + hvosgetch();
  if (c == 0) return 1000 + hvosgetch();
  if (upper && c >= 'a' && c <= 'z') c = c - 'a' + 'A';
  return c;
}

int32_t getakeymieux(char upper) {
  waitahit();
  return tinkeymieux(upper);
}

void tinkey(char &out) {
  if (!hvoskbhit()) return;
  out = carmaju(static_cast<char>(hvosgetch()));
}
