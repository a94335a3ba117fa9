// lichakyfin: adding at the end of a list that keeps no tail pointer.
#include "hvtexte.h"
#include "lichaky.h"

lichakyfin::lichakyfin(lichaky &l) : liste(l), dernier(l.head) {
  while (dernier && dernier->next) dernier = dernier->next;
}

void lichakyfin::padd(const char *a) { zadd(heapnew(a)); }

void lichakyfin::padd(const char *a, const char *b, const char *c) { zadd(heapnew(a, b, c)); }

void lichakyfin::zadd(char *t) {
  lichaky::lxnoeud *node = new lichaky::lxnoeud{t ? t : heapnewvide(), nullptr};
  if (dernier)
    dernier->next = node;
  else
    liste.head = node;
  dernier = node;
}
