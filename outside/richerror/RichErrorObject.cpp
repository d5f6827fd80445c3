#include "RichErrorObject.h"

#include "OutsideComponents.h"
#include "comkit/SimpleServer.h"

namespace {

HRESULT CopyBstr(const comkit::Bstr& s, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!s.Get()) return S_OK;
    *out = SysAllocStringLen(s.Get(), SysStringLen(s.Get()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT StoreBstr(comkit::Bstr& s, BSTR value) {
    BSTR copy = value ? SysAllocStringLen(value, SysStringLen(value)) : nullptr;
    if (value && !copy) return E_OUTOFMEMORY;
    s.Reset(copy);
    return S_OK;
}

}  // namespace

const comkit::InterfaceEntry CRichErrorObject::kInterfaces[] = {
    comkit::Expose<CRichErrorObject, IRichErrorObject>(),
    comkit::Expose<CRichErrorObject, IDispatch, IRichErrorObject>(),
    comkit::Expose<CRichErrorObject, IErrorInfo>(),
    comkit::Expose<CRichErrorObject, ICreateErrorInfo>(),
    {nullptr, nullptr},
};

STDMETHODIMP CRichErrorObject::get_HResult(LONG* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = hr_;
    return S_OK;
}
STDMETHODIMP CRichErrorObject::put_HResult(LONG newVal) {
    hr_ = newVal;
    return S_OK;
}
STDMETHODIMP CRichErrorObject::get_Tag(VARIANT* pVal) {
    if (!pVal) return E_POINTER;
    VariantInit(pVal);
    return VariantCopy(pVal, &tag_);
}
STDMETHODIMP CRichErrorObject::put_Tag(VARIANT newVal) { return VariantCopyInd(&tag_, &newVal); }
STDMETHODIMP CRichErrorObject::get_Source(BSTR* pVal) { return CopyBstr(source_, pVal); }
STDMETHODIMP CRichErrorObject::put_Source(BSTR newVal) { return StoreBstr(source_, newVal); }
STDMETHODIMP CRichErrorObject::get_Description(BSTR* pVal) { return CopyBstr(description_, pVal); }
STDMETHODIMP CRichErrorObject::put_Description(BSTR newVal) { return StoreBstr(description_, newVal); }
STDMETHODIMP CRichErrorObject::get_SourceFile(BSTR* pVal) { return CopyBstr(sourceFile_, pVal); }
STDMETHODIMP CRichErrorObject::put_SourceFile(BSTR newVal) { return StoreBstr(sourceFile_, newVal); }
STDMETHODIMP CRichErrorObject::get_Line(LONG* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = line_;
    return S_OK;
}
STDMETHODIMP CRichErrorObject::put_Line(LONG newVal) {
    line_ = newVal;
    return S_OK;
}
STDMETHODIMP CRichErrorObject::get_InnerError(IRichErrorObject** pVal) { return inner_.CopyTo(pVal); }
STDMETHODIMP CRichErrorObject::put_InnerError(IRichErrorObject* newVal) {
    inner_ = newVal;
    return S_OK;
}

STDMETHODIMP CRichErrorObject::GetGUID(GUID* guid) {
    if (!guid) return E_POINTER;
    *guid = guid_;
    return S_OK;
}
STDMETHODIMP CRichErrorObject::GetHelpFile(BSTR* helpFile) { return CopyBstr(helpFile_, helpFile); }
STDMETHODIMP CRichErrorObject::GetHelpContext(DWORD* helpContext) {
    if (!helpContext) return E_POINTER;
    *helpContext = helpContext_;
    return S_OK;
}
STDMETHODIMP CRichErrorObject::SetGUID(REFGUID guid) {
    guid_ = guid;
    return S_OK;
}
STDMETHODIMP CRichErrorObject::SetHelpContext(DWORD helpContext) {
    helpContext_ = helpContext;
    return S_OK;
}

namespace {
const comkit::SimpleServerClass kClasses[] = {
    {&outside::CLSID_RichErrorObject, &comkit::Creator<CRichErrorObject>::CreateInstance, 101},
};
}  // namespace

const comkit::SimpleServerDescription comkit::kSimpleServer = {kClasses, 1, &LIBID_RICHERRORLib, {1, 0}};
