// A view over an array of 16-bit integers that belongs to the caller: it
// neither allocates nor frees, and can be pointed at another array at any
// time. It gives the array a logical index range first..last; operations that
// take or return a logical index use that range, all others walk the physical
// slots 0..count - 1. Zero plays the part of an empty slot.
#ifndef SHORTABUNEDIM_H
#define SHORTABUNEDIM_H

class gstring;

class shortabunedim {
 public:
  short *tab;   // the caller's array, not owned
  short count;  // values viewed: last - first + 1
  short first;  // logical index of tab[0]
  short last;   // logical index of tab[count - 1]

  shortabunedim();
  ~shortabunedim();

  // Views tab with logical indices first..last (no value when last < first
  // or tab is null).
  void setontab(short first, short last, short *tab);
  void setontab(short n, short *tab);   // indices 0..n - 1
  void setraztab(short n, short *tab);  // the same, then raz
  void raz();                           // every value 0
  // Stops at a slot holding v; otherwise writes v into the first slot
  // holding 0; nothing when neither is found.
  void addone(short v);

  void add(short v);                    // v into the first slot holding 0
  void copierdepuis(const short *src);  // count values from src
  void croissant(short start);          // slot i = start + i
  void remplir(short v);                // every value v
  void setval(short i, short v);        // logical index i; nothing outside
  short getval(short i) const;          // logical index i; 0 outside
  bool existe(short v) const;
  short rangxi(short v) const;  // logical index of v; 0 when none
  short rangun(short v) const;  // 1-based position of v; 0 when none
  void tribu();                 // ascending, stable
  void inverser();
  void melanger();
  void melangeraout();  // small arrays through a larger permutation
  void push(short v);   // v in front, the last value lost
  short pop();          // slot 0 out, a 0 enters at the end
  short nbnonzero() const;
  short nboccur(short v) const;
  void zerofin();                      // non-zero values to the front, in order
  void supprimexi(short i);            // removes logical index i
  bool supprimuneval(short v);         // removes the first v
  void supprimetouteval(short v);      // removes every v
  bool valaudebut(short v);            // moves the first v to the front
  void lister(gstring *out) const;     // "3,0,12,"
  void dire(const char *label) const;  // to the trace hook

 private:
  short slotde(short v) const;  // first slot holding v; -1 when none
  void retire(short slot);      // removes a slot, a 0 enters at the end
  void echange(short i, short j);
};

#endif
