// A growable sequence of 16-bit integers pushed and popped at either end. Its
// storage grows and shrinks by a fixed step, so that a stack that swings
// around a size does not reallocate at every push.
#ifndef PILESHORT_H
#define PILESHORT_H

class pileshort {
 public:
  short *items;  // the storage, owned; null when nothing is allocated
  int nombre;    // values held, in items[0 .. nombre - 1]
  int capacite;  // values the storage can hold
  int inc;       // growth and shrink step, at least 1

  pileshort();
  ~pileshort();
  pileshort(const pileshort &) = delete;
  pileshort &operator=(const pileshort &) = delete;

  // Releases the storage. A stack that held storage is left with the step 1;
  // one that never held any keeps its step.
  void clear();
  // The growth step; a step below 1 counts as 1.
  void setinc(short step);
  // Becomes a copy of other (values, capacity and step).
  void copyfrom(const pileshort *other);

  void pushfin(short v);
  short popfin();  // 0 when empty
  void pushdeb(short v);
  short popdeb();            // 0 when empty
  short valdernier() const;  // the last value; 0 when empty

 private:
  void remplace(int cap, int from, int to, int n);
};

#endif
