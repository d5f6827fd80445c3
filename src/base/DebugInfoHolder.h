#pragma once
// IMWDebugInfo over two members: the view context and debug information of the stream that a
// page or group tree came from, held by reference and shared, never copied.
#include "comkit/ComPtr.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class DebugInfoHolder : public IMWDebugInfo {
public:
    STDMETHODIMP get_ViewContext(IMWViewContext** pVal) override { return viewContext_.CopyTo(pVal); }
    STDMETHODIMP put_ViewContext(IMWViewContext* newVal) override {
        if (viewContext_.Get() != newVal) viewContext_ = newVal;
        return S_OK;
    }
    STDMETHODIMP get_DebugInformation(IMWDebugInformation** pVal) override { return debugInformation_.CopyTo(pVal); }
    STDMETHODIMP put_DebugInformation(IMWDebugInformation* newVal) override {
        if (debugInformation_.Get() != newVal) debugInformation_ = newVal;
        return S_OK;
    }

protected:
    comkit::ComPtr<IMWViewContext> viewContext_;
    comkit::ComPtr<IMWDebugInformation> debugInformation_;
};
