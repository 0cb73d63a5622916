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

// The instances whose boxes the grid is asked around: for each kind with
// rules and each kind it targets, the smaller of the two groups, so that
// eight racers among thousands of markers cost eight queries. Instances are
// made only as a room is entered, so the choice holds for the whole room.
const std::vector<Instance*>& Runtime::contactProbes() {
  if (probesChosen_) return probes_;
  std::vector<char> chosen(order_.size(), 0);
  auto choose = [&](const std::vector<Instance*>& group) {
    for (const Instance* inst : group) chosen[std::size_t(inst->id())] = 1;
  };
  for (const auto& [kind, members] : exactKind_) {
    if (members.empty()) continue;
    for (const CollisionRule& rule : kinds_.rulesFor(kind)) {
      const std::vector<Instance*>& others = ofKind(rule.target);
      if (others.empty()) continue;
      choose(members.size() <= others.size() ? members : others);
    }
  }
  probes_.clear();
  for (Instance* inst : order_)
    if (chosen[std::size_t(inst->id())]) probes_.push_back(inst);
  probesChosen_ = true;
  return probes_;
}

// Finds the contacts overlapping at the phase start: one grid query per
// probe, each hit kept for whichever of the two has a rule for the other.
// Every contact has a probe on one side, and the set orders them, so the
// handlers run in the same order whichever side found a contact.
void Runtime::gatherContacts() {
  for (Instance* probe : contactProbes()) {
    found_.clear();
    grid_.query(probe->gridBox_, found_);
    for (Instance* hit : found_) {
      if (hit == probe) continue;
      if (ruleMatches(probe->kindId(), hit->kindId())) contacts_.insert({probe->id(), hit->id()});
      if (ruleMatches(hit->kindId(), probe->kindId())) contacts_.insert({hit->id(), probe->id()});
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
