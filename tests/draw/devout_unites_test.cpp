#include <gtest/gtest.h>

#include <cstring>

#include "devout.h"

// A device at 96 dpi with a sheet and page of 800 x 600 pixels.
static void ecran(cladevout &d) {
  d.setdpi(96, 96);
  d.setfeuillepix(800, 600);
  d.setpagepix(800, 600);
}

TEST(DevoutUnites, ClearedDevice) {
  cladevout d;
  EXPECT_EQ(d.dpi.x, 300);
  EXPECT_EQ(d.dpi.y, 300);
  EXPECT_EQ(d.zoom, 1.0f);
  EXPECT_EQ(d.feuillepix.x, 0);
  EXPECT_EQ(d.pagemm.y, 0);
  EXPECT_EQ(d.utilepix.x, 0);
  EXPECT_EQ(d.origpage.x, 0);
  EXPECT_EQ(d.origloca.y, 0);
  EXPECT_FALSE(d.named);
  EXPECT_FALSE(d.pdf);
  EXPECT_TRUE(d.name.isempty());
  // clear keeps the stack of local origins.
  d.origloca = hvcouple{5, 6};
  d.locapush();
  d.setname("x");
  d.clear();
  EXPECT_FALSE(d.named);
  EXPECT_TRUE(d.name.isempty());
  EXPECT_STREQ(d.pileloca.adr(), "5,6,");
}

TEST(DevoutUnites, Conversions) {
  cladevout d;
  ecran(d);
  EXPECT_EQ(d.ammxtopix(10), 37);  // 37.795 truncated
  EXPECT_EQ(d.ammxtopix(-10), -37);
  EXPECT_EQ(d.ammytopix(10), 37);
  EXPECT_NEAR(d.apixtommx(37), 9.7896f, 1e-4);
  EXPECT_EQ(d.feuillemm.x, 211);
  EXPECT_EQ(d.feuillemm.y, 158);
  EXPECT_EQ(d.pagemm.x, 211);
  EXPECT_EQ(d.utilemm.y, 158);
  d.zoom = 2.0f;
  EXPECT_EQ(d.ammxtopix(10), 75);
  EXPECT_NEAR(d.apixtommx(75), 9.921875f, 1e-5);
  d.zoom = 1.0f;
  d.setdpi(100, 200);
  EXPECT_EQ(d.ammxtopix(25.4f), 100);
  EXPECT_EQ(d.ammytopix(25.4f), 200);
  EXPECT_EQ(d.ammxtopix(1e9f), 32767);  // far out of range: held at the limit
  EXPECT_EQ(d.ammxtopix(-1e9f), -32768);
  // A resolution or a zoom of 0 gives 0 millimetres instead of a division by 0.
  d.zoom = 0;
  EXPECT_EQ(d.apixtommx(50), 0.0f);
  d.zoom = 1;
  d.setdpi(0, 96);
  EXPECT_EQ(d.apixtommx(50), 0.0f);
  EXPECT_EQ(d.ammxtopix(10), 0);
  // printer output leaves the zoom out of pixel-to-millimetre conversions
  d.setdpi(96, 96);
  d.zoom = 2;
  sortimprim = true;
  EXPECT_NEAR(d.apixtommy(37), 9.7896f, 1e-4);
  sortimprim = false;
  EXPECT_NEAR(d.apixtommy(37), 9.7896f / 2, 1e-4);
}

TEST(DevoutUnites, PoursixcentScalesFrom600Dpi) {
  cladevout d;
  d.setdpi(96, 96);
  struct {
    short v, r;
  } cases[] = {{3, 0}, {4, 1}, {10, 2}, {600, 96}, {0, 0}, {-10, -1}};
  for (auto &c : cases) EXPECT_EQ(d.poursixcent(c.v), c.r) << c.v;
  d.setdpi(600, 600);
  EXPECT_EQ(d.poursixcent(7), 7);
}

TEST(DevoutUnites, PagesAreCutToTheSheet) {
  cladevout d;
  d.setdpi(96, 96);
  d.setpagepix(1000, 700);  // before the sheet: cut to the sheet so far (0 x 0)
  EXPECT_EQ(d.pagepix.x, 0);
  EXPECT_EQ(d.utilepix.y, 0);
  d.setfeuillepix(800, 600);
  d.setpagepix(1000, 700);
  EXPECT_EQ(d.pagepix.x, 800);
  EXPECT_EQ(d.pagepix.y, 600);
  EXPECT_EQ(d.utilepix.x, 800);
  EXPECT_EQ(d.utilepix.y, 600);
  d.setpagepix(400, 300);
  EXPECT_EQ(d.pagemm.x, 105);
  // A resolution of 0 stops the recomputation: the millimetres stay.
  d.setdpi(0, 0);
  d.setfeuillepix(100, 100);
  EXPECT_EQ(d.feuillemm.x, 211);
  // usable area in millimetres, then centred on it
  d.setdpi(96, 96);
  d.setfeuillepix(800, 600);
  d.setutilemm(100, 50, 1);
  EXPECT_EQ(d.utilepix.x, 377);
  EXPECT_EQ(d.utilepix.y, 188);
  EXPECT_EQ(d.origpage.x, 188);
  EXPECT_EQ(d.origpage.y, 94);
}

TEST(DevoutUnites, PageOriginAndPdfDevices) {
  cladevout d;
  ecran(d);
  d.centrajuste();
  EXPECT_EQ(d.origpage.x, 400);
  EXPECT_EQ(d.origpage.y, 300);
  d.setname("ecran");
  EXPECT_TRUE(d.named);
  EXPECT_FALSE(d.pdf);
  d.setfeuillepix(800, 1000);
  d.setname("Imprimante PDFCREATOR");  // the word in any case marks a PDF printer
  EXPECT_TRUE(d.pdf);
  EXPECT_EQ(d.origpage.x, 400);
  EXPECT_EQ(d.origpage.y, 700);  // the page at the bottom of the sheet
  d.setname("ecran");            // a later name keeps the flag
  EXPECT_TRUE(d.pdf);
  d.setname(0);
  EXPECT_TRUE(d.name.isempty());
}

TEST(DevoutUnites, LocalOriginsAndTheirStack) {
  cladevout d;
  ecran(d);
  d.origpage = hvcouple{400, 300};
  d.setlocal(10, 10);
  EXPECT_EQ(d.origloca.x, 437);
  EXPECT_EQ(d.origloca.y, 263);
  d.locapush();
  EXPECT_STREQ(d.pileloca.adr(), "437,263,");
  d.setlocal(-5, 0);
  EXPECT_EQ(d.origloca.x, 382);
  d.locapop();
  EXPECT_EQ(d.origloca.x, 437);
  EXPECT_EQ(d.origloca.y, 263);
  d.locapop();  // empty stack: (0, 0), and it stays empty
  EXPECT_EQ(d.origloca.x, 0);
  EXPECT_EQ(d.origloca.y, 0);
  EXPECT_TRUE(d.pileloca.isempty());

  d.origloca = hvcouple{0, 0};
  d.locapush();
  d.origloca = hvcouple{12, -40};
  d.locapush();
  EXPECT_STREQ(d.pileloca.adr(), "12,-40,0,0,");
  d.origloca = hvcouple{-32768, 32767};
  d.locapush();
  d.locapop();
  EXPECT_EQ(d.origloca.x, -32768);
  EXPECT_EQ(d.origloca.y, 32767);
  d.locapop();
  EXPECT_EQ(d.origloca.x, 12);
  EXPECT_EQ(d.origloca.y, -40);

  d.setlocadroite();
  EXPECT_EQ(d.origloca.x, 800);
  d.setlocamid();
  EXPECT_EQ(d.origloca.x, 400);
  d.setlocagauche();
  EXPECT_EQ(d.origloca.x, 0);
  EXPECT_EQ(d.origloca.y, -40);  // none of the three moves y
  // Device pixels as whole millimetres from the page origin, y upward.
  EXPECT_EQ(d.logicmmx(437), 9);
  EXPECT_EQ(d.logicmmy(263), 9);
  EXPECT_EQ(d.logicmmx(363), -9);
}

TEST(DevoutUnites, CopiesAndFormats) {
  cladevout a, b, c;
  ecran(a);
  a.setname("ecran");
  a.centrajuste();
  a.utilepix = hvcouple{700, 500};
  a.utilemm = hvcouple{185, 132};
  a.zoom = 1.5f;
  a.origloca = hvcouple{9, 9};
  a.format = 2;
  b.copyfromall(a);
  EXPECT_STREQ(b.name.adr(), "ecran");
  EXPECT_TRUE(b.named);
  EXPECT_EQ(b.dpi.x, 96);
  EXPECT_EQ(b.origpage.y, 300);
  EXPECT_EQ(b.feuillepix.x, 800);
  EXPECT_EQ(b.pagepix.y, 600);
  EXPECT_EQ(b.utilepix.x, 700);
  EXPECT_EQ(b.utilemm.y, 132);
  EXPECT_EQ(b.zoom, 1.5f);
  EXPECT_EQ(b.origloca.x, 0);  // not copied: local origin, stack, format
  EXPECT_EQ(b.format, 0);
  c.copyfrompart(a);
  EXPECT_EQ(c.dpi.y, 96);
  EXPECT_EQ(c.origpage.x, 400);
  EXPECT_EQ(c.feuillepix.x, 0);
  EXPECT_FALSE(c.named);

  gstring out;
  const char *expected[] = {"??", "A4VT", "A4HZ", "A5VT", "A5HZ", "??"};
  for (short k = 0; k <= 5; ++k) EXPECT_STREQ(formatpaglib(&out, k), expected[k]);
  EXPECT_STREQ(formatpaglib(&out, -1), "??");
}
