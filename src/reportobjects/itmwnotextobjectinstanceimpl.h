#pragma once
// The common record of a report object that shows no text of its own and is no drill-down
// target: pictures, subreports, cross-tabs, OLAP grids and OLAP section headings (a layer
// above may answer the drill-down question itself, as charts and maps do).
#include <windows.h>

#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "vellumark.h"

template <class T, MwObjectInstanceKindEnum Kind, class Main>
class ITMWNoTextObjectInstanceImpl : public ITMWReportObjectInstanceImpl<T, Kind, Main> {
public:
    HRESULT GetObjectTextCopy(BSTR* pbsText) override {
        if (!pbsText) return E_POINTER;
        *pbsText = nullptr;
        return S_OK;
    }
    HRESULT GetObjectTextPointer(LPWSTR* pText) override {
        if (!pText) return E_POINTER;
        *pText = nullptr;
        return S_OK;
    }
    STDMETHODIMP CanBeDrillDown(VARIANT_BOOL* pvbCanBeDrillDown) override {
        if (!pvbCanBeDrillDown) return E_POINTER;
        *pvbCanBeDrillDown = VARIANT_FALSE;
        return S_OK;
    }

protected:
    ITMWNoTextObjectInstanceImpl() = default;
};
