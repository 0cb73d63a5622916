#include <algorithm>

#include "engine/runtime.h"

namespace engine {
namespace {

bool sameBox(const Box& a, const Box& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

bool Runtime::rebucket(Instance& inst, const Box& box) {
  if (sameBox(box, inst.gridBox_)) return false;
  inst.gridBox_ = box;
  grid_.update(inst, box);
  return true;
}

bool Runtime::ruleMatches(KindId self, KindId other) const {
  const std::uint64_t key = (std::uint64_t(std::uint32_t(self)) << 32) | std::uint32_t(other);
  auto [it, added] = ruleMatch_.try_emplace(key, false);
  if (added) {
    for (const CollisionRule& rule : kinds_.rulesFor(self))
      if (kinds_.isA(other, rule.target)) it->second = true;
  }
  return it->second;
}

void Runtime::collisionPhase() {
  if (options_.testEveryPair) {
    collideEveryPair();
    return;
  }
  // Every box was brought up to date by the move phase just before.
  contacts_.clear();
  gatherContacts();
  while (!contacts_.empty()) {
    const Contact contact = *contacts_.begin();
    contacts_.erase(contacts_.begin());
    collide(*order_[contact.first], *order_[contact.second], &contact);
  }
}

// Finds the contacts overlapping at the phase start. For each kind with rules
// and each kind it targets, the grid is asked around the smaller of the two
// groups: eight racers among thousands of markers cost eight queries.
void Runtime::gatherContacts() {
  std::vector<KindId> targets;
  for (const auto& [kind, members] : exactKind_) {
    if (members.empty()) continue;
    const std::vector<CollisionRule>& rules = kinds_.rulesFor(kind);
    targets.clear();
    for (const CollisionRule& rule : rules)
      if (std::find(targets.begin(), targets.end(), rule.target) == targets.end())
        targets.push_back(rule.target);

    for (KindId target : targets) {
      const std::vector<Instance*>& others = ofKind(target);
      if (others.empty()) continue;
      const bool fromOwners = members.size() <= others.size();
      for (Instance* probe : fromOwners ? members : others) {
        found_.clear();
        grid_.query(probe->gridBox_, found_);
        for (Instance* hit : found_) {
          if (hit == probe) continue;
          if (fromOwners && kinds_.isA(hit->kindId(), target))
            contacts_.insert({probe->id(), hit->id()});
          else if (!fromOwners && hit->kindId() == kind)
            contacts_.insert({hit->id(), probe->id()});
        }
      }
    }
  }
}

// After a handler moved `moved`, its new contacts that come later in this
// frame's order are added, so that a racer pushed onto a marker still meets it.
void Runtime::findContactsOf(Instance& moved, const Contact& after) {
  found_.clear();
  grid_.query(moved.gridBox_, found_);
  auto add = [&](const Contact& contact) {
    if (contact > after) contacts_.insert(contact);
  };
  for (Instance* hit : found_) {
    if (hit == &moved) continue;
    if (ruleMatches(moved.kindId(), hit->kindId())) add({moved.id(), hit->id()});
    if (ruleMatches(hit->kindId(), moved.kindId())) add({hit->id(), moved.id()});
  }
}

void Runtime::collide(Instance& self, Instance& other, const Contact* cursor) {
  for (const CollisionRule& rule : kinds_.rulesFor(self.kindId())) {
    if (!kinds_.isA(other.kindId(), rule.target)) continue;
    // Tested again now: an earlier handler may have moved either of them.
    if (!self.overlaps(other)) continue;
    rule.handler(self, other);
    if (!cursor) continue;
    if (rebucket(self)) findContactsOf(self, *cursor);
    if (rebucket(other)) findContactsOf(other, *cursor);
  }
}

void Runtime::collideEveryPair() {
  for (Instance* self : order_) {
    if (kinds_.rulesFor(self->kindId()).empty()) continue;
    for (Instance* other : order_)
      if (other != self && ruleMatches(self->kindId(), other->kindId()))
        collide(*self, *other, nullptr);
  }
}

}  // namespace engine
