#include "grikybe_index.h"

#include <algorithm>
#include <unordered_set>

kyindexnoms::kyindexnoms(const lichaky &list) {
  size_t total = 0;
  for (const lichaky::lxnoeud *p = list.head; p && total < 32767; p = p->next) total++;
  positions.reserve(total);
  short n = 0;
  for (const lichaky::lxnoeud *p = list.head; p && n < 32767; p = p->next) {
    n++;
    positions.emplace(cle(p->text), n);  // keeps the first position
  }
}

std::string kyindexnoms::pli(const char *name) { return cle(name); }

std::string kyindexnoms::cle(const char *name) {
  std::string k(name ? name : "");
  for (char &c : k)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return k;
}

short kyindexnoms::numero(const char *name) const {
  auto it = positions.find(cle(name));
  return it == positions.end() ? 0 : it->second;
}

void kyindexnoms::ajoute(const char *name, short n) { positions.emplace(cle(name), n); }

void setparamstous(paraliky &l, const std::vector<std::pair<std::string, std::string>> &items) {
  bool simples = l.isempty();
  std::unordered_set<std::string> codes;
  for (size_t i = 0; simples && i < items.size(); i++) {
    const std::string &c = items[i].first;
    simples = c.find('=') == std::string::npos && (c.empty() || c[0] != ' ') &&
              codes.insert(kyindexnoms::pli(c.c_str())).second;
  }
  if (!simples) {
    for (const auto &it : items) l.setparam(it.first.c_str(), it.second.c_str());
    return;
  }
  lichaky::accrocheur fin(l);
  for (const auto &it : items) fin.padd(it.first.c_str(), xegal, it.second.c_str());
  l.trialpha();
}

void remplittrie(lichaky &l, const std::vector<std::string> &noms, bool sansdoubles) {
  lichaky::accrocheur fin(l);
  if (!l.isempty() || l.trimode != 0) {
    for (const std::string &n : noms) fin.padd(n.c_str());
    l.trialpha();
    if (sansdoubles) l.killdoubles();
    return;
  }
  std::vector<std::string> cles;
  cles.reserve(noms.size());
  for (const std::string &n : noms) cles.push_back(kyindexnoms::pli(n.c_str()));
  // trialpha sorts the reversed chain stably; killdoubles then keeps the
  // first of equal names in that order, the last given: those alone are
  // sorted, all different.
  std::vector<size_t> ordre;
  ordre.reserve(noms.size());
  if (sansdoubles) {
    std::unordered_set<std::string> vus;
    vus.reserve(noms.size());
    for (size_t i = noms.size(); i-- > 0;)
      if (vus.insert(cles[i]).second) ordre.push_back(i);
  } else {
    for (size_t i = noms.size(); i-- > 0;) ordre.push_back(i);
  }
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](size_t a, size_t b) { return cles[a] < cles[b]; });
  for (size_t i : ordre) fin.padd(noms[i].c_str());
}
