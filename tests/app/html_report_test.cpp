// The HTML report as files: what it writes, that the source's text cannot turn
// into markup, that it replaces only a report, and that asking for it changes
// nothing else. How the pages behave in a browser is tested in tests/html_report.
#include "html_report.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "app/batch_test_support.hpp"
#include "html_text.hpp"

namespace cobridge {
namespace {

using testing::cobol_program;
using testing::ProcessResult;
using testing::read_text;
using testing::run_batch_in_process;
using testing::snapshot;
using testing::TempTree;
using Args = std::vector<std::string>;
namespace fs = std::filesystem;

std::size_t occurrences(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(HtmlText, EscapesMarkupAndKeepsEveryCharacter) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"MOVE A TO B", "MOVE A TO B"},
      {"<script>x()</script>", "&lt;script&gt;x()&lt;/script&gt;"},
      {"'a' & \"b\"", "&#39;a&#39; &amp; &quot;b&quot;"},
      {"&amp;", "&amp;amp;"},
      {"caf\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x98\x80", "caf\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x98\x80"},  // kept whole
      {"a\xff"
       "b\xc3",
       "a\xef\xbf\xbd"
       "b\xef\xbf\xbd"},  // not UTF-8: U+FFFD
      {std::string_view("\t1\x00"
                        "2\x1b\x7f",
                        6),
       "\t1\xe2\x90\x80"
       "2\xe2\x90\x9b\xe2\x90\xa1"},  // control pictures
  };
  for (const auto& [raw, escaped] : cases) {
    EXPECT_EQ(html_escaped(std::string(raw.data(), raw.size())), escaped) << raw;
  }
}

TEST(HtmlReport, PageNamesAreNumberedAndPlain) {
  EXPECT_EQ(program_page_name(0, "A.cbl"), "1-A.cbl.html");
  EXPECT_EQ(program_page_name(11, "sub dir/\xc3\xa9t\xc3\xa9/B&C.cbl"), "12-sub_dir___t___B_C.cbl.html");
}

// A program with markup, quotes and ampersands in comments and literals.
const char* const HOSTILE =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. HOSTILE.\n"
    "      * </pre><script>alert('x')</script> & \"quoted\"\n"
    "       PROCEDURE DIVISION.\n"
    "           DISPLAY \"<b>bold</b> & 'so'\"\n"
    "           STOP RUN.\n";

struct ReportTree {
  TempTree tree;
  fs::path in = tree.path("in");
  fs::path out = tree.path("out");
  fs::path html = tree.path("site");
  ReportTree() {
    tree.write("in/HOSTILE.cbl", HOSTILE);
    tree.write("in/sub/PLAIN.cbl", cobol_program("PLAIN"));
    fs::create_symlink(tree.path("gone.cbl"), tree.path("in/GONE.cbl"));
  }
  ProcessResult run(Args more = {}) const {
    Args args{"-i", in.string(), "-o", out.string(), "--html-report", html.string()};
    args.insert(args.end(), more.begin(), more.end());
    return run_batch_in_process(args);
  }
};

TEST(HtmlReport, OverviewAndAPagePerSourceWithNothingFromOutside) {
  ReportTree t;
  const ProcessResult result = t.run();
  ASSERT_EQ(result.status, 1) << result.err;  // GONE.cbl cannot be read
  EXPECT_EQ(result.err.find("HTML report"), std::string::npos) << result.err;

  const std::map<std::string, std::string> files = snapshot(t.html);
  std::vector<std::string> pages;
  for (const auto& [name, text] : files) {
    if (name.starts_with("programs/")) pages.push_back(name);
    // Nothing is fetched: no address of another place and no file beside the page.
    for (std::string_view outside : {"http:", "https:", "//cdn", "src=", "<link", "@import", "url("}) {
      EXPECT_EQ(text.find(outside), std::string::npos) << name << " holds " << outside;
    }
  }
  EXPECT_EQ(pages.size(), 3u);
  const std::string index = files.at("index.html");
  for (const std::string& page : pages) {
    EXPECT_NE(index.find("href=\"" + page + "\""), std::string::npos) << page;
  }
  EXPECT_EQ(occurrences(index, "<tr data-name="), 3u);
  EXPECT_NE(index.find("<td class=\"failed\" title=\"No such file or directory"), std::string::npos);

  std::string hostile;
  for (const auto& [name, text] : files) {
    if (name.find("HOSTILE") != std::string::npos) hostile = text;
  }
  ASSERT_FALSE(hostile.empty());
  // The page's own script is its only one, and the source's text stays text.
  EXPECT_EQ(occurrences(hostile, "<script"), 1u);
  EXPECT_EQ(occurrences(hostile, "</pre>"), 2u);  // the COBOL side and the one class
  EXPECT_NE(hostile.find("&lt;/pre&gt;&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;quoted&quot;"),
            std::string::npos);
  EXPECT_NE(hostile.find("&lt;b&gt;bold&lt;/b&gt; &amp; &#39;so&#39;"), std::string::npos);
  // The line map travels with the Java side: DISPLAY is line 5.
  EXPECT_NE(hostile.find(" 5 "), std::string::npos);
}

TEST(HtmlReport, AskingForItChangesNoConsoleLineAndNoFile) {
  ReportTree t;
  const ProcessResult plain = run_batch_in_process({"-i", t.in.string(), "-o", t.out.string(), "-j", "1"});
  const auto plain_files = snapshot(t.out);
  fs::remove_all(t.out);
  const ProcessResult reported = t.run({"-j", "3"});
  EXPECT_EQ(reported.out, plain.out);
  EXPECT_EQ(reported.err, plain.err);
  EXPECT_EQ(reported.status, plain.status);
  EXPECT_TRUE(snapshot(t.out) == plain_files);
  // Nothing is left beside the report: it was staged in a folder of its own.
  for (const auto& entry : fs::directory_iterator(t.tree.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".site."), std::string::npos) << entry.path();
  }
}

TEST(HtmlReport, ReplacesAnEarlierReportButNoOtherFolder) {
  ReportTree t;
  ASSERT_EQ(t.run().status, 1);
  // An earlier report: its pages go, the new ones come.
  const fs::path stale = t.html / "programs" / "99-OLD.cbl.html";
  t.tree.write("site/programs/99-OLD.cbl.html", "old");
  fs::remove(t.tree.path("in/GONE.cbl"));
  const ProcessResult again = t.run();
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_EQ(snapshot(t.html / "programs").size(), 2u);

  // A folder that holds anything else is left as it is, and the batch says so.
  struct Case {
    const char* what;
    std::string target;
  };
  t.tree.write("mine/notes.txt", "keep me");
  t.tree.write("a-file", "keep me too");
  t.tree.folder("empty");
  for (const Case& c : {Case{"a folder of other files", "mine"}, Case{"a file", "a-file"}}) {
    const fs::path target = t.tree.path(c.target);
    const auto before = snapshot(t.tree.path());
    const ProcessResult result =
        run_batch_in_process({"-i", t.in.string(), "-o", t.out.string(), "--html-report", target.string()});
    EXPECT_EQ(result.status, 1) << c.what;
    EXPECT_EQ(result.err.find("cobridge: cannot write the HTML report " + target.string() + ": "), 0u) << result.err;
    EXPECT_TRUE(snapshot(t.tree.path()) == before) << c.what;  // nothing staged is left either
  }
  const ProcessResult nested = run_batch_in_process(
      {"-i", t.in.string(), "-o", t.out.string(), "--html-report", t.tree.path("new/deeper/site").string()});
  EXPECT_EQ(nested.status, 0) << nested.err;
  EXPECT_TRUE(fs::exists(t.tree.path("new/deeper/site/index.html")));
  const ProcessResult into_empty =
      run_batch_in_process({"-i", t.in.string(), "-o", t.out.string(), "--html-report", t.tree.path("empty").string()});
  EXPECT_EQ(into_empty.status, 0) << into_empty.err;
  EXPECT_TRUE(fs::exists(t.tree.path("empty/index.html")));
}

TEST(HtmlReport, WrittenWhenTheBatchEndsEarly) {
  TempTree tree;
  tree.folder("empty");
  const struct {
    const char* what;
    std::string input;
    int status;
    const char* shown;
  } cases[] = {
      {"missing input folder", tree.path("absent").string(), 1, "Input directory does not exist: "},
      {"no file found", tree.path("empty").string(), 0, "<b>0</b><span>Files</span>"},
  };
  for (const auto& c : cases) {
    const fs::path html = tree.path("report");
    const ProcessResult result =
        run_batch_in_process({"-i", c.input, "-o", tree.path("out").string(), "--html-report", html.string()});
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_EQ(result.err, "") << c.what;
    EXPECT_NE(read_text(html / "index.html").find(c.shown), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace cobridge
