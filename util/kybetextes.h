// Stored forms of the built-in texts, written by tools/kybecode from
// tools/kybetextes.def: do not edit; change the table and regenerate.
// clang-format off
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
    "\342\347\351\350ez5Tz\351 e\351v";
inline constexpr char kyc_m02e2[] =
    "TZpTJ4 \350<\350Tz\351 p Op5 . z4\3714OTz JZp4O.3pE 4 \350\351p< \347\351\350E\351Cp\351Tp4O J z pEE\351 . p\347";
inline constexpr char kyc_m02e3[] =
    "Ce5pz9 JZp4pz 4\347\351\350O 5eep O UE\351 . o\077z z\351 \350&J+";
inline constexpr char kyc_m02e4[] =
    "pD\077p4.J Jpz 4Te5Op4U4J<\350\077\351 \350E\351nTz . 4\3474 o\077z ep p\347p Oz  z\371Z\351 z";
inline constexpr char kyc_m02e5[] =
    "4\3714 p \350 s ep pe\0773J J4e9\077c#Te5\351e\350T";
inline constexpr char kyc_m02f1[] =
    " O\077e\371Ep p5e\3424ppJ: ET.MQ";
inline constexpr char kyc_m02f2[] =
    "T\351UTT\351T4pT\350\350< pD\351T.M\371TEC\3505H OET<4p4p eJZ\350 OD3Ez p D OTJ\351<\350TZz p5e p O\351:eT\350 \350 OJ Ope\351 eE\350j";
inline constexpr char kyc_m02f3[] =
    "CT5pDEpe\351 e\3515e: D<p5e O D pjep\350 OH eJZ\350 p\350<E\351z .M\371pD\351TIDJ+";
inline constexpr char kyc_m02f4[] =
    " JDT\350 p\350\3515e: e\351z p\350 p \351O Oz DTDp pTe pJ\371DnT\351z e5o p\350<E\350 D<TT5Tep4p4J<O J<E\351TJZT4\350 z";
inline constexpr char kyc_m02f5[] =
    "3Jp \351\350 e4pD<c#T44<Te p\350 p\351O4pJ\371\350 Oop s pJp D<TT5TE";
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
    "s\077E->zpswV";
inline constexpr char kyc_commentreglages[] =
    "3oT9pp4 p4\351 p\350 . zTO4p 4pp4JpO D\3505/TJ5 DuD p\350ZKrp\350 \351o \350O4J\347C\077Zp4\371 ZJ4v3O\077\351TZ\351ppj.  4\351:Cp ETZe: r";
inline constexpr char kyc_nomdegrinu[] =
    "NNSC%dyC%SiCsy%%%dys%%Ssy%=st%d%dCsy%";
inline constexpr char kyc_rgnom[] =
    "->wV";
inline constexpr char kyc_rgpied[] =
    "Te\351E\350TJZsp9r\3513e\077Y3\347  pZ\3514 pe\351 ->pD O E\351  U&Zzp<\350p\347\347\342TeM pTeJZCwV";
inline constexpr char kyc_rgpolt[] =
    "\350z p pJO\077K\347qT\077*";
inline constexpr char kyc_rgpolb[] =
    "\350\351eJL";
inline constexpr char kyc_rgk[] =
    "p\350 Jz   DJz EDuO\077Z5Ze\350spjZep p f";
inline constexpr char kyc_rgl[] =
    "TO.\347\371\350sT54\350TDeD4J p   pDT pjp,";
inline constexpr char kyc_rgs[] =
    "4J  pDTTOArT54L";
inline constexpr char kyc_rgm[] =
    " 4p  4D\273 YOspJT";
inline constexpr char kyc_rg1a[] =
    "4J<OH D4\350T\351\371. JOz DE\351zD p\371J5Yv";
inline constexpr char kyc_rg1b[] =
    "Oz  Oz\350TJJ J4J<\350ED\351 4ZEYv";
inline constexpr char kyc_rg2l01[] =
    "eJZ\350pe\351 6";
inline constexpr char kyc_rg2l02[] =
    "Dp: DT\350 :D5E4ppe\351 O\350T\351O OEp<z: T eJZpf";
inline constexpr char kyc_rg2l03[] =
    "T5pj.  D\3514eD:TeOJ4pp\350 D\3505\342Y\350:\350Jj pZ\350\351 E";
inline constexpr char kyc_rg2l04[] =
    "T\351\371. p J5  \3643eOJ4O Tp\371J5Te4\351:9O pZ\350\351 D4p";
inline constexpr char kyc_rg2l05[] =
    "p\350 \350 DTO =/%p3T5\351<ep DC   E";
inline constexpr char kyc_rg2l06[] =
    "4\350: \350TOz OTTJOT\351\371. pC\351<ED :OE4z \351z p\371J5T6";
inline constexpr char kyc_rg2l07[] =
    "3\350 OZ\3505p eT<4pO. OTJ";
inline constexpr char kyc_rg2l08[] =
    "E\351 .JZp*";
inline constexpr char kyc_rg2l09[] =
    "zpJ4e\350\371 D D JE\351 \371 54\350  z4z45T JZL";
inline constexpr char kyc_rg2l10[] =
    " Jep 5p\342pZ\350\351 \350p\350Jj\350T e5.\350 TeOJ4e\3514eDp";
inline constexpr char kyc_rg2l11[] =
    " 4%TJJ . 4\351 z pZ\350\351=z  4ZEp4pJ\347D>3eOJ4";
inline constexpr char kyc_rg2l12[] =
    "ep p JJ O Te5p4O3e5\351<4ZEpzCep . J";
inline constexpr char kyc_rg2l13[] =
    "\3514 . \350OoZp\350TJJ 5e .4\350Tp44 pJ \351 4ZE&\350Up*";
inline constexpr char kyc_rg2l14[] =
    "3pO. U4O\350 OEZ\3505p zO5E\350";
inline constexpr char kyc_rg3l01[] =
    "pZ\351\350eM 6";
inline constexpr char kyc_rg3l02[] =
    "D\351<px 4p5z TJjTT5YpO \350 \077\077CO.D4p D p\350 Dg";
inline constexpr char kyc_rg3l03[] =
    "3\351\371. \077\077p J\077u4zOCJ5epp\371J5px eT\350\350 OH Oz DT";
inline constexpr char kyc_rg3l04[] =
    "3    p\350 J 4J<pj. E\351zD=/%\342TT5YTCOz D\3505p D4L";
inline constexpr char kyc_rg3l05[] =
    "Oz p \350 pJJopDE\350p\350 OTJ5TT\351<TOTz Iz  T5pf";
inline constexpr char kyc_rg3l06[] =
    "p\371J5OT\351z\3504p OpDD  4p p3\351\371. z Jo D<p O5\350\342c\351oO#";
inline constexpr char kyc_rg3l07[] =
    "pD .e\351p*";
inline constexpr char kyc_rg3l08[] =
    "pZJ  \350Oo .D44. ep \347eOT\3504 ppC5z \3504Te5z*";
inline constexpr char kyc_rg3l09[] =
    "3JJ \077Tp4Ez pp \351Oz4ZEp\350 . e.\351oOCp\3515";
inline constexpr char kyc_rg3l10[] =
    "=z  Te5YTCOz 5pED\3513 4%\342ep J 4J<.\350 OzL";
inline constexpr char kyc_rg3l11[] =
    "\342OpZ \351z.JO\351Oz op4T.ep cp\351#TDUZp p\3515pe\347 \350 e5L";
inline constexpr char kyc_rg3l12[] =
    "3JJ 4 e.9\077\077. zpz4ZETJEz \350 p4\371 OO";
inline constexpr char kyc_rg4l01[] =
    "pz\351D\352";
inline constexpr char kyc_rg4l02[] =
    "TeOJ4TeT\350 \351\371. DITJJ.pZ\350\351 p OEp\371J5O pTTz+";
inline constexpr char kyc_rg4l03[] =
    "3T5pDIDJ5TD c\350 =/%\342\351J\3505D zp\350 O pje J<CU*C    poe \350D#";
inline constexpr char kyc_rg4l04[] =
    "34p\350 p4p5\371\350TT\351\371. z\350OZ\077O O.J\371H p\371J5T'";
inline constexpr char kyc_rg4l05[] =
    "35\371p5e DC p\350D p\371J5px e5op\350\371 J5O t5o zC\351\371. \077\077p pL";
inline constexpr char kyc_rg4l06[] =
    "4Tz5p JOp\371J5O D J5O3JJ. e\351z \351\371. D\351T5e f";
inline constexpr char kyc_rg4l07[] =
    "O9eZJ\350a";
inline constexpr char kyc_rg4l08[] =
    "T\351 z pZ\350\351 . J4ZE\350&JTp<\351#TeOJ4p4O JJ  5a";
inline constexpr char kyc_rg4l09[] =
    "3e5\350&J5O. c\350 z=z ep  5e p4CU*\351  4%";
inline constexpr char kyc_rg4l10[] =
    "JJ \077Tp4n4p\350 J\347. 4ZE\351z4ZEp\350 . \350OZ\077O zTTJJ D>";
inline constexpr char kyc_rg4l11[] =
    "4 5<z JJ 5e  5e \077. p\350pt\3513J&J 44ZE&\350U\350&J+3p4TT\351  z";
inline constexpr char kyc_rg5l01[] =
    "O4z pTzDUT6";
inline constexpr char kyc_rg5l02[] =
    " eJ4GsnTeJZy1/%1npZ\350 -Knpe\350    pe\351 \351  \351  DOeqrQ";
inline constexpr char kyc_rg5l03[] =
    " \351\350p pJ\371E;bnT\371JlnTeM npJ\371\351C\351\350:    zO   pZ\3518";
inline constexpr char kyc_rg5l04[] =
    "3J   p\351ZvnpD<an4\350:   \077z O\3710n\351E\350   T\350   \351<EQnp\077Zt";
inline constexpr char kyc_rg5l05[] =
    "O4D .Tz4Up*";
inline constexpr char kyc_rg5l06[] =
    "pJ   TJZy1z \351 p\350Z\350 -KnITGsnE\351 \351 4%1nZDOeqrQ";
inline constexpr char kyc_rg5l07[] =
    "zp zO   OJ\350\351\371JlnpD nE\351CED;bnz4\077zO  Te\3518";
inline constexpr char kyc_rg5l08[] =
    "3Jp0noTvnT\350  TpJ  \351T\351 4Y  p\350  pD<anOoZQnp\350pt";
inline constexpr char kyc_rg6l01[] =
    "pj\350 pTD\351\077T6";
inline constexpr char kyc_rg6l02[] =
    "44<pDpJp zpz J\351 J5OpJp O \3514\351D T<4zE5e f";
inline constexpr char kyc_rg6l03[] =
    "p5\351 D<p \351\371. e\342ppUpj\350.z<Te ep\371J5p  De D\351\077";
inline constexpr char kyc_rg6l04[] =
    "DCD\351\077T\350 T5pD\351v3J5DO pj\350 OTp\350 O D 5e E";
inline constexpr char kyc_rg6l05[] =
    "YTTeT4z T<Te4zE5e3J p pD4pz p J\351 J5";
inline constexpr char kyc_rg6l06[] =
    "\342T4OTo4z pj\350 p pz z OTTD\351\077T6";
inline constexpr char kyc_rg6l07[] =
    "OJ JJ: ODup3p\351p\371\351op p e";
inline constexpr char kyc_rg6l08[] =
    "&\350 4EE\350T\351\077p\350JO+";
inline constexpr char kyc_rg6l09[] =
    "DUe\350T\350T\350e zTp 5es.J pe e\077  \351p5\351 4T&J54Z\351L";
inline constexpr char kyc_rg6l10[] =
    " \36435e . T\351p JJ . &\350\350O &J5p44p\350O4ZEp4\342\351\077";
inline constexpr char kyc_rg6l11[] =
    "Tp 5es.J  T\351\0774z4\347ep4T&J54Z\351\350C&\350 D.J e5";
inline constexpr char kyc_rg6l12[] =
    "35z4 J epO \350YTe\350";
inline constexpr char kyc_rg6l13[] =
    "\342z z pz \351 &\350D9\351\371T4Op\350T\351F";
inline constexpr char kyc_rg6l14[] =
    "3O.z &p5p\350 .ZJ4OT5. \077Zp4";
inline constexpr char kyc_rg7l01[] =
    "OZY.e\342pDTpz\350pH  54L";
inline constexpr char kyc_rg7l02[] =
    "=/%4p4z p<z OZY.pj.3   OJO54e\0775pz\350p D\350+";
inline constexpr char kyc_rg7l03[] =
    "Cpe\077\3514z p\350 p EjJ ODTJ<p OTTT5TTp O5E\350,";
inline constexpr char kyc_rg7l04[] =
    "3DO\077Jjp\371J5p J(\351pMYT\350pj\350 D \351\371. e4zp \077JJ e";
inline constexpr char kyc_rg7l05[] =
    "3 epj\350 JC5!p DO\077e Jl";
inline constexpr char kyc_rg7l06[] =
    "TOZY.TeEz\350EI.\351.pz\350p p \351UH p5p+";
inline constexpr char kyc_rg7l07[] =
    "TJe DT\3513Op<pjp<";
inline constexpr char kyc_rg7l08[] =
    "z\350p . 4JOZY.p4\342OA";
inline constexpr char kyc_rg7l09[] =
    "3 4%Te.OZY.pp<z \351o=z  Ez z\350p 4e\07759p-";
inline constexpr char kyc_rg7l10[] =
    "Cpe\371p\350Te5TJ\371 o\371O.EeJ \351 ep 4 zpJ pP";
inline constexpr char kyc_rg7l11[] =
    "3JJ OTJ . p\350 4J .4ZEZJT\077p4T&4.YTp4";
inline constexpr char kyc_rg7l12[] =
    "ZJT\077T  pp3OTJ J!C\351A";
inline constexpr char kyc_rg7l13[] =
    "OZY.p4\351\3714\351\371&zTz\350p . z TJ z6";
inline constexpr char kyc_rg7l14[] =
    "eD e\350Op\3504.3e\3719\351p \351 \3504";
inline constexpr char kyc_rg8l01[] =
    "p\350 e\342pDTT5\350  54L";
inline constexpr char kyc_rg8l02[] =
    "OH pJJopDETeIE\350ppDETOTz Iz p p\351ZK";
inline constexpr char kyc_rg8l03[] =
    "p\371J5pj. TJ5TT\351<p\350\351\371. D\350+3Oz p \350 T5";
inline constexpr char kyc_rg8l04[] =
    "3J\3514J4p94p\351<TepD4EpO T  O4z peHj";
inline constexpr char kyc_rg8l05[] =
    "\342=4  !C %4eO 5  pyC dC J zJl";
inline constexpr char kyc_rg8l06[] =
    "pUTz 4p  eep3eJT<pT\351Np DT";
inline constexpr char kyc_rg8l07[] =
    "XpspJ5  J. DTO eIo\351\3118Yz5ep f";
inline constexpr char kyc_rg8l08[] =
    "ep . 4Je5p4\342OA";
inline constexpr char kyc_rg8l09[] =
    "TDUZp p\3515pe\347 . \350&z\351z.JO\351Oz op4p44 z6";
inline constexpr char kyc_rg8l10[] =
    "JEz p44ZE9p-3e5\350\371T e.9. JJ \351o ep  z";
inline constexpr char kyc_rg8l11[] =
    "e.9. \351A3\351. D pDEz p4pp pp44zEe\351";
inline constexpr char kyc_rg8l12[] =
    "=E\350yC dC\342 O  !C %";
inline constexpr char kyc_rg8l13[] =
    "4p JN9O3\371eT  ez";
inline constexpr char kyc_rg8l14[] =
    "O JpJP85z5pz9OXJ4 4\351 pJ. O e\364";
inline constexpr char kyc_rg9l01[] =
    "DpJ p T\0774pY\350oOTeC<p 6";
inline constexpr char kyc_rg9l02[] =
    ":T<T\0774p 4\0775p4\077O\3515pT\350 <p ep<z \351Mzz. 6";
inline constexpr char kyc_rg9l03[] =
    "pD<O 4\351\350Te  eJZ\350 D3T\350 ppx\351H Jnpe\351 e\351T";
inline constexpr char kyc_rg9l04[] =
    "33J#i/%p \350oOO  eJZpj.coq    EDpJ D\350pe\351 D\350+";
inline constexpr char kyc_rg9l05[] =
    "T\0774OT4 J\351<\350 E\350 3<p z pp4\350 ep\351Zv";
inline constexpr char kyc_rg9l06[] =
    "3\351z p\371J5TT/pe\351 epM\350 TJOT\351\371. p  eJZ\350 O\077\351Q";
inline constexpr char kyc_rg9l07[] =
    " p zXDuOw";
inline constexpr char kyc_rg9l08[] =
    "eoeE\350pJTpp O \077*";
inline constexpr char kyc_rg9l09[] =
    "O< \0774p4TOz ppzz. .4pTpJ . 4D5\3514\077O\3515p*";
inline constexpr char kyc_rg9l10[] =
    "pD<\350ZJD <4 JnJZp4O3T\350  O\351ETzT4 E\351 . z";
inline constexpr char kyc_rg9l11[] =
    "33J#iz  z\371eoe\350T.E\351 \351ocoq  4%\077\351 pp  \350 JZ9p-";
inline constexpr char kyc_rg9l12[] =
    "3\0774TJE\350p\350 . p\350 pJ 4 O \077Zp4ToTv";
inline constexpr char kyc_rg9l13[] =
    "34ZE&\350UTJz 5UE\351 . p\350 TJJ 5e 4 4&\350 JZp4T&4Q";
inline constexpr char kyc_rg9l14[] =
    "p\350 . zOX\077Zp49u-";
inline constexpr char kyc_devfenetre[] =
    "DuD \351ppp Ep4O\371";

#endif
