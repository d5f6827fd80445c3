#pragma once
// What text and tab runs as objects have in common: their kind (fixed per class at creation,
// then any value) and their font colour.
#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Property.h"
#include "src/base/cloneable.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumElements.h"
#include "vellumark.h"

template <class T, MwRuntimeParagraphElementKindEnum Kind, class Main>
class ITMWRuntimeParagraphElementImpl : public comkit::DualInterface<Main> {
public:
    STDMETHODIMP get_FontColor(ITMWRuntimeFontColor** pVal) override { return fontColor_.CopyTo(pVal); }
    STDMETHODIMP put_FontColor(ITMWRuntimeFontColor* newVal) override { return comkit::SetObject(fontColor_, newVal); }
    STDMETHODIMP get_Kind(MwRuntimeParagraphElementKindEnum* pVal) override { return comkit::GetValue(kind_, pVal); }
    STDMETHODIMP put_Kind(MwRuntimeParagraphElementKindEnum newVal) override { return comkit::SetValue(kind_, newVal); }

protected:
    // The common properties, in order; the other element must already be of class Main.
    HRESULT CopyOrCompareElement(Main* other, VARIANT_BOOL deep, VARIANT_BOOL* result, int mode) {
        return CopyCompare<Main>(other, deep, result, mode)
            .Value(kind_, &Main::get_Kind, &Main::put_Kind)
            .Object(fontColor_.Get(), &Main::get_FontColor, &Main::put_FontColor)
            .Result();
    }

    void SerializeElement(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        using Kinds = _xml_util::CRuntimeParagraphElementKindEnumTagMap;
        if (!load) {
            _xml_util::WriteVersion(element, context, L"2");
            _xml_util::WriteEnumElement(element, L"Kind", Kinds::Instance(), kind_, context);
            formatting_xml::WriteChild(element, L"FontColor", fontColor_.Get(), context);
            return;
        }
        _xml_util::ReadEnumElement(element, L"Kind", Kinds::Instance(), &kind_);
        formatting_xml::ReadChild(element, L"FontColor", fontColor_, context);
    }

private:
    MwRuntimeParagraphElementKindEnum kind_ = Kind;
    comkit::ComPtr<ITMWRuntimeFontColor> fontColor_;
};
