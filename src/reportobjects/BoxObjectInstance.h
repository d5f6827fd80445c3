/*
 * Extends the drawing base with six properties of a box and the two hooks for them. The base
 * template is given the class and its interface, and the class keeps only plain values, so it has
 * nothing to release.
 */
#pragma once
// A box of a page: the drawing properties give its outline, its own ones the inside, the
// rounded corners and the shadow.
#include "src/reportobjects/itmwdrawingobjectinstanceimpl.h"

class CBoxObjectInstance : public DrawingObject<CBoxObjectInstance, ITMWBoxObjectInstance> {
public:
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_BoxObjectInstance); }

    STDMETHODIMP get_FillColor(OLE_COLOR* pVal) override;
    STDMETHODIMP put_FillColor(OLE_COLOR newVal) override;
    STDMETHODIMP get_CornerEllipseWidth(LONG* pVal) override;
    STDMETHODIMP put_CornerEllipseWidth(LONG newVal) override;
    STDMETHODIMP get_CornerEllipseHeight(LONG* pVal) override;
    STDMETHODIMP put_CornerEllipseHeight(LONG newVal) override;
    STDMETHODIMP get_TopClosed(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_TopClosed(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_BottomClosed(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_BottomClosed(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_HasDropShadow(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_HasDropShadow(VARIANT_BOOL newVal) override;

    // Covers the box's own properties only, as does SerializeOwn.
    HRESULT CopyOrCompareOwn(ITMWBoxObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                             CopyOrCompareMode mode);
    void SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);

private:
    // A new box has colour value 0, corner ellipse sizes of 0 and all flags off.
    OLE_COLOR fillColor_ = 0;
    LONG cornerEllipseWidth_ = 0;
    LONG cornerEllipseHeight_ = 0;
    // One byte per flag: 0 is false and any other value is treated as true when saved or compared.
    unsigned char topClosed_ = 0;
    unsigned char bottomClosed_ = 0;
    unsigned char hasDropShadow_ = 0;
};
