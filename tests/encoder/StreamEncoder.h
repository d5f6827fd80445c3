#pragma once
// Writes page streams in the record framing that the reader stand-in reads: a 16-bit tag and
// a 32-bit body length, little-endian, then the body. Record builders carry named fields with
// the readers' defaults and write the conditional layouts: a flag-gated field only under its
// flag, and every optional trailing field that a later present field needs in front of it.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace streamtest {

enum Tag : uint16_t {
    kEnd = 0,
    kReport = 3,
    kPage = 9,
    kPageLeftUnread = 11,
    kFontColor = 13,
    kObjectFormat = 14,
    kAdornment = 15,
    kFieldFormat = 16,
    kStringFormat = 21,
    kFieldDefinition = 26,
    kTextDefinition = 27,
    kTextDefinitionWithParagraphs = 28,
    kParagraphsEnd = 29,
    kParagraph = 30,
    kTextLine = 32,
    kTabStop = 34,
    kTextRun = 35,
    kTabRun = 36,
    kSection = 46,
    kSectionEnd = 47,
    kFieldInstance = 48,
    kTextInstanceWithParagraphs = 49,
    kTextInstanceParagraphsEnd = 50,
    kTextInstance = 51,
    kGridEnd = 53,
    kFieldCell = 58,
    kTextCellWithParagraphs = 59,
    kTextCell = 61,
    kTotallerNodeID = 76,
    kPrinterInfo = 81,
    kReportOptions = 82,
    kSectionObject = 91,
    kSectionOptions = 92,
    kStyleSheetName = 93,
    kViewContext = 94,
    kTabUnit = 95,
    kDebugInformation = 105,
    kReportPartBookmark = 107,
    kImageReportB = 111,
    kOleDefinitionsIgnored = 114,
    kOleDefinitionsRead = 115,
    kOleInstancesIgnored = 116,
    kOleInstancesRead = 117,
};

class Encoder {
public:
    Encoder& begin(uint16_t tag) {
        if (open_) throw std::logic_error("records do not nest");
        put(tag);
        lengthAt_ = bytes_.size();
        put(uint32_t(0));
        open_ = true;
        return *this;
    }
    Encoder& end() {
        if (!open_) throw std::logic_error("no open record");
        uint32_t length = static_cast<uint32_t>(bytes_.size() - lengthAt_ - 4);
        std::memcpy(&bytes_[lengthAt_], &length, 4);
        open_ = false;
        return *this;
    }
    // A record with an empty body.
    Encoder& record(uint16_t tag) { return begin(tag).end(); }
    Encoder& endTag() { return record(kEnd); }

    Encoder& u8(uint8_t v) { return put(v); }
    Encoder& i8(int8_t v) { return put(v); }
    Encoder& u16(uint16_t v) { return put(v); }
    Encoder& i16(int16_t v) { return put(v); }
    Encoder& u32(uint32_t v) { return put(v); }
    Encoder& i32(int32_t v) { return put(v); }
    Encoder& point(int32_t x, int32_t y) { return i32(x).i32(y); }
    Encoder& size(int32_t w, int32_t h) { return i32(w).i32(h); }
    Encoder& rect(int32_t a, int32_t b, int32_t c, int32_t d) { return i32(a).i32(b).i32(c).i32(d); }
    Encoder& dbl(double v) { return put(v); }
    Encoder& date(DATE v) { return put(v); }
    Encoder& str(const std::wstring& s) {
        u32(static_cast<uint32_t>(s.size()));
        return bytes(s.data(), s.size() * sizeof(wchar_t));
    }
    Encoder& str(const std::optional<std::wstring>& s) { return s ? str(*s) : nullStr(); }
    Encoder& nullStr() { return u32(0xFFFFFFFF); }
    Encoder& emptyStr() { return u32(0); }
    // A string whose count claims more units than follow.
    Encoder& strCount(uint32_t count) { return u32(count); }
    Encoder& bytes(const void* p, size_t n) {
        auto b = static_cast<const uint8_t*>(p);
        bytes_.insert(bytes_.end(), b, b + n);
        return *this;
    }

    // Damage for tests.
    Encoder& header(uint16_t tag, uint32_t declaredLength) { return put(tag).put(declaredLength); }
    Encoder& garbage(size_t n, uint8_t fill = 0xA5) {
        bytes_.insert(bytes_.end(), n, fill);
        return *this;
    }
    Encoder& append(const Encoder& other) {
        bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
        return *this;
    }

    const std::vector<uint8_t>& data() const { return bytes_; }
    std::vector<uint8_t> truncated(size_t n) const {
        return std::vector<uint8_t>(bytes_.begin(), bytes_.begin() + (n < bytes_.size() ? n : bytes_.size()));
    }
    // Offsets at which a record starts, and the end.
    std::vector<size_t> boundaries() const {
        std::vector<size_t> at;
        size_t p = 0;
        while (p + 6 <= bytes_.size()) {
            at.push_back(p);
            uint32_t length;
            std::memcpy(&length, &bytes_[p + 2], 4);
            p += 6 + length;
        }
        at.push_back(bytes_.size());
        return at;
    }

private:
    template <class T>
    Encoder& put(T v) {
        return bytes(&v, sizeof v);
    }
    std::vector<uint8_t> bytes_;
    size_t lengthAt_ = 0;
    bool open_ = false;
};

using Text = std::optional<std::wstring>;  // nullopt: a null string

struct ReportRecord {
    uint16_t first = 0, second = 0;
    void write(Encoder& e) const { e.begin(kReport).u16(first).u16(second).end(); }
};

struct PageRecord {
    int32_t width = 12240, height = 15840;
    int32_t top = 720, bottom = 720, left = 1080, right = 1080;
    int32_t pageNumber = 1, lastPageNumber = 1;
    uint8_t flags = 0x0F;  // last page, known, complete
    uint16_t unkept = 0;
    int32_t secondWidth = 0, secondHeight = 0;
    void write(Encoder& e) const {
        e.begin(kPage).size(width, height).rect(top, bottom, left, right).i32(pageNumber).i32(lastPageNumber);
        e.u8(flags).u16(unkept).size(secondWidth, secondHeight).end();
    }
};

struct SectionRecord {
    enum Code : uint8_t { GroupHeader = 1, GroupFooter = 2, ReportHeader = 4, ReportFooter = 8,
                          PageHeader = 16, PageFooter = 32, Detail = 64 };
    int32_t x = 0, y = 0, width = 10080, height = 1440;
    uint32_t color = 0xFFFFFF;
    uint8_t code = Detail;  // bits 0-6
    bool underlay = false;  // bit 7
    uint16_t nodeId = 0;    // written for group headers and footers only
    std::optional<uint16_t> definition, options, unkept;
    std::optional<uint8_t> flags;  // bit 0: extraNodeId follows; bit 1: replacingNodeId follows
    uint16_t extraNodeId = 0, replacingNodeId = 0;
    void write(Encoder& e) const {
        e.begin(kSection).point(x, y).size(width, height).u32(color).u8(uint8_t((code & 0x7F) | (underlay ? 0x80 : 0)));
        if (code == GroupHeader || code == GroupFooter) e.u16(nodeId);
        // Each trailing field is read only when bytes remain, so a later one needs the earlier ones.
        int last = flags ? 4 : unkept ? 3 : options ? 2 : definition ? 1 : 0;
        if (last >= 1) e.u16(definition.value_or(0xFFFF));
        if (last >= 2) e.u16(options.value_or(0));
        if (last >= 3) e.u16(unkept.value_or(0));
        if (last >= 4) {
            e.u8(*flags);
            if (*flags & 1) e.u16(extraNodeId);
            if (*flags & 2) e.u16(replacingNodeId);
        }
        e.end();
    }
};

struct FontColorRecord {
    uint32_t first = 0;
    Text name = std::wstring(L"Arial");
    Text secondName = std::nullopt;
    uint8_t charset = 0, unkeptByte = 0;
    uint32_t third = 0;
    int32_t size = 100000;  // ten-thousandths of a point
    int32_t fourth = 0;
    uint32_t style = 0;     // bit 1 italic, bit 2 underline, bit 3 strikethrough
    uint32_t weight = 400;
    uint32_t color = 0;
    std::optional<uint8_t> flag;
    std::optional<uint32_t> overriddenInfo;
    void write(Encoder& e) const {
        e.begin(kFontColor).u32(first).str(name).str(secondName).u8(charset).u8(unkeptByte).u32(third);
        e.i32(size).i32(fourth).u32(style).u32(weight).u32(color);
        if (flag || overriddenInfo) e.u8(flag.value_or(0));
        if (overriddenInfo) e.u32(*overriddenInfo);
        e.end();
    }
};

struct ObjectFormatRecord {
    uint8_t flags = 0;
    int32_t horizontalAlignment = 0;
    std::optional<uint16_t> rotation;
    std::optional<int16_t> styleSheet;
    std::optional<uint32_t> overriddenInfo;
    std::optional<int32_t> verticalAlignment;
    void write(Encoder& e) const {
        e.begin(kObjectFormat).u8(flags).i32(horizontalAlignment);
        int last = verticalAlignment ? 4 : overriddenInfo ? 3 : styleSheet ? 2 : rotation ? 1 : 0;
        if (last >= 1) e.u16(rotation.value_or(0));
        if (last >= 2) e.i16(styleSheet.value_or(-1));
        if (last >= 3) e.u32(overriddenInfo.value_or(0));
        if (last >= 4) e.i32(*verticalAlignment);
        e.end();
    }
};

struct AdornmentRecord {
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    uint8_t flags = 0;  // bit 0 tight horizontal, bit 2 drop shadow
    uint32_t borderColor = 0, backgroundColor = 0xFFFFFFFF;
    int32_t lineThickness = 0;
    int32_t unkept[7] = {};
    std::optional<std::pair<int32_t, int32_t>> corners;
    std::optional<uint32_t> overriddenInfo;
    void write(Encoder& e) const {
        e.begin(kAdornment).i32(left).i32(right).i32(top).i32(bottom).u8(flags).u32(borderColor).u32(backgroundColor);
        e.i32(lineThickness);
        for (int32_t v : unkept) e.i32(v);
        if (corners || overriddenInfo) {
            auto c = corners.value_or(std::pair<int32_t, int32_t>(0, 0));
            e.i32(c.first).i32(c.second);
        }
        if (overriddenInfo) e.u32(*overriddenInfo);
        e.end();
    }
};

// The reader steps over a field format's body.
struct FieldFormatRecord {
    std::vector<uint8_t> body = {1, 2, 3, 4};
    void write(Encoder& e) const { e.begin(kFieldFormat).bytes(body.data(), body.size()).end(); }
};

struct StringFormatRecord {
    int32_t unkept = 0, leftIndent = 0, rightIndent = 0;
    std::optional<int32_t> firstLineIndent;
    void write(Encoder& e) const {
        e.begin(kStringFormat).i32(unkept).i32(leftIndent).i32(rightIndent);
        if (firstLineIndent) e.i32(*firstLineIndent);
        e.end();
    }
};

struct PrinterInfoRecord {
    Text driver = std::wstring(L"winspool");
    Text second = std::wstring(L""), third = std::wstring(L"");
    uint16_t orientation = 1, paperSize = 1, paperLength = 15840, paperWidth = 12240;
    std::optional<uint8_t> flags;  // bit 0 default printer, bit 1 default settings
    void write(Encoder& e) const {
        e.begin(kPrinterInfo).str(driver).str(second).str(third).u16(orientation).u16(paperSize);
        e.u16(paperLength).u16(paperWidth);
        if (flags) e.u8(*flags);
        e.end();
    }
};

struct ReportOptionsRecord {
    uint8_t flags = 0;  // bit 0 show group tree
    int16_t unkept = 0;
    void write(Encoder& e) const { e.begin(kReportOptions).u8(flags).i16(unkept).end(); }
};

struct ViewContextRecord {
    Text groupPath = std::wstring(L"0-1"), groupName = std::wstring(L"Group");
    uint16_t drillDownLevel = 0;
    Text reportName = std::wstring(L"Report");
    int32_t containingPageNumber = 1;
    Text containingGroupPath = std::nullopt, containingGroupName = std::nullopt;
    int32_t xOffset = 0, yOffset = 0;
    void write(Encoder& e) const {
        e.begin(kViewContext).str(groupPath).str(groupName).u16(drillDownLevel).str(reportName);
        e.i32(containingPageNumber).str(containingGroupPath).str(containingGroupName).i32(xOffset).i32(yOffset).end();
    }
};

struct DebugInformationRecord {
    uint16_t printJobId = 0;
    int32_t processId = 0;
    Text dataDateTimeStamp = std::wstring(L"");
    uint32_t debugRecordId = 0;
    void write(Encoder& e) const {
        e.begin(kDebugInformation).u16(printJobId).i32(processId).str(dataDateTimeStamp).u32(debugRecordId).end();
    }
};

struct TotallerNodeIDRecord {
    std::vector<int32_t> path;
    Text groupName = std::wstring(L"");
    std::optional<Text> groupNamePath;  // written only when set
    void write(Encoder& e) const {
        e.begin(kTotallerNodeID).u16(static_cast<uint16_t>(path.size()));
        for (int32_t p : path) e.i32(p);
        e.str(groupName);
        if (groupNamePath) e.str(*groupNamePath);
        e.end();
    }
};

struct NameRecord {
    uint16_t tag;
    Text name;
    void write(Encoder& e) const { e.begin(tag).str(name).end(); }
};
inline NameRecord SectionObjectRecord(Text name) { return {kSectionObject, std::move(name)}; }
inline NameRecord StyleSheetNameRecord(Text name) { return {kStyleSheetName, std::move(name)}; }

struct SectionOptionsRecord {
    int16_t styleSheet = -1;
    uint32_t overriddenInfo = 0;
    void write(Encoder& e) const { e.begin(kSectionOptions).i16(styleSheet).u32(overriddenInfo).end(); }
};

// Optional trailing strings: each is written when it is set or when a later one follows.
inline void TrailingStrings(Encoder& e, std::initializer_list<const std::optional<Text>*> strings, bool moreFollow) {
    int last = -1, i = 0;
    for (const std::optional<Text>* s : strings) {
        if (s->has_value()) last = i;
        ++i;
    }
    if (moreFollow) last = i - 1;
    i = 0;
    for (const std::optional<Text>* s : strings)
        if (i++ <= last) e.str(s->value_or(std::nullopt));
}

// The common part of every report-object definition.
struct DefinitionPart {
    int32_t x = 0, y = 0, width = 1440, height = 240;
    int32_t rectangle[4] = {};
    void write(Encoder& e) const {
        e.point(x, y).size(width, height).rect(rectangle[0], rectangle[1], rectangle[2], rectangle[3]);
    }
};

struct FieldDefinitionRecord {
    DefinitionPart common;
    Text fieldName = std::wstring(L"Amount");
    int32_t fieldValueType = 11;  // string
    uint8_t fieldType = 1;        // bits 0-3; bit 4 constant, bit 5 print time
    std::optional<Text> toolTip, objectName;
    void write(Encoder& e) const {
        e.begin(kFieldDefinition);
        common.write(e);
        e.str(fieldName).i32(fieldValueType).u8(fieldType);
        TrailingStrings(e, {&toolTip, &objectName}, false);
        e.end();
    }
};

// The common part of every report-object instance.
struct InstancePart {
    enum Flags : uint8_t { SplitAtTop = 1, SplitAtBottom = 2, OwnGeometry = 4, Visible = 8, HasBookmark = 16,
                           HasPartsDrilldown = 32, HasContentHeight = 64 };
    uint8_t flags = Visible;
    uint16_t objectFormat = 0, adornment = 0xFFFF, definition = 0;
    int32_t x = 0, y = 0, width = 0, height = 0;  // written with OwnGeometry
    int32_t contentHeight = 0;                    // written with HasContentHeight
    void write(Encoder& e) const {
        e.u8(flags).u16(objectFormat).u16(adornment).u16(definition);
        if (flags & OwnGeometry) e.point(x, y).size(width, height);
        if (flags & HasContentHeight) e.i32(contentHeight);
    }
};
// An instance part of the given definition at its own place, 1000 x 200.
inline InstancePart InstanceAt(uint16_t definition, int32_t x, int32_t y) {
    InstancePart p;
    p.flags |= InstancePart::OwnGeometry;
    p.definition = definition;
    p.x = x;
    p.y = y;
    p.width = 1000;
    p.height = 200;
    return p;
}

// The embedded record behind the texts of an instance with HasBookmark or HasPartsDrilldown.
struct BookmarkPart {
    uint16_t tag = kReportPartBookmark;
    bool strings = true;  // without them the bookmark body is empty
    Text reportURI = std::wstring(L"report://sales"), name = std::wstring(L"Part"),
         dataContext = std::wstring(L"0-1");
    void write(Encoder& e) const {
        e.u16(tag);
        if (strings) e.str(reportURI).str(name).str(dataContext);
    }
};

// A field instance (tag 48) or a field cell (tag 58, with its row and column).
struct FieldInstanceRecord {
    enum FieldFlags : uint8_t { LeftAlignFixedLeft = 1, RightAlignFixedRight = 2, NumericAffixes = 4,
                                HasRawValue = 8, AllowClipping = 16 };
    uint16_t tag = kFieldInstance;
    InstancePart common;
    uint16_t fieldFormat = 0, fontColor = 0xFFFF;
    std::vector<Text> strings = {std::wstring(L"42")};
    uint8_t fieldFlags = 0;
    std::vector<Text> affixes = std::vector<Text>(10, std::wstring(L""));  // with NumericAffixes
    uint16_t row = 0, column = 0;                                          // cells only
    std::optional<Text> toolTip, hyperLink;
    std::function<void(Encoder&)> rawValue;  // with HasRawValue
    std::optional<BookmarkPart> bookmark;    // with HasBookmark or HasPartsDrilldown
    std::optional<uint16_t> unkept;
    std::optional<std::pair<int32_t, int32_t>> cellUnkept;  // cells only
    std::optional<int32_t> contentHeight;
    void write(Encoder& e) const {
        e.begin(tag);
        common.write(e);
        e.u16(fieldFormat).u16(fontColor).u16(static_cast<uint16_t>(strings.size())).u8(fieldFlags);
        if (fieldFlags & NumericAffixes)
            for (const Text& a : affixes) e.str(a);
        for (const Text& s : strings) e.str(s);
        if (tag == kFieldCell) e.u16(row).u16(column);
        bool valueFollows = (fieldFlags & HasRawValue) != 0;
        bool bookmarkFollows = bookmark && (common.flags & (InstancePart::HasBookmark | InstancePart::HasPartsDrilldown));
        bool later = unkept || cellUnkept || contentHeight;
        TrailingStrings(e, {&toolTip, &hyperLink}, valueFollows || bookmarkFollows || later);
        if (valueFollows && rawValue) rawValue(e);
        if (bookmarkFollows) bookmark->write(e);
        if (unkept || cellUnkept || contentHeight) e.u16(unkept.value_or(0));
        if (tag == kFieldCell && (cellUnkept || contentHeight)) {
            auto c = cellUnkept.value_or(std::pair<int32_t, int32_t>(0, 0));
            e.i32(c.first).i32(c.second);
        }
        if (contentHeight) e.i32(*contentHeight);
        e.end();
    }
};

// A text definition: tag 27, or 28 when paragraphs follow it (closed by tag 29).
struct TextDefinitionRecord {
    uint16_t tag = kTextDefinitionWithParagraphs;
    DefinitionPart common;
    std::optional<Text> toolTip, objectName;
    void write(Encoder& e) const {
        e.begin(tag);
        common.write(e);
        TrailingStrings(e, {&toolTip, &objectName}, false);
        e.end();
    }
};

struct ParagraphRecord {
    int32_t horizontalAlignment = 1, firstLineIndent = 0, leftIndent = 0, rightIndent = 0;
    std::optional<std::pair<int32_t, uint32_t>> lineSpacing;  // type, spacing
    std::optional<int32_t> signedFirstLineIndent;
    std::optional<uint8_t> flags;  // bit 0 right-to-left
    void write(Encoder& e) const {
        e.begin(kParagraph).i32(horizontalAlignment).i32(firstLineIndent).i32(leftIndent).i32(rightIndent);
        int last = flags ? 3 : signedFirstLineIndent ? 2 : lineSpacing ? 1 : 0;
        if (last >= 1) {
            auto spacing = lineSpacing.value_or(std::pair<int32_t, uint32_t>(0, 1));
            e.i32(spacing.first).u32(spacing.second);
        }
        if (last >= 2) e.i32(signedFirstLineIndent.value_or(firstLineIndent));
        if (last >= 3) e.u8(*flags);
        e.end();
    }
};

struct TextLineRecord {
    std::optional<int32_t> baseLine;
    void write(Encoder& e) const {
        e.begin(kTextLine);
        if (baseLine) e.i32(*baseLine);
        e.end();
    }
};

struct TabStopRecord {
    int32_t xOffset = 0, alignment = 1;
    void write(Encoder& e) const { e.begin(kTabStop).i32(xOffset).i32(alignment).end(); }
};

struct TextRunRecord {
    uint16_t fontColor = 0;
    Text text = std::wstring(L"run");
    std::optional<int32_t> characterSpacing;
    // The flag group: flag byte (bit 0 right-to-left), character count and the two bit sets.
    struct Flags {
        uint8_t flags = 0;
        uint16_t count = 0;
        std::vector<uint8_t> join, whiteSpace;
    };
    std::optional<Flags> flagGroup;
    std::optional<Text> hyperlink;
    void write(Encoder& e) const {
        e.begin(kTextRun).u16(fontColor).str(text);
        int last = hyperlink ? 3 : flagGroup ? 2 : characterSpacing ? 1 : 0;
        if (last >= 1) e.i32(characterSpacing.value_or(0));
        if (last >= 2) {
            Flags f = flagGroup.value_or(Flags{});
            e.u8(f.flags).u16(f.count).bytes(f.join.data(), f.join.size()).bytes(f.whiteSpace.data(), f.whiteSpace.size());
        }
        if (last >= 3) e.str(*hyperlink);
        e.end();
    }
};

inline TextRunRecord TextRun(uint16_t fontColor, const std::wstring& text) {
    TextRunRecord r;
    r.fontColor = fontColor;
    r.text = text;
    return r;
}

struct TabRunRecord {
    uint16_t fontColor = 0;
    std::vector<uint8_t> unread;  // bytes the reader leaves
    void write(Encoder& e) const { e.begin(kTabRun).u16(fontColor).bytes(unread.data(), unread.size()).end(); }
};

struct TabUnitRecord {
    int32_t alignment = 1, position = 0;
    uint16_t alignRunIndex = 0;
    int32_t alignCharIndex = 0;
    std::vector<uint16_t> visualToLogical;
    std::optional<uint16_t> runCount;  // the count written, when it is not the array's
    void write(Encoder& e) const {
        e.begin(kTabUnit).i32(alignment).i32(position).u16(alignRunIndex).i32(alignCharIndex);
        e.u16(runCount.value_or(static_cast<uint16_t>(visualToLogical.size())));
        for (uint16_t v : visualToLogical) e.u16(v);
        e.end();
    }
};

// A text instance: tag 49 opens its paragraphs (closed by 50), tag 51 has none of its own;
// tags 59 and 61 are the cells, with their row and column.
struct TextInstanceRecord {
    uint16_t tag = kTextInstance;
    InstancePart common;
    uint16_t startLine = 0, endLine = 0;
    uint16_t row = 0, column = 0;  // cells only
    std::optional<Text> toolTip, hyperLink;
    std::optional<int32_t> verticalStartOffset;
    std::function<void(Encoder&)> rawValue;  // written after the flag byte 1
    std::optional<BookmarkPart> bookmark;    // with HasBookmark or HasPartsDrilldown
    std::optional<uint16_t> unkept;
    std::optional<int32_t> contentHeight;
    bool isCell() const { return tag == kTextCellWithParagraphs || tag == kTextCell; }
    void write(Encoder& e) const {
        e.begin(tag);
        common.write(e);
        e.u16(startLine).u16(endLine);
        if (isCell()) e.u16(row).u16(column);
        bool bookmarkFollows = bookmark && (common.flags & (InstancePart::HasBookmark | InstancePart::HasPartsDrilldown));
        bool later = unkept || contentHeight;
        bool flagFollows = rawValue || bookmarkFollows || later;
        TrailingStrings(e, {&toolTip, &hyperLink}, verticalStartOffset || flagFollows);
        if (verticalStartOffset || flagFollows) e.i32(verticalStartOffset.value_or(0));
        if (flagFollows) e.u8(rawValue ? 1 : 0);
        if (rawValue) rawValue(e);
        if (bookmarkFollows) bookmark->write(e);
        if (later) e.u16(unkept.value_or(0));
        if (isCell() && contentHeight) e.i32(0).i32(0);
        if (contentHeight) e.i32(*contentHeight);
        e.end();
    }
};

inline TabUnitRecord TabUnitAt(int32_t alignment, int32_t position, uint16_t alignRunIndex, int32_t alignCharIndex,
                               std::vector<uint16_t> visualToLogical) {
    TabUnitRecord r;
    r.alignment = alignment;
    r.position = position;
    r.alignRunIndex = alignRunIndex;
    r.alignCharIndex = alignCharIndex;
    r.visualToLogical = std::move(visualToLogical);
    return r;
}

// The smallest stream that builds a page: report, font colour, object format, adornment,
// page, printer info, report options, one section, end. A test changes a field or adds its
// records at one of the hooks.
struct MinimalPage {
    ReportRecord report;
    FontColorRecord fontColor;
    ObjectFormatRecord objectFormat;
    AdornmentRecord adornment;
    PageRecord page;
    std::optional<PrinterInfoRecord> printerInfo = PrinterInfoRecord{};
    std::optional<ReportOptionsRecord> reportOptions = ReportOptionsRecord{};
    std::vector<SectionRecord> sections = {SectionRecord{}};
    std::function<void(Encoder&)> afterReport, afterPage, afterSections;
    bool endTag = true;

    Encoder encode() const {
        Encoder e;
        report.write(e);
        if (afterReport) afterReport(e);
        fontColor.write(e);
        objectFormat.write(e);
        adornment.write(e);
        page.write(e);
        if (printerInfo) printerInfo->write(e);
        if (reportOptions) reportOptions->write(e);
        if (afterPage) afterPage(e);
        for (const SectionRecord& s : sections) s.write(e);
        if (afterSections) afterSections(e);
        if (endTag) e.endTag();
        return e;
    }
};

// The bytes as a one-dimensional byte SAFEARRAY (the caller destroys it).
inline SAFEARRAY* ToSafeArray(const std::vector<uint8_t>& bytes) {
    SAFEARRAY* a = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
    if (a && !bytes.empty()) std::memcpy(a->pvData, bytes.data(), bytes.size());
    return a;
}

// The bytes in a stream on global memory, as the page reader hands a picture over; the seek
// position is left after the last byte. Null when memory runs out.
inline IStream* ToHGlobalStream(const std::vector<uint8_t>& bytes) {
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return nullptr;
    ULONG written = 0;
    if (!bytes.empty() && FAILED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written))) {
        stream->Release();
        return nullptr;
    }
    return stream;
}

// The graphic records: pictures, the objects that show them, lines, boxes and placeholders.
enum GraphicTag : uint16_t {
    kGraphicDefinition = 39,
    kChartDefinition = 40,
    kBlobDefinition = 41,
    kLineDefinition = 43,
    kBoxDefinition = 44,
    kOleDefinition = 45,
    kGraphicInstance = 62,
    kChartInstance = 63,
    kBlobInstance = 64,
    kBlobInstanceToo = 65,
    kLineInstance = 67,
    kBoxInstance = 68,
    kOleInstance = 69,
    kImageReportA = 71,
    kBitmapImage = 72,
    kJpegImage = 73,
    kMapDefinition = 78,
    kMapInstance = 79,
    kPlaceHolder = 83,
    kMetafileImage = 106,
    kFlashDefinition = 109,
    kFlashInstance = 112,
    kFlashImage = 113,
};

// A graphic, OLE, blob, chart, map or Flash definition.
struct GraphicDefinitionRecord {
    uint16_t tag = kGraphicDefinition;
    DefinitionPart common;
    Text fieldName = std::wstring(L"Photo");  // blob definitions
    uint8_t analysisFlags = 0;                // chart and map definitions: the grid type bits
    uint8_t flashFlags = 1;                   // Flash definitions: bit 0 embedded
    std::optional<Text> toolTip, objectName;
    void write(Encoder& e) const {
        e.begin(tag);
        common.write(e);
        if (tag == kBlobDefinition) e.str(fieldName);
        if (tag == kChartDefinition || tag == kMapDefinition) e.u8(analysisFlags);
        TrailingStrings(e, {&toolTip, &objectName}, tag == kFlashDefinition);
        if (tag == kFlashDefinition) e.u8(flashFlags);
        e.end();
    }
};
inline GraphicDefinitionRecord GraphicDefinition(uint16_t tag) {
    GraphicDefinitionRecord r;
    r.tag = tag;
    return r;
}

// A line or box definition: bit 0 of a line's flags draws it in its border's top style.
struct DrawingDefinitionRecord {
    uint16_t tag = kLineDefinition;
    DefinitionPart common;
    uint8_t flags = 0;
    std::optional<Text> objectName;
    void write(Encoder& e) const {
        e.begin(tag);
        common.write(e);
        e.u8(flags);
        if (objectName) e.str(*objectName);
        e.end();
    }
};

// A picture or movie: its id, then every byte left in the record.
struct ImageRecord {
    uint16_t tag = kBitmapImage;
    uint16_t id = 0;
    std::vector<uint8_t> bytes;
    void write(Encoder& e) const { e.begin(tag).u16(id).bytes(bytes.data(), bytes.size()).end(); }
};
// n bytes counting up from first.
inline std::vector<uint8_t> PictureBytes(size_t n, uint8_t first = 0) {
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(first + i);
    return b;
}

// An OLE, blob, chart or map instance (a picture by id), or a graphic instance (none).
struct ImageInstanceRecord {
    uint16_t tag = kBlobInstance;
    InstancePart common;
    uint16_t imageId = 0;               // not for graphic instances
    std::optional<Text> toolTip, hyperLink;
    std::optional<int16_t> oleValue;    // OLE instances: the value behind the hyperlink
    std::optional<BookmarkPart> bookmark;
    void write(Encoder& e) const {
        e.begin(tag);
        common.write(e);
        if (tag != kGraphicInstance) e.u16(imageId);
        bool bookmarkFollows = bookmark && (common.flags & (InstancePart::HasBookmark | InstancePart::HasPartsDrilldown));
        bool ole = tag == kOleInstance && (oleValue || bookmarkFollows);
        TrailingStrings(e, {&toolTip, &hyperLink}, ole || bookmarkFollows);
        if (ole) e.i16(oleValue.value_or(0));
        if (bookmarkFollows) bookmark->write(e);
        e.end();
    }
};
inline ImageInstanceRecord ImageInstance(uint16_t tag, uint16_t definition, uint16_t imageId) {
    ImageInstanceRecord r;
    r.tag = tag;
    r.common.definition = definition;
    r.imageId = imageId;
    return r;
}

struct FlashInstanceRecord {
    InstancePart common;
    uint16_t unkept = 0;
    Text toolTip = std::nullopt, hyperLink = std::nullopt;  // both always written: more follows
    uint16_t imageId = 0;
    Text swfLocation = std::wstring(L"movie.swf");
    std::vector<std::pair<Text, Text>> params;
    std::optional<BookmarkPart> bookmark;
    void write(Encoder& e) const {
        e.begin(kFlashInstance);
        common.write(e);
        e.u16(unkept).str(toolTip).str(hyperLink).u16(imageId).str(swfLocation);
        e.u16(static_cast<uint16_t>(params.size()));
        for (const auto& p : params) e.str(p.first).str(p.second);
        if (bookmark && (common.flags & (InstancePart::HasBookmark | InstancePart::HasPartsDrilldown))) bookmark->write(e);
        e.end();
    }
};

// A line (tag 67) or box (tag 68) of the page.
struct DrawingInstanceRecord {
    uint16_t tag = kLineInstance;
    int32_t startX = 0, startY = 0, endX = 1440, endY = 0;
    uint16_t definition = 0, objectFormat = 0, adornment = 0;
    uint8_t boxFlags = 0;  // boxes: bit 0 top closed, bit 1 bottom closed
    void write(Encoder& e) const {
        e.begin(tag).point(startX, startY).point(endX, endY).u16(definition).u16(objectFormat).u16(adornment);
        if (tag == kBoxInstance) e.u8(boxFlags);
        e.end();
    }
};

struct PlaceHolderRecord {
    int32_t x = -1, y = -1, width = -1, height = -1;
    std::optional<Text> toolTip;
    void write(Encoder& e) const {
        e.begin(kPlaceHolder).point(x, y).size(width, height);
        if (toolTip) e.str(*toolTip);
        e.end();
    }
};

// The subreport records: definitions, subreports with a page of the stream, on-demand ones.
enum SubreportTag : uint16_t {
    kSubreportDefinition = 42,
    kSubreportInstance = 66,
    kOnDemandSubreportInstance = 80,
};

struct SubreportDefinitionRecord {
    DefinitionPart common;
    Text name = std::wstring(L"Orders");
    std::optional<Text> toolTip, objectName;
    void write(Encoder& e) const {
        e.begin(kSubreportDefinition);
        common.write(e);
        e.str(name);
        TrailingStrings(e, {&toolTip, &objectName}, false);
        e.end();
    }
};

// A subreport (tag 66) or an on-demand subreport (tag 80).
struct SubreportInstanceRecord {
    uint16_t tag = kSubreportInstance;
    InstancePart common;
    uint16_t fontColor = 0xFFFF;
    uint16_t pageIndex = 0;                                    // subreports
    Text displayString = std::wstring(L"Show the orders");     // on-demand subreports
    std::optional<Text> toolTip, hyperLink;
    std::optional<Text> tabText;                               // always written for on-demand ones
    std::optional<BookmarkPart> bookmark;
    std::optional<std::pair<uint16_t, uint16_t>> unkept;       // on-demand: two words and a length
    std::optional<int32_t> contentHeight;                      // on-demand
    void write(Encoder& e) const {
        e.begin(tag);
        common.write(e);
        e.u16(fontColor);
        bool bookmarkFollows = bookmark && (common.flags & (InstancePart::HasBookmark | InstancePart::HasPartsDrilldown));
        if (tag == kSubreportInstance) {
            e.u16(pageIndex);
            TrailingStrings(e, {&toolTip, &hyperLink}, tabText || bookmarkFollows);
            if (tabText || bookmarkFollows) e.str(tabText.value_or(std::nullopt));
            if (bookmarkFollows) bookmark->write(e);
        } else {
            e.str(displayString).str(tabText.value_or(std::nullopt));
            TrailingStrings(e, {&toolTip, &hyperLink}, bookmarkFollows || unkept || contentHeight);
            if (bookmarkFollows) bookmark->write(e);
            if (unkept || contentHeight) {
                auto u = unkept.value_or(std::pair<uint16_t, uint16_t>(0, 0));
                e.u16(u.first).u16(u.second).u32(0);
            }
            if (contentHeight) e.i32(*contentHeight);
        }
        e.end();
    }
};

// The grid records: definitions, grid instances with their rows, columns, labels, grid lines
// and cells, OLAP section heads.
enum GridTag : uint16_t {
    kGridDefinition = 38,
    kGridInstance = 52,
    kGridRow = 54,
    kGridColumn = 55,
    kGridLabel = 56,
    kOlapSectionHeadDefinition = 84,
    kOlapSectionHeadInstance = 85,
    kOlapSectionHeadEnd = 86,
    kGridLineStyle = 87,
    kGridLine = 88,
};

struct GridDefinitionRecord {
    uint16_t tag = kGridDefinition;  // or kOlapSectionHeadDefinition
    DefinitionPart common;
    std::optional<Text> toolTip, objectName;
    void write(Encoder& e) const {
        e.begin(tag);
        common.write(e);
        if (tag == kGridDefinition) e.u8(0x05).u32(0xFFFFFFFF).u16(1).u16(2);
        TrailingStrings(e, {&toolTip, &objectName}, false);
        e.end();
    }
};

// A grid instance (tag 52) or an OLAP section head instance (tag 85), at its own place.
struct GridInstanceRecord {
    uint16_t tag = kGridInstance;
    InstancePart common;
    void write(Encoder& e) const {
        e.begin(tag);
        common.write(e);
        e.end();
    }
};
inline GridInstanceRecord GridAt(uint16_t tag, uint16_t definition, int32_t x, int32_t y, int32_t width,
                                 int32_t height) {
    GridInstanceRecord r;
    r.tag = tag;
    r.common.flags |= InstancePart::OwnGeometry;
    r.common.definition = definition;
    r.common.x = x;
    r.common.y = y;
    r.common.width = width;
    r.common.height = height;
    return r;
}

// A row, column or label; numbers: the row or column number, or a label's start row, start
// column, end row and end column (the stream's order).
struct GridAreaRecord {
    uint16_t tag = kGridRow;
    int32_t x = 0, y = 0, width = 100, height = 100;
    uint32_t background = 0xFFFFFF;
    std::vector<uint16_t> numbers = {0};
    std::optional<uint8_t> flags;
    void write(Encoder& e) const {
        e.begin(tag).point(x, y).size(width, height).u32(background);
        for (uint16_t n : numbers) e.u16(n);
        if (flags) e.u8(*flags);
        e.end();
    }
};

struct GridLineStyleRecord {
    int32_t style = 1;
    uint32_t color = 0;
    void write(Encoder& e) const { e.begin(kGridLineStyle).i32(style).u32(color).end(); }
};

struct GridLineRecord {
    int32_t startX = 0, startY = 0, endX = 0, endY = 0;
    uint16_t style = 0;
    void write(Encoder& e) const { e.begin(kGridLine).point(startX, startY).point(endX, endY).u16(style).end(); }
};

}  // namespace streamtest
