// Fields reached by their names, as subsystems and tests reach kinds they do
// not include.

#include "engine/named_fields.h"

#include <array>
#include <functional>
#include <string>

#include "engine/field_errors.h"
#include "engine/kind.h"
#include "tests/engine/test_world.h"

namespace enginetest {
namespace {

// Has one field of each type that can be reached by name. It is used on its own, without a World,
// because access by name needs only the instance.
class Record : public engine::Instance {
 public:
  // The visitor is handed the members themselves, so one listing serves both reading and writing.
  // Arrays go in as spans, which carry their length and let an index be checked.
  void fields(engine::Fields& f) override {
    f("whole", whole);
    f("real", real);
    f("word", word);
    f("places", std::span<int>(places));
    f("times", std::span<double>(times));
    f("names", std::span<std::string>(names));
  }
  int whole = 0;
  double real = 0;
  std::string word;
  std::array<int, 3> places{};
  std::array<double, 3> times{};
  std::array<std::string, 3> names;
};

TEST(NamedFields, ReadAndWriteNumbersTextsAndArrayElements) {
  Record r;
  EXPECT_TRUE(engine::writeNumber(r, "whole", 2.6));
  EXPECT_EQ(r.whole, 3);  // whole-number fields round to the nearest
  EXPECT_TRUE(engine::writeNumber(r, "real", -2.5));
  EXPECT_EQ(engine::readNumber(r, "real"), -2.5);
  // The last argument picks an array element, counted from 0, so 2 is the last of three.
  EXPECT_TRUE(engine::writeNumber(r, "places", 7, 2));
  EXPECT_TRUE(engine::writeNumber(r, "times", 1.25, 1));
  EXPECT_EQ(r.places[2], 7);
  EXPECT_EQ(engine::readNumber(r, "times", 1), 1.25);
  EXPECT_TRUE(engine::writeText(r, "names", "RED", 1));
  EXPECT_EQ(engine::readText(r, "names", 1), "RED");
  EXPECT_TRUE(engine::writeText(r, "word", "x"));
  EXPECT_EQ(r.word, "x");
}

TEST(NamedFields, WhatTheInstanceDoesNotHaveTakesNoWrite) {
  Record r;
  struct Case {
    const char* name;
    int index;
  };
  // In order: an unknown name, an index one past the end, an array without an index, an index on a
  // single value, and a text reached as a number. Leaving the index out means the same as -1.
  const Case misses[] = {
      {"nothing", -1}, {"places", 3}, {"places", -1}, {"whole", 0}, {"word", -1}};
  for (const Case& c : misses) {
    EXPECT_FALSE(engine::writeNumber(r, c.name, 5, c.index)) << c.name << " " << c.index;
    EXPECT_FALSE(engine::readNumber(r, c.name, c.index).has_value()) << c.name;
  }
  // Text is not converted: even "5" is refused by a numeric field, which stays at 0.
  EXPECT_FALSE(engine::writeText(r, "whole", "5"));
  EXPECT_EQ(r.whole, 0);
  EXPECT_EQ(r.places, (std::array<int, 3>{}));
}

TEST(NamedFields, ThroughAKindReadsTheFirstAndWritesEvery) {
  World w;
  w.start(room("r", {place("obj_Probe", 0, 0, {{"value", "4"}}),
                     place("obj_Probe", 50, 0, {{"value", "9"}})}));
  const engine::KindFields probes(w.rt(), "obj_Probe");
  EXPECT_TRUE(probes.present());
  // With two instances the first one created answers, so this is 4 and not 9.
  EXPECT_EQ(probes.get("value"), 4);
  probes.set("value", 1);
  // The cast relies on every instance of obj_Probe in this World being made as a Probe.
  for (engine::Instance* i : w.rt().ofKind(w.rt().kindId("obj_Probe")))
    EXPECT_EQ(static_cast<Probe*>(i)->value, 1);

  // A registered kind without instances is an ordinary state: it reads 0 and ignores writes, where
  // an unregistered name is an error.
  const engine::KindFields none(w.rt(), "obj_Other");  // registered, with no instance
  EXPECT_FALSE(none.present());
  EXPECT_EQ(none.get("value"), 0);
  none.set("value", 3);  // nothing to write, and nothing breaks
}

// What `use` throws as an Error, or "no error".
template <class Error = engine::UnknownName>
std::string errorOf(const std::function<void()>& use) {
  // Only the named exception type and those derived from it are turned into text. Anything else
  // passes through and fails the test, so a wrong type of error is not mistaken for the right one.
  try {
    use();
  } catch (const Error& e) {
    return e.what();
  }
  return "no error";
}

TEST(NamedFields, AKindNeverRegisteredIsAnErrorThatNamesIt) {
  World w;
  w.start(room("r", {place("obj_Probe", 0, 0, {{"value", "4"}})}));
  // Creating the accessor is enough to raise the error; no field has to be read first.
  EXPECT_EQ(errorOf([&] { engine::KindFields(w.rt(), "obj_NoSuchKind"); }),
            "no kind obj_NoSuchKind is registered");
}

TEST(NamedFields, ANameTheInstancesLackIsAnErrorThatNamesKindAndField) {
  World w;
  w.start(room("r", {place("obj_Probe", 0, 0, {{"value", "4"}})}));
  const engine::KindFields probes(w.rt(), "obj_Probe");
  EXPECT_EQ(errorOf([&] { probes.get("valeu"); }), "obj_Probe has no field valeu");
  EXPECT_EQ(errorOf([&] { probes.set("valeu", 2); }), "obj_Probe has no field valeu");
  // The name is right but the field is a single value, so asking for an element gets its own
  // message, with the index in it.
  EXPECT_EQ(errorOf([&] { probes.getAt("value", 2); }),
            "obj_Probe has no element 2 of field value");
  EXPECT_EQ(probes.get("value"), 4);
}

// A kind named across layers, and a field of it, are held to what registers.
TEST(NamedFields, ADeclarationIsHeldToTheRegisteredKind) {
  engine::KindRegistry kinds;
  kinds.add<Record>("obj_Record");
  constexpr engine::KindName record{"obj_Record"}, misspelt{"obj_Recrod"};
  EXPECT_EQ(errorOf<std::logic_error>([&] { engine::checkDeclared(kinds, record); }), "no error");
  // Covers whole-number, text and array fields. An array passes by its name alone, with no index
  // needed.
  for (const char* field : {"whole", "word", "places", "names"})
    EXPECT_EQ(errorOf<std::logic_error>([&] { engine::checkDeclared(kinds, record, field); }),
              "no error")
        << field;
  EXPECT_EQ(errorOf<std::logic_error>([&] { engine::checkDeclared(kinds, record, "hole"); }),
            "declared field hole is not a field of obj_Record");
  // The field whole exists on the real kind, but the misspelt kind is what gets reported.
  EXPECT_EQ(errorOf<std::logic_error>([&] { engine::checkDeclared(kinds, misspelt, "whole"); }),
            "declared kind obj_Recrod is not registered");
}

// A player's game is not stopped by a misspelt name: it says so once in each
// game and reads 0. Run twice, as a second game in one process: it says it again.
TEST(NamedFields, OutsideTestsAndDebugBuildsAnUnknownNameIsSaidOnceAndReadsZero) {
  // The second round shows that the record of what was already said belongs to one game and not to
  // the process: the same two lines must appear again.
  for (int game = 1; game <= 2; ++game) {
    World w;
    w.start(room("r", {place("obj_Probe", 0, 0, {{"value", "4"}})}));
    const engine::KindFields probes(w.rt(), "obj_Probe");
    // The switch takes no game as argument, so it outlasts this World. It is turned back below,
    // before the checks, because other tests expect unknown names to throw.
    engine::setUnknownFieldsFatal(false);
    testing::internal::CaptureStderr();
    // Two reads and a write of one bad field, then two accessors and their uses of one bad kind,
    // must add up to just two lines of output.
    const double first = probes.get("lenient_name"), second = probes.get("lenient_name");
    probes.set("lenient_name", 3);
    const engine::KindFields misspelt(w.rt(), "obj_Porbe");
    const engine::KindFields again(w.rt(), "obj_Porbe");
    const double absent = misspelt.get("value");
    again.set("value", 3);
    const std::string said = testing::internal::GetCapturedStderr();
    engine::setUnknownFieldsFatal(true);
    EXPECT_EQ(first, 0) << "game " << game;
    EXPECT_EQ(second, 0);
    EXPECT_EQ(absent, 0);
    EXPECT_FALSE(misspelt.present());
    EXPECT_EQ(said,
              "pardelume: obj_Probe has no field lenient_name\n"
              "pardelume: no kind obj_Porbe is registered\n")
        << "game " << game;
    EXPECT_EQ(probes.get("value"), 4);
  }
}

}  // namespace
}  // namespace enginetest
