// The nine rule pages drawn into an 800 x 600 picture: each illustration
// loaded from the program's resources and stretched over the page, the texts
// written over it, the page number last at the upper right.
#include <gtest/gtest.h>

#include <string>

#include "dessintest.h"
#include "gdiobjets.h"
#include "kycouleurs.h"
#include "kyregles.h"

namespace {

// The page colour of the illustrations.
const COLORREF fondillustration = RGB(215, 250, 250);

int noirs(const wintest::memdc &m, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += m.pixel(x, y) == 0;
  return n;
}

TEST(Regles, NinePagesWithIllustrationTextsAndNumber) {
  wintest::memdc page(800, 600);
  fenecrout.clear();
  fenecrout.hdc = page.dc;
  pdevactu = &fenecrout;
  // Before the first page the face is empty; every page ends in Helvetica.
  EXPECT_STREQ(reglepoli.adr() ? reglepoli.adr() : "", "");
  for (short n = 1; n <= 9; ++n) {
    page.fill(0xFFFFFF);
    pagereglaffi(n);
    gardeimage(page, ("kyregles_page" + std::to_string(n) + ".bmp").c_str());
    claminibitmap *b[] = {&pagereg1, &pagereg2, &pagereg3, &pagereg4, &pagereg5,
                          &pagereg6, &pagereg7, &pagereg8, &pagereg9};
    ASSERT_TRUE(b[n - 1]->loaded) << n;
    // Held at the page's size, the only size it is drawn at.
    EXPECT_EQ(b[n - 1]->width, 800);
    EXPECT_EQ(b[n - 1]->height, 600);
    EXPECT_EQ(page.pixel(790, 590), fondillustration) << n;
    // The number at (774, 25), the game's name in the upper band, the body.
    EXPECT_GT(noirs(page, 760, 8, 790, 45), 15) << n;
    EXPECT_GT(noirs(page, 0, 10, 700, 120), 200) << n;
    if (n > 1) {
      EXPECT_GT(noirs(page, 400, 180, 800, 520), 500) << n;
    }
    // The number's font was the last made: 10 mm at 100 dpi, italic.
    LOGFONTA lf = {};
    ASSERT_TRUE(GetObjectA(mapolice.hfont, sizeof lf, &lf));
    EXPECT_EQ(lf.lfHeight, 39);
    EXPECT_EQ(lf.lfWidth, 13);
    EXPECT_TRUE(lf.lfItalic);
    EXPECT_STREQ(lf.lfFaceName, "Helvetica");
    EXPECT_STREQ(reglepoli.adr(), "Helvetica");
    EXPECT_EQ(reglepafin, 9);
    EXPECT_EQ(reglecraycou, 0);
  }
  EXPECT_EQ(fenecrout.dpi.x, 100);
  EXPECT_EQ(fenecrout.origloca.x, 400);
  EXPECT_EQ(fenecrout.origloca.y, 300);
  // No page 0 or 10: nothing is drawn.
  for (short n : {0, 10}) {
    page.fill(0xFFFFFF);
    pagereglaffi(n);
    EXPECT_EQ(page.countnot(0xFFFFFF), 0) << n;
  }
}

// An illustration loaded ahead of its page's first view, through another
// device context than the page's, draws the page as loading it in the
// page's paint does; it is kept, and the paint does not load it again.
TEST(Regles, IllustrationHeldAheadDrawsThePageAlike) {
  wintest::memdc page(800, 600), avant(800, 600), autre(16, 16);
  fenecrout.clear();
  pdevactu = &fenecrout;
  claminibitmap *b[] = {&pagereg1, &pagereg2, &pagereg3, &pagereg4, &pagereg5,
                        &pagereg6, &pagereg7, &pagereg8, &pagereg9};
  for (short n : {4, 9}) {
    b[n - 1]->clear();
    EXPECT_FALSE(reglepagetenue(n));
    fenecrout.hdc = page.dc;
    pagereglaffi(n);
    b[n - 1]->clear();
    ASSERT_TRUE(prechargeregle(autre.dc, n)) << n;
    EXPECT_TRUE(reglepagetenue(n));
    HBITMAP tenue = b[n - 1]->hbitmap;
    fenecrout.hdc = avant.dc;
    pagereglaffi(n);
    EXPECT_EQ(b[n - 1]->hbitmap, tenue) << n;
    EXPECT_EQ(avant.countnot(0), page.countnot(0)) << n;
    for (int y = 0; y < 600; y += 3)
      for (int x = 0; x < 800; x += 3) ASSERT_EQ(avant.pixel(x, y), page.pixel(x, y)) << n;
  }
  // No page 0 or 10, and no device context: nothing is loaded.
  EXPECT_FALSE(prechargeregle(autre.dc, 0));
  EXPECT_FALSE(prechargeregle(autre.dc, 10));
  EXPECT_FALSE(reglepagetenue(10));
  b[1]->clear();
  EXPECT_FALSE(prechargeregle(nullptr, 2));
  EXPECT_FALSE(pagereg2.loaded);
}

// A page drawn whole ahead of its view, through another device context, is
// copied by its paint to the pixel the page's own drawing gives, the frame's
// pixels included, and leaves behind what that drawing leaves. One page is
// held at a time.
TEST(Regles, PageDrawnAheadCopiedAsDrawn) {
  wintest::memdc direct(801, 601), copie(801, 601), autre(16, 16);
  fenecrout.clear();
  pdevactu = &fenecrout;
  for (short n : {2, 7}) {
    lachepageprete();
    fenecrout.hdc = direct.dc;
    pagereglaffi(n);
    std::string face = reglepoli.adr();
    int crayon = reglecraycou, brosse = reglebrocou;
    ASSERT_TRUE(composeregle(autre.dc, n)) << n;
    EXPECT_TRUE(reglepageprete(n));
    EXPECT_FALSE(reglepageprete(static_cast<short>(9 - n)));
    reglepoli.set("Arial");
    reglecraycou = reglebrocou = 0x123456;
    reglepafin = 0;
    copie.fill(0x808080);
    fenecrout.hdc = copie.dc;
    pagereglaffi(n);
    size_t differents = 0;
    for (int i = 0; i < direct.w * direct.h; ++i) differents += direct.bits[i] != copie.bits[i];
    EXPECT_EQ(differents, 0u) << n;
    EXPECT_EQ(face, reglepoli.adr()) << n;
    EXPECT_EQ(reglecraycou, crayon) << n;
    EXPECT_EQ(reglebrocou, brosse) << n;
    EXPECT_EQ(reglepafin, reglepages) << n;
  }
  ASSERT_TRUE(composeregle(autre.dc, 3));
  EXPECT_FALSE(reglepageprete(7));
  EXPECT_FALSE(composeregle(autre.dc, 0));
  EXPECT_FALSE(composeregle(autre.dc, 10));
  EXPECT_FALSE(composeregle(nullptr, 4));
  EXPECT_TRUE(reglepageprete(3));
  lachepageprete();
  EXPECT_FALSE(reglepageprete(3));
}

// A catalogue grid drawn on a page, which the game itself never does: blue
// digits on white cells, black lines, the page's positions put back to 0.
TEST(Regles, CatalogueGridOnAPage) {
  wintest::memdc page(800, 600);
  fenecrout.clear();
  fenecrout.hdc = page.dc;
  pdevactu = &fenecrout;
  pagereglaffi(2);
  page.fill(0x808080);
  clagripage &p = grilleram[1];
  p.setdevice(1, &fenecrout);
  reglegrille(-40, 0, 0, "1709-16", 8, 0, 0);
  gardeimage(page, "kyregles_grille.bmp");
  EXPECT_GT(p.nbcases, 0);
  EXPECT_GT(page.w * page.h - page.countnot(0xFF0000), 100);
  EXPECT_GT(page.w * page.h - page.countnot(0xFFFFFF), 1000);
  EXPECT_EQ(p.posgri.x, 0);
  EXPECT_EQ(p.possol.x, 0);
  EXPECT_EQ(p.poslib.y, 0);
  p.clear();
  jeucouleurs();
}

}  // namespace
