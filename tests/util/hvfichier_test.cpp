// Text files: line ends read alike, CR LF written after every line, copies,
// comparisons and wipes.
#include "hvfichier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fichiertest.h"
#include "heaptext.h"
#include "hvtexte.h"

namespace {

// Every line the reader returns before it reports the end, then checks that
// the end reads as the default text with the flag set.
std::vector<std::string> lignesde(const std::string &octets) {
  const char *nom = "hvfichier_lignes.tmp";
  fichierstemp temp{nom};
  ecrirefichier(nom, octets);
  std::vector<std::string> lignes;
  FILE *f;
  // Starts at a value that is neither 0 nor 1, so the check below proves that openin itself clears
  // the flag.
  char eof = 7;
  EXPECT_TRUE(openin(f, nom, eof));
  EXPECT_EQ(eof, 0);
  // The bound ends the loop even if the reader never reports the end.
  for (int garde = 0; garde < 1000; ++garde) {
    std::string s = heaptext(heaplinputrois(f, eof, "DEF"));
    // The flag is set by the read that finds nothing more, not by the one that returns the last
    // line, so the text that comes with it is the default and not a line.
    if (eof) {
      EXPECT_EQ(s, "DEF");
      break;
    }
    lignes.push_back(s);
  }
  std::fclose(f);
  return lignes;
}

typedef std::vector<std::string> lignes;

}  // namespace

TEST(FichierLecture, LineEndsAndTrailingSpaces) {
  // CR, LF, CR LF and LF CR each count as one line end, so "a\r\rb" has two ends and an empty line
  // between them. An end at the very end of the file opens no further line: "a\r" gives one line,
  // "\n" one empty line. Trailing spaces are dropped, while leading spaces and tabs stay.
  struct cas {
    std::string octets;
    lignes attendu;
  } table[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\n\rb", {"a", "b"}},
      {"a\rb\nc\r\nd\n\re", {"a", "b", "c", "d", "e"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"abc", {"abc"}},
      {"abc   \r\n   \r\n  x y \n", {"abc", "", "  x y"}},
      {"a\r", {"a"}},
      {"\n", {""}},
      {"x\ta\t\n", {"x\ta\t"}},
  };
  for (const cas &c : table) EXPECT_EQ(lignesde(c.octets), c.attendu) << c.octets;
}

TEST(FichierLecture, LongLinesZeroBytesAndHighBytes) {
  std::string longue(100000, 'x');
  // The odd letter deep inside the line makes a lost, doubled or shifted piece show up in the
  // comparison.
  longue[54321] = 'y';
  EXPECT_EQ(lignesde(longue + "\r\nz"), (lignes{longue, "z"}));
  // A zero byte ends the text, the rest of its line is consumed.
  EXPECT_EQ(lignesde(std::string("ab \0cd\r\nef", 10)), (lignes{"ab", "ef"}));
  // Byte 255 is a character, not the end of the file.
  std::string hauts = "\xff\xe9\x80\xff";
  // Where char is signed, byte 255 equals -1, the usual value of EOF. The second line consists of
  // that byte alone, so a reader that mixed the two up would lose it.
  EXPECT_EQ(lignesde(hauts + "\n\xff"), (lignes{hauts, "\xff"}));
}

TEST(FichierLecture, LastLineWithoutEndKeepsFlagUntilNextRead) {
  const char *nom = "hvfichier_fin.tmp";
  fichierstemp temp{nom};
  ecrirefichier(nom, "abc");
  FILE *f;
  char eof;
  ASSERT_TRUE(openin(f, nom, eof));
  gstring g;
  g.filinput(f, eof);
  EXPECT_STREQ(g.adr(), "abc");
  // The file ends right after abc, but the flag stays 0 because this read still returned a text; a
  // caller that tested it too early would drop the last line.
  EXPECT_EQ(eof, 0);
  g.filinput(f, eof);
  EXPECT_STREQ(g.adr(), "");
  EXPECT_EQ(eof, 1);
  std::fclose(f);
  // A non-null start value proves that a failed openin sets the pointer to null itself. It also
  // clears eof, so the return value, not the flag, tells of the failure.
  FILE *g2 = reinterpret_cast<FILE *>(1);
  EXPECT_FALSE(openin(g2, "hvfichier_absent.tmp", eof));
  EXPECT_EQ(g2, nullptr);
  EXPECT_EQ(eof, 0);
  // Reading a stream that could not be opened meets the end at once.
  g.filinput(g2, eof);
  EXPECT_STREQ(g.adr(), "");
  EXPECT_EQ(eof, 1);
  // Writing to a null stream does nothing, and its length counts as 0.
  ecriligne(g2, "nothing");
  EXPECT_EQ(hvlof(g2), 0);
}

TEST(FichierEcriture, EveryLineEndsWithCrLf) {
  const char *nom = "hvfichier_ecrit.tmp";
  fichierstemp temp{nom};
  FILE *f;
  openout(f, nom);
  ASSERT_NE(f, nullptr);
  ecriligne(f, "");
  ecriligne(f, "a", "b", "c", "d");
  // With 0 the line stays open and with 1 it is closed by CR LF, so these two calls together write
  // the single line xyz. The null part adds nothing.
  ecriligz(0, f, "x", nullptr, "y");
  ecriligz(1, f, "z");
  ecricrlf(f);
  ecriligvide(f);
  gstring g;
  g.set("w");
  g.write(f);
  // Each item becomes a line of its own. The item b gives an empty line, whereas " B " is written
  // as it stands, spaces included.
  ecrimulti(f, "x,b, B ,y,");
  // The number repeats the whole list: twice here gives 1, empty, 1, empty, and 0 below writes
  // nothing.
  ecrimulti(f, 2, "1,,");
  ecrimulti(f, 0, "no");
  std::fclose(f);
  EXPECT_EQ(lirefichier(nom),
            "\r\nabcd\r\nxyz\r\n\r\n\r\nw\r\nx\r\n\r\n B \r\ny\r\n1\r\n\r\n1\r\n\r\n");
  // Opening to append keeps the 43 bytes already written.
  openap(f, nom);
  ecriligne(f, std::string(40000, 'q').c_str());
  std::fclose(f);
  // The long line adds 40000 letters and its CR LF. That makes 14 + 1 lines, of which 8 + 1 are
  // not empty.
  EXPECT_EQ(hvlof(nom), 43 + 40002);
  EXPECT_EQ(nombrelifinor(nom), 15);
  EXPECT_EQ(nombrelifinonvi(nom), 9);
}

TEST(FichierEcriture, ListsAndAppendedLines) {
  const char *nom = "hvfichier_liste.tmp";
  fichierstemp temp{nom};
  // Every item gets the prefix and loses its outer spaces. The empty item between two commas still
  // gives a line, p= alone, but the comma at the end adds none.
  EXPECT_TRUE(ecriliste("p=", " a , b,,c,", 0, nom));
  EXPECT_EQ(lirefichier(nom), "p=a\r\np=b\r\np=\r\np=c\r\n");
  // With 1 the lines already in the file stay and the new one follows them.
  EXPECT_TRUE(ecriliste("", "d", 1, nom));
  EXPECT_TRUE(ajoutelifi(nom, "e", "f"));
  EXPECT_EQ(lirefichier(nom), "p=a\r\np=b\r\np=\r\np=c\r\nd\r\nef\r\n");
  EXPECT_EQ(nombrelifinor("hvfichier_absent.tmp"), 0);
  EXPECT_EQ(hvlof("hvfichier_absent.tmp"), 0);
}

TEST(FichierOutils, ExistenceDeletionLengthAndRename) {
  const char *a = "hvfichier_a.tmp", *b = "hvfichier_b.tmp";
  fichierstemp temp{a, b};
  EXPECT_FALSE(fichexiste(a));
  EXPECT_FALSE(fikill(a));
  ecrirefichier(a, "12345");
  EXPECT_TRUE(fichexiste(a));
  FILE *f = std::fopen(a, "rb");
  // Reading one byte first moves the position, so hvlof must give the full 5 and not the 4 bytes
  // left, then return to where it was.
  std::fgetc(f);
  EXPECT_EQ(hvlof(f), 5);
  EXPECT_EQ(std::fgetc(f), '2');  // the position is kept
  std::fclose(f);
  ecrirefichier(b, "other");
  EXPECT_FALSE(firename(a, b));  // an existing target is never replaced
  EXPECT_EQ(lirefichier(b), "other");
  EXPECT_TRUE(fikill(b));
  EXPECT_TRUE(firename(a, b));
  EXPECT_FALSE(fichexiste(a));
  EXPECT_EQ(lirefichier(b), "12345");
}

TEST(FichierOutils, CopyOverwritesButNeverOntoItself) {
  const char *a = "hvfichier_ca.tmp", *b = "hvfichier_cb.tmp";
  fichierstemp temp{a, b};
  // The length is given because the text holds a zero byte. The copy has to be byte for byte, not
  // line by line, and nothing of the longer old target may remain behind it.
  ecrirefichier(a, std::string("x\0y\r\n", 5));
  ecrirefichier(b, "old old old");
  EXPECT_TRUE(recopier(a, b));
  EXPECT_EQ(lirefichier(b), std::string("x\0y\r\n", 5));
  // Opening one file as both source and target would empty it before it was read, so the copy is
  // refused.
  EXPECT_FALSE(recopier(a, a));
  EXPECT_EQ(lirefichier(a), std::string("x\0y\r\n", 5));
  EXPECT_FALSE(recopier("hvfichier_absent.tmp", b));
}

TEST(FichierCopies, SameLinesIgnoringCaseAndLineEnds) {
  const char *a = "hvfichier_sa.tmp", *b = "hvfichier_sb.tmp";
  fichierstemp temp{a, b};
  // Case, trailing spaces, the kind of line end and a missing last line end make no difference. An
  // extra empty line does: "" has no line at all, "\r\n" has one.
  struct cas {
    const char *x, *y;
    bool egaux;
  } table[] = {
      {"a\r\nB  \r\n", "A\nb\n", true},
      {"a\r\nb", "a\n\rb\r\n", true},
      {"a\r\n\r\n", "a\r\n", false},
      {"a\r\nb\r\n", "a\r\nc\r\n", false},
      {"", "", true},
      {"", "\r\n", false},
  };
  for (const cas &c : table) {
    ecrirefichier(a, c.x);
    ecrirefichier(b, c.y);
    EXPECT_EQ(fiseqegaux(a, b), c.egaux) << c.x << "|" << c.y;
    // The swapped order checks that it does not matter which of the two files runs out first.
    EXPECT_EQ(fiseqegaux(b, a), c.egaux) << c.x << "|" << c.y;
  }
  EXPECT_FALSE(fiseqegaux(a, "hvfichier_absent.tmp"));
  // Two missing files do not count as equal, although neither has a line.
  EXPECT_FALSE(fiseqegaux("hvfichier_absent.tmp", "hvfichier_absent.tmp"));
}

TEST(FichierCopies, EndsAndAppendedCopies) {
  const char *s = "hvfichier_src.tmp", *t = "hvfichier_cib.tmp";
  fichierstemp temp{s, t};
  // Only the pair CR LF counts as a proper end: "x\n" still gets one added, and so does an empty
  // file.
  struct cas {
    const char *avant, *apres;
  } fins[] = {{"", "\r\n"}, {"x", "x\r\n"}, {"x\r\n", "x\r\n"}, {"x\n", "x\n\r\n"}};
  for (const cas &c : fins) {
    ecrirefichier(t, c.avant);
    assurefin(t);
    EXPECT_EQ(lirefichier(t), c.apres) << c.avant;
  }
  std::remove(t);
  // A missing file is not created.
  assurefin(t);
  EXPECT_FALSE(fichexiste(t));

  ecrirefichier(s, "a\r\n\r\n");
  ecrirefichier(t, "zz");
  // The target did not end its last line, so CR LF comes after zz before the copied lines;
  // otherwise zz and a would run together.
  EXPECT_TRUE(recopalafin(s, t, 0));
  EXPECT_EQ(lirefichier(t), "zz\r\na\r\n\r\n");
  // With 1 the empty line of the source is left out.
  EXPECT_TRUE(recopalafin(s, t, 1));
  EXPECT_EQ(lirefichier(t), "zz\r\na\r\n\r\na\r\n");
  EXPECT_FALSE(recopalafin(s, s, 0));
  EXPECT_EQ(lirefichier(s), "a\r\n\r\n");
  EXPECT_FALSE(recopalafin("hvfichier_absent.tmp", t, 0));

  FILE *f;
  openout(f, t);
  // The stream belongs to the caller, who closes it after a failed copy too.
  EXPECT_TRUE(recopierici(s, f));
  EXPECT_FALSE(recopierici("hvfichier_absent.tmp", f));
  std::fclose(f);
  EXPECT_EQ(lirefichier(t), "a\r\n\r\n");
}

TEST(FichierCopies, FilteredCopy) {
  const char *s = "hvfichier_fs.tmp", *t = "hvfichier_ft.tmp";
  fichierstemp temp{s, t};
  const char *source = "ab\r\nAB\r\nabc\r\n\r\nx\n";
  // The empty line is dropped in all four cases. With egaux, AB goes because it repeats ab but for
  // case; with prefixe, a line goes when the next one begins with it, ignoring case, so ab falls
  // before AB and AB before abc. That is why {0, 1} gives the same result as {1, 1}.
  struct cas {
    short egaux, prefixe;
    const char *attendu;
  } table[] = {
      {1, 1, "abc\r\nx\r\n"},
      {1, 0, "ab\r\nabc\r\nx\r\n"},
      {0, 1, "abc\r\nx\r\n"},
      {0, 0, "ab\r\nAB\r\nabc\r\nx\r\n"},
  };
  for (const cas &c : table) {
    ecrirefichier(s, source);
    EXPECT_TRUE(recopiebien(s, t, c.egaux, c.prefixe));
    EXPECT_EQ(lirefichier(t), c.attendu) << c.egaux << c.prefixe;
  }
  ecrirefichier(t, "keep");
  // A missing source is noticed before the target is touched.
  EXPECT_FALSE(recopiebien("hvfichier_absent.tmp", t, 1, 1));
  EXPECT_EQ(lirefichier(t), "keep");
  EXPECT_FALSE(recopiebien(s, s, 1, 1));
  EXPECT_EQ(lirefichier(s), source);
}

TEST(FichierEffacement, WipeRenamesWithoutReplacing) {
  // The wipe name turns each letter into z and keeps the dots, so both names have the same length.
  const char *a = "hvfwipe.a.tmp", *z = "zzzzzzz.z.zzz";
  fichierstemp temp{a, z};
  ecrirefichier(a, "secret");
  EXPECT_TRUE(ecrasefi(a));
  EXPECT_FALSE(fichexiste(a));
  EXPECT_FALSE(fichexiste(z));
  // The wipe name is taken: the rename fails, the other file is untouched and
  // the wiped file stays, overwritten, under its own name.
  ecrirefichier(a, "secret");
  ecrirefichier(z, "innocent");
  EXPECT_FALSE(ecrasefi(a));
  EXPECT_EQ(lirefichier(z), "innocent");
  std::string reste = lirefichier(a);
  EXPECT_EQ(reste.find("secret"), std::string::npos);
  // The file was overwritten before the rename was tried, so the old text is gone even though the
  // call failed.
  EXPECT_EQ(reste.substr(0, 6), "===>\r\n");
  // A name already made of 'z' is deleted under that name.
  EXPECT_TRUE(ecrasefi(z));
  EXPECT_FALSE(fichexiste(z));
}

TEST(FichierEffacement, OverwriteCoversTheOldLength) {
  const char *a = "hvfecrase.tmp";
  fichierstemp temp{a};
  ecrirefichier(a, std::string(100, 's'));
  EXPECT_TRUE(ekrazefi(a));
  EXPECT_FALSE(fichexiste(a));
  // The folder does not exist, so no file can be opened there to overwrite.
  EXPECT_FALSE(ekrazefi("hvfichier_dossier_absent/x.tmp"));
}

TEST(FichierEffacement, CopyThenWipeOnlyWhenEqual) {
  const char *s = "hvfcopiekill.s.tmp", *t = "hvfcopiekill.t.tmp";
  // The third name is the one a wipe would give to s, twelve letters before the first dot.
  fichierstemp temp{s, t, "zzzzzzzzzzzz.z.zzz"};
  ecrirefichier(s, "l1\r\nl2\r\n");
  EXPECT_TRUE(recopikillokseq(s, t));
  EXPECT_FALSE(fichexiste(s));
  EXPECT_EQ(lirefichier(t), "l1\r\nl2\r\n");
  ecrirefichier(s, "m\r\n");
  // The target still holds the two lines of the first copy and must end up with the new one alone.
  EXPECT_TRUE(recopikillrenokseq(s, t));
  EXPECT_FALSE(fichexiste(s));
  EXPECT_EQ(lirefichier(t), "m\r\n");
  // Onto itself the copy is refused, and the source survives.
  ecrirefichier(s, "n\r\n");
  EXPECT_FALSE(recopikillrenokseq(s, s));
  EXPECT_FALSE(recopikillokseq(s, s));
  EXPECT_EQ(lirefichier(s), "n\r\n");
}
