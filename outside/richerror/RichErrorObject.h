#pragma once
// Stand-in for the maker's error object: IRichErrorObject, IErrorInfo and ICreateErrorInfo
// over one state.
#include <windows.h>
#include <oleauto.h>

#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "richerror.h"

class CRichErrorObject : public comkit::DualInterface<IRichErrorObject>,
                         public IErrorInfo,
                         public ICreateErrorInfo,
                         public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry kInterfaces[];
    CRichErrorObject() { VariantInit(&tag_); }
    ~CRichErrorObject() { VariantClear(&tag_); }

    // IRichErrorObject
    STDMETHODIMP get_HResult(LONG* pVal) override;
    STDMETHODIMP put_HResult(LONG newVal) override;
    STDMETHODIMP get_Tag(VARIANT* pVal) override;
    STDMETHODIMP put_Tag(VARIANT newVal) override;
    STDMETHODIMP get_Source(BSTR* pVal) override;
    STDMETHODIMP put_Source(BSTR newVal) override;
    STDMETHODIMP get_Description(BSTR* pVal) override;
    STDMETHODIMP put_Description(BSTR newVal) override;
    STDMETHODIMP get_SourceFile(BSTR* pVal) override;
    STDMETHODIMP put_SourceFile(BSTR newVal) override;
    STDMETHODIMP get_Line(LONG* pVal) override;
    STDMETHODIMP put_Line(LONG newVal) override;
    STDMETHODIMP get_InnerError(IRichErrorObject** pVal) override;
    STDMETHODIMP put_InnerError(IRichErrorObject* newVal) override;

    // IErrorInfo
    STDMETHODIMP GetGUID(GUID* guid) override;
    STDMETHODIMP GetSource(BSTR* source) override { return get_Source(source); }
    STDMETHODIMP GetDescription(BSTR* description) override { return get_Description(description); }
    STDMETHODIMP GetHelpFile(BSTR* helpFile) override;
    STDMETHODIMP GetHelpContext(DWORD* helpContext) override;

    // ICreateErrorInfo
    STDMETHODIMP SetGUID(REFGUID guid) override;
    STDMETHODIMP SetSource(LPOLESTR source) override { return Store(source_, source); }
    STDMETHODIMP SetDescription(LPOLESTR description) override { return Store(description_, description); }
    STDMETHODIMP SetHelpFile(LPOLESTR helpFile) override { return Store(helpFile_, helpFile); }
    STDMETHODIMP SetHelpContext(DWORD helpContext) override;

private:
    static HRESULT Store(comkit::Bstr& target, LPOLESTR text) {
        BSTR copy = text ? SysAllocString(text) : nullptr;
        if (text && !copy) return E_OUTOFMEMORY;
        target.Reset(copy);
        return S_OK;
    }

    LONG hr_ = 0;
    VARIANT tag_;
    comkit::Bstr source_, description_, sourceFile_, helpFile_;
    LONG line_ = 0;
    comkit::ComPtr<IRichErrorObject> inner_;
    GUID guid_ = GUID_NULL;
    DWORD helpContext_ = 0;
};
