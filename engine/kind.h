#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Instance;

// A kind's object number. Racers use 11 to 18 (10 + colour index); the camera
// target and a few fields hold these numbers.
using KindId = int;
inline constexpr KindId kNoKind = -1;

using Factory = std::function<std::unique_ptr<Instance>()>;
using CollisionHandler = std::function<void(Instance& self, Instance& other)>;

struct KindOptions {
  // The kind this one shares behaviour with: the eight colour racers name
  // "obj_Bola". Handlers registered on the parent apply to the child, and the
  // parent's instance list holds the children's instances too.
  std::string parent;
  std::string sprite;  // drawn by default and used as the collision mask
  std::string mask;    // collision mask when it differs from the sprite
  int depth = 0;
  bool visible = true;
  bool solid = false;
  KindId number = kNoKind;  // fixed object number; otherwise one is assigned
};

struct CollisionRule {
  std::string targetName;   // resolved when first used, so kinds may register in any order
  KindId target = kNoKind;  // matches the target kind and every kind derived from it
  CollisionHandler handler;
};

struct Kind {
  KindId id = kNoKind;
  std::string name;
  KindId parent = kNoKind;
  KindOptions options;
  Factory factory;
  std::vector<CollisionRule> collisions;  // this kind's own rules, in registration order
};

// Every kind the game knows, registered once at start-up by each subsystem.
class KindRegistry {
 public:
  // Registers kind `name` made by `factory` (default: a T). Later kinds may
  // name earlier ones as parent. Returns the kind's object number.
  template <class T>
  KindId add(std::string name, KindOptions options = {}, Factory factory = nullptr) {
    if (!factory) factory = [] { return std::make_unique<T>(); };
    return addKind(std::move(name), std::move(options), std::move(factory));
  }

  // Registers `T::method(Instance& other)` as kind `kind`'s handler for contact
  // with instances of `target` (or of kinds derived from it).
  template <class T>
  void onCollision(std::string_view kind, std::string_view target, void (T::*method)(Instance&)) {
    addCollision(kind, target, [method](Instance& self, Instance& other) {
      (static_cast<T&>(self).*method)(other);
    });
  }
  void addCollision(std::string_view kind, std::string_view target, CollisionHandler handler);

  KindId addKind(std::string name, KindOptions options, Factory factory);

  const Kind* find(std::string_view name) const;
  const Kind& get(KindId id) const;
  KindId idOf(std::string_view name) const;  // kNoKind when unknown
  bool isA(KindId kind, KindId ancestor) const;
  // Collision rules that apply to `kind`: its ancestors' first, then its own.
  // Throws std::logic_error when a rule names a kind that was never registered.
  const std::vector<CollisionRule>& rulesFor(KindId kind) const;
  std::vector<const Kind*> all() const;

 private:
  std::unordered_map<KindId, Kind> kinds_;
  std::unordered_map<std::string, KindId> byName_;
  mutable std::unordered_map<KindId, std::vector<CollisionRule>> rulesCache_;
  KindId nextNumber_ = 100;
};

}  // namespace engine
