#pragma once
// ITPersistXml for a class T over its Serialize routine. T supplies
//   static const comkit::InterfaceEntry* const kInterfaces;   (an InterfaceTable's entries)
//   static const wchar_t* XmlTypeName();                 (usually XmlTypeNameOf(its class ID))
//   void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;
#include <comdef.h>
#include <msxml2.h>

#include <new>

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "src/base/ActivationScope.h"
#include "src/xml/XmlUtil.h"
#include "vask_util/ta_error.h"
#include "vellumark_internal.h"

// Every failure of SaveToXml and LoadFromXml comes with an error object for the calling thread
// (none is left over from an earlier call), so the class's ISupportErrorInfo answers S_OK for
// ITPersistXml and the element layer hands a nested object's description up to the host.
template <class T>
class ITXmlSerializableImpl : public ITPersistXml, public comkit::ErrorInfoPublisher {
public:
    // Writes (load false) or reads the object; failures are raised as _com_error.
    virtual void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) = 0;

    // The class name of a serialisable class is its XML type name.
    const wchar_t* ClassNameText() const { return T::XmlTypeName(); }

    STDMETHODIMP GetSupportedInterfaces(ULONG* count, IID** iids) override {
        return _xml_util::GetInterfaceIIDs(T::kInterfaces, count, iids);
    }

    STDMETHODIMP GetTypeName(BSTR* typeName) override {
        if (!typeName) return E_POINTER;
        const wchar_t* name = T::XmlTypeName();
        *typeName = SysAllocString(name ? name : L"");
        return *typeName ? S_OK : E_OUTOFMEMORY;
    }

    STDMETHODIMP SaveToXml(IUnknown* node, LONG, ITPersistXmlContext* context) override {
        return Run(node, false, context);
    }

    STDMETHODIMP LoadFromXml(IUnknown* node, ITPersistXmlContext* context) override { return Run(node, true, context); }

    STDMETHODIMP GetPersistVersion(ULONG* version) override {
        if (version) *version = 1;
        return S_OK;
    }

    bool PublishesErrorInfo(REFIID riid) const override { return IsEqualIID(riid, IID_ITPersistXml); }

private:
    // The error object of a failure is published, so that the host learns what was wrong.
    HRESULT Run(IUnknown* node, bool load, ITPersistXmlContext* context) {
        comkit::ComPtr<IXMLDOMElement> element;
        if (node) {
            HRESULT hr = node->QueryInterface(IID_IXMLDOMElement, element.PutVoid());
            if (FAILED(hr) && hr != E_NOINTERFACE)
                return vask::ReportError(vask::kUserDefaultLanguage, hr, VASK_FILE, __LINE__);
        }
        if (!element)
            return vask::SetComError(vask::kUserDefaultLanguage, E_INVALIDARG,
                                     load ? L"LoadFromXml needs an XML element to read from."
                                          : L"SaveToXml needs an XML element to write into.",
                                     VASK_FILE, __LINE__, nullptr);
        try {
            ActivationScope activations;
            Serialize(element.Get(), load, context);
            return S_OK;
        } catch (const _com_error& e) {
            comkit::ComPtr<IErrorInfo> info;
            info.Attach(e.ErrorInfo());
            if (info) return vask::ReturnComError(e);
            // A raise without an error object still leaves one that names the failure.
            return vask::ReportError(vask::kUserDefaultLanguage, e.Error(), VASK_FILE, __LINE__);
        } catch (...) {
            return vask::ReportError(vask::kUserDefaultLanguage, E_OUTOFMEMORY, VASK_FILE, __LINE__);
        }
    }
};
