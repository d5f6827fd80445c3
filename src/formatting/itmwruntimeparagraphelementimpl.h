#pragma once
// What text and tab runs as objects have in common: their kind (fixed per class at creation,
// then any value) and their font colour.
#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Property.h"
#include "src/base/cloneable.h"
#include "src/shapes/propertywalks.h"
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
    HRESULT CopyOrCompareElement(Main* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
        return CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { WalkElement(v); });
    }

    void SerializeElement(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        SerializeByWalk(element, load, context, [this](auto& v) { WalkElement(v); });
    }

private:
    // One list for copy, compare and XML, in the saved order.
    template <class V>
    void WalkElement(V& v) {
        v.Enum(L"Kind", kind_, _xml_util::CRuntimeParagraphElementKindEnumTagMap::Instance(), &Main::get_Kind,
               &Main::put_Kind);
        v.Object(L"FontColor", fontColor_, &Main::get_FontColor, &Main::put_FontColor);
    }

    MwRuntimeParagraphElementKindEnum kind_ = Kind;
    comkit::ComPtr<ITMWRuntimeFontColor> fontColor_;
};
