// The tokenizer: delimiters as tokens of their own, quoted stretches, quoting plain text, and
// trimming.
#include <gtest/gtest.h>

#include <cwchar>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "src/xml/TokenIterator.h"

using _xml_util::TokenIterator;
using _xml_util::TrimWString;

namespace {

// Equality compares the flag as well as the text, so a "," split off as a delimiter does not equal
// a "," that was quoted text.
struct Token {
    std::wstring text;
    bool isDelimiter;
    bool operator==(const Token& o) const { return text == o.text && isDelimiter == o.isDelimiter; }
};

// The test framework finds this operator by argument type and uses it to print tokens when a
// comparison fails. The stream is narrow, so characters from 128 up come out as '?'.
std::ostream& operator<<(std::ostream& out, const Token& t) {
    out << (t.isDelimiter ? "delimiter " : "text ") << '"';
    for (wchar_t c : t.text) out << static_cast<char>(c < 128 ? c : '?');
    return out << '"';
}

Token D(const wchar_t* text) { return {text, true}; }
Token T(const wchar_t* text) { return {text, false}; }

// Reads until Next answers false and so leaves the iterator at its end. Tests that go on with the
// same iterator depend on that. One Token serves as the target of all calls, and its copy goes
// into the list.
std::vector<Token> Drain(TokenIterator& tokens) {
    std::vector<Token> all;
    Token t;
    while (tokens.Next(&t.text, &t.isDelimiter)) {
        all.push_back(t);
        // The check follows the push, so a stuck tokenizer yields 101 tokens and the comparison
        // fails, where the loop would otherwise run forever.
        if (all.size() > 100) break;  // a tokenizer that stops moving
    }
    return all;
}

// One source with its settings and the tokens it must give. An empty quote string switches quoting
// off, and an empty escapedQuote means that the text has no way to hold the quote itself.
struct Case {
    const wchar_t* source;
    std::vector<std::wstring> delimiters;
    const wchar_t* quote;
    const wchar_t* escapedQuote;
    std::vector<Token> expected;
};

TEST(TokenIterator, SplitsAtDelimitersAndHonoursQuotes) {
    const Case cases[] = {
        {L"A,,B", {L","}, L"", L"", {T(L"A"), D(L","), D(L","), T(L"B")}},
        {L"A,", {L","}, L"", L"", {T(L"A"), D(L",")}},
        {L",A", {L","}, L"", L"", {D(L","), T(L"A")}},
        {L"", {L","}, L"", L"", {}},
        {L"no delimiters", {}, L"", L"", {T(L"no delimiters")}},
        {L" A , B ", {L","}, L"", L"", {T(L" A "), D(L","), T(L" B ")}},
        // Without a quote string, quote characters are text.
        {L"\"a,b\"", {L","}, L"", L"", {T(L"\"a"), D(L","), T(L"b\"")}},
        {L"\"a,b\",c", {L","}, L"\"", L"\"\"", {T(L"a,b"), D(L","), T(L"c")}},
        {L"\"say \"\"hi\"\"\",x", {L","}, L"\"", L"\"\"", {T(L"say \"hi\""), D(L","), T(L"x")}},
        {L"\"\",x", {L","}, L"\"", L"\"\"", {T(L""), D(L","), T(L"x")}},
        {L"x,\"\"", {L","}, L"\"", L"\"\"", {T(L"x"), D(L","), T(L"")}},
        {L"\"a,b", {L","}, L"\"", L"\"\"", {T(L"a,b")}},
        {L"ab\"c,d\"e,f", {L","}, L"\"", L"\"\"", {T(L"abc,de"), D(L","), T(L"f")}},
        {L"'a,b',c", {L","}, L"'", L"", {T(L"a,b"), D(L","), T(L"c")}},
        {L"a<>b::c", {L"<>", L"::"}, L"", L"", {T(L"a"), D(L"<>"), T(L"b"), D(L"::"), T(L"c")}},
        {L"a<b", {L"<>"}, L"", L"", {T(L"a<b")}},
        // Delimiters are tried in list order.
        {L"a,,b", {L",", L",,"}, L"", L"", {T(L"a"), D(L","), D(L","), T(L"b")}},
        {L"a,,b", {L",,", L","}, L"", L"", {T(L"a"), D(L",,"), T(L"b")}},
        {L"[q]x;y[q];z", {L";"}, L"[q]", L"", {T(L"x;y"), D(L";"), T(L"z")}},
        // An escaped quote shorter than the quote makes a token longer than its source.
        {L"[q]~~~~[q]", {}, L"[q]", L"~", {T(L"[q][q][q][q]")}},
    };
    for (const Case& c : cases) {
        // The range constructor narrows each wide character to a char, which loses nothing here
        // because the sources are plain ASCII.
        SCOPED_TRACE(testing::Message() << "source " << std::string(c.source, c.source + wcslen(c.source)));
        TokenIterator tokens;
        for (const std::wstring& d : c.delimiters) tokens.AddDelimiter(d);
        // Called for the cases without quoting too, so those also check that an empty quote string
        // behaves as no quoting at all.
        tokens.SetQuote(c.quote, c.escapedQuote);
        tokens.SetString(c.source);
        EXPECT_EQ(c.expected, Drain(tokens));
    }
}

// Drain first takes "A" and ",", and a trailing delimiter is followed by no empty text token. The
// outs then hold values that a write would change, which shows that a false answer touches
// neither.
TEST(TokenIterator, AtTheEndAnswersFalseAndLeavesTheOutsAlone) {
    TokenIterator tokens;
    tokens.AddDelimiter(L",");
    tokens.SetString(L"A,");
    Drain(tokens);
    std::wstring token = L"kept";
    bool isDelimiter = true;
    EXPECT_FALSE(tokens.Next(&token, &isDelimiter));
    EXPECT_EQ(L"kept", token);
    EXPECT_TRUE(isDelimiter);

    // An iterator that was given no string and no delimiter is simply at its end.
    TokenIterator empty;
    EXPECT_FALSE(empty.Next(&token, &isDelimiter));
}

// Reset rewinds over the string already set and keeps the delimiters, since the second pass must
// equal the first. SetString replaces the text and starts at its beginning, even though the
// iterator stood at the end.
TEST(TokenIterator, ResetAndSetStringStartOver) {
    TokenIterator tokens;
    tokens.AddDelimiter(L";");
    tokens.SetString(L"a;b");
    const std::vector<Token> first = Drain(tokens);
    tokens.Reset();
    EXPECT_EQ(first, Drain(tokens));
    tokens.SetString(L"c");
    EXPECT_EQ(std::vector<Token>{T(L"c")}, Drain(tokens));
}

// The list holds comma, semicolon, comma. Removing one comma leaves the other, so "a,b;c" still
// splits twice. The second removal leaves the semicolon alone and "a,b" stays whole. Removing a
// string that is not in the list does nothing.
TEST(TokenIterator, RemoveDelimiterDropsTheFirstEqualOne) {
    TokenIterator tokens;
    tokens.AddDelimiter(L",");
    tokens.AddDelimiter(L";");
    tokens.AddDelimiter(L",");
    tokens.RemoveDelimiter(L"absent");
    tokens.RemoveDelimiter(L",");
    tokens.SetString(L"a,b;c");
    EXPECT_EQ((std::vector<Token>{T(L"a"), D(L","), T(L"b"), D(L";"), T(L"c")}), Drain(tokens));
    tokens.RemoveDelimiter(L",");
    tokens.SetString(L"a,b;c");
    EXPECT_EQ((std::vector<Token>{T(L"a,b"), D(L";"), T(L"c")}), Drain(tokens));
}

// An empty string matches at every position without moving forward, so taking it as a delimiter
// would give endless empty tokens. It must also not hide the comma added after it.
TEST(TokenIterator, IgnoresAnEmptyDelimiter) {
    TokenIterator tokens;
    tokens.AddDelimiter(L"");
    tokens.AddDelimiter(L",");
    tokens.SetString(L"ab,c");
    EXPECT_EQ((std::vector<Token>{T(L"ab"), D(L","), T(L"c")}), Drain(tokens));
}

// The second source is far shorter than the first, so characters left over from the 5000 would
// show up behind "z".
TEST(TokenIterator, ReusesItsBufferAcrossLongAndShortSources) {
    TokenIterator tokens;
    tokens.AddDelimiter(L"|");
    const std::wstring longText(5000, L'x');
    tokens.SetString(longText + L"|y");
    EXPECT_EQ((std::vector<Token>{T(longText.c_str()), D(L"|"), T(L"y")}), Drain(tokens));
    tokens.SetString(L"z");
    EXPECT_EQ(std::vector<Token>{T(L"z")}, Drain(tokens));
}

// Each occurrence of the quote in the text becomes escapedQuote, and the result is wrapped in
// quotes. For "a<<<b" with quote "<<", the first two signs become four, the third is copied, and
// the wrapping adds two at each end.
TEST(TokenIteratorQuote, QuotesAndEscapesTheText) {
    struct QuoteCase {
        const wchar_t* quote;
        const wchar_t* escapedQuote;
        const wchar_t* text;
        const wchar_t* expected;
    } cases[] = {
        {L"\"", L"\"\"", L"say \"hi\"", L"\"say \"\"hi\"\"\""},
        {L"\"", L"\"\"", L"", L"\"\""},
        {L"\"", L"\"\"", L"a,b", L"\"a,b\""},
        {L"'", L"\\'", L"it's", L"'it\\'s'"},
        {L"\"", L"", L"a\"b", L"\"ab\""},
        // Occurrences are found left to right without overlap.
        {L"<<", L"<<<<", L"a<<<b", L"<<a<<<<<b<<"},
        {L"[q]", L"~", L"[q][q]", L"[q]~~[q]"},
        // An empty quote string quotes nothing.
        {L"", L"\"\"", L"plain \"text\"", L"plain \"text\""},
        {L"", L"", L"", L""},
    };
    for (const QuoteCase& c : cases) {
        TokenIterator tokens;
        tokens.SetQuote(c.quote, c.escapedQuote);
        // Starts with other text, so the comparison also shows that the result replaces the old
        // content and is not appended to it.
        std::wstring quoted = L"stale";
        tokens.QuoteToken(c.text, &quoted);
        EXPECT_EQ(c.expected, quoted);
    }
}

// Null differs from an empty text: with this quote set, an empty text gives a pair of quotes,
// while null writes nothing.
TEST(TokenIteratorQuote, NullTextLeavesTheOutUnchanged) {
    TokenIterator tokens;
    tokens.SetQuote(L"\"", L"\"\"");
    std::wstring quoted = L"kept";
    tokens.QuoteToken(nullptr, &quoted);
    EXPECT_EQ(L"kept", quoted);
}

// QuoteToken and Next must agree on the escaping. A text of one quote character is written as
// four: opening, two for the escaped one, closing. The appended ",tail" shows that reading stops
// at the right closing quote.
TEST(TokenIteratorQuote, AQuotedTokenReadsBackAsOneToken) {
    const wchar_t* texts[] = {L"plain", L"a,b", L"\"", L"\"\"", L",\",\",", L"", L"end\""};
    for (const wchar_t* text : texts) {
        TokenIterator tokens;
        tokens.AddDelimiter(L",");
        tokens.SetQuote(L"\"", L"\"\"");
        std::wstring quoted;
        tokens.QuoteToken(text, &quoted);
        tokens.SetString(quoted + L",tail");
        EXPECT_EQ((std::vector<Token>{T(text), D(L","), T(L"tail")}), Drain(tokens)) << quoted.size();
    }
}

// White space inside the text stays, as "  a b  " gives "a b", and a text of nothing but white
// space gives an empty string.
TEST(TrimWString, DropsLeadingAndTrailingWhiteSpaceOnly) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L""},          {L"   ", L""},     {L" \t\r\n\v\f", L""}, {L"x", L"x"},
        {L"  a b  ", L"a b"}, {L"\ta\t\n", L"a"}, {L"a  ", L"a"},       {L"  a", L"a"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.second, TrimWString(c.first));
}

}  // namespace
