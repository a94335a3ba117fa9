#include "kychrono.h"

#include "hvcompare.h"
#include "kyetat.h"
#include "kyseams.h"

durelapsed resolutime[nbresolutime];
char avechrono = 1;
char chronodemande = 0;
short chronoquestions = 0;
char fenetreduite = 0;
char chronobon = 0;
int chronodelai = 200;
gstring grup;

namespace {

// The number of clocks a loop over the playable grids may reach.
short grillesavecchrono() {
  return grinombre < 0 ? 0 : grinombre >= nbresolutime ? short(nbresolutime - 1) : grinombre;
}

// The clock of the grid in play; clock 0 (never started) when the number
// names no clock.
durelapsed &chronoenjeu() {
  return resolutime[grillenjeu > 0 && grillenjeu < nbresolutime ? grillenjeu : 0];
}

}  // namespace

void chronomevaluer() {
  chronobon = avechrono && chronodemande && chronoquestions == 0 && !fenetreduite;
  // A solved grid's clock keeps the time it showed when the last cell was
  // filled; it runs again when a move leaves a cell empty.
  bool resolue = kycestfini();
  short nb = grillesavecchrono();
  for (short n = 1; n <= nb; n++) {
    if (!chronobon || n != grillenjeu || resolue) {
      resolutime[n].suspendre();
    } else {
      resolutime[n].demarrer();
    }
  }
}

void chronomactiver(char flag) {
  chronodemande = flag;
  chronomevaluer();
}

void chronoquestion(char ouverte) {
  if (ouverte)
    chronoquestions++;
  else if (chronoquestions > 0)
    chronoquestions--;
  chronomevaluer();
}

bool chronoboite(short kind, const char *text, int32_t style) {
  chronoquestion(1);
  bool oui = kyboite(kind, text, style);
  chronoquestion(0);
  return oui;
}

void fenetreduction(char flag) {
  fenetreduite = flag;
  chronomevaluer();
}

void chronoazero() {
  // Clearing stops the clock: the run condition is evaluated once more so
  // that it counts from 0 at once instead of waiting for the next question.
  chronoenjeu().clear();
  chronomevaluer();
}

void textechrono(gstring &out, durelapsed &clock) {
  gstring duree;
  clock.affiduresec(duree);
  int32_t blancs = 4 - duree.len() / 2;
  out.clear();
  if (blancs > 0) out.setrepet(short(blancs), ' ');
  out.cat(duree.adr());
}

void affichronocourt() {
  if (!messaboucle) {
    grup.clear();
    return;
  }
  if (!avechrono) return;
  gstring texte;
  textechrono(texte, chronoenjeu());
  if (strugal(texte.adr(), grup.adr())) return;
  kyetiquette(texte.adr());
  grup.set(texte.adr());
}
