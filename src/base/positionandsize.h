#pragma once
// The rectangle of an object that stands on a page or in a grid: its offset and size, plain
// values handed out and stored as given. Below carries the dispatch interface that declares
// the eight accessors.
#include <windows.h>

#include "comkit/Property.h"

template <class Below>
class PositionAndSize : public Below {
public:
    STDMETHODIMP get_OffsetX(LONG* pVal) override { return comkit::GetValue(offsetX_, pVal); }
    STDMETHODIMP put_OffsetX(LONG newVal) override { return comkit::SetValue(offsetX_, newVal); }
    STDMETHODIMP get_OffsetY(LONG* pVal) override { return comkit::GetValue(offsetY_, pVal); }
    STDMETHODIMP put_OffsetY(LONG newVal) override { return comkit::SetValue(offsetY_, newVal); }
    STDMETHODIMP get_Width(LONG* pVal) override { return comkit::GetValue(width_, pVal); }
    STDMETHODIMP put_Width(LONG newVal) override { return comkit::SetValue(width_, newVal); }
    STDMETHODIMP get_Height(LONG* pVal) override { return comkit::GetValue(height_, pVal); }
    STDMETHODIMP put_Height(LONG newVal) override { return comkit::SetValue(height_, newVal); }

protected:
    PositionAndSize() = default;

    LONG offsetX_ = 0;
    LONG offsetY_ = 0;
    LONG width_ = 0;
    LONG height_ = 0;
};
