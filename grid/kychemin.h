// A lattice path: the six step counters of a path of direction letters from
// the grid's origin, read from a path text, brought to its one normal form,
// written back as compact (A2F) or expanded (AAF) text, and placed in pixels
// on the direction vectors of its base. The grid model, the pixel geometries
// and the shared scratch path of the name operations are such paths.
#ifndef KYCHEMIN_H
#define KYCHEMIN_H

#include "gstring.h"
#include "kydirections.h"
#include "sysangle.h"

class lichaky;

// Step counters never pass this bound: a text asking for more steps in one
// direction stops counting there instead of wrapping.
constexpr int kypasmax = 32767;

class clakychemin : public clakydirections {
 public:
  clakychemin();
  ~clakychemin();
  clakychemin(const clakychemin &) = delete;
  clakychemin &operator=(const clakychemin &) = delete;

  void clear();
  void scratch();

  void setchemin(const char *text);
  void bonchemin();
  void givecompacte(gstring *out);
  void givedecompacte(gstring *out);
  void givegrator(gstring *out) { givedecompacte(out); }

  short valcheminx() const;
  short valcheminy() const;
  short valchemincasix(char k) const;
  short valchemincasy(char k) const;
  short valducheminx(const char *text);
  short valducheminy(const char *text);

  void chinverse();
  void ajoutechemin(const char *text);
  void retirechemin(const char *text);

  short givesixtriangles(hvpoint *pts, short x, short y) const;
  short givesixcentres(hvpoint *pts, short x, short y) const;
  short givehexacontour(hvpoint *pts, short x, short y) const;
  short givehexadiacontour(hvpoint *pts, short x, short y) const;

  // The class value of a hexagon list; this path serves as scratch.
  short valeurdeclasst(lichaky *hexagons);

  short getpas(short i) const { return (i >= 0 && i < 6) ? pas[i] : 0; }
  bool estfixe() const { return pasfixes; }
  bool estnormal() const { return normalise; }

  // Reads a path text into six counters (the path grammar); the reading
  // stops at the first character outside it.
  static void comptechemin(const char *text, short *out);
  // Brings six step counters to the normal form of bonchemin.
  static void normalisepas(short *pas);

 protected:
  // The six centres around (x, y), their y offsets added (sens 1) or
  // subtracted (sens -1).
  short sixcentresselon(hvpoint *pts, short x, short y, int sens) const;

 private:
  void ajoutepas(const short *autre);
  void apreschangement();

  short pas[6] = {};
  gstring cache;
  bool pasfixes = false;
  bool normalise = false;
  bool cachedecompacte = false;
  bool cachecompacte = false;
};

#endif
