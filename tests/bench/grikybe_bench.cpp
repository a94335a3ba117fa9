// Timings of the grid model: building it from its definition lines as the
// game loads a grid (hexagon-shaped grids of 24 to about 1,000 cells, and the
// largest grid of the catalogue's plain source), and on a grid of about three
// hundred cells recomputing its candidates (done on every click of a cell)
// and writing and reading its game-state text.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "grikybe.h"
#include "grimodele.h"

namespace {

// The hexagons within r steps of the origin (6(r + 1)^2 cells), every cell
// defined with a digit and a percentage from 75 to 100.
std::vector<std::string> definition(int r) {
  std::vector<std::string> lignes = hexagonede(r);
  clagrikybe g;
  charge(g, lignes);
  short n = 0;
  for (const std::string &nom : nomscases(g)) {
    n++;
    std::string l = nom;
    size_t p = l.find(':');
    l = l.substr(0, p) + (l.compare(p, 3, ":AB") == 0 ? "W" : "V");
    l += static_cast<char>('P' + n % 6);
    l += "J%" + std::to_string(75 + 5 * (n % 6));
    lignes.push_back(l);
  }
  return lignes;
}

// The grid of 294 cells (r = 6).
const std::vector<std::string> &lignes() {
  static const std::vector<std::string> l = definition(6);
  return l;
}

// The grids of the catalogue's plain source, each as its definition lines:
// the items of its lines, each with the "%N" in force after it on its line.
std::vector<std::vector<std::string>> catalogue() {
  std::vector<std::vector<std::string>> grilles;
  std::ifstream f(KYBE_GRILLES_PLAIN);
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == ';') continue;
    if (ligne[0] == '=') {
      grilles.emplace_back();
      continue;
    }
    if (grilles.empty()) continue;
    std::string note;
    size_t i = 0;
    while (i < ligne.size()) {
      size_t fin = ligne.find(',', i);
      if (fin == std::string::npos) fin = ligne.size();
      std::string champ = ligne.substr(i, fin - i);
      i = fin + 1;
      if (champ.empty() || champ[0] == '#') continue;
      if (champ[0] == '%')
        note = champ == "%0" ? "" : champ;
      else
        grilles.back().push_back(champ + note);
    }
  }
  return grilles;
}

// The catalogue grid with the most cells.
const std::vector<std::string> &plusgrande(short &cases) {
  static short n = 0;
  static const std::vector<std::string> l = [] {
    std::vector<std::string> meilleure;
    for (const std::vector<std::string> &d : catalogue()) {
      clagrikybe g;
      charge(g, d);
      if (g.nbcases > n) {
        n = g.nbcases;
        meilleure = d;
      }
    }
    return meilleure;
  }();
  cases = n;
  return l;
}

// Builds the grid from its lines as the game loads a grid.
void construit(benchmark::State &state, const std::vector<std::string> &lignes) {
  lichaky def;
  for (const std::string &l : lignes) def.padd(l.c_str());
  short cases = 0;
  for (auto _ : state) {
    clagrikybe g;
    g.setfromgrivecdef(&def);
    g.fautunetabledescases();
    g.fautunetablevoisiquinze();
    g.debutmodaffichagrille();
    cases = g.nbcases;
    benchmark::DoNotOptimize(g.nbcases);
  }
  state.counters["cells"] = cases;
}

// A grid in play: a third of its cells filled, some empty cells marked.
void enjeu(clagrikybe &g) {
  charge(g, lignes());
  for (short n = 1; n <= g.nbcases; n++) {
    if (g.casestfixe(n)) continue;
    if (n % 3 == 0) g.setcaseval(n, static_cast<short>(1 + n % 6));
    if (n % 5 == 1) g.tabcases[n].possuser = static_cast<short>(n % 64);
  }
}

// The argument is the radius r of the hexagon-shaped grid.
void BM_Construction(benchmark::State &state) {
  construit(state, definition(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Construction)
    ->Unit(benchmark::kMillisecond)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->Arg(6)
    ->Arg(8)
    ->Arg(10)
    ->Arg(12);

void BM_ConstructionCatalogue(benchmark::State &state) {
  short cases = 0;
  const std::vector<std::string> &l = plusgrande(cases);
  if (cases == 0) {
    state.SkipWithError("no catalogue grid read from " KYBE_GRILLES_PLAIN);
    return;
  }
  construit(state, l);
}
BENCHMARK(BM_ConstructionCatalogue)->Unit(benchmark::kMillisecond);

void BM_Candidats(benchmark::State &state) {
  clagrikybe g;
  enjeu(g);
  for (auto _ : state) {
    g.ajustepossicase();
    benchmark::DoNotOptimize(g.tabcases.data());
  }
  state.counters["cells"] = g.nbcases;
}
BENCHMARK(BM_Candidats)->Unit(benchmark::kMicrosecond);

void BM_EcritureEtat(benchmark::State &state) {
  clagrikybe g;
  enjeu(g);
  gstring t;
  for (auto _ : state) {
    g.getactudata(3, &t);
    benchmark::DoNotOptimize(t.adr());
  }
  state.counters["chars"] = static_cast<double>(t.len());
}
BENCHMARK(BM_EcritureEtat)->Unit(benchmark::kMicrosecond);

void BM_LectureEtat(benchmark::State &state) {
  clagrikybe g;
  enjeu(g);
  std::string t = etat(g);
  for (auto _ : state) {
    g.setactudatabis(t.c_str());
    g.injecterpossuval();
  }
}
BENCHMARK(BM_LectureEtat)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
