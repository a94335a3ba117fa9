// paraliky: first match case-insensitive at the start of an item, sorted
// insertion, replacement in place, access by position and whole lists.
#include "paraliky.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chainetest.h"
#include "fichiertest.h"

namespace {

// The loop must stay within effectif(): adr gives null beyond it, and a std::string cannot be
// built from null.
std::vector<std::string> items(const lichaky &l) {
  std::vector<std::string> v;
  for (short n = 1; n <= l.effectif(); ++n) v.push_back(l.adr(n));
  return v;
}

typedef std::vector<std::string> liste;

}  // namespace

TEST(Paraliky, LookupByCode) {
  paraliky p;
  gstring out;
  p.padd("  LNG=en");
  p.padd("top=  12 ");
  // The blank before the equals sign belongs to the code, so "ver" is not found and empties out,
  // while "ver " is found at 3.
  p.padd("ver =3");
  p.padd("gri=1");
  p.padd("GRI=2");
  p.padd("noequal");
  EXPECT_EQ(p.getparam(out, "lng"), 1);
  EXPECT_STREQ(out.adr(), "en");
  EXPECT_EQ(p.getparam(out, "top"), 2);
  // Blanks before the value are dropped, those after it are kept.
  EXPECT_STREQ(out.adr(), "12 ");
  EXPECT_EQ(p.getival("top"), 12);
  EXPECT_EQ(p.getparam(out, "ver"), 0);
  EXPECT_STREQ(out.adr(), "");
  EXPECT_EQ(p.xicode("ver "), 3);
  EXPECT_EQ(p.getparam(out, "gri"), 4);
  EXPECT_STREQ(out.adr(), "1");
  EXPECT_EQ(p.conombre("Gri"), 2);
  EXPECT_TRUE(p.codexiste("GRI"));
  EXPECT_FALSE(p.codexiste("noequal"));
  EXPECT_EQ(p.getbparam(out, "g", "ri"), 4);
  // The whole item is rewritten, so the leading blanks and the old spelling of the code disappear.
  p.setparam("lng", "fr");
  EXPECT_EQ(p.adr(1), std::string("lng=fr"));
  // Only the first match goes; the second gri moves from position 5 to 4.
  p.killparam("gri");
  p.killparam("absent");
  EXPECT_EQ(p.getparam(out, "gri"), 4);
  EXPECT_STREQ(out.adr(), "2");
}

TEST(Paraliky, NewCodesGoInSortedPlace) {
  paraliky p;
  p.setparam("tca", "1");
  p.setparam("ver", "2");
  p.setparam("chro", "3");
  p.setparam("TCA", "4");
  p.setbparam("a", "b", "5");
  EXPECT_EQ(items(p), (liste{"ab=5", "chro=3", "TCA=4", "ver=2"}));
  p.setival("n", -7);
  // -7 and 10 make 3. An absent code counts as 0, so m becomes 2, and 2147483647 plus 1 wraps to
  // the lowest 32-bit value.
  p.addival("n", 10);
  p.addival("m", 2);
  p.addival("x", 2147483647);
  p.addival("x", 1);
  EXPECT_EQ(p.getival("n"), 3);
  EXPECT_EQ(p.getival("m"), 2);
  gstring x;
  p.getparam(x, "x");
  EXPECT_STREQ(x.adr(), "-2147483648");
  p.catparam("ver", "b");
  // An absent code is created. Only the first equals sign separates code and value, so the value
  // may contain others.
  p.catparam("usr", "a=b,c");
  gstring out;
  p.getparam(out, "usr");
  EXPECT_STREQ(out.adr(), "a=b,c");
  p.getparam(out, "ver");
  EXPECT_STREQ(out.adr(), "2b");
}

TEST(Paraliky, IntegerValues) {
  paraliky p;
  struct cas {
    const char *valeur;
    int32_t attendu;
  } table[] = {{"-4,7", -4}, {"abc", 0}, {" 12x", 12}, {"", 0}, {"- 5", -5}};
  for (const cas &c : table) {
    p.setparam("x", c.valeur);
    EXPECT_EQ(p.getival("x"), c.attendu) << c.valeur;
    // Each round replaces the same single item, so it stays at position 1. The cast selects the
    // overload that takes a position.
    EXPECT_EQ(p.getival(static_cast<short>(1)), c.attendu) << c.valeur;
  }
  EXPECT_EQ(p.getival("absent"), 0);
  EXPECT_EQ(p.getival(static_cast<short>(2)), 0);
}

TEST(Paraliky, AccessByPosition) {
  paraliky p;
  p.padd("ver =3");
  p.padd("plain");
  p.padd("a=b=c");
  gstring code, value;
  p.getdeux(code, value, 1);
  EXPECT_STREQ(code.adr(), "ver ");
  EXPECT_STREQ(value.adr(), "3");
  // Without an equals sign getdeux empties both texts, whereas getparam by position gives the
  // whole item.
  p.getdeux(code, value, 2);
  EXPECT_STREQ(code.adr(), "");
  EXPECT_STREQ(value.adr(), "");
  EXPECT_EQ(p.getparam(value, static_cast<short>(2)), 2);
  EXPECT_STREQ(value.adr(), "plain");
  EXPECT_EQ(p.getparam(value, static_cast<short>(3)), 3);
  EXPECT_STREQ(value.adr(), "b=c");
  p.getcode(code, 3);
  EXPECT_STREQ(code.adr(), "a");
  // The position comes back even beyond the last item, so the result does not tell whether an item
  // exists; only the emptied text does.
  EXPECT_EQ(p.getparam(value, static_cast<short>(4)), 4);
  EXPECT_STREQ(value.adr(), "");
  p.getcode(code, 0);
  EXPECT_STREQ(code.adr(), "");
}

TEST(Paraliky, WholeLists) {
  paraliky a, b;
  b.padd("z=9");
  b.padd("k=1");
  b.padd("K=2");
  a.setparam("k", "0");
  a.setparam("m", "5");
  a.mergebien(b);
  // From b's last item to its first: K=2, then k=1 replaces it.
  EXPECT_EQ(items(a), (liste{"k=1", "m=5", "z=9"}));
  paraliky c;
  // The blank field is skipped, an unknown code gets an empty value, and the first k of b is
  // taken, as in a lookup.
  c.setparafrom(b, " z, ,absent,k");
  EXPECT_EQ(items(c), (liste{"absent=", "k=1", "z=9"}));
  // merge keeps doubles, hence 3 + 3 items. Removing the value 9 takes two of them and the empty
  // value one.
  c.merge(b);
  EXPECT_EQ(c.effectif(), 6);
  c.killtoudata("9");
  c.killtoudata("");
  EXPECT_EQ(items(c), (liste{"k=1", "k=1", "K=2"}));
  lichaky l;
  a.giveall("p:", l);
  EXPECT_EQ(items(l), (liste{"p:k=1", "p:m=5", "p:z=9"}));
  // The target is the list being read, so the walk must end at its original last item.
  a.giveall("", a);
  EXPECT_EQ(a.effectif(), 6);
  a.clear();
  EXPECT_TRUE(a.isempty());
}

TEST(Paraliky, SettingsFileReadSortedAndWrittenBack) {
  const char *nom = "paraliky_reglages.tmp";
  fichierstemp temp{nom};
  ecrirefichier(nom, "ver=2\r\n\r\n  lng=en  \r\nchro=1\n");
  paraliky p;
  p.addfromfilebkill(nom);
  // File order is arbitrary, and setparam needs a sorted list to place gri between chro and ver.
  // Leading blanks survive reading and sort before letters.
  p.trialpha();
  p.setparam("gri", "3");
  p.copycreafile(nom);
  EXPECT_EQ(lirefichier(nom), "  lng=en\r\nchro=1\r\ngri=3\r\nver=2\r\n");
}

// Lookups by code find an item wherever it stands, also beyond the 16-bit
// positions (their position then reads as 32767); setparam replaces it in
// place instead of inserting a second item, killparam removes that item.
TEST(Paraliky, CodesFoundBeyondThe16BitPositions) {
  paraliky p;
  {
    // The inner block ends the appender before the list is changed by other means.
    lichaky::accrocheur fin(p);
    for (int i = 0; i < 40000; ++i) fin.padd(("aux" + std::to_string(i) + "=x").c_str());
    fin.padd("  VER = 3.6");
    fin.padd("ver=3");
    fin.padd("gri=4,1");
    fin.padd("zz=1");
  }
  gstring out;
  // Item 40001 has the code "VER " with its blank, so the search passes it and stops at the next
  // one, "ver=3".
  EXPECT_EQ(p.getparam(out, "ver"), 32767);
  EXPECT_STREQ(out.adr(), "3");
  EXPECT_EQ(p.getparam(out, "ver "), 32767);
  EXPECT_STREQ(out.adr(), "3.6");
  EXPECT_EQ(p.getival("gri"), 4);
  EXPECT_EQ(p.xicode("gri"), 32767);
  EXPECT_TRUE(p.codexiste("GRI"));
  EXPECT_FALSE(p.codexiste("absent"));
  EXPECT_EQ(p.getparam(out, "absent"), 0);
  EXPECT_EQ(p.xicode("aux7"), 8);

  p.setparam("GRI", "5");
  p.killparam("ver");
  p.killparam("absent");
  std::vector<std::string> fin = tous(p);
  // Of 40,004 items only "ver=3" is gone, and GRI=5 took the place of gri. The size is asserted
  // first because the next lines index up to it.
  ASSERT_EQ(fin.size(), 40003u);
  EXPECT_EQ(fin[39999], "aux39999=x");
  EXPECT_EQ((std::vector<std::string>(fin.begin() + 40000, fin.end())),
            (liste{"  VER = 3.6", "GRI=5", "zz=1"}));
}
