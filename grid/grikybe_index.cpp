#include "grikybe_index.h"

#include <algorithm>
#include <unordered_set>

namespace {

char plie(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// FNV-1a of the folded name.
uint32_t hache(const char *name) {
  uint32_t h = 2166136261u;
  for (const char *p = name; *p; p++) h = (h ^ static_cast<unsigned char>(plie(*p))) * 16777619u;
  return h;
}

// name folded is the key.
bool egale(const std::string &cle, const char *name) {
  size_t i = 0;
  for (; name[i]; i++)
    if (i >= cle.size() || cle[i] != plie(name[i])) return false;
  return i == cle.size();
}

}  // namespace

kyindexnoms::kyindexnoms(const lichaky &list) {
  size_t total = 0;
  for (const lichaky::lxnoeud *p = list.head; p && total < 32767; p = p->next) total++;
  agrandit(total);
  short n = 0;
  for (const lichaky::lxnoeud *p = list.head; p && n < 32767; p = p->next) {
    n++;
    ajoute(p->text, n);  // keeps the first position
  }
}

std::string kyindexnoms::pli(const char *name) { return cle(name); }

std::string kyindexnoms::cle(const char *name) {
  std::string k(name ? name : "");
  for (char &c : k) c = plie(c);
  return k;
}

void kyindexnoms::agrandit(size_t noms) {
  size_t slots = 16;
  while (slots < 2 * noms + 2) slots *= 2;
  if (slots <= table.size()) return;
  table.assign(slots, 0);
  for (size_t i = 0; i < cles.size(); i++) {
    size_t k = hache(cles[i].c_str()) & (slots - 1);
    while (table[k] != 0) k = (k + 1) & (slots - 1);
    table[k] = static_cast<int32_t>(i + 1);
  }
}

size_t kyindexnoms::place(const char *name) const {
  size_t masque = table.size() - 1, k = hache(name) & masque;
  while (table[k] != 0 && !egale(cles[static_cast<size_t>(table[k] - 1)], name))
    k = (k + 1) & masque;
  return k;
}

short kyindexnoms::numero(const char *name) const {
  if (table.empty()) return 0;
  int32_t i = table[place(name ? name : "")];
  return i == 0 ? 0 : numeros[static_cast<size_t>(i - 1)];
}

void kyindexnoms::ajoute(const char *name, short n) {
  const char *t = name ? name : "";
  if (table.size() < 2 * (cles.size() + 1) + 2) agrandit(cles.size() + 1);
  size_t k = place(t);
  if (table[k] != 0) return;
  cles.push_back(cle(t));
  numeros.push_back(n);
  table[k] = static_cast<int32_t>(cles.size());
}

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
