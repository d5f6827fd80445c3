/*
 * Carries the subreport layer's properties through property access, copy, compare and XML.
 * CopyOrCompareSubreportBase and SerializeSubreportBaseXml are protected, so a derived class
 * reaches them from its own routines; each runs the record's part first and then hands a walk
 * object to WalkSubreportBase. That one property list serves every mode, which keeps copy,
 * compare, load and save covering the same members.
 */
#pragma once
// The subreport layer on the common record, shared by subreports and on-demand subreports:
// the subreport's name, its tab text and its font colour.
#include <windows.h>
#include <msxml2.h>

#include "comkit/ComPtr.h"
#include "src/reportobjects/itmwnotextobjectinstanceimpl.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/XmlUtil.h"
#include "vellumark.h"
#include "vellumark_internal.h"

template <class T, MwObjectInstanceKindEnum Kind, class Main>
class ITMWSubreportObjectInstanceBaseImpl : public ITMWNoTextObjectInstanceImpl<T, Kind, Main>,
                                            public ITMWSubreportObjectInstanceBaseEx {
    using Record = ITMWReportObjectInstanceImpl<T, Kind, Main>;

public:
    // ITMWSubreportObjectInstanceBase
    STDMETHODIMP get_SubreportName(BSTR* pVal) override { return subreportName_.Copy(pVal); }
    STDMETHODIMP put_SubreportName(BSTR newVal) override { return formatting_xml::SetReported(subreportName_, newVal); }
    // Makes nothing on demand, unlike get_Paragraphs in the text layer: the colour held is one
    // that was put or loaded.
    STDMETHODIMP get_FontColor(ITMWRuntimeFontColor** pVal) override { return fontColor_.CopyTo(pVal); }
    STDMETHODIMP put_FontColor(ITMWRuntimeFontColor* newVal) override { return Record::Hold(fontColor_, newVal); }
    STDMETHODIMP get_TabText(BSTR* pVal) override { return tabText_.Copy(pVal); }
    STDMETHODIMP put_TabText(BSTR newVal) override { return formatting_xml::SetReported(tabText_, newVal); }

    // ITMWSubreportObjectInstanceBaseEx
    STDMETHODIMP getSubreportName(LPWSTR* pVal) override { return subreportName_.Lend(pVal); }
    // Writes the same member as put_SubreportName, by Borrow instead of SetReported, so whichever
    // setter ran last decides the name.
    STDMETHODIMP setSubreportName(LPWSTR newVal) override { return subreportName_.Borrow(newVal); }
    STDMETHODIMP getTabText(LPWSTR* pVal) override { return tabText_.Lend(pVal); }
    STDMETHODIMP setTabText(LPWSTR newVal) override { return tabText_.Borrow(newVal); }

protected:
    ITMWSubreportObjectInstanceBaseImpl() = default;

    // The record first, then this layer; S_OK with *result VARIANT_FALSE ends a compare.
    HRESULT CopyOrCompareSubreportBase(ITMWSubreportObjectInstanceBase* other, VARIANT_BOOL deep,
                                       VARIANT_BOOL* result, CopyOrCompareMode mode) {
        HRESULT hr = this->CopyOrCompareRecord(other, deep, result, mode);
        // Without this return the walk would go on after a failed record, and its own result would
        // replace hr.
        if (Record::Stopped(hr, result, mode)) return hr;
        CopyCompareWalk<ITMWSubreportObjectInstanceBase> walk(other, deep, result, mode);
        WalkSubreportBase(walk);
        return walk.Result();
    }

    void SerializeSubreportBaseXml(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        if (load) {
            this->SerializeRecord(element, true, context);
            XmlLoadWalk walk(element, context);
            WalkSubreportBase(walk);
            return;
        }
        // Both strings are refreshed before the record or this layer writes to the element; a load
        // has no such step.
        formatting_xml::RefreshOwned(subreportName_);
        formatting_xml::RefreshOwned(tabText_);
        this->SerializeRecord(element, false, context);
        XmlSaveWalk walk(element, context);
        WalkSubreportBase(walk);
    }

private:
    // A string's load points its current value at the owned copy as soon as that changes.
    template <class V>
    void WalkSubreportBase(V& v) {
        using I = ITMWSubreportObjectInstanceBase;
        // V may be the copy-compare, load or save walk, so each must offer String and
        // LibraryObject with these arguments. A string added here also needs its RefreshOwned call
        // in the save branch.
        v.String(L"SubreportName", subreportName_, &I::get_SubreportName, &I::put_SubreportName);
        v.String(L"TabText", tabText_, &I::get_TabText, &I::put_TabText);
        v.LibraryObject(L"FontColor", fontColor_, &I::get_FontColor, &I::put_FontColor);
    }

    comkit::OwnedText subreportName_;
    comkit::OwnedText tabText_;
    comkit::ComPtr<ITMWRuntimeFontColor> fontColor_;
};
