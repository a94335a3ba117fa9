// The platform seam behaves alike on both systems.
#include "hvos.h"

#include <gtest/gtest.h>

#include "fichiertest.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

TEST(Seam, TickAdvancesAcrossASleep) {
  // The tick may be as coarse as about 16 ms (Windows, Wine): sleep long
  // enough that its steps cannot hide the pause.
  uint32_t t0 = hvostick();
  // A 16 ms step can hide up to 16 of these 120 ms, leaving 104, so the lower bound of 90 still
  // holds.
  hvossleep(120);
  // Unsigned subtraction gives the right pause even when a 32-bit tick wraps past zero between the
  // two readings.
  uint32_t dt = hvostick() - t0;
  EXPECT_GE(dt, 90u);
  // The upper bound is loose because a busy machine may wake the sleeper late.
  EXPECT_LT(dt, 5000u);
}

TEST(Seam, ProgramPathAndFolderAreKnown) {
  std::string p = hvosprogpath();
  // Only part of the name is sought, since the folder and the extension differ between systems.
  EXPECT_NE(p.find("util_tests"), std::string::npos) << p;
  EXPECT_FALSE(hvoscurdir().empty());
  EXPECT_NE(hvoscmdline().find("util_tests"), std::string::npos);
}

TEST(Seam, CopyRenameAndSameFile) {
  const char *a = "seam_a.tmp", *b = "seam_b.tmp", *c = "seam_c.tmp";
  // Leftovers of an earlier run would make the first copy and the last rename fail, as both refuse
  // an existing target.
  std::remove(b);
  std::remove(c);
  // The explicit length 7 keeps the zero byte and what follows it; built from the pointer alone,
  // the string would end at "one".
  ecrirefichier(a, std::string("one\0two", 7));
  EXPECT_TRUE(hvoscopyfile(a, b, true));
  EXPECT_EQ(lirefichier(b), std::string("one\0two", 7));
  EXPECT_FALSE(hvoscopyfile(a, b, true)) << "an existing target is kept";
  ecrirefichier(a, "new");
  // With false as the last argument the copy replaces the target that was kept just above.
  EXPECT_TRUE(hvoscopyfile(a, b, false));
  EXPECT_EQ(lirefichier(b), "new");

  EXPECT_TRUE(hvossamefile(a, a));
  EXPECT_FALSE(hvossamefile(a, b));
  EXPECT_FALSE(hvossamefile(a, "seam_missing.tmp"));

  EXPECT_FALSE(hvosrename(a, b)) << "rename never replaces a target";
  EXPECT_EQ(lirefichier(a), "new");
  EXPECT_TRUE(hvosrename(a, c));
  EXPECT_EQ(lirefichier(c), "new");
  // A missing file reads as an empty string here, which shows that the rename left nothing under
  // the old name.
  EXPECT_EQ(lirefichier(a), "");
  std::remove(b);
  std::remove(c);
}

// A regular file by its own name, never a folder, a device or a link.
TEST(Seam, SimpleFileIsARegularFileByItsOwnName) {
  std::error_code ec;
  std::filesystem::remove_all("seam_simple_dir", ec);
  ASSERT_TRUE(hvosmkdir("seam_simple_dir"));
  ecrirefichier("seam_simple_dir/f.tmp", "x");
  EXPECT_TRUE(hvosfichiersimple("seam_simple_dir/f.tmp"));
  EXPECT_TRUE(hvosfichiersimple((hvoscurdir() + "/seam_simple_dir/f.tmp").c_str()));
  EXPECT_FALSE(hvosfichiersimple("seam_simple_dir"));
  EXPECT_FALSE(hvosfichiersimple("seam_simple_dir/missing.tmp"));
  EXPECT_FALSE(hvosfichiersimple(""));
  EXPECT_FALSE(hvosfichiersimple(nullptr));
#ifdef _WIN32
  EXPECT_FALSE(hvosfichiersimple("NUL"));
#else
  // A relative link target is resolved from the link's own folder, so this link does lead to the
  // regular file f.tmp and must still be refused.
  std::filesystem::create_symlink("f.tmp", "seam_simple_dir/lien.tmp", ec);
  ASSERT_FALSE(ec);
  EXPECT_FALSE(hvosfichiersimple("seam_simple_dir/lien.tmp"));
  // This link leads nowhere: the answer must be false for it too.
  std::filesystem::create_symlink("missing.tmp", "seam_simple_dir/mort.tmp", ec);
  ASSERT_FALSE(ec);
  EXPECT_FALSE(hvosfichiersimple("seam_simple_dir/mort.tmp"));
#endif
  std::filesystem::remove_all("seam_simple_dir", ec);
}

TEST(Seam, StartingAMissingProgramFails) {
  EXPECT_FALSE(hvoslance("no_such_program_here.exe", "", true));
}

TEST(Seam, FolderListingAttributesAndCreation) {
  std::error_code ec;
  std::filesystem::remove_all("seam_dir", ec);
  EXPECT_EQ(hvosattributs("seam_dir"), -1);
  ASSERT_TRUE(hvosmkdir("seam_dir"));
  EXPECT_FALSE(hvosmkdir("seam_dir")) << "an existing folder is not created again";
  // The parent seam_none does not exist, and missing parents are not created on the way.
  EXPECT_FALSE(hvosmkdir("seam_none/deeper"));
  EXPECT_TRUE(hvosmkdir("seam_dir/sub"));
  ecrirefichier("seam_dir/f.bin", std::string(1000, 'x'));
  // A folder is tested by its bit 16 alone, so other bits may be set, while the plain file below
  // must give exactly 32.
  EXPECT_EQ(hvosattributs("seam_dir/sub") & 16, 16);
  EXPECT_EQ(hvosattributs("seam_dir/f.bin"), 32) << "a plain file carries the archive bit";
  EXPECT_EQ(hvosattributs("seam_dir/missing"), -1);
  EXPECT_EQ(hvosattributs(""), -1);

  hvosdossier *d = hvosdirouvre("seam_dir");
  ASSERT_NE(d, nullptr);
  hvosentree e;
  std::string vus;
  while (hvosdirsuivant(d, e)) {
    vus += e.nom + ";";
    if (e.nom == "f.bin") {
      EXPECT_EQ(e.taille, 1000);
      EXPECT_EQ(e.attributs, 32);
      int64_t maintenant = static_cast<int64_t>(std::time(nullptr));
      // The write time is compared in seconds since 1970, with ten minutes of tolerance either
      // way.
      EXPECT_LT(std::abs(e.ecriture - maintenant), 600) << e.ecriture;
    } else {
      EXPECT_EQ(e.nom, "sub");
      EXPECT_EQ(e.attributs & 16, 16);
    }
  }
  // Only the total length is compared because the order of a listing is not fixed; the loop has
  // already checked each name.
  EXPECT_EQ(vus.size(), std::string("f.bin;sub;").size()) << vus;
  hvosdirferme(d);
  // Closing a null listing must do nothing, so callers need not test the result of a failed
  // opening.
  hvosdirferme(nullptr);
  EXPECT_EQ(hvosdirouvre("seam_none"), nullptr);
  // The current folder is listed under the empty name.
  d = hvosdirouvre("");
  ASSERT_NE(d, nullptr);
  bool trouve = false;
  while (hvosdirsuivant(d, e)) trouve = trouve || e.nom == "seam_dir";
  hvosdirferme(d);
  EXPECT_TRUE(trouve);
  std::filesystem::remove_all("seam_dir", ec);
}
