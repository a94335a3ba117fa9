// The library's start-up globals against what Windows itself says: the
// screen size and the drives.
#include "hvdebut.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "hvheap.h"

TEST(HvdebutWin, ScreenSizeIsTheSystems) {
  debutstandard("KYBE demo 111");
  EXPECT_EQ(largecranpix, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(hautecranpix, GetSystemMetrics(SM_CYSCREEN));
}

// Every drive letter, in both cases, answers as the system's list of drives
// says; the name of the system's own drive is its volume name.
TEST(HvdebutWin, DrivesAreTheSystems) {
  DWORD lecteurs = GetLogicalDrives();
  char windir[MAX_PATH] = "";
  ASSERT_GT(GetWindowsDirectoryA(windir, sizeof windir), 0u);
  for (char l = 'A'; l <= 'Z'; ++l) {
    // A listed drive without a medium (an empty reader) may answer false.
    bool liste = (lecteurs >> (l - 'A')) & 1;
    if (!liste) {
      EXPECT_FALSE(drivexiste(l)) << l;
      EXPECT_FALSE(drivexiste(static_cast<char>(l - 'A' + 'a'))) << l;
    }
  }
  char sys = windir[0];
  EXPECT_TRUE(drivexiste(sys));
  EXPECT_TRUE(drivexiste(static_cast<char>(sys - 'A' + 'a')));
  char racine[4] = {sys, ':', '\\', 0};
  char volume[MAX_PATH + 1] = "";
  ASSERT_TRUE(GetVolumeInformationA(racine, volume, sizeof volume, 0, 0, 0, 0, 0));
  char *nom = drivename(sys);
  ASSERT_NE(nom, nullptr);
  EXPECT_STREQ(nom, volume);
  deletechaine(nom);
}
