// The table of figures gathered from several runs: a figure survives its trip through a child's line, the median
// run decides met or MISSED, and the cases are run by families with a filter that names exactly them.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "bench/case_runner.h"
#include "bench/figure_table.h"

namespace bench {
namespace {

// Builds the figure shared by the tests below, with a goal of at most 1, so the value alone
// decides the verdict: 0.33 meets it and 2.45 does not. The fields left out keep their defaults,
// under which the figure counts as measured.
Figure growth(double value, std::string note = "") {
  return {"heap growth", value, "MiB", atMost(1), std::move(note)};
}

TEST(FigureLineTest, AFigureComesBackAsItWasWritten) {
  // Each row strains a different part of the format. A third of a million has no short decimal
  // form, so the line must carry enough digits to restore the same double. The second row is an
  // unmeasured figure, and the third has a negative value and a goal that is only reported.
  const Figure cases[] = {
      {"touch flood\tevents", 1.0e6 / 3, "/s", atLeast(100000, ">= 100000"), "line one\nline two", true, "nothing"},
      {"malloc calls", 14, "", atMost(0, "0"), "", false, "in software,\tdummy driver"},
      {"peak resident", -0.125, "MiB", reported(), "a note", true, ""},
  };
  for (const Figure& f : cases) {
    const auto back = parseFigureLine(figureLine("8a", f));
    ASSERT_TRUE(back) << figureLine("8a", f);
    EXPECT_EQ(back->first, "8a");
    EXPECT_EQ(back->second.value, f.value);
    EXPECT_EQ(back->second.unit, f.unit);
    // Kind, limit and text of the goal all make the trip, so the reader of the line can judge the
    // figure without knowing the case that produced it.
    EXPECT_EQ(back->second.goal.kind, f.goal.kind);
    EXPECT_EQ(back->second.goal.limit, f.goal.limit);
    EXPECT_EQ(back->second.goal.text, f.goal.text);
    EXPECT_EQ(back->second.measured, f.measured);
    // Only the length is compared because the tab in "in software,\tdummy driver" is replaced by
    // one space: the text changes but its size does not. The same holds for the line break in the
    // note.
    EXPECT_EQ(back->second.drawnBy.size(), f.drawnBy.size());
    EXPECT_EQ(back->second.drawnBy.find_first_of("\t\n"), std::string::npos);
    // Tabs and line breaks would split the line: they come back as spaces.
    EXPECT_EQ(back->second.what.find_first_of("\t\n"), std::string::npos);
    EXPECT_EQ(back->second.note.find_first_of("\t\n"), std::string::npos);
    EXPECT_EQ(back->second.note.size(), f.note.size());
  }
}

// A child's output mixes figures with other text, so the parser has to refuse whatever is not a
// complete figure. The hand-written lines each break one rule: an empty identifier, a value that
// is not a number, and a measured flag other than a digit. The last line has a field too many.
TEST(FigureLineTest, OtherLinesAreNotFigures) {
  const std::string good = figureLine("1a", growth(0.5));
  for (const std::string& line : std::vector<std::string>{"", std::string("BM_StartUp/iterations:1  120 ms"), good.substr(0, good.size() / 2),
        "figure\t\tw\t1\t\tat-most\t1\t<= 1\t1\tsw\t", "figure\t1a\tw\tone\t\tat-most\t1\t<= 1\t1\tsw\t",
        "figure\t1a\tw\t1\t\tat-most\t1\t<= 1\tyes\tsw\t", good + "\textra"})
    EXPECT_FALSE(parseFigureLine(line)) << line;
}

TEST(FigureRunsTest, TheMedianRunDecidesAndGivesItsNote) {
  struct Case {
    std::vector<double> runs;
    double median, lowest, highest;
    bool met;
  };
  // In the last row the sorted runs are 0.1, 0.2, 3.0 and 4.0. The lower middle value, 0.2, meets
  // the goal, while the average of the two middle values, 1.6, would miss it and would belong to
  // no run whose note could be shown.
  const Case cases[] = {
      {{0.33, 2.45, -0.12}, 0.33, -0.12, 2.45, true},  // one run over the goal: the median still meets it
      {{2.0, 0.5, 3.0}, 2.0, 0.5, 3.0, false},         // one run under the goal: the median still misses it
      {{1.0}, 1.0, 1.0, 1.0, true},
      {{4.0, 0.2, 0.1, 3.0}, 0.2, 0.1, 4.0, true},  // an even count: the lower of the middle two, a real run
  };
  for (const Case& c : cases) {
    FigureRuns table;
    for (const double v : c.runs) table.add("8a", growth(v, "run of " + formatNumber(v)));
    const auto s = table.summary("8a");
    ASSERT_TRUE(s);
    // Exact equality is right here, as the median is one of the values added and not a computed
    // one. Its note must come from that same run.
    EXPECT_EQ(s->median.value, c.median);
    EXPECT_EQ(s->median.note, "run of " + formatNumber(c.median));
    EXPECT_EQ(s->lowest, c.lowest);
    EXPECT_EQ(s->highest, c.highest);
    EXPECT_EQ(s->runs, static_cast<int>(c.runs.size()));
    EXPECT_EQ(s->met, c.met);
  }
  // An identifier that was never added gives no summary at all, unlike one whose runs all failed
  // to measure.
  EXPECT_FALSE(FigureRuns().summary("8a"));
}

TEST(FigureRunsTest, RunsThatDidNotMeasureAreLeftOutAndNeverMeet) {
  FigureRuns table;
  Figure unmeasured{"instructions", 0, "", atMost(1.10, "<= 1.10"), "valgrind is not installed", false};
  table.add("1b", unmeasured);
  auto s = table.summary("1b");
  // The summary exists even with no measured run, so that the table can still show the note that
  // tells why.
  ASSERT_TRUE(s);
  EXPECT_EQ(s->runs, 0);
  EXPECT_FALSE(s->met);  // a value of 0 would meet "<= 1.10"
  EXPECT_EQ(s->median.note, "valgrind is not installed");

  // The earlier unmeasured run stays in the table but must not enter the median. If it counted,
  // the values would be 0 and 0.74, and the lower of the two would give 0.
  table.add("1b", {"instructions", 0.74, "", atMost(1.10, "<= 1.10"), "counted", true});
  s = table.summary("1b");
  EXPECT_EQ(s->runs, 1);
  EXPECT_TRUE(s->met);
  EXPECT_EQ(s->median.value, 0.74);

  std::ostringstream printed;
  table.print(printed);
  EXPECT_NE(printed.str().find("1 run (1 not measured)"), std::string::npos) << printed.str();
}

TEST(FigureRunsTest, TheTablePrintsMedianSpreadVerdictAndWhatDrewIt) {
  FigureRuns table;
  for (const double v : {0.33, 2.45, -0.12}) table.add("8a", growth(v, "note " + formatNumber(v)));
  table.add("8b", {"peak resident", 94.5, "MiB", reported(), "", true});
  // A value of 9 against a limit of 8 gives the table one missed figure, next to one that is met
  // and one that is only reported.
  table.add("2", {"draw calls", 9, "", atMost(8), "", true, "in software, dummy driver"});
  std::ostringstream printed;
  table.print(printed);
  const std::string text = printed.str();
  EXPECT_NE(text.find("0.330 MiB"), std::string::npos) << text;
  EXPECT_NE(text.find("-0.120 to 2.450, 3 runs"), std::string::npos) << text;
  EXPECT_NE(text.find("note 0.330"), std::string::npos) << text;
  // Only the median run's note is printed. The note of the run with 2.450 must not appear,
  // although that value does show up in the spread.
  EXPECT_EQ(text.find("note 2.450"), std::string::npos) << text;
  std::istringstream lines(text);
  std::string line;
  int rows = 0;
  while (std::getline(lines, line)) {
    ++rows;
    // Rows are recognised by the identifier at their start. The space after the 2 keeps the match
    // to that whole identifier.
    if (line.rfind("2 ", 0) == 0) {
      EXPECT_NE(line.find("MISSED"), std::string::npos) << line;
      EXPECT_NE(line.find("in software, dummy driver"), std::string::npos) << line;
    }
    if (line.rfind("8a", 0) == 0) {
      EXPECT_NE(line.find(" met "), std::string::npos) << line;
    }
    if (line.rfind("8b", 0) == 0) {
      EXPECT_EQ(line.find("met"), std::string::npos) << line;  // reported: neither met nor missed
      EXPECT_EQ(line.find("MISSED"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(rows, 4);  // the heading and three figures
}

// The family is the part of the name before the slash, or the whole name if there is none.
// BM_Warm/3 joins its family although BM_StartUp comes between, families keep the order of their
// first case, and the empty name is dropped.
TEST(CaseFamiliesTest, CasesAreGroupedByTheirFamilyInListedOrder) {
  const std::vector<CaseFamily> families =
      groupCases({"BM_Memory/iterations:1", "BM_Warm/1", "BM_Warm/2", "", "BM_StartUp", "BM_Warm/3"});
  ASSERT_EQ(families.size(), 3u);
  EXPECT_EQ(families[0].name, "BM_Memory");
  EXPECT_EQ(families[1].name, "BM_Warm");
  EXPECT_EQ(families[1].cases, (std::vector<std::string>{"BM_Warm/1", "BM_Warm/2", "BM_Warm/3"}));
  EXPECT_EQ(families[2].cases, std::vector<std::string>{"BM_StartUp"});
}

// The search accepts a match anywhere in a name, so the filter itself must be anchored at both
// ends: otherwise BM_Warm/1 would also choose BM_Warm/10 and XBM_Warm/1. Special characters must
// be escaped too, since BM_A(b)+ read as a pattern would match BM_Abb and not its own name.
TEST(CaseFamiliesTest, TheFilterChoosesExactlyTheNamedCases) {
  const std::regex filter(filterFor({"BM_Warm/1", "BM_Memory/iterations:1", "BM_A(b)+"}));
  for (const char* name : {"BM_Warm/1", "BM_Memory/iterations:1", "BM_A(b)+"})
    EXPECT_TRUE(std::regex_search(name, filter)) << name;
  for (const char* name : {"BM_Warm/10", "BM_Warm/2", "XBM_Warm/1", "BM_Memory", "BM_Abb", "BM_A(b)"})
    EXPECT_FALSE(std::regex_search(name, filter)) << name;
}

}  // namespace
}  // namespace bench
