// The settings file: what is kept, how it is written, and what happens when
// the file or its folder is not as expected.

#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/quoted_text.h"
#include "tests/engine/test_world.h"
#include "tests/support/file_bytes.h"

namespace enginetest {
namespace {

// Each test gets its own World, whose data folder holds the settings file. The helpers go to the
// disk directly, not through IniStore, so a test can plant any bytes and see exactly what a save
// produced.
class IniStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return world.dataDir / "info.ini"; }
  // A file that cannot be opened gives an empty string, not an error, so a failed search in the
  // result may also mean that no file was written.
  std::string contents() const {
    std::ifstream in(file());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The folder comes first because an ofstream does not create one. The stream is a temporary,
  // closed at the end of its statement, so the text is on disk before a store opens it.
  void writeFile(const std::string& text) {
    std::filesystem::create_directories(world.dataDir);
    std::ofstream(file()) << text;
  }
  World world;
};

TEST_F(IniStoreTest, RoundTripsNumbersAndWritesWholeOnesWithoutDecimals) {
  {
    // Nothing closes this session by hand: the end of the block does, and that is what saves the
    // five values. The store is declared first, so it outlives its session.
    engine::IniStore store(world.dataDir);
    auto s = store.open();
    s.write("rank", -3);
    s.write("currentFase", 81);
    s.write("msgs", 0);
    s.write("ratio", 2.5);
    s.write("third", 1.0 / 3);
  }
  std::string text = contents();
  for (const char* line :
       {"[var]", "rank = -3", "currentFase = 81", "msgs = 0", "ratio = 2.5", "third = 0.333333"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  // Listing the whole folder shows that the temporary file used for saving does not stay behind.
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(world.dataDir))
    left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"info.ini", "info.ini.lock"}))
      << "only the file and the lock that copies of the game share are left";

  // A second store shares no memory with the first, so these values can only come from the file.
  // Each default differs from the stored number, so falling back to it would show.
  engine::IniStore again(world.dataDir);
  auto s = again.open();
  EXPECT_EQ(s.read("rank", 7), -3);
  EXPECT_EQ(s.read("currentFase", 1), 81);
  EXPECT_EQ(s.read("ratio", 0), 2.5);
  EXPECT_EQ(s.read("missing", 4), 4);
}

TEST_F(IniStoreTest, AWriteIsSeenByTheNextSessionOfTheSameFrame) {
  engine::IniStore store(world.dataDir);
  {
    auto first = store.open();
    first.write("quant", 2);
  }
  // The first session ended with its block, so this one has to start from the 2 it wrote, without
  // a frame passing in between.
  auto second = store.open();
  EXPECT_EQ(second.read("quant", 0), 2);
  second.write("quant", 3);
  second.close();
  EXPECT_EQ(store.read("quant", 0), 3);
  EXPECT_NE(contents().find("quant = 3"), std::string::npos);

  // A session used after its close neither crashes nor loses the value.
  second.write("quant", 4);
  EXPECT_EQ(second.read("quant", 0), 4);
  // This session writes nothing itself. Its open and close are enough to carry the late 4, left by
  // the closed session, into the file.
  store.open().close();
  EXPECT_NE(contents().find("quant = 4"), std::string::npos);
}

TEST_F(IniStoreTest, AMissingFileReadsDefaultsAndIsNotCreatedByReading) {
  engine::IniStore store(world.dataDir);
  {
    auto s = store.open();
    EXPECT_EQ(s.read("idioma", 1), 1);
    s.write("som", 1);
    s.close();
  }
  EXPECT_TRUE(std::filesystem::exists(file()));  // the write made the folder too
  std::filesystem::remove(file());
  // A fresh store is used because the earlier one has already written som. With nothing written,
  // open and close must leave the folder without a file.
  engine::IniStore reader(world.dataDir);
  reader.open().close();
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(IniStoreTest, ValuesThatAreNotNumbersReadAsTheDefault) {
  // Spaces around a number and a leading plus are accepted. The value 3x is refused whole instead
  // of being read as 3, and nan is refused although common number parsers accept it.
  writeFile("[var]\nmusic=loud\nsom= 1 \nidioma=+1\nrank=nan\nfase=3x\n[other]\nchoice=5\n");
  engine::IniStore store(world.dataDir);
  EXPECT_EQ(store.read("music", 0), 0);
  EXPECT_EQ(store.read("som", 0), 1);
  EXPECT_EQ(store.read("idioma", 0), 1);
  EXPECT_EQ(store.read("rank", -1), -1);
  EXPECT_EQ(store.read("fase", 2), 2);
  EXPECT_EQ(store.read("choice", 1), 1);  // another section is not "var"
}

TEST_F(IniStoreTest, AFileOfOtherBytesIsKeptAsideBeforeItIsWrittenOver) {
  // The length is given because the bytes include zeros, and a string built from the bare pointer
  // would end at the first one.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  writeFile(png);
  engine::IniStore store(world.dataDir);
  ::testing::internal::CaptureStderr();
  // Both reads and the later save meet the same damage, yet the newline count below allows one
  // message for all of them.
  EXPECT_EQ(store.read("music", 0), 0);
  EXPECT_EQ(store.read("music", 0), 0);
  auto s = store.open();
  s.write("music", 1);
  s.close();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(file().string()), std::string::npos) << err;
  // What was lost and where the original is, in one message.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  // The count of three follows from the newlines: the 16 bytes hold two, at offsets 5 and 7, which
  // split them into three lines, none of them a setting.
  EXPECT_NE(
      err.find(": 3 damaged lines were skipped, the first at line 1; the original is kept as " +
               engine::quotedPath(world.dataDir / "info.ini.bak")),
      std::string::npos)
      << err;
  EXPECT_NE(contents().find("music = 1"), std::string::npos);
  EXPECT_EQ(testsupport::fileBytes(world.dataDir / "info.ini.bak"), png);
}

TEST_F(IniStoreTest, AKeptCopyIsNeverWrittenOverByALaterSave) {
  engine::IniStore store(world.dataDir);
  ::testing::internal::CaptureStderr();
  // Each round plants a file with one good line and one damaged line. The first save of a round
  // sets the planted file aside; the second finds the clean file just written. Four saves
  // therefore leave two copies, .bak and .bak.2, and no third.
  for (const char* damaged : {"[var]\nrank = -7\nfirst\n", "[var]\nrank = -9\nsecond\n"}) {
    writeFile(damaged);
    // The temporary session ends with the statement, so the save has happened before the next line
    // opens the file again.
    store.open().write("som", 0);
    store.open().write("som", 1);  // a clean file: no copy
  }
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(testsupport::fileBytes(world.dataDir / "info.ini.bak"), "[var]\nrank = -7\nfirst\n");
  EXPECT_EQ(testsupport::fileBytes(world.dataDir / "info.ini.bak.2"), "[var]\nrank = -9\nsecond\n");
  EXPECT_FALSE(std::filesystem::exists(world.dataDir / "info.ini.bak.3"));
  // Damage costs only the line it is on: rank stood on a good line of the second file and outlives
  // both saves.
  EXPECT_EQ(store.read("rank", 0), -9);
}

TEST_F(IniStoreTest, AnUnwritableFolderIsReportedOnceAndTheGameGoesOnInMemory) {
  // Tests run as root, so the folder is made impossible: it lies under a file.
  std::filesystem::create_directories(world.dataDir);
  std::ofstream(world.dataDir / "plain") << "x";
  engine::IniStore store(world.dataDir / "plain" / "pardelume");
  ::testing::internal::CaptureStderr();
  // Both saves fail, but the newline count below permits a single report. The second value, 6,
  // must still be readable although no file ever held it.
  for (int value : {5, 6}) {
    auto s = store.open();
    s.write("rank", value);
  }
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot save " + engine::quotedPath(store.path()) +
                     ": not a directory; this session's progress will not be saved"),
            std::string::npos)
      << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(store.read("rank", 0), 6);
}

// Saving goes through a temporary file named after the process id, so a failure there never
// touches info.ini. The planted rank=-2 has no spaces around the equals sign, as a completed save
// would write them, so the comparison below also catches a rewrite with the same value.
TEST_F(IniStoreTest, AFailedWriteLeavesTheOldFileWhole) {
  writeFile("[var]\nrank=-2\n");
  engine::IniStore store(world.dataDir);
  // A folder where the temporary file would go makes the write fail.
  std::filesystem::create_directories(world.dataDir /
                                      ("info.ini." + std::to_string(::getpid()) + ".tmp") / "x");
  ::testing::internal::CaptureStderr();
  auto s = store.open();
  s.write("rank", -5);
  s.close();
  // The system's own reason, so that a full disk says so.
  EXPECT_NE(::testing::internal::GetCapturedStderr().find(": is a directory"), std::string::npos);
  EXPECT_EQ(contents(), "[var]\nrank=-2\n");
  // The failed value is not dropped: the store goes on answering with -5 while the disk still says
  // -2.
  EXPECT_EQ(store.read("rank", 0), -5);
}

// Hand-edited numbers: whole-number readers get the nearest int, never a
// wrapped one.
TEST_F(IniStoreTest, WholeNumbersAreHeldToTheRangeOfAnInt) {
  struct Case {
    const char* stored;
    int expected;
  };
  // Values beyond the range stop at its ends, and a fraction is dropped toward zero, so 2.9 gives
  // 2 and -2.9 gives -2. 1e400 is too large for a double and, like inf and nan, gives the default
  // 5. The lowest int is written as a subtraction because 2147483648 is not an int literal.
  const Case cases[] = {
      {"9999999999", 2147483647},
      {"1e10", 2147483647},
      {"-1e10", -2147483647 - 1},
      {"-2147483000", -2147483000},
      {"2.9", 2},
      {"-2.9", -2},
      {"1e400", 5},
      {"inf", 5},
      {"nan", 5},
  };
  for (const Case& c : cases) {
    writeFile(std::string("[var]\ncurrentFase = ") + c.stored + "\n");
    engine::IniStore store(world.dataDir);
    // The store and a session each have their own readInt, and both must apply the same limits.
    EXPECT_EQ(store.readInt("currentFase", 5), c.expected) << c.stored;
    EXPECT_EQ(store.open().readInt("currentFase", 5), c.expected) << c.stored;
  }
}

// Another copy of the game sharing the folder, or a player editing the file,
// is seen at the next open, and a save changes only the keys it wrote.
TEST_F(IniStoreTest, EachOpenSeesTheFileAsItIsAndASaveKeepsOthersKeys) {
  writeFile("[var]\nmusic = 0\nrank = -100\n");
  engine::IniStore first(world.dataDir);
  engine::IniStore second(world.dataDir);
  EXPECT_EQ(first.open().read("music", -1), 0);
  {
    auto s = second.open();
    s.write("music", 1);
    s.write("idioma", 0);
  }
  {
    auto s = first.open();
    // The first store saw 0 earlier and must not answer from that memory now that the second store
    // has saved 1.
    EXPECT_EQ(s.read("music", -1), 1);
    s.write("rank", -200);
  }
  // The first store wrote only rank, so the other store's music and idioma survive its save. Keys
  // come out in alphabetical order, whatever the order of writing.
  EXPECT_EQ(contents(), "[var]\nidioma = 0\nmusic = 1\nrank = -200\n");
  writeFile("[var]\nrank = -300\n");
  EXPECT_EQ(first.read("rank", 0), -300);
  // A key that has gone from the file is also forgotten in memory, so the next save cannot bring
  // it back.
  EXPECT_EQ(first.values().count("music"), 0u);
}

}  // namespace
}  // namespace enginetest
