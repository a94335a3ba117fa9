// Two 16-bit values: x and y, or width and height.
#ifndef HVCOUPLE_H
#define HVCOUPLE_H

struct hvcouple {
  short x;
  short y;
};

#endif
