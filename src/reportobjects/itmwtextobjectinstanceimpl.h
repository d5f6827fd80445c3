#pragma once
// The text layer on the common record: paragraphs made of text lines made of runs, the line
// range and vertical start offset, the object text read from the runs, and the set-up that
// makes the object show one string.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "comkit/Property.h"
#include "src/formatting/DefaultTextRun.h"
#include "src/formatting/RuntimeFont.h"
#include "src/formatting/RuntimeFontColor.h"
#include "src/formatting/RuntimeIndentAndSpacingFormat.h"
#include "src/formatting/RuntimeParagraph.h"
#include "src/formatting/RuntimeParagraphs.h"
#include "src/formatting/TextLine.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/base/lazychild.h"
#include "src/base/objecttext.h"
#include "vask_util/ta_error.h"
#include "vellumark.h"
#include "vellumark_internal.h"

template <class T, MwObjectInstanceKindEnum Kind, class Main>
class ITMWTextObjectInstanceImpl : public ITMWReportObjectInstanceImpl<T, Kind, Main> {
    using Record = ITMWReportObjectInstanceImpl<T, Kind, Main>;

public:
    // ITMWTextObjectInstance
    STDMETHODIMP get_StartLineNumber(LONG* pVal) override { return comkit::GetValue(startLineNumber_, pVal); }
    STDMETHODIMP put_StartLineNumber(LONG newVal) override { return comkit::SetValue(startLineNumber_, newVal); }
    STDMETHODIMP get_EndLineNumber(LONG* pVal) override { return comkit::GetValue(endLineNumber_, pVal); }
    STDMETHODIMP put_EndLineNumber(LONG newVal) override { return comkit::SetValue(endLineNumber_, newVal); }
    STDMETHODIMP get_VerticalStartOffset(LONG* pVal) override {
        return comkit::GetValue(verticalStartOffset_, pVal);
    }
    STDMETHODIMP put_VerticalStartOffset(LONG newVal) override {
        return comkit::SetValue(verticalStartOffset_, newVal);
    }

    // Made on first use, also when the out-pointer is null.
    STDMETHODIMP get_Paragraphs(ITMWRuntimeParagraphs** pVal) override {
        return COM_BOUNDARY([&]() -> HRESULT {
            ENSURE_CHILD(CRuntimeParagraphs, paragraphs_);
            return paragraphs_.CopyTo(pVal);
        });
    }
    STDMETHODIMP put_Paragraphs(ITMWRuntimeParagraphs* newVal) override { return Record::Hold(paragraphs_, newVal); }

    // One more paragraph with one line whose single run shows text. The run is a block of its
    // own that the line holds, so it outlives this object with the line and a later set-up
    // leaves it alone.
    STDMETHODIMP SetUpDefaultObject(BSTR Text) override {
        return COM_BOUNDARY([&]() -> HRESULT {
            SetUpDefaultText(Text);
            return S_OK;
        });
    }

    // The record's family operations.
    HRESULT GetObjectTextCopy(BSTR* pbsText) override {
        return text_.Copy(pbsText, VASK_FILE, __LINE__, [this](TextBuffer& text) { AppendRuns(text); });
    }
    HRESULT GetObjectTextPointer(LPWSTR* pText) override {
        return text_.Point(pText, VASK_FILE, __LINE__, [this](TextBuffer& text) { AppendRuns(text); });
    }
    STDMETHODIMP CanBeDrillDown(VARIANT_BOOL* pvbCanBeDrillDown) override {
        if (!pvbCanBeDrillDown) return E_POINTER;
        *pvbCanBeDrillDown = VARIANT_FALSE;
        return S_OK;
    }

    // The layer's part of the class routine: the record first, then the text properties. A
    // compare reads both objects' paragraphs through their getters, which make them.
    HRESULT CopyOrCompareLayer(ITMWTextObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               CopyOrCompareMode mode) {
        HRESULT hr = this->CopyOrCompareRecord(other, deep, result, mode);
        if (Record::Stopped(hr, result, mode)) return hr;
        if (mode == kCompare) ENSURE_CHILD(CRuntimeParagraphs, paragraphs_);
        CopyCompareWalk<ITMWTextObjectInstance> walk(other, deep, result, mode);
        WalkText(walk);
        return walk.Result();
    }

    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        if (load) {
            this->SerializeRecord(element, true, context);
            XmlLoadWalk walk(element, context);
            WalkText(walk);
            return;
        }
        this->SerializeRecord(element, false, context);
        XmlSaveWalk walk(element, context);
        WalkText(walk);
    }

protected:
    ITMWTextObjectInstanceImpl() = default;

private:
    template <class V>
    void WalkText(V& v) {
        using I = ITMWTextObjectInstance;
        v.LibraryObject(L"Paragraphs", paragraphs_, &I::get_Paragraphs, &I::put_Paragraphs);
        v.Long(L"StartLineNumber", startLineNumber_, &I::get_StartLineNumber, &I::put_StartLineNumber);
        v.Long(L"EndLineNumber", endLineNumber_, &I::get_EndLineNumber, &I::put_EndLineNumber);
        v.Long(L"VerticalStartOffset", verticalStartOffset_, &I::get_VerticalStartOffset,
               &I::put_VerticalStartOffset);
    }

    // The set-up's steps, in their order; the object itself is reached through its interface.
    void SetUpDefaultText(const wchar_t* text) {
        Main* self = this;
        Check(self->put_StartLineNumber(1), __uuidof(Main));
        Check(self->put_EndLineNumber(1), __uuidof(Main));
        Check(self->put_VerticalStartOffset(0), __uuidof(Main));
        comkit::ComPtr<ITMWRuntimeParagraphs> paragraphs;
        Check(self->get_Paragraphs(paragraphs.Put()), __uuidof(Main));

        auto paragraph = Make<CRuntimeParagraph, ITMWRuntimeParagraph>();
        auto format = Make<CTMWIndentAndSpacingFormat, ITMWIndentAndSpacingFormat>();
        Check(paragraph->put_IndentAndSpacingFormat(format.Get()), __uuidof(ITMWRuntimeParagraph));
        Check(paragraphs->Add(paragraph.Get()), __uuidof(ITMWRuntimeParagraphs));

        comkit::ComPtr<ITMWTextLines> lines;
        Check(paragraph->get_TextLines(lines.Put()), __uuidof(ITMWRuntimeParagraph));
        auto line = Make<CTextLine, ITMWTextLine>();
        Check(lines->Add(line.Get()), __uuidof(ITMWTextLines));
        comkit::ComPtr<ITMWTextLineEx> lineEx;
        Check(line->QueryInterface(IID_ITMWTextLineEx, lineEx.PutVoid()), __uuidof(ITMWTextLine));

        auto fontColor = Make<CRuntimeFontColor, ITMWRuntimeFontColor>();
        auto font = Make<CRuntimeFont, ITMWFont>();
        Check(fontColor->put_Font(font.Get()), __uuidof(ITMWRuntimeFontColor));
        CY size{};
        Check(font->put_Size(size), __uuidof(ITMWFont));

        comkit::ComPtr<DefaultTextRun> run = DefaultTextRun::Create(text, fontColor.Get());
        Check(lineEx->setParagraphElementsAndOwner(run->Head(), static_cast<IUnknown*>(run.Get())),
              IID_ITMWTextLineEx);
        defaultRun_ = run;
    }

    // A failing call of the set-up or of the walk, raised over the callee's error.
    static void Check(HRESULT hr, REFIID iid) {
        if (FAILED(hr)) vask::ThrowWithLocation(VASK_FILE, __LINE__, vask::MakeComError(hr, iid));
    }

    // A gap in the paragraphs, lines or tab units the object holds.
    [[noreturn]] static void Missing(const wchar_t* what) {
        vask::ThrowComError(vask::kUserDefaultLanguage, E_FAIL, what, VASK_FILE, __LINE__, nullptr);
    }

    template <class C, class I>
    static comkit::ComPtr<I> Make() {
        comkit::ComPtr<I> made;
        ENSURE_CHILD(C, made);
        return made;
    }

    // Every paragraph's lines, the break U+000D U+000A between two lines of one paragraph and
    // nothing between paragraphs. A line's own runs come first, then its tab units' in order.
    void AppendRuns(TextBuffer& text) {
        if (!paragraphs_) return;
        LONG paragraphCount = 0;
        Check(paragraphs_->get_Count(&paragraphCount), __uuidof(ITMWRuntimeParagraphs));
        for (LONG p = 0; p < paragraphCount; ++p) {
            comkit::ComPtr<ITMWRuntimeParagraph> paragraph;
            Check(paragraphs_->get_Item(p, paragraph.Put()), __uuidof(ITMWRuntimeParagraphs));
            if (!paragraph) Missing(L"A paragraph of the text object is missing.");
            comkit::ComPtr<ITMWTextLines> lines;
            Check(paragraph->get_TextLines(lines.Put()), __uuidof(ITMWRuntimeParagraph));
            if (!lines) Missing(L"A paragraph of the text object has no text-line collection.");
            LONG lineCount = 0;
            Check(lines->get_Count(&lineCount), __uuidof(ITMWTextLines));
            for (LONG l = 0; l < lineCount; ++l) {
                comkit::ComPtr<ITMWTextLine> line;
                Check(lines->get_Item(l, line.Put()), __uuidof(ITMWTextLines));
                if (!line) Missing(L"A text line of the text object is missing.");
                AppendLine(text, line.Get());
                if (l + 1 < lineCount) text.Append(L"\r\n", 2);
            }
        }
    }

    // Lines and tab units that are not this library's have no runs to give: they fail the build.
    static void AppendLine(TextBuffer& text, ITMWTextLine* line) {
        comkit::ComPtr<ITMWTextLineEx> lineEx;
        if (FAILED(line->QueryInterface(IID_ITMWTextLineEx, lineEx.PutVoid())))
            vask::ThrowComError(vask::kUserDefaultLanguage, E_NOINTERFACE,
                                L"A text line of the text object does not give its runs.", VASK_FILE, __LINE__,
                                nullptr);
        _MWParagraphElement* head = nullptr;
        Check(lineEx->getParagraphElements(&head), IID_ITMWTextLineEx);
        AppendChain(text, head);

        comkit::ComPtr<ITMWTabUnits> units;
        Check(line->get_TabUnits(units.Put()), __uuidof(ITMWTextLine));
        if (!units) Missing(L"A text line of the text object has no tab-unit collection.");
        LONG unitCount = 0;
        Check(units->get_Count(&unitCount), __uuidof(ITMWTabUnits));
        for (LONG u = 0; u < unitCount; ++u) {
            comkit::ComPtr<ITMWTabUnit> unit;
            Check(units->get_Item(u, unit.Put()), __uuidof(ITMWTabUnits));
            if (!unit) Missing(L"A tab unit of the text object is missing.");
            comkit::ComPtr<ITMWTabUnitEx> unitEx;
            if (FAILED(unit->QueryInterface(IID_ITMWTabUnitEx, unitEx.PutVoid())))
                vask::ThrowComError(vask::kUserDefaultLanguage, E_NOINTERFACE,
                                    L"A tab unit of the text object does not give its runs.", VASK_FILE, __LINE__,
                                    nullptr);
            head = nullptr;
            Check(unitEx->getParagraphElements(&head), IID_ITMWTabUnitEx);
            AppendChain(text, head);
        }
    }

    // Tab runs and runs without text add nothing.
    static void AppendChain(TextBuffer& text, const _MWParagraphElement* head) {
        for (const _MWParagraphElement* run = head; run; run = run->pNext)
            if (!run->isTabElement && run->pText) text.Append(run->pText);
    }

    LONG startLineNumber_ = 0;
    LONG endLineNumber_ = 0;
    LONG verticalStartOffset_ = 0;
    comkit::ComPtr<ITMWRuntimeParagraphs> paragraphs_;
    ObjectText text_;
    comkit::ComPtr<DefaultTextRun> defaultRun_;
};
