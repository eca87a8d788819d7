/*
 * Feeds in-memory documents to the scanner and compares what comes back, mostly flattened by Trace
 * into one string, with what is expected. BytesOf plays the archive's stream and hands out the
 * bytes in pieces, so one document can be run at several piece sizes and has to give the same
 * trace at each. Next() moves the scanner on, and Name(), Attribute() and Text() then describe the
 * token it stands on.
 */
#include "platform/spreadsheet/XmlScanner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace spreadsheet {
namespace {

using Token = XmlScanner::Token;

// The part's bytes `step` at a time, so that every token is also met cut at each of its bytes.
XmlScanner::Source BytesOf(const std::string& xml, size_t step) {
  // The lambda keeps its own copy of the document, so it may outlive the caller's string; `at`
  // counts what has been handed out.
  return [xml, step, at = size_t(0)](char* into, size_t size) mutable {
    // With 5 bytes in all and a step of 4096 the first call gives 5 and the next gives 0, which
    // tells the scanner that the input has ended.
    const size_t n = std::min({step, size, xml.size() - at});
    std::copy_n(xml.data() + at, n, into);
    at += n;
    return static_cast<int64_t>(n);
  };
}

// The tokens as "<name a=v>", "text", "</name>", and the failure as "!message".
std::string Trace(const std::string& xml, size_t step, std::string_view attribute = "a") {
  XmlScanner scanner(BytesOf(xml, step));
  std::string trace;
  for (;;) {
    const Token token = scanner.Next();
    if (token == Token::Done) return trace;
    if (token == Token::Failed) return trace + "!" + scanner.ErrorText();
    if (token == Token::Start) {
      trace += "<" + std::string(scanner.Name());
      // A missing attribute and an empty one leave the same trace, so a case about a value needs a
      // non-empty one.
      if (!scanner.Attribute(attribute).empty()) trace += " " + std::string(scanner.Attribute(attribute));
      trace += ">";
    }
    if (token == Token::End) trace += "</" + std::string(scanner.Name()) + ">";
    if (token == Token::Text) trace += "[" + std::string(scanner.Text()) + "]";
  }
}

TEST(XmlScanner, GivesElementsByLocalNameAttributesAndTextWithReferencesResolved) {
  struct Case {
    std::string xml, trace;
  } cases[] = {
      {R"(<?xml version="1.0" encoding="UTF-8"?><x:a a="1"><b a='t&amp;&#65;&#x42;'/>hi</x:a>)",
       "<a 1><b t&AB></b>[hi]</a>"},
      // Blanks in tags, a '>' inside a value, a comment, an instruction and a CDATA section.
      {"<a\n a = \"p>q\" ><!-- <b> --><?pi <b>?><![CDATA[<&>]]>&lt;&gt;&quot;&apos;</a >\n",
       "<a p>q>[<&>][<>\"']</a>"},
      {"\xEF\xBB\xBF<a>&#xE9;</a>", "<a>[\xC3\xA9]</a>"},
  };
  for (const Case& c : cases) {
    for (const size_t step : {size_t(1), size_t(7), c.xml.size()}) {
      EXPECT_EQ(Trace(c.xml, step), c.trace) << c.xml << " by " << step;
    }
  }
}

// The byte in a message is where the refused token begins, not the exact spot of the error: a bad
// reference inside the first tag is reported at 0. Input that stops after a complete token gives
// its length, 6 for two open tags, while a tag cut short gives its start, 3.
TEST(XmlScanner, RefusesWhatIsNotWellFormedAndSaysWhere) {
  struct Case {
    std::string xml, trace;
  } cases[] = {
      {"<a><b></a>", "<a><b>!an element ends that is not the one open (byte 6 of its part)"},
      {"<a><b>", "<a><b>!it ends before its elements do (byte 6 of its part)"},
      {"<a><b", "<a>!it ends before its elements do (byte 3 of its part)"},
      {"<a>&nbsp;</a>", "<a>!it holds a reference that XML does not define (byte 3 of its part)"},
      {"<a>&;&#;</a>", "<a>!it holds a reference that XML does not define (byte 3 of its part)"},
      {"<a>&#;</a>", "<a>!it holds a reference that XML does not define (byte 3 of its part)"},
      {"<a b=\"&#0;\"/>", "!it holds a reference that XML does not define (byte 0 of its part)"},
      {"<a b=1/>", "!a tag is malformed (byte 0 of its part)"},
      {"<a/><b/>", "<a></a>!it holds content outside its root element (byte 4 of its part)"},
      {"x<a/>", "!it holds content outside its root element (byte 0 of its part)"},
      {"<!DOCTYPE a [<!ENTITY e \"ee\">]><a>&e;</a>",
       "!it declares a document type, which no workbook part holds (byte 0 of its part)"},
      {" ", "!it holds no element (byte 1 of its part)"},
  };
  for (const Case& c : cases) {
    for (const size_t step : {size_t(1), c.xml.size()}) {
      EXPECT_EQ(Trace(c.xml, step), c.trace) << c.xml << " by " << step;
    }
  }
}

TEST(XmlScanner, BoundsTheDepthAndATokensLength) {
  std::string nested, opened;
  for (int i = 0; i < 257; ++i) nested += "<a>";
  for (int i = 0; i < 256; ++i) opened += "<a>";
  EXPECT_EQ(Trace(nested, 4096), opened + "!its elements nest deeper than the 256 levels that can be read");
  // Twice the bound, so that the token is cut wherever the part's pieces end.
  const std::string longText = "<a>" + std::string(size_t(2) << 20, 'x') + "</a>";
  EXPECT_TRUE(Trace(longText, 1 << 16) == "<a>!one of its elements is longer than the 1 MB that can be read");
  const std::string longTag = "<a b=\"" + std::string(size_t(2) << 20, 'x') + "\"/>";
  EXPECT_TRUE(Trace(longTag, 1 << 16) == "!one of its elements is longer than the 1 MB that can be read");
  // A negative count from the source means that reading failed; this message carries no byte
  // position.
  XmlScanner failing([](char*, size_t) { return int64_t(-1); });
  EXPECT_EQ(failing.Next(), Token::Failed);
  EXPECT_EQ(failing.ErrorText(), "the archive cannot be inflated");
}

TEST(XmlScanner, SkipsAnElementToItsEnd) {
  XmlScanner scanner(BytesOf("<r><c a=\"1\"><v>1</v><is><t>x</t></is></c><c a=\"2\"/></r>", 3));
  ASSERT_EQ(scanner.Next(), Token::Start);
  ASSERT_EQ(scanner.Next(), Token::Start);
  // Called on a start tag, it consumes everything through the matching end tag, so the next token
  // is the second c and not v.
  ASSERT_TRUE(scanner.SkipElement());
  ASSERT_EQ(scanner.Next(), Token::Start);
  EXPECT_EQ(scanner.Attribute("a"), "2");
  // An element closed in its own tag still has an End token, which the skip takes too; otherwise
  // the next End would be named c.
  ASSERT_TRUE(scanner.SkipElement());
  EXPECT_EQ(scanner.Next(), Token::End);
  EXPECT_EQ(scanner.Name(), "r");
  EXPECT_EQ(scanner.Next(), Token::Done);
}

}  // namespace
}  // namespace spreadsheet
