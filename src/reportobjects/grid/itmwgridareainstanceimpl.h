#pragma once
// The grid areas of a cross-tab (rows, columns, labels): a rectangle with a background colour
// behind a main interface M derived from ITMWGridAreaInstance, which is their shared clone
// interface. GridArea<T, M> gives a class the rest; T adds its own fields through
//   HRESULT CopyOrCompareOwn(M* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode);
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
#include "src/base/positionandsize.h"
#include "src/shapes/plainproperties.h"
#include "src/xml/TypeNames.h"
#include "src/xml/XmlUtil.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

template <class T, class M>
class ITMWGridAreaInstanceImpl : public PositionAndSize<comkit::DualInterface<M>> {
public:
    STDMETHODIMP get_BackgroundColor(OLE_COLOR* pVal) override { return comkit::GetValue(backgroundColor_, pVal); }
    STDMETHODIMP put_BackgroundColor(OLE_COLOR newVal) override { return comkit::SetValue(backgroundColor_, newVal); }

protected:
    HRESULT CopyOrCompareGridArea(M* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
        return CopyCompare<M>(other, deep, result, mode)
            .Value(this->offsetX_, &M::get_OffsetX, &M::put_OffsetX)
            .Value(this->offsetY_, &M::get_OffsetY, &M::put_OffsetY)
            .Value(this->width_, &M::get_Width, &M::put_Width)
            .Value(this->height_, &M::get_Height, &M::put_Height)
            .Value(backgroundColor_, &M::get_BackgroundColor, &M::put_BackgroundColor)
            .Result();
    }

    void SerializeGridAreaXml(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        using namespace plain;
        if (load) {
            ReadNumberElement(element, L"OffsetX", &this->offsetX_);
            ReadNumberElement(element, L"OffsetY", &this->offsetY_);
            ReadNumberElement(element, L"Width", &this->width_);
            ReadNumberElement(element, L"Height", &this->height_);
            ReadNumberElement(element, L"BackgroundColor", &backgroundColor_);
            return;
        }
        WriteNumberElement(element, L"OffsetX", this->offsetX_);
        WriteNumberElement(element, L"OffsetY", this->offsetY_);
        WriteNumberElement(element, L"Width", this->width_);
        WriteNumberElement(element, L"Height", this->height_);
        WriteNumberElement(element, L"BackgroundColor", backgroundColor_);
    }

private:
    OLE_COLOR backgroundColor_ = 0;
};

// The bases every grid-area class has, in order; the class's own fields follow in T.
template <class T, class M>
class GridArea : public comkit::SupportErrorInfoFor<M>,
                 public Cloneable<T, ITMWGridAreaInstanceImpl<T, M>, ITMWGridAreaInstance>,
                 public ITMWObjectImpl<T, ITMWGridAreaInstance>,
                 public ITXmlSerializableImpl<T>,
                 public comkit::ObjectRoot {
public:
    static inline const comkit::InterfaceEntry* const kInterfaces =
        InterfaceTable<T, M, comkit::Via<ITMWGridAreaInstance, M>, comkit::Via<IDispatch, M>, ITPersistXml, ISupportErrorInfo,
                       ITMWObject>::kEntries;

    // A grid area of another kind is never equal and cannot be copied into.
    HRESULT CopyOrCompare(ITMWGridAreaInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override {
        comkit::ComPtr<M> main;
        HRESULT hr = BeginCopyOrCompare(other, main, result, mode);
        if (hr != S_OK) return SUCCEEDED(hr) ? S_OK : hr;
        hr = this->CopyOrCompareGridArea(main.Get(), deep, result, mode);
        if (FAILED(hr) || (mode == kCompare && *result == VARIANT_FALSE)) return hr;
        return static_cast<T*>(this)->CopyOrCompareOwn(main.Get(), deep, result, mode);
    }

    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override {
        if (!load) _xml_util::WriteVersion(element, context, L"2");
        this->SerializeGridAreaXml(element, load, context);
        static_cast<T*>(this)->SerializeOwn(element, load, context);
    }
};
