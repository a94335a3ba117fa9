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
inline constexpr char kyc_m02e1[] =
    "3zO\347p4O J z pEE\351 .\347EJ . J4\3714OTz JZp*";
inline constexpr char kyc_m02e2[] =
    "3pE 4 \350E\351p< o.Tz\351 pTZpTJ4 p\350<\350p\350 \347\351\350EK";
inline constexpr char kyc_m02e3[] =
    "\347\351\350O 5ez\351 \350&J+";
inline constexpr char kyc_m02e4[] =
    "E\351 . o\077zJZp4pz 4";
inline constexpr char kyc_m02e5[] =
    "3 4\347\351e\350TTe5p4p\350 zCz4pJ \3504Os.J pe\077 ep . &\077\351 OJ5\351E4. J";
inline constexpr char kyc_m02f1[] =
    "p4O\371\350 OET<4p4p eJZ\3503\351xp eT\350 \350 OJ Ope\351 6";
inline constexpr char kyc_m02f2[] =
    "T\351UTT\351TTD\350< OTTZz p5e p3Ez p D p\351<\3504z pD\351T.M\371Tg";
inline constexpr char kyc_m02f3[] =
    "p5e O D pje.M\371pD\351TIDJ+";
inline constexpr char kyc_m02f4[] =
    "eJZ\350 p\350<E\351zpe\351 e\3515e: D<";
inline constexpr char kyc_m02f5[] =
    "s5o p\350 p pJE\351D Tp 5T\3503 p\350TT5TeITD: zCOTp OE";
inline constexpr char kyc_m03e1[] =
    "\342\351\077p\350JO5\350T\350e zTp e5\350O 5es.J &\350 4EE\350  \351p5\351 4Tep  z&J54Z\351L";
inline constexpr char kyc_m03e2[] =
    "3\347\351z4O O4 &\350 .Tz \347 JE\350TT\351\077p4";
inline constexpr char kyc_m03e3[] =
    "TZ\3505&J5p44p\350O&\350 .3pO. 5e . T\351p \351\077p4";
inline constexpr char kyc_m03e4[] =
    "&\350 D.J e5\350O 5es.J  4D\371E9T\351\0774z4\347ep  z&J54Z\351\350Ce\350p w";
inline constexpr char kyc_m03e5[] =
    "pO \350YTe\3504 pJ35z4 J e JToZ";
inline constexpr char kyc_m03f1[] =
    "4EE\350 Epj\350 O \3514\351D T<p\350 O D J\351 J5O3\350JO5p D\351\077pDpJp zpz T5pD\351T4zE5e f";
inline constexpr char kyc_m03f2[] =
    "TOJ DE\351TT:O\3514z  pj\350 p3pZeYp D pZ\350 OT9TD\351\077T6";
inline constexpr char kyc_m03f3[] =
    "\342p\350 eT\350 5e T\350p\371J5pj. T5\350 OEp\350<\350  \351\371. D\350+";
inline constexpr char kyc_m03f4[] =
    "3Z\35055e Ep5\351 D<\350 D\351\077\350pO. J5D .z<Te epj\350 e";
inline constexpr char kyc_m03f5[] =
    "pj\350 OTp\350 O D J\351 J5O 4\350: \350D\351\077T\350 T5pD\351T4zE5e DCD\371E\351a";
inline constexpr char kyc_m03f6[] =
    "3D5OH J p Oz D<z DEYTTepOEJe";
inline constexpr char kyc_m04f1[] =
    " eJZ\350 p\351.pe\351 e\351Z\350+";
inline constexpr char kyc_m05f1[] =
    " eJZ\350pe\351 6";
inline constexpr char kyc_m05f2[] =
    "DuO uE4p3p p/: T ";
inline constexpr char kyc_m05f3[] =
    " eJZ\350 p\351.ppe\351 e\351Z\3505K";
inline constexpr char kyc_m06e1[] =
    "pz eP3peTT &IE\351XOEep Eoz JoD J1";
inline constexpr char kyc_m06f1[] =
    " OJ\350JJ: peT\3514poD eJZ\350XTz445eQ3Dz: T &Ipe\351 6";
inline constexpr char kyc_m08e1[] =
    "E<zT&z5p4E\350ET\077O\077p e\347\347EJ . p\350 . T\3503p<4 5e . O pJJJ UeJ zO\347p*8\077Zp4pDa";
inline constexpr char kyc_m08f1[] =
    ":x\351 O\3515p ppJE\351\350p \351xp 68pD<O p ep4p34\351\350zz. e4 4D: \351Tp4O\371\350  T\350 pDup \3514F";
inline constexpr char kyc_m09e1[] =
    "3Tep e\347EoT4Opp \3504ToF8\077Zp44D4z UeJ p\350 z \351\3474. pz p\350 . J,";
inline constexpr char kyc_m09f1[] =
    "TEp O\351TT\351TZ\351pOOTD5T68Dup p4D3D\351<4zp :4JpO z <z p  p e\3514J,";
inline constexpr char kyc_m10e1[] =
    "3p\350pp e\347E\351 J4O 4ZE\351z TpJ . 4ODpET\351 UeJ JZT. zTJJ D>8OoZp4z \3514K";
inline constexpr char kyc_m11e1[] =
    "TJZe\350\371 pJ . O \350<O JZp4p\3508E\351 e zT\0774p4E\3509e JE\351 . ov";
inline constexpr char kyc_m11f1[] =
    " pe\351 p pD4p <p p pDuO eJZ\350 p4JpO8TeJZTeT4z ET\0774Te4 p ppe\351 e\351\351TZ\351-";
inline constexpr char kyc_m12e1[] =
    "4Dp J4p\3508eT\351T. ov";
inline constexpr char kyc_m12f1[] =
    " \350eT\351p p4JpO844D: 5\351\351TZ\351-";
inline constexpr char kyc_m13e1[] =
    "To\077\351z E\351E\350zO  O npz D9zp O ED;E\350b";
inline constexpr char kyc_m13e2[] =
    "TpJ 4 4&\350 JZp4TO\351 3OoZTJz 5UE\351 . ZJUQ";
inline constexpr char kyc_m13e3[] =
    "3\0774TJ.J \350<O JZp4ToTvn\077Zp4TT\350 pJ 4 4\3479e JE\351 . p\350  p\350 . pD<a";
inline constexpr char kyc_m13e4[] =
    "3J9e z e. ezTD 5. pJ \347 4 <p JZ.\3504 \350<D9pJ\3479O O\351.J\347C\0774OzTJTp&E\351 5-";
inline constexpr char kyc_m13f1[] =
    " <z z O\371\3514 O\371E;4 nTD5To4zp p4z:  pb";
inline constexpr char kyc_m13f2[] =
    "TY\371TDeoTT/pe\351 epM\350 3pJ \351p\350 p  eJZ\350 O\077\351Q";
inline constexpr char kyc_m13f3[] =
    " T\350 pDup p npD<O p e4\077a";
inline constexpr char kyc_m13f4[] =
    "T\0774OT5o p ppe\351 ep4JpO 3<p z p\350DuO eJZ\350 \351TZ\351pv";
inline constexpr char kyc_m13f5[] =
    "IDu\350 Dopj4\350O<pj4D5p D T\0774p<\351 z  eJZpj.3pz eTz D OEp D \351z OJjC<p \351z<OT\350pe\351 D\350+";
inline constexpr char kyc_m14e1[] =
    "3JpJ\347z e59<pO 5e p4CL z=z  9&p4CpZ\350\351 . 4\3474ZE\350pz.4 4\351 4ep 4\077 \350&J5O. w*\351  4%Tp . TeOJ4p4.J JJ  Tz+";
inline constexpr char kyc_m14e2[] =
    "3JJ 4 Tz5z pJ  5e 4 T\351 4t.J z4ZE4. 4\347TJJ D9\371 O 5e4ZETJpz. 4OoZ\350&J5nJp\350pz  4\347\351 JJ \3504.J 4ZE\351z zpz&J+";
inline constexpr char kyc_m14f1[] =
    "w*D    p5z p TeOJ4Te5o \351\371. DITJJ.CL z=/%T.D4TeCpZ\350\351 p p\350p\371J5O pTTz+";
inline constexpr char kyc_m14f2[] =
    "pJ5 H D<pJ T5pD\351TIDJ5TD3\351\351:9e\351z Eop\350 O D pje J<";
inline constexpr char kyc_m14f3[] =
    "3\351\371. z JJ. Y\371\351p\350 O D J5O  p\350\371H D<t5o zp\371J5p p\350T\351\371. z EOH D pjep\371J5OT4Tz5pJ DeopD\351T5e Dn\3515\371pe\351z  p\350D \351\371. 55o p\371J5Top De\351TIDJ+";
inline constexpr char kyc_m15e1[] =
    "3e59ppO  4%\077\351 JJ  4\351ep \351o J=z  z\3714ZE\350pJP";
inline constexpr char kyc_m15e2[] =
    "Cp\3515pZJ  \350Oo .D44. ep \347\351Oz eOT\3504 ppC5z \3504Te5z*";
inline constexpr char kyc_m15e3[] =
    "3JJ \077Tp4Ez pp4ZEp\350 . e.\351oO";
inline constexpr char kyc_m15f1[] =
    "p\350 D\3505T\350    Ep\371J5O pJ53T5pj. OE=/%p \351\371. DIo\351\311";
inline constexpr char kyc_m15f2[] =
    "CJ5ep D\351<px 4p5z TJjTT5YpOz DTO \350 \077\077CO.D4p D p\350 Dg";
inline constexpr char kyc_m15f3[] =
    "3\351\371. \077\077p J\077u4p\351<pp\371J5px eT\350\350 O4z O";
inline constexpr char kyc_nomaffiche[] =
    "s\077ETJ5JzpsOzYv";
inline constexpr char kyc_commentreglages[] =
    "3oT9pp4 p4\351 p\350 . zTO4p 4pp4JpO D\3505/TJ5 DuD p\350ZKrp\350 \351o \350O4J\347C\077Zp4\371 ZJ4v3O\077\351TZ\351ppj.  4\351:Cp ETZe: r";
inline constexpr char kyc_nomdegrinu[] =
    "NNSC%dyC%SiCsy%%%dys%%Ssy%=st%d%dCsy%";

#endif
