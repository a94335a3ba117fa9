// The bit field in a caller's buffer and in its own store.
#include "flagfield.h"

#include "hvheap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text is copied before deletechaine releases the block, so the list handed in must not be
// used again after this call.
std::string liste(char *heap) {
  std::string s(heap);
  deletechaine(heap);
  return s;
}

}  // namespace

TEST(Flagfield, ConstructorClampsTheBitCount) {
  // The bit count is held within 1 to 1000: 0 and -4 become 1, and 5000 becomes 1000. With the
  // starting base of 1, dernier equals the count.
  struct cas {
    int16_t n, bits;
  } table[] = {{0, 1}, {-4, 1}, {6, 6}, {1000, 1000}, {5000, 1000}};
  for (const cas &c : table) {
    flagfield f(c.n);
    EXPECT_EQ(f.nbbits, c.bits);
    EXPECT_EQ(f.base, 1);
    EXPECT_EQ(f.dernier, c.bits);
    EXPECT_EQ(f.stock, 0u);
  }
}

// Bit i sits in byte (i - 1) / 8 with the value 1 << ((i - 1) % 8), so bit 6 is 32 in the first
// byte and bit 9 is 1 in the second.
TEST(Flagfield, BitLayoutInACallersBuffer) {
  flagfield f(6);
  unsigned char m = 1;
  EXPECT_TRUE(f.val(1, &m));
  EXPECT_FALSE(f.val(6, &m));
  m = 32;
  EXPECT_TRUE(f.val(6, &m));
  EXPECT_FALSE(f.val(1, &m));
  // pomasque leaves its result in three members: byte 0, mask 1 << 5 = 32, and the complement 255
  // - 32 = 223 used to clear the bit.
  f.pomasque(6);
  EXPECT_EQ(f.octet, 0);
  EXPECT_EQ(f.masque, 32);
  EXPECT_EQ(f.inverse, 223);

  flagfield g(9);
  // Nine bits take two bytes; the third holds a marker value that shows any write past them.
  unsigned char buf[3] = {0, 0, 0x5A};
  g.seton(9, buf);
  EXPECT_EQ(buf[1], 1);
  g.seton(8, buf);
  EXPECT_EQ(buf[0], 128);  // a bit at 128 set in a byte of the buffer
  EXPECT_TRUE(g.val(8, buf));
  g.setoff(9, buf);
  EXPECT_EQ(buf[1], 0);
  g.setall(buf);
  EXPECT_EQ(buf[0], 255);
  EXPECT_EQ(buf[1], 255);  // the high bits beyond the field too
  // Sixteen bits are set in the buffer by now, but the count stops at the field's ninth.
  EXPECT_EQ(g.combien(buf), 9);
  g.clear(buf);
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(buf[1], 0);
  EXPECT_EQ(buf[2], 0x5A);  // two bytes written, not three
}

TEST(Flagfield, BitsOutsideTheFieldAreLeftAlone) {
  flagfield f(6);
  unsigned char buf[2] = {0, 0};
  f.seton(7, buf);
  f.seton(0, buf);
  f.seton(-300, buf);
  f.seton(900, buf);
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(buf[1], 0);
  // Bit 7 is really set in this byte, yet val refuses it because the field ends at 6.
  buf[0] = 255;
  EXPECT_FALSE(f.val(7, buf));
  EXPECT_EQ(f.combien(buf), 6);

  flagfield grand(100);
  grand.seton(33);  // beyond the inner store's 32 bits
  grand.seton(40);
  EXPECT_FALSE(grand.val(40));
  grand.seton(32);
  EXPECT_EQ(grand.stock, 0x80000000u);
  EXPECT_EQ(grand.combien(), 1);
  EXPECT_EQ(liste(grand.xliste()), "32");
}

// The list comes out in ascending order, whatever the order in which the bits were set.
TEST(Flagfield, InnerStore) {
  flagfield f(16);
  f.seton(3);
  f.seton(12);
  f.seton(5);
  EXPECT_EQ(f.stock, (1u << 2) | (1u << 11) | (1u << 4));
  EXPECT_EQ(liste(f.xliste()), "3-5-12");
  EXPECT_EQ(f.combien(), 3);
  EXPECT_TRUE(f.val(12));
  f.setoff(12);
  EXPECT_FALSE(f.val(12));
  f.clear();
  EXPECT_EQ(f.stock, 0u);
  EXPECT_EQ(liste(f.xliste()), "");

  // setall writes whole bytes, so 4 bits give 255 in stock; valong masks the surplus and returns
  // 15.
  flagfield q(4);
  q.setall();
  EXPECT_EQ(q.stock, 255u);
  EXPECT_EQ(q.valong(), 15u);

  // Full width is an edge case for the mask, since shifting a 32-bit value by 32 is undefined in
  // C++.
  flagfield t(32);
  t.setall();
  EXPECT_EQ(t.valong(), 0xFFFFFFFFu);
  flagfield c(20);
  c.stock = 0xFFFFFFFFu;
  c.clear();  // three bytes of the store
  EXPECT_EQ(c.stock, 0xFF000000u);
  EXPECT_EQ(c.valong(), 0u);
}

TEST(Flagfield, BaseZero) {
  flagfield f(8);
  f.setbase(0);
  EXPECT_EQ(f.base, 0);
  EXPECT_EQ(f.dernier, 7);
  f.seton(0);
  f.seton(7);
  EXPECT_EQ(f.stock, 0x81u);
  EXPECT_EQ(liste(f.xliste()), "0-7");
  unsigned char b = 0;
  f.seton(3, &b);
  EXPECT_EQ(b, 8);
  // A base other than 0 is taken as 1, which moves the last bit number from 7 back to 8.
  f.setbase(5);
  EXPECT_EQ(f.base, 1);
  EXPECT_EQ(f.dernier, 8);

  flagfield v(4);
  v.setbase(0);
  v.setall();
  EXPECT_EQ(v.valong(), 15u);  // bits 0 to 3 kept
}

TEST(Flagfield, BufferListsAndCounts) {
  flagfield f(1000);
  unsigned char buf[125] = {};
  f.seton(1, buf);
  f.seton(999, buf);
  f.seton(1000, buf);
  // Bits 999 and 1000 are the two highest of the last byte: 64 + 128 = 0xC0.
  EXPECT_EQ(buf[124], 0xC0);
  EXPECT_EQ(f.combien(buf), 3);
  EXPECT_EQ(liste(f.xliste(buf)), "1-999-1000");
  f.setall(buf);
  EXPECT_EQ(f.combien(buf), 1000);
}
