// The program of the own-name test (ownname.sh). Run under a wrong name it
// must copy itself to KYBE-demo111.exe, start the copy with "killexe=" and its
// old name, and end; the copy deletes the old file and goes on.
//
// Every run appends to ownname.log in the current folder a line
// "debut NAME [COMMAND LINE]" at its start and "fin NAME RESULT" when the
// own-name check returns.
//
// "ownname --lance PROGRAM LINE..." only starts PROGRAM (a name in the current
// folder) with each LINE as its whole command line, one after the other,
// waiting for each. "ownname --relais PROGRAM LINE" starts it with LINE
// without waiting and ends as soon as it has noted its start: the restart's
// hand-over, the old program still running while the copy's check opens it.
#include "gstring.h"
#include "hvdebut.h"
#include "hvlance.h"
#include "hvos.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void note(const char *quoi, const char *nom, const char *suite) {
  if (std::FILE *f = std::fopen("ownname.log", "ab")) {
    std::fprintf(f, "%s %s %s\n", quoi, nom, suite);
    std::fclose(f);
  }
}

const char *nomcourt(const char *chemin) {
  const char *p = std::strrchr(chemin, '/');
  return p ? p + 1 : chemin;
}

int lance(int argc, char **argv) {
  std::string prog = hvoscurdir() + "/" + argv[2];
  for (int i = 3; i < argc; ++i)
    if (!lanceprog(prog.c_str(), 1, argv[i])) return 1;
  return 0;
}

// The lines of ownname.log.
int lignes() {
  int n = 0;
  if (std::FILE *f = std::fopen("ownname.log", "rb")) {
    for (int c; (c = std::fgetc(f)) != EOF;) n += c == '\n';
    std::fclose(f);
  }
  return n;
}

int relais(char **argv) {
  std::string prog = hvoscurdir() + "/" + argv[2];
  int avant = lignes();
  if (!lanceprog(prog.c_str(), 0, argv[3])) return 1;
  for (int k = 0; k < 2000 && lignes() == avant; ++k) hvossleep(5);
  return lignes() > avant ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--lance") == 0) return lance(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], "--relais") == 0) return relais(argv);
  debutstandard("ownname");
  const char *nom = nomcourt(programmexe.adr());
  std::string commande = std::string("[") + licommande.adr() + "]";
  note("debut", nom, commande.c_str());
  gstring attendu;
  attendu.setxdiese("KYBE-demo#", 111);
  bool ok = controlenomexe(attendu.adr(), 1);
  note("fin", nom, ok ? "1" : "0");
  return ok ? 0 : 3;
}
