#pragma once
// One toolbar of a browser viewer: its geometry with a CSS unit beside each value, its style
// words and the collection of its controls, which the host sets and may share.
#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/toolbar/toolbartext.h"
#include "vellumark.h"

class CToolbar : public comkit::SupportErrorInfoFor<ITMWToolbar>,
                 public comkit::DualInterface<ITMWToolbar>,
                 public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    HRESULT FinalConstruct();

    // ITMWToolbar
    STDMETHODIMP get_Left(double* pVal) override;
    STDMETHODIMP put_Left(double newVal) override;
    STDMETHODIMP get_Top(double* pVal) override;
    STDMETHODIMP put_Top(double newVal) override;
    STDMETHODIMP get_Width(double* pVal) override;
    STDMETHODIMP put_Width(double newVal) override;
    STDMETHODIMP get_Height(double* pVal) override;
    STDMETHODIMP put_Height(double newVal) override;
    STDMETHODIMP get_LeftUnit(BSTR* pVal) override;
    STDMETHODIMP put_LeftUnit(LPWSTR newVal) override;
    STDMETHODIMP get_TopUnit(BSTR* pVal) override;
    STDMETHODIMP put_TopUnit(LPWSTR newVal) override;
    STDMETHODIMP get_WidthUnit(BSTR* pVal) override;
    STDMETHODIMP put_WidthUnit(LPWSTR newVal) override;
    STDMETHODIMP get_HeightUnit(BSTR* pVal) override;
    STDMETHODIMP put_HeightUnit(LPWSTR newVal) override;
    STDMETHODIMP get_Controls(ITMWToolbarControls** pVal) override;
    STDMETHODIMP put_Controls(ITMWToolbarControls* newVal) override;
    STDMETHODIMP get_StyleClassName(BSTR* pVal) override;
    STDMETHODIMP put_StyleClassName(BSTR newVal) override;
    STDMETHODIMP GetLeftAndUnit(BSTR* pVal) override;
    STDMETHODIMP GetTopAndUnit(BSTR* pVal) override;
    STDMETHODIMP GetWidthAndUnit(BSTR* pVal) override;
    STDMETHODIMP GetHeightAndUnit(BSTR* pVal) override;
    STDMETHODIMP InsertToolbarAt(LONG nIndex, ITMWToolbarControls* pToolbarControls) override;
    STDMETHODIMP get_VerticalAlignment(BSTR* pVal) override;
    STDMETHODIMP put_VerticalAlignment(BSTR newVal) override;
    STDMETHODIMP FindElementWithName(BSTR bstrNameToFind, LONG* nElementIndex) override;
    STDMETHODIMP get_Name(BSTR* pVal) override;
    STDMETHODIMP put_Name(BSTR newVal) override;

private:
    comkit::ComPtr<ITMWToolbarControls> controls_;
    double width_ = 800.0;
    double height_ = 26.0;
    double left_ = 0.0;
    double top_ = 0.0;
    ToolbarText widthUnit_;
    ToolbarText heightUnit_;
    ToolbarText leftUnit_;
    ToolbarText topUnit_;
    ToolbarText styleClassName_;
    ToolbarText verticalAlignment_;
    ToolbarText name_;
};
