#include "url.h"

#include <gtest/gtest.h>

namespace cefedition {
namespace {

std::string Spec(std::string_view text) {
  const std::optional<Url> url = ParseUrl(text);
  return url ? url->spec : "(none)";
}

std::string Resolved(std::string_view base, std::string_view text) {
  const std::optional<Url> url = ResolveUrl(*ParseUrl(base), text);
  return url ? url->spec : "(none)";
}

TEST(UrlTest, SplitsAUrlIntoItsParts) {
  const std::optional<Url> url = ParseUrl("https://me:secret@Example.com:8443/a/b.html?x=1&y#top");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->spec, "https://me:secret@example.com:8443/a/b.html?x=1&y#top");
  EXPECT_EQ(url->scheme, "https");
  EXPECT_EQ(url->username, "me");
  EXPECT_EQ(url->password, "secret");
  EXPECT_EQ(url->host, "example.com");
  EXPECT_EQ(url->port, "8443");
  EXPECT_EQ(url->path, "/a/b.html");
  EXPECT_EQ(url->query, "x=1&y");
  EXPECT_EQ(url->fragment, "top");
  EXPECT_EQ(OriginOf(*url), "https://example.com:8443/");
}

TEST(UrlTest, WritesUrlsAsTheBrowserDoes) {
  EXPECT_EQ(Spec("HTTP://EXAMPLE.com"), "http://example.com/");
  EXPECT_EQ(Spec("http://x:80/"), "http://x/");
  EXPECT_EQ(Spec("https://x:443/"), "https://x/");
  EXPECT_EQ(Spec("http://x:443/"), "http://x:443/");
  EXPECT_EQ(Spec("http://x:/"), "http://x/");
  EXPECT_EQ(Spec("http://x?q"), "http://x/?q");
  EXPECT_EQ(Spec("http:\\\\x\\y"), "http://x/y");
  EXPECT_EQ(Spec("http:x"), "http://x/");
  EXPECT_EQ(Spec("  http://x/\n y "), "http://x/%20y");
  EXPECT_EQ(Spec("http://x/a b\"<>`{}?a b'#a b"),
            "http://x/a%20b%22%3C%3E%60%7B%7D?a%20b%27#a%20b");
  EXPECT_EQ(Spec("http://x/?"), "http://x/?");
  EXPECT_EQ(Spec("http://x/#"), "http://x/#");
  EXPECT_EQ(Spec("http://x/\xC3\xA4\xFF"), "http://x/%C3%A4%EF%BF%BD");
}

TEST(UrlTest, ResolvesDotSegments) {
  EXPECT_EQ(Spec("http://x/a/./b/../c"), "http://x/a/c");
  EXPECT_EQ(Spec("http://x/%2e%2E/%2e/a"), "http://x/a");
  EXPECT_EQ(Spec("http://x/a/.."), "http://x/");
  EXPECT_EQ(Spec("http://x/a/."), "http://x/a/");
  EXPECT_EQ(Spec("http://x/../../a"), "http://x/a");
  EXPECT_EQ(Spec("http://x/..."), "http://x/...");
}

TEST(UrlTest, LeavesOpaqueUrlsAlone) {
  EXPECT_EQ(Spec("about:blank"), "about:blank");
  EXPECT_EQ(Spec("JavaScript:void 0"), "javascript:void 0");
  EXPECT_EQ(Spec("data:text/html,<b>x"), "data:text/html,<b>x");
  EXPECT_EQ(Spec("custom://Host/../Path"), "custom://Host/../Path");
  EXPECT_EQ(OriginOf(*ParseUrl("about:blank")), "");
  EXPECT_TRUE(ParseUrl("custom://host/path")->host.empty());
}

TEST(UrlTest, ReadsFileUrlsWithAndWithoutDrive) {
  EXPECT_EQ(Spec("file:///c:/x/../y"), "file:///C:/y");
  EXPECT_EQ(Spec("file:c:\\x"), "file:///C:/x");
  EXPECT_EQ(Spec("file:///c|/x"), "file:///C:/x");
  EXPECT_EQ(Spec("file://c:/x"), "file:///C:/x");
  EXPECT_EQ(Spec("file:///C:/../.."), "file:///C:/");
  EXPECT_EQ(Spec("file://server/share"), "file://server/share");
  EXPECT_EQ(Spec("file:///etc/hosts"), "file:///etc/hosts");
  EXPECT_EQ(Spec("file://server:80/x"), "(none)");
}

TEST(UrlTest, WritesHostsInOneForm) {
  EXPECT_EQ(Spec("http://0x7F.1/"), "http://127.0.0.1/");
  EXPECT_EQ(Spec("http://0177.0.0.01/"), "http://127.0.0.1/");
  EXPECT_EQ(Spec("http://4294967295/"), "http://255.255.255.255/");
  EXPECT_EQ(Spec("http://[1:0:0:2:0:0:0:3]/"), "http://[1:0:0:2::3]/");
  EXPECT_EQ(Spec("http://[::FFFF:1.2.3.4]:8080/"), "http://[::ffff:102:304]:8080/");
  EXPECT_EQ(Spec("http://[::]/"), "http://[::]/");
  EXPECT_EQ(Spec("http://b\xC3\xBC"
                 "cher.example/"),
            "http://xn--bcher-kva.example/");
  EXPECT_EQ(Spec("http://%65xample/"), "http://example/");
}

TEST(UrlTest, RefusesWhatIsNoUrl) {
  for (const char* text : {"",
                           ":",
                           "foo",
                           "/path",
                           "//host",
                           "1http://x",
                           "http://",
                           "http:///",
                           "http://:80/",
                           "http://a b/",
                           "http://a<b/",
                           "http://x:99999/",
                           "http://x:8a/",
                           "http://1.2.3.999/",
                           "http://1.2.3.4.5/",
                           "http://4294967296/",
                           "http://[::1/",
                           "http://[1:2]/",
                           "http://[:::]/",
                           "http://[1:2:3:4:5:6:7:8:9]/",
                           "http://[1::2::3]/",
                           "http://[::1.2.3]/",
                           "http://[::01.2.3.4]/",
                           "http://%ff/",
                           "http://%00/",
                           "http://@/"}) {
    EXPECT_EQ(Spec(text), "(none)") << text;
  }
}

// The examples of RFC 3986, section 5.4, as far as browsers follow it.
TEST(UrlTest, ResolvesRelativeUrls) {
  const std::string base = "http://a/b/c/d;p?q#z";
  const struct {
    std::string_view text;
    std::string_view expected;
  } kCases[] = {
      {"g:h", "g:h"},
      {"g", "http://a/b/c/g"},
      {"./g", "http://a/b/c/g"},
      {"g/", "http://a/b/c/g/"},
      {"/g", "http://a/g"},
      {"//g", "http://g/"},
      {"\\\\g", "http://g/"},
      {"?y", "http://a/b/c/d;p?y"},
      {"g?y", "http://a/b/c/g?y"},
      {"#s", "http://a/b/c/d;p?q#s"},
      {"g#s", "http://a/b/c/g#s"},
      {"", "http://a/b/c/d;p?q"},
      {".", "http://a/b/c/"},
      {"..", "http://a/b/"},
      {"../..", "http://a/"},
      {"../../../../g", "http://a/g"},
      {"g;x=1/../y", "http://a/b/c/y"},
      {"http:g", "http://a/b/c/g"},
      {"https:g", "https://g/"},
      {"http://", "(none)"},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(Resolved(base, test.text), test.expected) << test.text;
  }
}

TEST(UrlTest, ResolvesAgainstFilesAndOpaqueUrls) {
  EXPECT_EQ(Resolved("file:///C:/a/b", "c"), "file:///C:/a/c");
  EXPECT_EQ(Resolved("file:///C:/a/b", "/c"), "file:///C:/c");
  EXPECT_EQ(Resolved("file:///a/b", "/c"), "file:///c");
  EXPECT_EQ(Resolved("about:blank", "#x"), "about:blank#x");
  EXPECT_EQ(Resolved("about:blank", "x"), "(none)");
}

TEST(UrlTest, MakesUrlsOfParts) {
  UrlParts parts;
  parts.scheme = "http";
  EXPECT_FALSE(MakeUrl(parts));
  parts.host = "Example.com";
  EXPECT_EQ(MakeUrl(parts)->spec, "http://example.com/");
  parts.username = "me";
  parts.password = "pw";
  parts.port = "81";
  parts.path = "/a";
  parts.query = "q";
  parts.fragment = "f";
  EXPECT_EQ(MakeUrl(parts)->spec, "http://me:pw@example.com:81/a?q#f");
  parts.port = "x";
  EXPECT_FALSE(MakeUrl(parts));
}

TEST(UrlTest, StripsReferrers) {
  EXPECT_EQ(AsReferrer(*ParseUrl("https://me:pw@x/a?b#c")), "https://x/a?b");
  EXPECT_EQ(AsReferrer(*ParseUrl("file:///C:/x")), "");
}

TEST(UrlTest, ReadsHugeTexts) {
  const std::string path(1'000'000, 'a');
  EXPECT_EQ(Spec("http://x/" + path), "http://x/" + path);
  EXPECT_EQ(Spec("http://x/" + std::string(1'000'000, '/')).size(), 9u + 1'000'000);
  EXPECT_EQ(Spec("http://" + std::string(100'000, '[')), "(none)");
}

}  // namespace
}  // namespace cefedition
