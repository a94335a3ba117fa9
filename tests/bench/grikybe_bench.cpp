// Timings of the grid model on a grid of about three hundred cells: building
// it from its definition lines as the game loads a grid, recomputing its
// candidates (done on every click of a cell), and writing and reading its
// game-state text.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "grikybe.h"
#include "grimodele.h"

namespace {

// The 127 hexagons within 6 steps of the origin (294 cells), every cell
// defined with a digit and a percentage from 75 to 100.
std::vector<std::string> definition() {
  std::vector<std::string> lignes = hexagonede(6);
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

const std::vector<std::string> &lignes() {
  static const std::vector<std::string> l = definition();
  return l;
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

void BM_Construction(benchmark::State &state) {
  lichaky def;
  for (const std::string &l : lignes()) def.padd(l.c_str());
  for (auto _ : state) {
    clagrikybe g;
    g.setfromgrivecdef(&def);
    g.fautunetabledescases();
    g.fautunetablevoisiquinze();
    g.debutmodaffichagrille();
    benchmark::DoNotOptimize(g.nbcases);
  }
  state.counters["cells"] = 294;
}
BENCHMARK(BM_Construction)->Unit(benchmark::kMillisecond);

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
