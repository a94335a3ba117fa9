/*
 * Keeps 16-bit values packed from slot 0 of one owned block, so work at the front shifts the rest
 * while work at the end does not. Pushes and pops change the block's size through remplace, by inc
 * slots at a time. nombre never exceeds capacite.
 */
#include "pileshort.h"

#include <cstring>

pileshort::pileshort() : items(nullptr), nombre(0), capacite(0), inc(10) {}

pileshort::~pileshort() { clear(); }

void pileshort::clear() {
  if (items) {
    delete[] items;
    items = nullptr;
    inc = 1;
  }
  nombre = 0;
  capacite = 0;
}

void pileshort::setinc(short step) { inc = step < 1 ? 1 : step; }

void pileshort::copyfrom(const pileshort *other) {
  if (!other || other == this) return;
  clear();
  nombre = other->nombre;
  capacite = other->capacite;
  inc = other->inc;
  if (capacite > 0) {
    items = new short[capacite]();
    std::memcpy(items, other->items, sizeof(short) * static_cast<size_t>(capacite));
  }
}

// Moves to a new storage of cap slots: n values from slot from of the old
// storage land at slot to of the new one; the old storage is released.
void pileshort::remplace(int cap, int from, int to, int n) {
  short *neuf = new short[cap]();
  if (n > 0) std::memcpy(neuf + to, items + from, sizeof(short) * static_cast<size_t>(n));
  delete[] items;
  items = neuf;
  capacite = cap;
}

void pileshort::pushfin(short v) {
  // With step 10 the first push allocates 10 slots and the eleventh moves to 20.
  if (nombre >= capacite) remplace(capacite + inc, 0, 0, nombre);
  items[nombre++] = v;
}

void pileshort::pushdeb(short v) {
  if (nombre >= capacite) {
    // Landing at slot 1 opens the front gap during the move, sparing a second shift.
    remplace(capacite + inc, 0, 1, nombre);
  } else if (nombre > 0) {
    std::memmove(items + 1, items, sizeof(short) * static_cast<size_t>(nombre));
  }
  items[0] = v;
  ++nombre;
}

short pileshort::popfin() {
  if (nombre <= 0) return 0;
  short v = items[--nombre];
  // With 20 slots and step 10, shrinking waits until 9 values remain, so one slot is still free
  // afterwards.
  if (nombre < capacite - inc) remplace(capacite - inc, 0, 0, nombre);
  return v;
}

short pileshort::popdeb() {
  if (nombre <= 0) return 0;
  short v = items[0];
  --nombre;
  if (nombre < capacite - inc) {
    // Copying from slot 1 drops the first value while shrinking.
    remplace(capacite - inc, 1, 0, nombre);
  } else if (nombre > 0) {
    std::memmove(items, items + 1, sizeof(short) * static_cast<size_t>(nombre));
  }
  return v;
}

short pileshort::valdernier() const { return nombre > 0 ? items[nombre - 1] : 0; }
