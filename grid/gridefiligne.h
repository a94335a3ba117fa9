// One grid-definition line read into its parts and written back: an optional
// hexagon mark "X", a lattice path, and a cell part ("W" or "V" with a value
// letter, a state character and an optional "%" percentage, or ":AB"/":AF"
// without data). The line's point is the path this object holds.
#ifndef GRIDEFILIGNE_H
#define GRIDEFILIGNE_H

#include "gstring.h"
#include "kychemin.h"
#include "lichaky.h"

class clagridefiligne : public clakychemin {
 public:
  gstring texte;  // the path text as read, or its compact or expanded form
  short valeur = 0;
  short pourcent = 0;
  short code = 0;
  bool esthexa = false;
  bool estcase = false;
  bool lettrefixe = false;
  bool aplat = false;

  clagridefiligne();
  ~clagridefiligne();

  void clear();
  void scratch();
  void setfromlignecond(const char *line);
  void givelikyhex(gstring *out);
  void givelikycase(gstring *out);
  char *compactechem();
  char *decompactechem();
  void givelignecourt(gstring *out);
  void majlicha(lichaky *list, short k);
  bool hexaseul() const { return esthexa && !estcase; }
  short centrecasix() const { return valchemincasix(aplat ? 1 : 0); }
  short centrecasy() const { return valchemincasy(aplat ? 1 : 0); }
};

#endif
