// Pixel geometries: a lattice path that also holds one pixel vector per
// direction letter for a side length and an angle, so that a path text can be
// placed in pixels on the lattice base (the six lattice directions), on a
// square base (cells laid out as squares) or on n directions at equal angles.
#ifndef KYGEOMETRIE_H
#define KYGEOMETRIE_H

#include "kychemin.h"

struct vecgra {
  short x;
  short y;  // y up
  char nom[4];
};

class clagravec : public clakychemin {
 public:
  clagravec();
  ~clagravec();

  void clear();
  void freetab();
  void setbase(short n, short cote);
  void setbaserec(short n, short cote);
  void setangle(short degres);
  void gracalcul();
  void forhexa() { hexa = true; }
  short posicheminx(const char *path);
  short posicheminy(const char *path);
  void direbase() const {}

  bool estvalide() const { return valide; }
  bool estcarre() const { return carre; }
  bool esthexa() const { return hexa; }
  short getnbdir() const { return nbdir; }
  short getdemi() const { return demi; }
  short getcote() const { return cote; }
  float getangledeg() const { return angledeg; }
  // Record i of the table (0 for the first direction); null when none.
  const vecgra *givevec(short i) const;

 private:
  void nouvelletable(short n, short records);
  short posichemin(const char *path, bool y);

  bool valide = false;
  short nbdir = 0;
  short demi = 0;
  short cote = 0;
  bool hexa = false;
  bool carre = false;
  float angledeg = 0;
  vecgra *tabvec = nullptr;
  short nbrec = 0;  // records in tabvec
};

class clagravhexa : public clagravec {
 public:
  void machin() const {}
  // The centres of the six triangles around (x, y), y up like the other
  // outlines of a geometry: triangle i lies between directions i and i + 1.
  short givesixcentres(hvpoint *pts, short x, short y) const;
};

#endif
