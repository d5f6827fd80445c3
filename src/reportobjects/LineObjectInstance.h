#pragma once
// A line of a page: the drawing properties and nothing more.
#include "src/reportobjects/itmwdrawingobjectinstanceimpl.h"

class CLineObjectInstance : public DrawingObject<CLineObjectInstance, ITMWLineObjectInstance> {
public:
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_LineObjectInstance); }

    HRESULT CopyOrCompareOwn(ITMWLineObjectInstance*, VARIANT_BOOL, VARIANT_BOOL*, int) { return S_OK; }
    void SerializeOwn(IXMLDOMElement*, bool, ITPersistXmlContext*) {}
};
