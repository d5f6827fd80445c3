/*
 * Keeps the points, line look and names of a drawing object and moves them between COM clients,
 * another object with the same interface and an XML element. DrawingObject::CopyOrCompare and
 * DrawingObject::Serialize are the entry points: each handles the shared properties first, through
 * the protected routines of the base, and then calls the matching routine of T. The shared fields
 * are private to the base, so T reaches them through the property methods.
 */
#pragma once
// The drawing objects (line, box, grid line): a start and an end point, a line colour, style
// and thickness and two names, behind a dual interface I derived from ITMWDrawingObjectInstance.
// DrawingObject<T, I> gives a class the rest: clone, copy and compare, the generic object
// interface, error information and XML. T adds its own properties through
//   HRESULT CopyOrCompareOwn(I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode);
//   void SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);
//   static const wchar_t* XmlTypeName();
#include <msxml2.h>

#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "comkit/Property.h"
#include "src/base/InterfaceTable.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/shapes/plainproperties.h"
#include "src/xml/EnumElements.h"
#include "src/xml/TypeNames.h"
#include "src/xml/XmlUtil.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

template <class T, class I>
class ITMWDrawingObjectInstanceImpl : public comkit::DualInterface<I> {
public:
    // The two names are raw BSTRs owned by this object, so nothing else releases them.
    // SysFreeString accepts null, which covers names that were never set.
    ~ITMWDrawingObjectInstanceImpl() {
        SysFreeString(objectName_);
        SysFreeString(styleSheetName_);
    }

    STDMETHODIMP get_StartX(LONG* pVal) override { return comkit::GetValue(startX_, pVal); }
    STDMETHODIMP put_StartX(LONG newVal) override { return comkit::SetValue(startX_, newVal); }
    STDMETHODIMP get_StartY(LONG* pVal) override { return comkit::GetValue(startY_, pVal); }
    STDMETHODIMP put_StartY(LONG newVal) override { return comkit::SetValue(startY_, newVal); }
    STDMETHODIMP get_EndX(LONG* pVal) override { return comkit::GetValue(endX_, pVal); }
    STDMETHODIMP put_EndX(LONG newVal) override { return comkit::SetValue(endX_, newVal); }
    STDMETHODIMP get_EndY(LONG* pVal) override { return comkit::GetValue(endY_, pVal); }
    STDMETHODIMP put_EndY(LONG newVal) override { return comkit::SetValue(endY_, newVal); }
    STDMETHODIMP get_LineColor(OLE_COLOR* pVal) override { return comkit::GetValue(lineColor_, pVal); }
    STDMETHODIMP put_LineColor(OLE_COLOR newVal) override { return comkit::SetValue(lineColor_, newVal); }
    STDMETHODIMP get_LineStyle(QvLineStyleEnum* pVal) override { return comkit::GetValue(lineStyle_, pVal); }
    STDMETHODIMP put_LineStyle(QvLineStyleEnum newVal) override { return comkit::SetValue(lineStyle_, newVal); }
    STDMETHODIMP get_LineThickness(LONG* pVal) override { return comkit::GetValue(lineThickness_, pVal); }
    STDMETHODIMP put_LineThickness(LONG newVal) override { return comkit::SetValue(lineThickness_, newVal); }
    STDMETHODIMP get_ObjectName(BSTR* pVal) override { return plain::GetOwnedString(objectName_, pVal); }
    STDMETHODIMP put_ObjectName(BSTR newVal) override { return plain::PutOwnedString(objectName_, newVal); }
    STDMETHODIMP get_StyleSheetName(BSTR* pVal) override { return plain::GetOwnedString(styleSheetName_, pVal); }
    STDMETHODIMP put_StyleSheetName(BSTR newVal) override {
        return plain::PutOwnedString(styleSheetName_, newVal);
    }

protected:
    // The drawing properties in field order, LineThickness before LineStyle.
    HRESULT CopyOrCompareDrawing(I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
        // Own values come straight from the fields, while the other object is reached only through
        // the getters and setters of I, so it need not be built on this template. A copy runs from
        // this object into the other. A new shared property needs a step here and a line in both
        // halves of SerializeDrawingXml.
        return CopyCompare<I>(other, deep, result, mode)
            .Value(startX_, &I::get_StartX, &I::put_StartX)
            .Value(startY_, &I::get_StartY, &I::put_StartY)
            .Value(endX_, &I::get_EndX, &I::put_EndX)
            .Value(endY_, &I::get_EndY, &I::put_EndY)
            .Value(lineColor_, &I::get_LineColor, &I::put_LineColor)
            .Value(lineThickness_, &I::get_LineThickness, &I::put_LineThickness)
            .Value(lineStyle_, &I::get_LineStyle, &I::put_LineStyle)
            .String(objectName_, &I::get_ObjectName, &I::put_ObjectName)
            .String(styleSheetName_, &I::get_StyleSheetName, &I::put_StyleSheetName)
            .Result();
    }

    void SerializeDrawingXml(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        using namespace _xml_util;
        using namespace plain;
        // Loading and saving share this one tag map, so a style is written with the same tags it
        // is read by. LineStyle is the one property here stored through such a map; the other
        // values go as numbers or strings.
        const CEnumXmlTag* styles = CLineStyleEnumTagMap::Instance();
        if (load) {
            // Loading fills the fields directly, without the put_ methods. The element names must
            // match those of the save half below: an EndX of 500 is saved under "EndX" and comes
            // back into endX_ only under that name.
            ReadNumberElement(element, L"StartX", &startX_);
            ReadNumberElement(element, L"StartY", &startY_);
            ReadNumberElement(element, L"EndX", &endX_);
            ReadNumberElement(element, L"EndY", &endY_);
            ReadNumberElement(element, L"LineColor", &lineColor_);
            ReadNumberElement(element, L"LineThickness", &lineThickness_);
            ReadEnumElement(element, L"LineStyle", styles, &lineStyle_);
            ReadBSTRElement(element, L"ObjectName", &objectName_);
            ReadBSTRElement(element, L"StyleSheetName", &styleSheetName_);
            return;
        }
        WriteNumberElement(element, L"StartX", startX_);
        WriteNumberElement(element, L"StartY", startY_);
        WriteNumberElement(element, L"EndX", endX_);
        WriteNumberElement(element, L"EndY", endY_);
        WriteNumberElement(element, L"LineColor", lineColor_);
        WriteNumberElement(element, L"LineThickness", lineThickness_);
        WriteEnumElement(element, L"LineStyle", styles, lineStyle_, context);
        WriteBSTRElement(element, L"ObjectName", &objectName_, context);
        WriteBSTRElement(element, L"StyleSheetName", &styleSheetName_, context);
    }

private:
    // A new object is a line of no length: it starts and ends at 0,0, with thickness 0 and colour
    // 0, until a client, a copy or a load sets it.
    LONG startX_ = 0;
    LONG startY_ = 0;
    LONG endX_ = 0;
    LONG endY_ = 0;
    OLE_COLOR lineColor_ = 0;
    LONG lineThickness_ = 0;
    QvLineStyleEnum lineStyle_ = qvLineStyleSingle;
    // Null means that no name has been set; any string held here is freed by the destructor.
    BSTR objectName_ = nullptr;
    BSTR styleSheetName_ = nullptr;
};

// The bases every drawing class has, in order; the class's own fields follow in T.
template <class T, class I>
class DrawingObject : public comkit::SupportErrorInfoFor<I>,
                      public Cloneable<T, ITMWDrawingObjectInstanceImpl<T, I>, I>,
                      public ITMWObjectImpl<T, I>,
                      public ITXmlSerializableImpl<T>,
                      public comkit::ObjectRoot {
public:
    static inline const comkit::InterfaceEntry* const kInterfaces =
        InterfaceTable<T, I, comkit::Via<ITMWDrawingObjectInstance, I>, comkit::Via<IDispatch, I>, ITPersistXml, ISupportErrorInfo,
                       ITMWObject>::kEntries;

    // The other object is held for the length of the routine.
    HRESULT CopyOrCompare(I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) override {
        // This comes before anything touches the other object; a failure ends the routine with no
        // property copied or compared.
        HRESULT hr = BeginCopyOrCompare(other, result, mode);
        if (FAILED(hr)) return hr;
        comkit::ComPtr<I> held(other);
        hr = this->CopyOrCompareDrawing(other, deep, result, mode);
        // In a compare, a difference already found must end the routine, so that the step of T
        // cannot change the answer. The mode is tested first, so *result is read here only in a
        // compare.
        if (FAILED(hr) || (mode == kCompare && *result == VARIANT_FALSE)) return hr;
        // If this step fails in a copy, the other object keeps the drawing properties it has
        // already received, as nothing here takes them back.
        return static_cast<T*>(this)->CopyOrCompareOwn(other, deep, result, mode);
    }

    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override {
        // The version is written on saving only, ahead of the property elements. Loading does not
        // look at it here, so both directions rely on the element names alone.
        if (!load) _xml_util::WriteVersion(element, context, L"2");
        // The base depends on the template parameters, so the compiler finds its members only
        // through this->.
        this->SerializeDrawingXml(element, load, context);
        // The cast is resolved at compile time and holds only when T is the class that derives
        // from DrawingObject<T, I>. T must supply SerializeOwn even if it has no properties to
        // add, and its elements follow the shared ones.
        static_cast<T*>(this)->SerializeOwn(element, load, context);
    }
};
