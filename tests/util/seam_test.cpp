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

#ifndef _WIN32
#include <sys/stat.h>
#endif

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

namespace {

// True when the seam opens the path as a regular file by its own name.
bool simple(const char *path) {
  hvosfichier *f = hvosouvresimple(path);
  hvosferme(f);
  return f != nullptr;
}

}  // namespace

// A regular file by its own name, never a folder, a device or a link.
TEST(Seam, SimpleFileIsARegularFileByItsOwnName) {
  std::error_code ec;
  std::filesystem::remove_all("seam_simple_dir", ec);
  ASSERT_TRUE(hvosmkdir("seam_simple_dir"));
  ecrirefichier("seam_simple_dir/f.tmp", "x");
  EXPECT_TRUE(simple("seam_simple_dir/f.tmp"));
  EXPECT_TRUE(simple((hvoscurdir() + "/seam_simple_dir/f.tmp").c_str()));
  EXPECT_FALSE(simple("seam_simple_dir"));
  EXPECT_FALSE(simple("seam_simple_dir/missing.tmp"));
  EXPECT_FALSE(simple(""));
  EXPECT_FALSE(simple(nullptr));
#ifdef _WIN32
  EXPECT_FALSE(simple("NUL"));
#else
  std::filesystem::create_symlink("f.tmp", "seam_simple_dir/lien.tmp", ec);
  ASSERT_FALSE(ec);
  EXPECT_FALSE(simple("seam_simple_dir/lien.tmp"));
  std::filesystem::create_symlink("missing.tmp", "seam_simple_dir/mort.tmp", ec);
  ASSERT_FALSE(ec);
  EXPECT_FALSE(simple("seam_simple_dir/mort.tmp"));
  // A pipe is refused without waiting for a writer.
  ASSERT_EQ(mkfifo("seam_simple_dir/tube.tmp", 0600), 0);
  EXPECT_FALSE(simple("seam_simple_dir/tube.tmp"));
#endif
  std::filesystem::remove_all("seam_simple_dir", ec);
}

// What is read and deleted through an opening is the file opened, even after
// another file took its name.
TEST(Seam, ReadAndDeleteThroughTheOpening) {
  const char *a = "seam_ouvert_a.tmp";
  ecrirefichier(a, "first file");
  hvosfichier *f = hvosouvresimple(a);
  ASSERT_NE(f, nullptr);
  char buf[32] = {};
  EXPECT_EQ(hvoslit(f, 0, buf, sizeof buf), 10);
  EXPECT_EQ(std::string(buf, 10), "first file");
  EXPECT_EQ(hvoslit(f, 6, buf, 4), 4);
  EXPECT_EQ(std::string(buf, 4), "file");
  EXPECT_EQ(hvoslit(f, 10, buf, sizeof buf), 0);
  EXPECT_TRUE(hvossupprime(f));
  EXPECT_EQ(lirefichier(a), "") << "deleted through its opening";
  EXPECT_FALSE(std::filesystem::exists(a));
#ifndef _WIN32
  // (Wine refuses to replace a file that is open: there the swap is made
  // from outside, by the racer of the own-name test.)
  const char *b = "seam_ouvert_b.tmp";
  ecrirefichier(a, "first file");
  ecrirefichier(b, "another file");
  f = hvosouvresimple(a);
  ASSERT_NE(f, nullptr);
  std::error_code ec;
  std::filesystem::rename(b, a, ec);
  ASSERT_FALSE(ec) << ec.message();
  EXPECT_EQ(hvoslit(f, 0, buf, sizeof buf), 10) << "the opening still reads the first file";
  EXPECT_EQ(std::string(buf, 10), "first file");
  hvossupprime(f);
  EXPECT_EQ(lirefichier(a), "another file") << "the file that took the name stays";
  std::remove(a);
#endif
  hvosferme(nullptr);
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
