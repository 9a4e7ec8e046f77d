// The more-games link opens only a configured web address, and never anything else.

#include "engine/backend/sdl/link_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LinkOpener, OnlyHttpAndHttpsAddressesAreWeb) {
  struct Case {
    const char* url;
    bool web;
  };
  // The scheme is matched case-sensitively, something must follow it, and a space or line break
  // later in the address still rejects it.
  const Case cases[] = {
      {"https://example.org/games", true},
      {"http://example.org", true},
      {"HTTPS://example.org", false},  // kept strict: what the setting says is what is opened
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.org/a b", false},
      {"https://example.org/;rm -rf ~", false},
      {"https://example.org/\n", false},
      {"", false},
      {"example.org", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::isWebUrl(c.url), c.web) << c.url;
}

// Records what the opener does instead of launching anything; the second callback reports success.
// Both callbacks capture this, so a Fake must stay where it was built, and the vectors are
// declared first so that they outlive the opener.
struct Fake {
  std::vector<std::string> messages;
  std::vector<std::string> opened;
  engine::LinkOpener opener{[this](const std::string& m) { messages.push_back(m); },
                            [this](const std::string& url) {
                              opened.push_back(url);
                              return true;
                            }};
};

TEST(LinkOpener, UnconfiguredTextOnlySaysSo) {
  Fake fake;
  fake.opener.open("more");
  EXPECT_TRUE(fake.opened.empty());
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_EQ(fake.messages[0], "no link is configured for \"more\"");
  // Set and then emptied, so the last open() shows a removal and not just a name never set.
  fake.opener.setUrl("more", "https://example.org");
  fake.opener.setUrl("more", "");
  fake.opener.open("more");
  EXPECT_TRUE(fake.opened.empty()) << "an empty address removes the link";
}

TEST(LinkOpener, OpensTheConfiguredWebAddressAndRefusesOthers) {
  Fake fake;
  fake.opener.setUrl("more", "https://example.org/more-games");
  fake.opener.open("more");
  // This name has no address, so the list below still holds one entry.
  fake.opener.open("other");
  EXPECT_EQ(fake.opened, (std::vector<std::string>{"https://example.org/more-games"}));

  fake.opener.setUrl("more", "file:///etc/passwd");
  // Cleared after setUrl(), so the one message checked below comes from open().
  fake.messages.clear();
  fake.opener.open("more");
  // Still the one from the first open(): the replaced address isn't used as a fallback.
  EXPECT_EQ(fake.opened.size(), 1u);
  ASSERT_EQ(fake.messages.size(), 1u);
  EXPECT_NE(fake.messages[0].find("not an http or https address"), std::string::npos) << fake.messages[0];
}

}  // namespace
