#pragma once
// A blob field object: the picture of a blob field, with the field's name, which the page
// reader hands over through the field objects' companion interface without copying it.
#include "src/reportobjects/itmwgraphicobjectinstanceimpl.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/TypeNames.h"

class CBlobFieldObjectInstance
    : public ReportObjectInstanceClass<CBlobFieldObjectInstance,
                                       ITMWGraphicObjectInstanceImpl<CBlobFieldObjectInstance,
                                                                     mwObjectInstanceKindBlobFieldObject,
                                                                     ITMWBlobFieldObjectInstance>,
                                       ITMWBlobFieldObjectInstance>,
      public ITMWFieldObjectInstanceEx {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_BlobFieldObjectInstance); }

    // ITMWBlobFieldObjectInstance
    STDMETHODIMP get_FieldName(BSTR* pVal) override { return fieldName_.Copy(pVal); }
    STDMETHODIMP put_FieldName(BSTR newVal) override { return formatting_xml::SetReported(fieldName_, newVal); }

    // ITMWFieldObjectInstanceEx: the field strings are only held, never read, copied or saved.
    STDMETHODIMP getFieldName(LPWSTR* pVal) override { return fieldName_.Lend(pVal); }
    STDMETHODIMP setFieldName(LPWSTR newVal) override { return fieldName_.Borrow(newVal); }
    STDMETHODIMP getFieldStrings(_MWStringListNode** pVal) override { return comkit::GetValue(fieldStrings_, pVal); }
    STDMETHODIMP setFieldStrings(_MWStringListNode* newVal) override {
        return comkit::SetValue(fieldStrings_, newVal);
    }

    // The record and the image layer, then FieldName.
    HRESULT CopyOrCompareLayer(ITMWBlobFieldObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               CopyOrCompareMode mode);
    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);

private:
    template <class V>
    void WalkBlob(V& v);

    comkit::OwnedText fieldName_;
    _MWStringListNode* fieldStrings_ = nullptr;
};
