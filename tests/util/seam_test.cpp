// The platform seam behaves alike on both systems.
#include "hvos.h"

#include <gtest/gtest.h>

#include "fichiertest.h"

#include <cstdio>
#include <string>

TEST(Seam, TickAdvancesAcrossASleep) {
  // The tick may be as coarse as about 16 ms (Windows, Wine): sleep long
  // enough that its steps cannot hide the pause.
  uint32_t t0 = hvostick();
  hvossleep(120);
  uint32_t dt = hvostick() - t0;
  EXPECT_GE(dt, 90u);
  EXPECT_LT(dt, 5000u);
}

TEST(Seam, ProgramPathAndFolderAreKnown) {
  std::string p = hvosprogpath();
  EXPECT_NE(p.find("util_tests"), std::string::npos) << p;
  EXPECT_FALSE(hvoscurdir().empty());
  EXPECT_NE(hvoscmdline().find("util_tests"), std::string::npos);
}

TEST(Seam, CopyRenameAndSameFile) {
  const char *a = "seam_a.tmp", *b = "seam_b.tmp", *c = "seam_c.tmp";
  std::remove(b);
  std::remove(c);
  ecrirefichier(a, std::string("one\0two", 7));
  EXPECT_TRUE(hvoscopyfile(a, b, true));
  EXPECT_EQ(lirefichier(b), std::string("one\0two", 7));
  EXPECT_FALSE(hvoscopyfile(a, b, true)) << "an existing target is kept";
  ecrirefichier(a, "new");
  EXPECT_TRUE(hvoscopyfile(a, b, false));
  EXPECT_EQ(lirefichier(b), "new");

  EXPECT_TRUE(hvossamefile(a, a));
  EXPECT_FALSE(hvossamefile(a, b));
  EXPECT_FALSE(hvossamefile(a, "seam_missing.tmp"));

  EXPECT_FALSE(hvosrename(a, b)) << "rename never replaces a target";
  EXPECT_EQ(lirefichier(a), "new");
  EXPECT_TRUE(hvosrename(a, c));
  EXPECT_EQ(lirefichier(c), "new");
  EXPECT_EQ(lirefichier(a), "");
  std::remove(b);
  std::remove(c);
}

TEST(Seam, StartingAMissingProgramFails) {
  EXPECT_FALSE(hvoslance("no_such_program_here.exe", "", true));
}
