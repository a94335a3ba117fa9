// Named colours of the toolkit and three colour helpers. A colour is a Windows
// colour value 0x00BBGGRR: red in the low byte, then green, then blue.
#ifndef HVCOULEURS_H
#define HVCOULEURS_H

const int noir = 0x000000;
const int rouge = 0x0000FF;
const int vert = 0x00FF00;
const int orange = 0x00A5FF;
const int jaune = 0x00FFFF;
const int bleu = 0xFF0000;
const int violet = 0xFF00FF;
const int mauve = 0xFF00FF;
const int azur = 0xFFFF00;
const int blanc = 0xFFFFFF;
// Not a real colour: a brush asked for in this colour is the hollow brush.
const int hvtranspa = 0x01F2F3F4;
const int beige = 0xDCF5F5;
const int hotpink = 0xB469FF;
const int salmon = 0x7280FA;
const int turquoise = 0xD0E040;

// A lighter colour: each channel at least 0x99.
int clair(int colour);
// A darker colour: each channel at most 0x77.
int fonce(int colour);
// The grey of a darkness percentage: 0 is white, 100 is black.
int nuancegris(short percent);

#endif
