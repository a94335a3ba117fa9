// hvliste: a short list of items kept in one heap text, every item followed
// by a comma ('a,b,c,'), with stack and list operations. Items hold no comma,
// are stored exactly as given and compared ignoring the case of a to z.
// Item numbers are 1-based.
#ifndef HVITEMTEXTE_H
#define HVITEMTEXTE_H

#include <cstddef>
#include <cstdint>

#include "gstring.h"

class hvliste {
 public:
  hvliste();
  ~hvliste();
  hvliste(const hvliste &) = delete;
  hvliste &operator=(const hvliste &) = delete;

  void clear();
  void scratch();
  void virgule();  // ends a non-empty text with a comma
  void listinit(const char *t);
  void listadd(const char *t);
  void add(const char *t);
  void addone(const char *t);
  void push(const char *t);
  char *pop();  // the first item as a new heap text; the empty text when none
  void gpopto(gstring &g);
  void xpopto(char *buf, size_t size);  // at most size - 1 characters, terminated
  char *get(short n) const;             // new heap text, empty when no item n
  void mergeclean(hvliste &o);
  short glicomp(short i, short j) const;
  void gliswap(short i, short j);
  short effectif() const;
  bool isempty() const { return effectif() == 0; }
  bool notempty() const { return effectif() > 0; }
  int32_t len() const;
  char *getall() const;
  char *adr() const { return texte; }
  bool trouvexact(const char *t);
  void remove(const char *t);
  void trialpha();
  void tdire(const char *) const {}

 private:
  char *texte;
};

#endif
