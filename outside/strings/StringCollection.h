#pragma once
// Stand-in for the maker's strings collection: an ordered list of owned strings, cloned,
// compared (a null string equal to an empty one) and saved inside the library's XML.
#include <windows.h>
#include <oleauto.h>

#include <vector>

#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "quorbank.h"
#include "vellumark_internal.h"

class CStringCollection : public comkit::DualInterface<StringCollection>,
                          public ITPersistXml,
                          public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry kInterfaces[];

    // StringCollection
    STDMETHODIMP get_Item(LONG Index, BSTR* pVal) override;
    STDMETHODIMP get_Count(LONG* pVal) override;
    STDMETHODIMP Add(BSTR Value) override;
    STDMETHODIMP Clone(VARIANT_BOOL DeepClone, StringCollection** ppClone) override;
    STDMETHODIMP Equals(StringCollection* pOther, VARIANT_BOOL* pEqual) override;
    STDMETHODIMP get__NewEnum(IUnknown** ppEnum) override;

    // ITPersistXml
    STDMETHODIMP GetSupportedInterfaces(ULONG* count, IID** iids) override;
    STDMETHODIMP GetTypeName(BSTR* typeName) override;
    STDMETHODIMP SaveToXml(IUnknown* node, LONG flag, ITPersistXmlContext* context) override;
    STDMETHODIMP LoadFromXml(IUnknown* node, ITPersistXmlContext* context) override;
    STDMETHODIMP GetPersistVersion(ULONG* version) override;

private:
    std::vector<comkit::Bstr> items_;
};
