#include "minibitmap.h"

#include <gtest/gtest.h>

#include "wintest.h"

// The test program carries bitmap resource 1: 64 x 48 pixels, RLE8, four flat
// quadrants (red, green / blue, white) and a black and yellow row at y 40.
TEST(MiniBitmap, ResourceLoadsAndStretches) {
  HINSTANCE self = GetModuleHandleA(0);
  claminibitmap m;
  EXPECT_FALSE(m.loadbmpressource(2, self));
  EXPECT_FALSE(m.loaded);
  EXPECT_EQ(m.width, 0);
  EXPECT_EQ(m.height, 0);
  wintest::memdc dc(128, 96);
  EXPECT_FALSE(m.stretchblt(dc.dc, 0, 0, 128, 96, 0, 0, 0, 0));

  ASSERT_TRUE(m.loadbmpressource(1, self));
  EXPECT_EQ(m.width, 64);
  EXPECT_EQ(m.height, 48);
  HBITMAP first = m.hbitmap;
  EXPECT_TRUE(m.stretchblt(dc.dc, 0, 0, 128, 96, 0, 0, 0, 0));
  EXPECT_EQ(dc.pixel(10, 10), 0x0000FFu);
  EXPECT_EQ(dc.pixel(120, 10), 0x00FF00u);
  EXPECT_EQ(dc.pixel(10, 60), 0xFF0000u);
  EXPECT_EQ(dc.pixel(120, 60), 0xFFFFFFu);
  EXPECT_EQ(dc.pixel(1, 81), 0x000000u);  // the pattern row, doubled: y 80 and 81
  EXPECT_EQ(dc.pixel(2, 81), 0x00FFFFu);

  // A part of the source onto a part of the destination, and a plain copy.
  dc.fill(0x808080);
  EXPECT_TRUE(m.stretchblt(dc.dc, 0, 0, 10, 10, 30, 20, 4, 8));  // around the centre
  EXPECT_EQ(dc.pixel(1, 1), 0x0000FFu);
  EXPECT_EQ(dc.pixel(8, 1), 0x00FF00u);
  EXPECT_EQ(dc.pixel(1, 8), 0xFF0000u);
  EXPECT_EQ(dc.pixel(8, 8), 0xFFFFFFu);
  EXPECT_EQ(dc.pixel(11, 11), 0x808080u);
  dc.fill(0x808080);
  EXPECT_TRUE(m.bitblt(dc.dc, 5, 5, 0, 0, 0, 0));
  EXPECT_EQ(dc.pixel(5, 5), 0x0000FFu);
  EXPECT_EQ(dc.pixel(68, 52), 0xFFFFFFu);
  EXPECT_EQ(dc.pixel(69, 53), 0x808080u);

  // A second load into the same holder deletes the first bitmap.
  ASSERT_TRUE(m.loadbmpressource(1, self));
  EXPECT_TRUE(m.hbitmap == first || GetObjectType(first) == 0);
  HBITMAP second = m.hbitmap;
  m.clear();
  m.clear();
  EXPECT_EQ(GetObjectType(second), 0u);
  EXPECT_FALSE(m.loaded);
  EXPECT_EQ(m.width, 0);
}

TEST(MiniBitmap, FilesAndSharedSystemImages) {
  claminibitmap m;
  EXPECT_FALSE(m.loadfibmp("minibitmap_test_absent.bmp"));
  EXPECT_FALSE(m.loadfibmp(0));
  // A shared system image is held but never deleted.
  ASSERT_TRUE(m.loadimageoem(32754, 'B'));  // the system's close-button bitmap
  EXPECT_TRUE(m.partage);
  EXPECT_GT(m.width, 0);
  HBITMAP shared = m.hbitmap;
  m.clear();
  EXPECT_EQ(GetObjectType(shared), static_cast<DWORD>(OBJ_BITMAP));
  EXPECT_TRUE(m.loadimageoem(32512, 'C'));  // the arrow cursor
  EXPECT_TRUE(m.partage);
  m.clear();
  EXPECT_FALSE(m.loadimageoem(1, 'I'));  // no system icon of that number
}

namespace {

int bitsparpixel(HBITMAP b) {
  DIBSECTION ds = {};
  // A DIB section fills the whole structure; a device bitmap only its BITMAP.
  if (GetObjectA(b, sizeof ds, &ds) != sizeof ds) return -1;
  return ds.dsBm.bmBitsPixel;
}

}  // namespace

// The pictures are held as small as they can be without changing a pixel: a
// loaded resource at its own 8 bits a pixel (not at display depth, four times
// the memory), reduced to the size it is drawn at 24 bits a pixel, and drawn
// the same as the full picture stretched at each paint.
TEST(MiniBitmap, HeldAtTheirOwnDepthAndReducedAt24Bits) {
  HINSTANCE self = GetModuleHandleA(0);
  claminibitmap m;
  ASSERT_TRUE(m.loadbmpressource(1, self));
  EXPECT_EQ(bitsparpixel(m.hbitmap), 8);
  wintest::memdc plein(40, 30), reduit(40, 30);
  SetStretchBltMode(plein.dc, BLACKONWHITE);
  ASSERT_TRUE(m.stretchblt(plein.dc, 0, 0, 40, 30, 0, 0, 0, 0));
  SetStretchBltMode(reduit.dc, BLACKONWHITE);
  ASSERT_TRUE(m.reduit(reduit.dc, 40, 30));
  EXPECT_EQ(m.width, 40);
  EXPECT_EQ(m.height, 30);
  EXPECT_EQ(bitsparpixel(m.hbitmap), 24);
  ASSERT_TRUE(m.stretchblt(reduit.dc, 0, 0, 40, 30, 0, 0, 0, 0));
  for (int y = 0; y < 30; y++)
    for (int x = 0; x < 40; x++) ASSERT_EQ(reduit.pixel(x, y), plein.pixel(x, y)) << x << "," << y;
}
