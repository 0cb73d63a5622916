/*
 * Stores kinds under their numbers, with a second map from name to number, and answers questions
 * about ancestry and collision rules. addKind makes its checks before it changes either map, and a
 * parent must already be registered, so parent chains end and cannot loop. addCollision keeps a
 * rule's target as a name; rulesFor resolves it on first use and caches the merged list. Both
 * registering calls empty that cache, so a reference from rulesFor must not be held across them.
 */
#include "engine/kind.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

KindId KindRegistry::addKind(std::string name, KindOptions options, Factory factory) {
  if (name.empty()) throw std::logic_error("a kind needs a name");
  if (byName_.count(name)) throw std::logic_error("kind " + name + " is registered twice");
  if (!factory) throw std::logic_error("kind " + name + " has no factory");

  KindId parent = kNoKind;
  if (!options.parent.empty()) {
    parent = idOf(options.parent);
    if (parent == kNoKind)
      throw std::logic_error("kind " + name + " names parent " + options.parent +
                             ", which is not registered yet");
  }

  // Fixed numbers may fall in the range that is handed out automatically, so taken ones are
  // stepped over: with 100 and 101 held, the next kind gets 102.
  KindId id = options.number;
  if (id != kNoKind) {
    if (kinds_.count(id))
      throw std::logic_error("kind " + name + " takes object number " + std::to_string(id) +
                             ", already held by " + kinds_.at(id).name);
  } else {
    while (kinds_.count(nextNumber_)) ++nextNumber_;
    id = nextNumber_++;
  }

  Kind kind;
  kind.id = id;
  // Copied, not moved, because name is still needed as the key of byName_.
  kind.name = name;
  kind.parent = parent;
  kind.options = std::move(options);
  kind.factory = std::move(factory);
  kinds_.emplace(id, std::move(kind));
  byName_.emplace(std::move(name), id);
  rulesCache_.clear();
  return id;
}

void KindRegistry::addCollision(std::string_view kind, std::string_view target,
                                CollisionHandler handler) {
  auto it = byName_.find(std::string(kind));
  // The kind must exist so that a misspelt name fails at start-up rather than
  // silently never colliding; only the target may come later.
  if (it == byName_.end())
    throw std::logic_error("collision rule for unregistered kind " + std::string(kind));
  CollisionRule rule;
  rule.targetName = std::string(target);
  rule.handler = std::move(handler);
  kinds_.at(it->second).collisions.push_back(std::move(rule));
  rulesCache_.clear();
}

const Kind* KindRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  // Elements of an unordered_map keep their address when it grows, so this pointer stays valid
  // through later registrations.
  return it == byName_.end() ? nullptr : &kinds_.at(it->second);
}

const Kind& KindRegistry::get(KindId id) const {
  auto it = kinds_.find(id);
  if (it == kinds_.end()) throw std::out_of_range("no kind has number " + std::to_string(id));
  return it->second;
}

KindId KindRegistry::idOf(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? kNoKind : it->second;
}

// Climbs the parent numbers, so a kind counts as its own ancestor. An unregistered number that
// does not match ends the climb with false, where get would throw.
bool KindRegistry::isA(KindId kind, KindId ancestor) const {
  if (ancestor == kNoKind) return false;
  while (kind != kNoKind) {
    if (kind == ancestor) return true;
    auto it = kinds_.find(kind);
    if (it == kinds_.end()) return false;
    kind = it->second.parent;
  }
  return false;
}

const std::vector<CollisionRule>& KindRegistry::rulesFor(KindId kind) const {
  if (auto cached = rulesCache_.find(kind); cached != rulesCache_.end()) return cached->second;

  std::vector<const Kind*> chain;  // the kind, then its parent, ...
  for (KindId k = kind; k != kNoKind; k = get(k).parent) chain.push_back(&get(k));

  std::vector<CollisionRule> rules;
  // Runs from the root ancestor down: if C derives from B and B from A, the list holds A's rules,
  // then B's, then C's.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const CollisionRule& own : (*it)->collisions) {
      CollisionRule rule = own;
      // Resolved in the copy, so the stored rule keeps only the name. A throw here leaves nothing
      // cached, and the next call tries again.
      rule.target = idOf(rule.targetName);
      if (rule.target == kNoKind)
        throw std::logic_error("kind " + (*it)->name + " has a collision rule for " +
                               rule.targetName + ", which was never registered");
      rules.push_back(std::move(rule));
    }
  }
  return rulesCache_.emplace(kind, std::move(rules)).first->second;
}

std::vector<const Kind*> KindRegistry::all() const {
  std::vector<const Kind*> out;
  out.reserve(kinds_.size());
  for (const auto& [id, kind] : kinds_) out.push_back(&kind);
  // Hash order is unspecified; sorting by number gives callers a stable order.
  std::sort(out.begin(), out.end(), [](const Kind* a, const Kind* b) { return a->id < b->id; });
  return out;
}

}  // namespace engine
