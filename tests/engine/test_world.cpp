/*
 * Builds the world that the engine tests run in: fixture sprites and kinds, a data folder of its
 * own, and a runtime over the fake devices. A test sets its hooks and collisions, then calls
 * start, which adds the first room and starts the runtime in it. Probes report back through their
 * reference to the world, appending to one shared log and running the hook kept for that handler.
 * There is no runtime until start has run, so frame, rt and probe must wait for it.
 */
#include "tests/engine/test_world.h"

#include "tests/support/fresh_folder.h"

namespace enginetest {

void Probe::note(const std::string& handler) {
  // The entry goes in before the hook runs, so a hook that reads the log finds its own call there.
  world_.log.push_back(tag + "." + handler);
  auto hook = world_.hooks.find({tag, handler});
  if (hook != world_.hooks.end()) hook->second(*this);
}

void Probe::create() {
  // Room settings of named fields come after create, so the tag is not known
  // yet; the hook is keyed on the kind instead.
  world_.log.push_back(kindName() + ".create");
  auto hook = world_.hooks.find({kindName(), "create"});
  if (hook != world_.hooks.end()) hook->second(*this);
}

void Probe::draw() {
  note("draw");
}

// With tags "a" and "b" this logs "a.touch.b" and looks for a hook on "touch.b"; a partner that is
// no probe gives its kind name instead. onTouch runs last.
void Probe::touch(engine::Instance& other) {
  auto* probe = dynamic_cast<Probe*>(&other);
  std::string otherTag = probe ? probe->tag : other.kindName();
  note("touch." + otherTag);
  if (world_.onTouch) world_.onTouch(*this, other);
}

namespace {

engine::KindOptions solidKind() {
  engine::KindOptions o = withSprite("spr_Box");
  o.solid = true;
  return o;
}

}  // namespace

engine::KindOptions withSprite(std::string sprite, std::string parent) {
  engine::KindOptions o;
  o.sprite = std::move(sprite);
  o.parent = std::move(parent);
  return o;
}

World::World() : dataDir(testsupport::freshFolder("engine")) {
  engine::Sprite box;
  box.name = "spr_Box";
  box.width = box.height = 10;
  box.box = {0, 0, 10, 10};
  sprites.add(box);
  engine::Sprite strip = box;
  strip.name = "spr_Strip";
  strip.frames = 4;
  strip.speed = 0.5;
  sprites.add(strip);

  auto probe = [this] { return std::make_unique<Probe>(*this); };
  kinds.addKind("obj_Probe", withSprite("spr_Box"), probe);
  kinds.addKind("obj_ProbeChild", withSprite("spr_Box", "obj_Probe"), probe);
  kinds.addKind("obj_Other", withSprite("spr_Box"),
                [this] { return std::make_unique<OtherProbe>(*this); });
  kinds.addKind("obj_Wall", solidKind(), probe);
  kinds.addKind("obj_Plain", withSprite("spr_Box"),
                [this] { return std::make_unique<PlainProbe>(*this); });
  ini = std::make_unique<engine::IniStore>(dataDir);
}

World::~World() {
  // Members are destroyed in reverse order, so log and hooks would go before the runtime;
  // resetting it here lets its probes end while both still exist.
  runtime.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
}

engine::Runtime& World::start(engine::RoomData first) {
  // Copied first, because the room is moved from on the next line.
  std::string name = first.name;
  rooms.add(std::move(first));
  runtime = std::make_unique<engine::Runtime>(
      kinds, rooms, sprites, *ini, engine::Platform{renderer, audio, events, clock}, options);
  runtime->start(name);
  return *runtime;
}

Probe& World::probe(const std::string& tag) {
  for (engine::Instance* inst : runtime->instances()) {
    auto* p = dynamic_cast<Probe*>(inst);
    if (p && p->tag == tag) return *p;
  }
  throw std::runtime_error("no probe tagged " + tag);
}

engine::InstanceSpec place(std::string kind, double x, double y,
                           std::map<std::string, std::string> settings) {
  return {std::move(kind), x, y, std::move(settings)};
}

engine::RoomData room(std::string name, std::vector<engine::InstanceSpec> instances, double width,
                      double height) {
  engine::RoomData data;
  data.name = std::move(name);
  data.width = width;
  data.height = height;
  data.instances = std::move(instances);
  return data;
}

}  // namespace enginetest
