/*
 * Checks the way from the bytes of a source file to the text and lines that the parser works on.
 * Decoding and line splitting are tested on strings in memory, while reading, error reports and
 * parsing use real files in a temporary folder that each test creates for itself. Failures are
 * expected as std::runtime_error, and the tests look into the message because it has to name the
 * encoding or the path concerned. The last test runs the whole chain through CobolParser with two
 * different encodings.
 */
#include "cobol_parser/source_reader.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cobol_parser/cobol_parser.hpp"

namespace cobridge {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Owns a fresh folder for the length of one test. Paths handed out by write and path point into it
// and are of no use once the object is gone.
class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string and not a
    // literal.
    std::string pattern = (fs::temp_directory_path() / "cobridge-reader-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which matters because an
    // exception leaving a destructor ends the test program.
    fs::remove_all(path_, ec);
  }
  fs::path write(const std::string& name, const std::string& bytes) const {
    fs::path file = path_ / name;
    // Binary mode keeps CR, LF and undecodable bytes exactly as given. The unnamed stream is
    // closed at the end of this statement, so the file is complete before its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct DecodeCase {
  const char* encoding;
  std::string bytes;
  std::string expected;
};

TEST(SourceReader, DecodesEveryOfferedEncodingAndReplacesBadBytes) {
  const DecodeCase cases[] = {
      {"utf-8", "MOVE \xE6\x97\xA5", "MOVE \u65e5"},
      {"UTF8",
       "A\xFF"
       "B",
       "A\uFFFDB"},
      {"utf-8", "A\xE6\x97", "A\uFFFD"},  // cut-off sequence at the end
      {"shift_jis", "\x93\xFA\x96\x7B", "\u65e5\u672c"},
      {"shift_jis", "\x93", "\uFFFD"},
      {"cp932", "\x87\x40\x93\xFA", "\u2460\u65e5"},  // circled one exists only in cp932
      {"euc-jp", "\xC6\xFC\xCB\xDC", "\u65e5\u672c"},
      {"iso-8859-1", "caf\xE9", "caf\u00e9"},
      {"cp1252", "\x80 5", "\u20ac 5"},
      {"ascii", "OK\x80", "OK\uFFFD"},
  };
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(decode_bytes(c.bytes, c.encoding), c.expected) << c.encoding;
  }
}

// The three bytes EF BB BF are decoded to U+FEFF and stay in front of the text, so code using the
// result has to expect that character before the first line.
TEST(SourceReader, KeepsByteOrderMark) {
  TempDir dir;
  fs::path file = dir.write("BOM.cbl", "\xEF\xBB\xBFLINE\n");
  EXPECT_EQ(read_source_text(file.string(), "utf-8"), "\uFEFFLINE\n");
}

TEST(SourceReader, UnknownEncodingFailsNamingIt) {
  TempDir dir;
  fs::path file = dir.write("A.cbl", "x");
  // An empty name counts as unknown too and does not select a default encoding.
  for (const char* name : {"klingon-7", ""}) {
    try {
      read_source_text(file.string(), name);
      ADD_FAILURE() << "accepted " << name;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("unknown encoding: '" + std::string(name) + "'"), std::string::npos)
          << e.what();
    }
  }
  // A missing file with an unknown encoding reports the encoding, like every other file.
  EXPECT_THROW(
      {
        try {
          read_source_text((dir.path() / "missing.cbl").string(), "klingon-7");
        } catch (const std::runtime_error& e) {
          EXPECT_NE(std::string(e.what()).find("klingon-7"), std::string::npos);
          // The inner handler checks the message; throwing again lets EXPECT_THROW see the
          // exception type as well.
          throw;
        }
      },
      std::runtime_error);
}

TEST(SourceReader, UnreadableSourcesFailWithReasonAndPath) {
  TempDir dir;
  fs::create_directory(dir.path() / "folder.cbl");
  fs::create_symlink(dir.path() / "gone", dir.path() / "dangling.cbl");
  // A hard assertion, because without the pipe its row below would meet a missing file and fail
  // for the wrong reason.
  ASSERT_EQ(mkfifo((dir.path() / "pipe.cbl").c_str(), 0600), 0);
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {
      {"missing.cbl", "No such file or directory"},
      {"dangling.cbl", "No such file or directory"},
      {"folder.cbl", "Is a directory"},
      {"pipe.cbl", "Not a regular file"},  // must not block waiting for a writer
  };
  for (const Case& c : cases) {
    std::string path = (dir.path() / c.name).string();
    try {
      read_source_text(path, "utf-8");
      ADD_FAILURE() << "read " << c.name;
    } catch (const std::runtime_error& e) {
      std::string message = e.what();
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
      EXPECT_NE(message.find(path), std::string::npos) << message;
    }
  }
}

TEST(SourceReader, SplitsFileLinesAtLfCrLfAndLoneCr) {
  struct Case {
    std::string text;
    Lines file_lines;
    Lines all_lines;
  };
  // The second column breaks only at CR, LF and CR LF, the third also at vertical tab, form feed,
  // \x1c to \x1e, U+0085, U+2028 and U+2029. A line end closes a line and opens no new one, so
  // "A\n" is one line and "" is none. In "A\r\rB\r\r\nC\n\rD\r" the part "\r\r\n" is a lone CR
  // plus a CR LF, and "\n\r" is two ends, so each leaves an empty line.
  const Case cases[] = {
      {"", {}, {}},
      {"A", {"A"}, {"A"}},
      {"A\n", {"A"}, {"A"}},
      {"\n", {""}, {""}},
      {"A\r\nB\rC\nD", {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
      {"A\n\nB\r\n", {"A", "", "B"}, {"A", "", "B"}},
      {"A\r\rB\r\r\nC\n\rD\r", {"A", "", "B", "", "C", "", "D"}, {"A", "", "B", "", "C", "", "D"}},
      {"\r\n\r\n", {"", ""}, {"", ""}},
      {"A\vB\fC\x1c"
       "D\x1d"
       "E\x1e"
       "F",
       {"A\vB\fC\x1c"
        "D\x1d"
        "E\x1e"
        "F"},
       {"A", "B", "C", "D", "E", "F"}},
      {"A\u0085B\u2028C\u2029D", {"A\u0085B\u2028C\u2029D"}, {"A", "B", "C", "D"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split_source_lines(c.text), c.file_lines);
    EXPECT_EQ(split_lines(c.text, LineBreaks::ALL), c.all_lines);
  }
}

TEST(SourceReader, DetectionLinesKeepOneLineFeedEach) {
  TempDir dir;
  // Whatever ended a line in the file becomes one "\n", and a last line without an end gets none:
  // "A\r\nB\rC" gives "A\n", "B\n" and "C".
  EXPECT_EQ(read_source_lines_with_ends(dir.write("A.cbl", "A\r\nB\rC").string(), "utf-8"), (Lines{"A\n", "B\n", "C"}));
  EXPECT_EQ(read_source_lines_with_ends(dir.write("B.cbl", "A\r\n").string(), "utf-8"), (Lines{"A\n"}));
}

TEST(SourceReader, ParseFileDecodesWithTheParsersEncoding) {
  TempDir dir;
  fs::path file = dir.write("LATIN.cbl",
                            "       IDENTIFICATION DIVISION.\r\n"
                            "       PROGRAM-ID. CAF\xC9.\r\n"
                            "       AUTHOR. J\xD6RG.\r\n");
  CobolProgram program = CobolParser("iso-8859-1").parse_file(file.string());
  EXPECT_EQ(program.program_id, "CAF\u00c9");
  EXPECT_EQ(program.author, "J\u00d6RG");
  EXPECT_EQ(program.source_file, file.string());
  // The same file read with the default encoding turns the byte C9 into U+FFFD, which proves that
  // the result above came from the encoding given to the constructor.
  EXPECT_EQ(CobolParser().parse_file(file.string()).program_id, "CAF\uFFFD");
}

}  // namespace
}  // namespace cobridge
