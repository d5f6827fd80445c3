/*
 * Walks the COM object tree of one report page and prints it as SVG text, straight to a file and
 * with no picture held in memory. WritePageSvg opens the file and hands each collection to
 * DrawAll, which passes the items one by one to a drawing function; sections draw their objects,
 * and an object that is a grid draws its cells through DrawObject again. Offsets are added up in
 * whole twips on the way down, and Px turns them into pixels only while printing. SVG paints in
 * document order, so boxes cover sections and lines lie on top.
 */
#include "PageSvg.h"

#include <oleauto.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "comkit/ComPtr.h"

using comkit::Bstr;
using comkit::ComPtr;

namespace {

// 1440 twips make an inch, so 1440 / 15 gives the 96 pixels that CSS counts to an inch.
const double kPixelsPerTwip = 1.0 / 15;

// One decimal is kept: 100 twips are 6.67 pixels and print as "6.7". The widest LONG needs about a
// dozen characters, well within the buffer.
std::string Px(LONG twips) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", twips * kPixelsPerTwip);
    return text;
}

// The text as UTF-8 with the characters that XML reserves escaped.
std::string Escaped(const wchar_t* text) {
    std::string out;
    if (!text) return out;
    for (const wchar_t* p = text; *p; ++p) {
        unsigned c = *p;
        // Joins a surrogate pair into one code point and steps p over its second half: D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. Looking at p[1] stays inside the string,
        // since at the last character it is the terminator.
        if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) c = 0x10000 + ((c - 0xD800) << 10) + (*++p - 0xDC00);
        switch (c) {
        // Here continue goes on with the for loop, so an escaped character does not reach the
        // UTF-8 encoding below.
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '&': out += "&amp;"; continue;
        case '"': out += "&quot;"; continue;
        default: break;
        }
        // XML 1.0 forbids most control characters even when escaped, so they are dropped, tab and
        // carriage return with them. The newline stays because DrawObject puts one between an
        // object's text and its tooltip.
        if (c < 0x20 && c != L'\n') continue;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // Lead byte first, then six bits per following byte: U+00E9 becomes C3 A9.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// An OLE colour (0x00BBGGRR) as an SVG colour.
std::string Colour(OLE_COLOR c) {
    // Red sits in the lowest byte, so the bytes are printed from low to high: 0x00FF8000 becomes
    // "#0080FF". The top byte is ignored.
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(c & 0xFF), unsigned((c >> 8) & 0xFF),
                  unsigned((c >> 16) & 0xFF));
    return text;
}

// A fill per kind of report object, so that a reader of the picture can tell them apart.
const char* FillOf(MwObjectInstanceKindEnum kind) {
    // An object in a grid gets the same fill as its kind outside one; a kind not listed falls to
    // grey. The results are string literals, so callers keep them without freeing.
    switch (kind) {
    case mwObjectInstanceKindFieldObject:
    case mwObjectInstanceKindFieldObjectInGrid: return "#DCEBFA";
    case mwObjectInstanceKindTextObject:
    case mwObjectInstanceKindTextObjectInGrid: return "#FFF6D5";
    case mwObjectInstanceKindOleObject:
    case mwObjectInstanceKindBlobFieldObject: return "#E3F4DE";
    case mwObjectInstanceKindChartObject:
    case mwObjectInstanceKindMapObject: return "#F4E1F2";
    case mwObjectInstanceKindFlashObject: return "#FBE4D6";
    default: return "#EEEEEE";
    }
}

// A picture has no text: its kind and name say what it is ("OnDemandSubreport OrdersSubreport"),
// the kind cut from its ProgID ("Marrowind13.OnDemandSubreportObjectInstance").
std::wstring TextOf(ITMWReportObjectInstance* object) {
    Bstr text;
    // A BSTR may be null for an empty string, so both null and "" lead to the kind and name below.
    if (SUCCEEDED(object->GetObjectText(text.Put())) && text.Get() && *text.Get()) return text.CStr();
    Bstr className, name;
    object->get_ClassName(className.Put());
    object->get_ReportObjectName(name.Put());
    std::wstring kind = className.CStr();
    size_t dot = kind.rfind(L'.');
    if (dot != std::wstring::npos) kind.erase(0, dot + 1);
    const std::wstring suffix = L"ObjectInstance";
    // The size must be strictly greater, so a class called just "ObjectInstance" keeps its name
    // instead of ending up blank.
    if (kind.size() > suffix.size() && kind.compare(kind.size() - suffix.size(), suffix.size(), suffix) == 0)
        kind.resize(kind.size() - suffix.size());
    return kind + L" " + name.CStr();
}

// Label type: 9 px sans-serif, about 5 px a character, 10 px a line.
const double kLabelCharPx = 5.0, kLabelLinePx = 10.0, kLabelPaddingPx = 2.0;

// The text broken into the lines that fit a box (at spaces where it can, anywhere where it must);
// what does not fit ends in an ellipsis.
std::vector<std::wstring> FitToBox(const std::wstring& text, LONG widthTwips, LONG heightTwips) {
    // A box 1500 twips wide is 100 px, less 4 px of padding, at 5 px each: 19 characters. The
    // floor of 1.0 is applied before the cast, because a narrow or negative width would give a
    // negative double, which has no defined size_t value, or a line length of 0, with which the
    // loop could not advance.
    size_t perLine = size_t(std::max(1.0, (widthTwips * kPixelsPerTwip - 2 * kLabelPaddingPx) / kLabelCharPx));
    size_t maxLines = size_t(std::max(1.0, (heightTwips * kPixelsPerTwip - kLabelPaddingPx) / kLabelLinePx));
    std::vector<std::wstring> lines;
    size_t at = 0;
    while (at < text.size() && lines.size() < maxLines) {
        while (at < text.size() && text[at] == L' ') ++at;
        size_t end = std::min(text.size(), at + perLine);
        if (end < text.size()) {
            // The search starts at end itself, so a word that just fills the line stays whole:
            // "Total sales" at 5 per line breaks after "Total". A space at or before the line's
            // start is refused, as it would give an empty or backward line; then the word is cut
            // at perLine.
            size_t space = text.rfind(L' ', end);
            if (space != std::wstring::npos && space > at) end = space;
        }
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    while (at < text.size() && text[at] == L' ') ++at;
    // Trailing spaces were skipped just above, so they alone do not bring an ellipsis.
    if (at < text.size() && !lines.empty()) {
        std::wstring& last = lines.back();
        // Makes room for the ellipsis within perLine: a full line of 19 keeps 18 characters. With
        // one character per line only the ellipsis is left.
        if (last.size() + 1 > perLine) last.resize(perLine > 1 ? perLine - 1 : 0);
        last += L"\u2026";
    }
    return lines;
}

// The style goes out as it is, so it must be complete, well-formed attributes.
void Rect(FILE* out, LONG x, LONG y, LONG width, LONG height, const char* style) {
    std::fprintf(out, "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" %s/>\n", Px(x).c_str(), Px(y).c_str(),
                 Px(width).c_str(), Px(height).c_str(), style);
}

// The text must already have been through Escaped, since nothing is escaped here. In SVG, y is the
// baseline of the text, not its top.
void Label(FILE* out, LONG x, LONG y, const char* style, const std::string& text) {
    std::fprintf(out, "<text x=\"%s\" y=\"%s\" %s>%s</text>\n", Px(x).c_str(), Px(y).c_str(), style, text.c_str());
}

// Declared ahead because DrawGrid and DrawObject call each other.
void DrawObject(FILE* out, LONG sectionX, LONG sectionY, ITMWReportObjectInstance* object);

// A cross-tab's rows, columns and labels as thin rectangles, and its cells, inside it.
void DrawGrid(FILE* out, LONG x, LONG y, ITMWCrossTabObjectInstance* grid) {
    // x and y are the grid's place on the page; areas and cells hold offsets from it. The areas
    // are drawn first so that the filled cells lie over their outlines.
    ComPtr<ITMWGridAreaInstances> areas;
    LONG count = 0;
    if (SUCCEEDED(grid->get_GridAreas(areas.Put())) && areas) areas->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
        ComPtr<ITMWGridAreaInstance> area;
        if (FAILED(areas->get_Item(i, area.Put())) || !area) continue;
        LONG ax = 0, ay = 0, aw = 0, ah = 0;
        area->get_OffsetX(&ax);
        area->get_OffsetY(&ay);
        area->get_Width(&aw);
        area->get_Height(&ah);
        Rect(out, x + ax, y + ay, aw, ah, "fill=\"none\" stroke=\"#B0B0D0\" stroke-width=\"0.5\"");
    }
    ComPtr<ITMWReportObjectInstances> cells;
    // Reset so that the number of areas does not drive the loop below when there is no cell
    // collection; cells would then be null.
    count = 0;
    if (SUCCEEDED(grid->get_InGridReportObjectInstances(cells.Put())) && cells) cells->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
        ComPtr<ITMWReportObjectInstance> cell;
        if (SUCCEEDED(cells->get_Item(i, cell.Put())) && cell) DrawObject(out, x, y, cell.Get());
    }
}

void DrawObject(FILE* out, LONG sectionX, LONG sectionY, ITMWReportObjectInstance* object) {
    LONG x = 0, y = 0, width = 0, height = 0;
    MwObjectInstanceKindEnum kind{};
    object->get_OffsetX(&x);
    object->get_OffsetY(&y);
    object->get_Width(&width);
    object->get_Height(&height);
    object->get_Kind(&kind);
    // From here x and y are page coordinates; the object's own offsets count from its section, or
    // from its grid for a cell.
    x += sectionX;
    y += sectionY;
    std::string style = std::string("fill=\"") + FillOf(kind) + "\" stroke=\"#5A7896\" stroke-width=\"0.5\"";
    Rect(out, x, y, width, height, style.c_str());
    // The whole text stays in the tooltip; the box shows what fits inside it.
    std::wstring text = TextOf(object);
    Bstr tip;
    object->get_ToolTipText(tip.Put());
    std::wstring title = text;
    if (tip.Get() && *tip.Get()) title += std::wstring(L"\n") + tip.CStr();
    std::fprintf(out, "<g><title>%s</title>", Escaped(title.c_str()).c_str());
    std::vector<std::wstring> lines = FitToBox(text, width, height);
    LONG lineTwips = LONG(kLabelLinePx / kPixelsPerTwip);
    // Centres the block of lines in the box and puts each baseline 30 twips above the bottom of
    // its line. With a height of 600 and three lines of 150: (600 - 450) / 2 + 150 - 30 = 195
    // twips, or 13 px below the top. The line count is cast to LONG so that a box lower than its
    // text gives a negative margin instead of an unsigned wrap.
    LONG firstBaseline = y + (height - LONG(lines.size()) * lineTwips) / 2 + lineTwips - 30;
    for (size_t i = 0; i < lines.size(); ++i)
        Label(out, x + LONG(kLabelPaddingPx / kPixelsPerTwip), firstBaseline + LONG(i) * lineTwips,
              "font-size=\"9\" font-family=\"sans-serif\"", Escaped(lines[i].c_str()));
    std::fprintf(out, "</g>\n");
    ComPtr<ITMWCrossTabObjectInstance> grid;
    ComPtr<ITMWOlapObjectInstance> olap;
    // An object is asked for its interfaces rather than judged by its kind. An OLAP grid is no
    // cross-tab itself but holds one, whose offsets are added to the object's place before
    // drawing.
    if (SUCCEEDED(object->QueryInterface(IID_ITMWCrossTabObjectInstance, grid.PutVoid())) && grid) {
        DrawGrid(out, x, y, grid.Get());
    } else if (SUCCEEDED(object->QueryInterface(IID_ITMWOlapObjectInstance, olap.PutVoid())) && olap &&
               SUCCEEDED(olap->get_GridObjectInstance(grid.Put())) && grid) {
        LONG gx = 0, gy = 0;
        grid->get_OffsetX(&gx);
        grid->get_OffsetY(&gy);
        DrawGrid(out, x + gx, y + gy, grid.Get());
    }
}

void DrawSection(FILE* out, ITMWSectionInstance* section) {
    LONG x = 0, y = 0, width = 0, height = 0;
    // The section's place in the page becomes the origin for its objects.
    section->get_OffsetInPageX(&x);
    section->get_OffsetInPageY(&y);
    section->get_Width(&width);
    section->get_Height(&height);
    Rect(out, x, y, width, height, "fill=\"none\" stroke=\"#A0A0A0\" stroke-dasharray=\"4 2\"");
    Bstr name;
    section->get_SectionName(name.Put());
    // The baseline lies 150 twips, or 10 px, below the top edge. Escaped takes a null name as
    // empty text.
    Label(out, x + 20, y + 150, "font-size=\"8\" fill=\"#808080\" font-family=\"sans-serif\"", Escaped(name.Get()));
    ComPtr<ITMWReportObjectInstances> objects;
    LONG count = 0;
    if (FAILED(section->get_ReportObjectInstances(objects.Put())) || !objects) return;
    objects->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
        ComPtr<ITMWReportObjectInstance> object;
        if (SUCCEEDED(objects->get_Item(i, object.Put())) && object) DrawObject(out, x, y, object.Get());
    }
}

void DrawLine(FILE* out, ITMWDrawingObjectInstance* line) {
    LONG x1 = 0, y1 = 0, x2 = 0, y2 = 0, thickness = 0;
    OLE_COLOR colour = 0;
    line->get_StartX(&x1);
    line->get_StartY(&y1);
    line->get_EndX(&x2);
    line->get_EndY(&y2);
    line->get_LineColor(&colour);
    line->get_LineThickness(&thickness);
    // The ends are used as page coordinates, with no section offset added. A width under 15 twips
    // is raised to one pixel, because a stroke of width 0 is not painted.
    std::fprintf(out, "<line x1=\"%s\" y1=\"%s\" x2=\"%s\" y2=\"%s\" stroke=\"%s\" stroke-width=\"%s\"/>\n",
                 Px(x1).c_str(), Px(y1).c_str(), Px(x2).c_str(), Px(y2).c_str(), Colour(colour).c_str(),
                 Px(thickness > 15 ? thickness : 15).c_str());
}

void DrawBox(FILE* out, ITMWBoxObjectInstance* box) {
    LONG x1 = 0, y1 = 0, x2 = 0, y2 = 0, thickness = 0, cornerWidth = 0, cornerHeight = 0;
    OLE_COLOR colour = 0, fill = 0;
    box->get_StartX(&x1);
    box->get_StartY(&y1);
    box->get_EndX(&x2);
    box->get_EndY(&y2);
    box->get_LineColor(&colour);
    box->get_LineThickness(&thickness);
    box->get_FillColor(&fill);
    box->get_CornerEllipseWidth(&cornerWidth);
    box->get_CornerEllipseHeight(&cornerHeight);
    // The corner ellipse is given by its full width and height while rx and ry are radii, hence
    // the halves: 300 twips give "10.0". A fill of 0xFFFFFFFF is drawn as no fill.
    std::string style = "rx=\"" + Px(cornerWidth / 2) + "\" ry=\"" + Px(cornerHeight / 2) + "\" fill=\"" +
                        (fill == 0xFFFFFFFF ? std::string("none") : Colour(fill)) + "\" stroke=\"" + Colour(colour) +
                        "\" stroke-width=\"" + Px(thickness > 15 ? thickness : 15) + "\"";
    // The size is end minus start, so the start must be the top left corner.
    Rect(out, x1, y1, x2 - x1, y2 - y1, style.c_str());
}

// Callers must name Collection and Item, since Item cannot be deduced from the arguments. Indexes
// run from 0, an item that cannot be fetched is skipped, and the ComPtr holds each item while it
// is drawn.
template <class Collection, class Item, class Draw>
void DrawAll(FILE* out, Collection* all, Draw draw) {
    LONG count = 0;
    if (!all) return;
    all->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
        ComPtr<Item> item;
        if (SUCCEEDED(all->get_Item(i, item.Put())) && item) draw(out, item.Get());
    }
}

}  // namespace

bool WritePageSvg(ITMWPageObjectInstance* page, const wchar_t* path) {
    // Binary mode keeps the newlines and UTF-8 bytes as written; a file already at path is
    // replaced.
    FILE* out = _wfopen(path, L"wb");
    if (!out) return false;
    LONG width = 0, height = 0, top = 0, bottom = 0, left = 0, right = 0, number = 0;
    page->get_PageWidth(&width);
    page->get_PageHeight(&height);
    page->get_TopMargin(&top);
    page->get_BottomMargin(&bottom);
    page->get_LeftMargin(&left);
    page->get_RightMargin(&right);
    page->get_PageNumber(&number);
    std::fprintf(out, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // The viewBox has the same numbers as the size, so one SVG unit is one pixel.
    std::fprintf(out, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%s\" height=\"%s\" viewBox=\"0 0 %s %s\">\n",
                 Px(width).c_str(), Px(height).c_str(), Px(width).c_str(), Px(height).c_str());
    std::fprintf(out, "<title>Page %ld</title>\n", number);
    Rect(out, 0, 0, width, height, "fill=\"white\" stroke=\"#404040\"");
    // A page 12240 twips wide with side margins of 1440 leaves 9360, printed as "624.0".
    Rect(out, left, top, width - left - right, height - top - bottom,
         "fill=\"none\" stroke=\"#C8C8C8\" stroke-dasharray=\"2 2\"");

    ComPtr<ITMWSectionInstances> sections;
    if (SUCCEEDED(page->get_SectionInstances(sections.Put())))
        DrawAll<ITMWSectionInstances, ITMWSectionInstance>(out, sections.Get(), DrawSection);
    ComPtr<ITMWBoxObjectInstances> boxes;
    if (SUCCEEDED(page->get_BoxObjectInstances(boxes.Put())))
        DrawAll<ITMWBoxObjectInstances, ITMWBoxObjectInstance>(out, boxes.Get(), DrawBox);
    ComPtr<ITMWLineObjectInstances> lines;
    if (SUCCEEDED(page->get_LineObjectInstances(lines.Put())))
        DrawAll<ITMWLineObjectInstances, ITMWLineObjectInstance>(
            out, lines.Get(), [](FILE* f, ITMWLineObjectInstance* line) { DrawLine(f, line); });
    std::fprintf(out, "</svg>\n");
    // Closing flushes what is still buffered, so a failure to write that last part is reported
    // too.
    return std::fclose(out) == 0;
}
