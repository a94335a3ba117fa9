// lichaky: reading a text file into items and writing items as lines.
#include "hvfichier.h"
#include "hvtexte.h"
#include "lichaky.h"

void lichaky::addfromfile(const char *path, bool vides) {
  FILE *f;
  char eof;
  if (!openin(f, path, eof)) return;
  accrocheur fin(*this);
  for (;;) {
    char *ligne = heaplinput(f, eof);
    if (eof || (!vides && ligne[0] == 0)) {
      deletechaine(ligne);
      if (eof) break;
      continue;
    }
    fin.zadd(ligne);
  }
  std::fclose(f);
}

void lichaky::addfromfilebkill(const char *path) { addfromfile(path, false); }

void lichaky::addfromfilebkeep(const char *path) { addfromfile(path, true); }

void lichaky::copyaddtofile(FILE *f) const {
  for (lxnoeud *p = head; p; p = p->next) ecriligne(f, p->text);
}

void lichaky::copycreafile(const char *path) const {
  FILE *f;
  openout(f, path);
  if (!f) return;
  copyaddtofile(f);
  std::fclose(f);
}

// Without a stream nothing is popped, so that no item is lost.
void lichaky::poptofile(FILE *f) {
  if (!f) return;
  char *t = pop();
  ecriligne(f, t);
  deletechaine(t);
}

void lichaky::movetofile(FILE *f) {
  if (!f) return;
  copyaddtofile(f);
  clear();
}

void lichaky::movetofile(const char *path) {
  FILE *f;
  openout(f, path);
  if (!f) return;
  movetofile(f);
  std::fclose(f);
}
