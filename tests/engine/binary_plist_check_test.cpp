// A binary property list is measured on its own tables before the reader builds anything: sharing is fine
// within what a description can hold; a list that stands for a huge or endless tree is refused at once.

#include "engine/binary_plist_check.h"

#include <gtest/gtest.h>

#include "engine/particle_description.h"
#include "support/binary_plist_writer.h"

namespace {

using testing_support::BinaryPlistWriter;

std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// `depth` arrays inside one another, each holding only the next, around an empty one.
std::string nestedArrays(std::uint32_t depth) {
  BinaryPlistWriter plist;
  for (std::uint32_t i = 0; i + 1 < depth; ++i) plist.array({plist.next() + 1});
  plist.array({});
  return plist.file(0);
}

// A description whose start and end colours are one shared array: what a binary writer may well produce.
std::string sharedColourDescription() {
  BinaryPlistWriter plist;
  const auto key = [&](const char* name) { return plist.string(name); };
  const auto colour = plist.array({plist.real(1), plist.real(0.5), plist.real(0), plist.real(1)});
  const auto top = plist.dictionary({{key("format"), plist.string(engine::kParticleFormat)},
                                     {key("texture"), plist.string("spark.png")},
                                     {key("maxParticles"), plist.integer(50)},
                                     {key("emissionRate"), plist.real(100)},
                                     {key("lifespan"), plist.real(0.4)},
                                     {key("startColor"), colour},
                                     {key("endColor"), colour}});
  return plist.file(top);
}

TEST(BinaryPlistCheck, ListsWithinTheLimitsPassAndSoDoesXml) {
  const std::string description = sharedColourDescription();
  EXPECT_EQ(engine::binaryPlistProblem(bytesOf(description)), "");
  std::string error;
  const auto parsed = engine::parseParticleDescription(bytesOf(description), &error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->endColor[1], 0.5) << "a shared array is read in each place";
  EXPECT_EQ(engine::binaryPlistProblem(bytesOf(nestedArrays(32))), "") << "the deepest nesting taken";
  EXPECT_EQ(engine::binaryPlistProblem(bytesOf(testing_support::doublingArraysPlist(11))), "")
      << "2047 arrays once read";
  EXPECT_EQ(engine::binaryPlistProblem(bytesOf("<?xml version=\"1.0\"?><plist><array/></plist>")), "");
}

TEST(BinaryPlistCheck, ListsThatStandForTooMuchAreRefused) {
  // A string of 1000 bytes held 100 times in one array: 100 KB of text once read.
  BinaryPlistWriter shared;
  const auto text = shared.string(std::string(1000, 'x'));
  const auto many = shared.array(std::vector<BinaryPlistWriter::Ref>(100, text));
  // Object 1, 20 arrays deep, held by the top and by the innermost of 20 other arrays: 41 deep the second time,
  // where it is met already measured.
  BinaryPlistWriter twice;
  const auto top = twice.array({1, 21});
  for (int i = 0; i < 19; ++i) twice.array({twice.next() + 1});
  twice.array({});
  for (int i = 0; i < 20; ++i) twice.array({i + 1 < 20 ? twice.next() + 1 : 1});
  // An array that holds itself, and one that holds an array holding the first.
  BinaryPlistWriter itself;
  itself.array({0});
  BinaryPlistWriter loop;
  loop.array({1});
  loop.array({0});
  struct Case {
    const char* what;
    std::string file;
    const char* reason;
  };
  const Case cases[] = {
      {"arrays holding the next twice, 30 deep", testing_support::doublingArraysPlist(30),
       "would expand to more than 4096 objects"},
      {"arrays holding the next twice, 12 deep (4095 arrays, one too many with the top)",
       testing_support::doublingArraysPlist(13), "would expand to more than 4096 objects"},
      {"one string held 100 times", shared.file(many), "would expand to more than 65536 bytes of strings and data"},
      {"33 arrays deep", nestedArrays(33), "nests more than 32 deep"},
      {"3,000 arrays deep, about as deep as 16 KB can nest", nestedArrays(3000), "nests more than 32 deep"},
      {"a shared object deeper in its second place", twice.file(top), "nests more than 32 deep"},
      {"an array holding itself", itself.file(0), "holds itself"},
      {"two arrays holding each other", loop.file(0), "holds itself"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(engine::binaryPlistProblem(bytesOf(c.file)).find(c.reason), std::string::npos)
        << c.what << ": " << engine::binaryPlistProblem(bytesOf(c.file));
    std::string error;
    EXPECT_FALSE(engine::parseParticleDescription(bytesOf(c.file), &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
  }
}

// Tables that point outside the file are refused by the check itself, which must never read past the bytes.
TEST(BinaryPlistCheck, TablesOutsideTheFileAreDamage) {
  const std::string whole = sharedColourDescription();
  const std::size_t trailer = whole.size() - 32;
  const auto number = [&](std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | static_cast<std::uint8_t>(whole[at + i]);
    return value;
  };
  // The file with `width` bytes at `at` replaced by `value`.
  const auto with = [&](std::size_t at, std::size_t width, std::uint64_t value) {
    std::string file = whole;
    for (std::size_t i = width; i-- > 0; value >>= 8) file[at + i] = static_cast<char>(value & 0xff);
    return file;
  };
  const std::size_t offsetWidth = static_cast<std::uint8_t>(whole[trailer + 6]);
  const std::uint64_t count = number(trailer + 8, 8), table = number(trailer + 24, 8);
  BinaryPlistWriter beyond;
  beyond.array({5});
  const std::string cases[] = {
      whole.substr(0, 20),                                          // shorter than a trailer
      with(trailer + 6, 1, 0),                                      // offsets 0 bytes wide
      with(trailer + 7, 1, 9),                                      // references 9 bytes wide
      with(trailer + 8, 8, count + 1),                              // more objects than the table holds
      with(trailer + 16, 8, count),                                 // the top beyond the objects
      with(trailer + 24, 8, 0),                                     // the table over the signature
      with(trailer + 24, 8, trailer + 1),                           // the table in the trailer
      with(table + (count - 1) * offsetWidth, offsetWidth, table),  // the top object's offset in the table
      beyond.file(0),                                               // a reference past the last object
  };
  for (const std::string& file : cases) {
    const std::string problem = engine::binaryPlistProblem(bytesOf(file));
    EXPECT_NE(problem.find("damaged"), std::string::npos) << problem;
  }
}

}  // namespace
