// A rectangle of four 16-bit coordinates in the caller's units, which can keep
// its corners ordered (x1 <= x2, y1 <= y2) when set as a whole.
#ifndef HVRECTAN_H
#define HVRECTAN_H

class hvrectan {
 public:
  short x1;
  short y1;
  short x2;
  short y2;
  bool ordered;

  explicit hvrectan(short order = 0);
  ~hvrectan() {}

  // A square centred on (0, 0), of half side size / 2.
  void setcarre(short size);
  // Single coordinates; never reordered.
  void setxa(short v) { x1 = v; }
  void setxb(short v) { x2 = v; }
  void setya(short v) { y1 = v; }
  void setyb(short v) { y2 = v; }
  void ordonner();
  void setxyaxyb(short xa, short ya, short xb, short yb);
  void setxwid(short x, short y, short w, short h);
  void shift(short dx, short dy);
};

#endif
