#pragma once
// The in-grid layer: a text or field class placed in a grid cell, with the cell's row and
// column, on top of its base class's layers. Base is the base class's top layer instantiated
// for the in-grid main interface InGrid (derived from the base class's main interface).
#include <windows.h>
#include <msxml2.h>

#include "comkit/Property.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

template <class Base, class InGrid>
class ITMWInGridObjectInstanceImpl : public Base {
public:
    STDMETHODIMP get_RowNumber(LONG* pVal) override { return comkit::GetValue(rowNumber_, pVal); }
    STDMETHODIMP put_RowNumber(LONG newVal) override { return comkit::SetValue(rowNumber_, newVal); }
    STDMETHODIMP get_ColumnNumber(LONG* pVal) override { return comkit::GetValue(columnNumber_, pVal); }
    STDMETHODIMP put_ColumnNumber(LONG newVal) override { return comkit::SetValue(columnNumber_, newVal); }

    HRESULT CopyOrCompareLayer(InGrid* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
        HRESULT hr = Base::CopyOrCompareLayer(other, deep, result, mode);
        if (Base::Stopped(hr, result, mode)) return hr;
        CopyCompareWalk<InGrid> walk(other, deep, result, mode);
        WalkCell(walk);
        return walk.Result();
    }

    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        Base::SerializeLayer(element, load, context);
        if (load) {
            XmlLoadWalk walk(element, context);
            WalkCell(walk);
        } else {
            XmlSaveWalk walk(element, context);
            WalkCell(walk);
        }
    }

private:
    template <class V>
    void WalkCell(V& v) {
        v.Long(L"ColumnNumber", columnNumber_, &InGrid::get_ColumnNumber, &InGrid::put_ColumnNumber);
        v.Long(L"RowNumber", rowNumber_, &InGrid::get_RowNumber, &InGrid::put_RowNumber);
    }

    LONG columnNumber_ = 0;
    LONG rowNumber_ = 0;
};
