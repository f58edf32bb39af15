// What happens when this side calls the engine: arguments, results and counts, on structures that
// the test plays the engine with, and on values of the engine's own.

#include <gtest/gtest.h>

#include <string>

#include "counted_struct.h"
#include "include/cef_browser.h"
#include "include/cef_client.h"
#include "include/cef_command_line.h"
#include "include/cef_cookie.h"
#include "include/cef_parser.h"
#include "include/cef_request.h"
#include "include/cef_values.h"

namespace cefbinding {
namespace {

class OutgoingCallTest : public testing::Test {
 protected:
  ~OutgoingCallTest() override { EXPECT_EQ(LiveObjects(), at_first_); }

 private:
  const LiveObjects at_first_;
};

class Visitor final : public CefStringVisitor {
 public:
  explicit Visitor(bool& gone) : gone_(gone) {}
  ~Visitor() override { gone_ = true; }
  void Visit(const CefString& string) override { visited = string; }

  CefString visited;

 private:
  bool& gone_;

  IMPLEMENT_REFCOUNTING(Visitor);
};

// A frame whose engine is the test.
struct Frame : CountedStruct<capi::cef_frame_t> {
  capi::cef_string_visitor_t* visitor = nullptr;
  CountedStruct<capi::cef_browser_t> browser;
  int calls = 0;

  Frame() {
    get_source = [](capi::cef_frame_t* self, capi::cef_string_visitor_t* given) {
      static_cast<Frame*>(self)->visitor = given;
    };
    get_browser = [](capi::cef_frame_t* self) {
      return reinterpret_cast<uint64_t>(static_cast<Frame*>(self)->browser.Give());
    };
    load_url = [](capi::cef_frame_t* self, cef_string_utf16_t*) {
      ++static_cast<Frame*>(self)->calls;
    };
  }
};

TEST_F(OutgoingCallTest, WrapperHoldsOneReference) {
  Frame frame;
  {
    const CefRefPtr<CefFrame> wrapped = Rewrap<CefFrame>(frame.Give());
    const CefRefPtr<CefFrame> same = wrapped;
    EXPECT_EQ(frame.references, 1);
  }
  EXPECT_EQ(frame.references, 0);
}

TEST_F(OutgoingCallTest, ObjectThatIsReturnedIsReleasedOnce) {
  Frame frame;
  const CefRefPtr<CefFrame> wrapped = Rewrap<CefFrame>(frame.Give());
  EXPECT_TRUE(wrapped->GetBrowser());
  EXPECT_EQ(frame.browser.references, 0);
}

TEST_F(OutgoingCallTest, ObjectOfTheEngineGoesBackAsItself) {
  CountedStruct<capi::cef_browser_t> first;
  CountedStruct<capi::cef_browser_t> second;
  first.is_same = [](capi::cef_browser_t* self, capi::cef_browser_t* that) {
    const int same = self == that;
    BaseOf(that)->release(BaseOf(that));
    return same;
  };
  const CefRefPtr<CefBrowser> one = Rewrap<CefBrowser>(first.Give());
  const CefRefPtr<CefBrowser> same = Rewrap<CefBrowser>(first.Give());
  const CefRefPtr<CefBrowser> other = Rewrap<CefBrowser>(second.Give());
  EXPECT_TRUE(one->IsSame(same));
  EXPECT_FALSE(one->IsSame(other));
  EXPECT_EQ(first.references, 2);
  EXPECT_EQ(second.references, 1);
}

TEST_F(OutgoingCallTest, ObjectOfThisSideLivesAsLongAsTheEngineKeepsIt) {
  Frame frame;
  bool gone = false;
  const CefRefPtr<CefFrame> wrapped = Rewrap<CefFrame>(frame.Give());
  wrapped->GetSource(new Visitor(gone));
  ASSERT_TRUE(frame.visitor);
  EXPECT_FALSE(gone);
  BaseOf(frame.visitor)->release(BaseOf(frame.visitor));
  EXPECT_TRUE(gone);
}

TEST_F(OutgoingCallTest, NullObjectGoesOutAsNull) {
  Frame frame;
  Rewrap<CefFrame>(frame.Give())->GetSource(nullptr);
  EXPECT_EQ(frame.visitor, nullptr);
}

TEST_F(OutgoingCallTest, FunctionThatTheEngineLacksGivesNothing) {
  Frame frame;
  const CefRefPtr<CefFrame> wrapped = Rewrap<CefFrame>(frame.Give());
  EXPECT_FALSE(wrapped->IsValid());
  EXPECT_TRUE(wrapped->GetURL().empty());
  EXPECT_FALSE(wrapped->GetParent());
  wrapped->Copy();
}

TEST_F(OutgoingCallTest, EmptyTextThatIsNeededMakesNoCall) {
  Frame frame;
  const CefRefPtr<CefFrame> wrapped = Rewrap<CefFrame>(frame.Give());
  wrapped->LoadURL("");
  EXPECT_EQ(frame.calls, 0);
  wrapped->LoadURL("http://a.test/");
  EXPECT_EQ(frame.calls, 1);
}

// ---- on the engine's own values ----

TEST_F(OutgoingCallTest, TextsComeBackWhole) {
  const CefRefPtr<CefListValue> list = CefListValue::Create();
  ASSERT_TRUE(list);
  size_t index = 0;
  for (const std::u16string& text :
       {std::u16string(), std::u16string(1'000'000, u'y'), std::u16string(u"ä\xD83D\xDE00")}) {
    EXPECT_TRUE(list->SetString(index, text));
    EXPECT_EQ(list->GetString(index).ToString16(), text);
    ++index;
  }
  EXPECT_EQ(list->GetSize(), 3u);
}

TEST_F(OutgoingCallTest, TextWithUnpairedSurrogatesComesBackValid) {
  const CefRefPtr<CefValue> value = CefValue::Create();
  EXPECT_TRUE(value->SetString(std::u16string{u'a', 0xD800, u'b'}));
  EXPECT_EQ(value->GetString().ToString16(),
            u"a\xFFFD"
            u"b");
}

TEST_F(OutgoingCallTest, NumbersKeepTheirLimits) {
  const CefRefPtr<CefDictionaryValue> values = CefDictionaryValue::Create();
  values->SetInt("low", INT_MIN);
  values->SetInt("high", INT_MAX);
  values->SetBool("yes", true);
  values->SetDouble("real", 1.5e300);
  EXPECT_EQ(values->GetInt("low"), INT_MIN);
  EXPECT_EQ(values->GetInt("high"), INT_MAX);
  EXPECT_TRUE(values->GetBool("yes"));
  EXPECT_EQ(values->GetDouble("real"), 1.5e300);
  EXPECT_EQ(values->GetType("real"), VTYPE_DOUBLE);
}

TEST_F(OutgoingCallTest, ListsComeOutOfTheEngine) {
  const CefRefPtr<CefDictionaryValue> values = CefDictionaryValue::Create();
  values->SetNull("b");
  values->SetNull("a");
  CefDictionaryValue::KeyList keys = {"left over"};
  EXPECT_TRUE(values->GetKeys(keys));
  // The engine gets the list as it is, and adds to it.
  EXPECT_EQ(keys, (CefDictionaryValue::KeyList{"left over", "a", "b"}));
}

TEST_F(OutgoingCallTest, MapsGoBothWays) {
  const CefRefPtr<CefRequest> request = CefRequest::Create();
  const CefRequest::HeaderMap sent = {{"A", "1"}, {"A", "2"}, {"B", ""}};
  request->SetHeaderMap(sent);
  CefRequest::HeaderMap received = {{"left", "over"}};
  request->GetHeaderMap(received);
  EXPECT_EQ(received, sent);

  const CefRefPtr<CefCommandLine> line = CefCommandLine::CreateCommandLine();
  line->InitFromString("program.exe --One=1 --two");
  CefCommandLine::SwitchMap switches;
  line->GetSwitches(switches);
  EXPECT_EQ(switches, (CefCommandLine::SwitchMap{{"one", "1"}, {"two", ""}}));
}

TEST_F(OutgoingCallTest, ArraysOfObjectsComeOutOfTheEngine) {
  const CefRefPtr<CefPostData> data = CefPostData::Create();
  CefPostData::ElementVector elements;
  data->GetElements(elements);
  EXPECT_TRUE(elements.empty());
  for (const char* bytes : {"one", "three"}) {
    const CefRefPtr<CefPostDataElement> element = CefPostDataElement::Create();
    element->SetToBytes(std::string(bytes).size(), bytes);
    EXPECT_TRUE(data->AddElement(element));
  }
  data->GetElements(elements);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[1]->GetBytesCount(), 5u);
}

TEST_F(OutgoingCallTest, StructuresAreFilledByTheEngine) {
  CefURLParts parts;
  EXPECT_TRUE(CefParseURL("http://user:pass@a.test:81/path?q#f", parts));
  EXPECT_EQ(CefString(&parts.host).ToString(), "a.test");
  EXPECT_EQ(CefString(&parts.port).ToString(), "81");
  EXPECT_FALSE(CefParseURL("", parts));
  CefString url;
  EXPECT_TRUE(CefCreateURL(parts, url));
  EXPECT_EQ(url.ToString(), "http://user:pass@a.test:81/path?q#f");
}

TEST_F(OutgoingCallTest, BytesGoBothWays) {
  EXPECT_EQ(CefBase64Encode("a\0b", 3).ToString(), "YQBi");
  const CefRefPtr<CefBinaryValue> bytes = CefBase64Decode("YQBi");
  ASSERT_TRUE(bytes);
  char read[3] = {};
  EXPECT_EQ(bytes->GetData(read, sizeof(read), 0), 3u);
  EXPECT_EQ(std::string(read, 3), std::string("a\0b", 3));
  EXPECT_FALSE(CefBase64Decode("*"));
  EXPECT_TRUE(CefBase64Encode(nullptr, 3).empty());
}

// ---- once the engine has ended ----

using EndedEngineTest = OutgoingCallTest;

TEST_F(EndedEngineTest, NothingIsCalledOrReleased) {
  Frame frame;
  {
    const CefRefPtr<CefFrame> wrapped = Rewrap<CefFrame>(frame.Give());
    SetEngineHasEnded();
    wrapped->LoadURL("http://a.test/");
    EXPECT_FALSE(wrapped->GetBrowser());
    EXPECT_FALSE(wrapped->HasOneRef());
    EXPECT_FALSE(CefListValue::Create());
  }
  EXPECT_EQ(frame.calls, 0);
  EXPECT_EQ(frame.references, 1);
}

}  // namespace
}  // namespace cefbinding
