#pragma once
// A test fixture for script clients: an object property, a collection with an enumerator,
// a way to see whether a null object reached the setter as a null pointer, and a host's XML
// road for the library's serialisable objects.
#include <vector>

#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "test_probe.h"

class CTestProbe : public comkit::SupportErrorInfoFor<IVellumarkTestProbe>,
                   public comkit::DualInterface<IVellumarkTestProbe>,
                   public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry kInterfaces[];

    // IVellumarkTestProbeBase
    STDMETHODIMP IsChild(IUnknown* other, VARIANT_BOOL* isChild) override;

    // IVellumarkTestProbe
    STDMETHODIMP get_Child(IDispatch** pVal) override;
    STDMETHODIMP put_Child(IDispatch* newVal) override;
    STDMETHODIMP get_IsChildNull(VARIANT_BOOL* pVal) override;
    STDMETHODIMP Add(IDispatch* item) override;
    STDMETHODIMP get_Count(LONG* pVal) override;
    STDMETHODIMP get__NewEnum(IUnknown** pVal) override;
    STDMETHODIMP RaiseNested(LONG hr) override;
    STDMETHODIMP SaveXml(IUnknown* object, BSTR* xml) override;
    STDMETHODIMP LoadXml(IUnknown* object, BSTR xml) override;

private:
    comkit::ComPtr<IDispatch> child_;
    std::vector<comkit::ComPtr<IDispatch>> items_;
};
