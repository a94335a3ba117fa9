// Stored forms of the built-in texts, written by tools/kybecode from
// tools/kybetextes.def: do not edit; change the table and regenerate.
#ifndef KYBETEXTES_H
#define KYBETEXTES_H

inline constexpr char kyc_txessai[] =
    "\350TJT-";
inline constexpr char kyc_txok[] =
    "V\364";
inline constexpr char kyc_txabc[] =
    "U5\350";
inline constexpr char kyc_txregles[] =
    "3Oz DE\351zD J\371Yp \351\371. DD  p ETeM4J<OH D4\350Tz DEp\371J5O5\350\342DuD pZK";
inline constexpr char kyc_txhors[] =
    "        {\042~\042\3424U.e \351.TOJ8\134`|^_@$} ][  p\350<\350Tz pZv";
inline constexpr char kyc_txlong[] =
    " ez pz ep J\077up\351UEp p\351pjO\371 Te EO \350 T\3514\350\350 D4 4\350jJ O5\342O\077z z\0774p D<p\350J\350 DDOep 4pX/J'3OI\350 ET\350\350 Ez: OOJ D J\350CD<p DT<CpM5\3515O ppODO54p  D\0775O<\350 e\351z e\077Y\077\351pZz EpY*";

#endif
