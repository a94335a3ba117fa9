// Growth, shrinking and both ends of the stack of short integers.
#include "pileshort.h"

#include <gtest/gtest.h>

TEST(Pileshort, GrowsAndShrinksByItsStep) {
  pileshort p;
  EXPECT_EQ(p.inc, 10);
  EXPECT_EQ(p.items, nullptr);
  p.pushfin(1);
  EXPECT_EQ(p.capacite, 10);
  for (short v = 2; v <= 10; ++v) p.pushfin(v);
  EXPECT_EQ(p.capacite, 10);
  p.pushfin(11);
  EXPECT_EQ(p.capacite, 20);
  EXPECT_EQ(p.nombre, 11);

  EXPECT_EQ(p.popfin(), 11);
  EXPECT_EQ(p.capacite, 20);  // 10 values left: the storage stays
  EXPECT_EQ(p.popfin(), 10);
  EXPECT_EQ(p.capacite, 10);  // 9 left: shrinks by one step
  for (short v = 9; v >= 1; --v) EXPECT_EQ(p.popfin(), v);
  EXPECT_EQ(p.nombre, 0);
  EXPECT_EQ(p.capacite, 10);  // the last value popped keeps the storage
  EXPECT_NE(p.items, nullptr);

  // An empty stack gives 0, which may also be a stored value; only nombre tells them apart.
  EXPECT_EQ(p.popfin(), 0);
  EXPECT_EQ(p.popdeb(), 0);
  EXPECT_EQ(p.valdernier(), 0);

  // After storage was held, clear also sets the step to 1, so the next pushes grow the capacity
  // one by one.
  p.clear();
  EXPECT_EQ(p.items, nullptr);
  EXPECT_EQ(p.capacite, 0);
  EXPECT_EQ(p.inc, 1);
  p.pushfin(5);
  EXPECT_EQ(p.capacite, 1);
  p.pushdeb(4);
  EXPECT_EQ(p.capacite, 2);
  EXPECT_EQ(p.popdeb(), 4);
  EXPECT_EQ(p.capacite, 2);
  EXPECT_EQ(p.valdernier(), 5);
}

TEST(Pileshort, BothEnds) {
  pileshort p;
  p.pushdeb(1);
  p.pushdeb(2);
  p.pushfin(3);
  // Asserted because the next lines read the storage directly.
  ASSERT_EQ(p.nombre, 3);
  EXPECT_EQ(p.items[0], 2);
  EXPECT_EQ(p.items[1], 1);
  EXPECT_EQ(p.items[2], 3);
  EXPECT_EQ(p.popdeb(), 2);
  EXPECT_EQ(p.popfin(), 3);
  EXPECT_EQ(p.valdernier(), 1);
}

TEST(Pileshort, FrontPopsShrinkWithTheRestInOrder) {
  pileshort p;
  p.setinc(3);
  // Seven values in steps of 3 need a capacity of 9. At 6 left, 3 places are free and the storage
  // stays; at 5 left, 4 are free, more than one step, so it drops to 6.
  for (short v = 1; v <= 7; ++v) p.pushdeb(v);  // 7 6 5 4 3 2 1
  EXPECT_EQ(p.capacite, 9);
  for (short v = 7; v >= 5; --v) EXPECT_EQ(p.popdeb(), v);
  EXPECT_EQ(p.nombre, 4);
  EXPECT_EQ(p.capacite, 6);
  for (short v = 4; v >= 1; --v) EXPECT_EQ(p.popdeb(), v);
}

TEST(Pileshort, StepAndClearRules) {
  pileshort neuf;
  neuf.clear();
  EXPECT_EQ(neuf.inc, 10);  // never held storage: step kept

  pileshort p;
  // A step below 1 could never make room, so it is raised to 1.
  p.setinc(0);
  EXPECT_EQ(p.inc, 1);
  p.setinc(-5);
  EXPECT_EQ(p.inc, 1);
  p.setinc(4);
  EXPECT_EQ(p.inc, 4);
}

TEST(Pileshort, CopyTakesValuesCapacityAndStep) {
  pileshort a;
  a.setinc(4);
  for (short v = 1; v <= 5; ++v) a.pushfin(v);
  pileshort b;
  // The value b already holds must give way to the copy, not mix with it.
  b.pushfin(99);
  b.copyfrom(&a);
  EXPECT_EQ(b.nombre, 5);
  EXPECT_EQ(b.capacite, 8);
  EXPECT_EQ(b.inc, 4);
  // Each stack has its own storage, so emptying b leaves the five values of a.
  EXPECT_NE(b.items, a.items);
  for (short v = 5; v >= 1; --v) EXPECT_EQ(b.popfin(), v);
  EXPECT_EQ(a.nombre, 5);

  a.copyfrom(&a);  // copying itself keeps its values
  EXPECT_EQ(a.nombre, 5);
  EXPECT_EQ(a.valdernier(), 5);

  pileshort vide;
  // Copying an empty stack drops the storage and also brings its step of 10, replacing 4.
  a.copyfrom(&vide);
  EXPECT_EQ(a.nombre, 0);
  EXPECT_EQ(a.items, nullptr);
  EXPECT_EQ(a.inc, 10);
}
