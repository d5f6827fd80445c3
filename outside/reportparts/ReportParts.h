#pragma once
// Stand-ins for the maker's report-part bookmark, report-part ID and field-format classes:
// each holds what the library reads of it, clones, compares and saves itself inside the
// library's XML. Their interfaces are declared in the library's type library.
#include <windows.h>
#include <oleauto.h>

#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "vellumark.h"
#include "vellumark_internal.h"

// The persistence methods every stand-in shares; T supplies kTypeName, kInterfaceIds,
// Save (element, context) and Load (element, context).
template <class T>
class StandInPersistence : public ITPersistXml {
public:
    STDMETHODIMP GetSupportedInterfaces(ULONG* count, IID** iids) override;
    STDMETHODIMP GetTypeName(BSTR* typeName) override;
    STDMETHODIMP SaveToXml(IUnknown* node, LONG flag, ITPersistXmlContext* context) override;
    STDMETHODIMP LoadFromXml(IUnknown* node, ITPersistXmlContext* context) override;
    STDMETHODIMP GetPersistVersion(ULONG* version) override;
};

class CReportPartID : public comkit::DualInterface<ITMWReportPartID>,
                      public StandInPersistence<CReportPartID>,
                      public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry kInterfaces[];
    static const wchar_t kTypeName[];

    STDMETHODIMP Clone(VARIANT_BOOL DeepClone, ITMWReportPartID** ppVal) override;
    STDMETHODIMP Equals(ITMWReportPartID* other, VARIANT_BOOL* pvbEquals) override;
    STDMETHODIMP get_Name(BSTR* pVal) override;
    STDMETHODIMP put_Name(BSTR newVal) override;
    STDMETHODIMP get_DataContext(BSTR* pVal) override;
    STDMETHODIMP put_DataContext(BSTR newVal) override;

    HRESULT Save(IXMLDOMElement* element, ITPersistXmlContext* context);
    HRESULT Load(IXMLDOMElement* element, ITPersistXmlContext* context);

private:
    comkit::Bstr name_, dataContext_;
};

class CReportPartBookmark : public comkit::DualInterface<ITMWReportPartBookmark>,
                            public StandInPersistence<CReportPartBookmark>,
                            public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry kInterfaces[];
    static const wchar_t kTypeName[];

    STDMETHODIMP Clone(VARIANT_BOOL DeepClone, ITMWReportPartBookmark** ppVal) override;
    STDMETHODIMP Equals(ITMWReportPartBookmark* other, VARIANT_BOOL* pvbEquals) override;
    STDMETHODIMP get_ReportURI(BSTR* pVal) override;
    STDMETHODIMP put_ReportURI(BSTR newVal) override;
    STDMETHODIMP get_ReportPartID(ITMWReportPartID** pVal) override;
    STDMETHODIMP put_ReportPartID(ITMWReportPartID* newVal) override;

    HRESULT Save(IXMLDOMElement* element, ITPersistXmlContext* context);
    HRESULT Load(IXMLDOMElement* element, ITPersistXmlContext* context);

private:
    comkit::Bstr reportUri_;
    comkit::ComPtr<ITMWReportPartID> partId_;
};

class CFieldFormat : public comkit::DualInterface<ITMWFieldFormat>,
                     public StandInPersistence<CFieldFormat>,
                     public comkit::SupportErrorInfoFor<ITPersistXml>,
                     public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry kInterfaces[];
    static const wchar_t kTypeName[];

    STDMETHODIMP Clone(VARIANT_BOOL DeepClone, ITMWFieldFormat** ppVal) override;
    STDMETHODIMP Equals(ITMWFieldFormat* other, VARIANT_BOOL* pvbEquals) override;
    STDMETHODIMP get_StringFormat(ITMWStringFieldFormat** pVal) override;
    STDMETHODIMP put_StringFormat(ITMWStringFieldFormat* newVal) override;
    STDMETHODIMP get_Kind(LONG* pVal) override;
    STDMETHODIMP put_Kind(LONG newVal) override;

    // The string format, when it can save itself, is saved inside this object's element.
    HRESULT Save(IXMLDOMElement* element, ITPersistXmlContext* context);
    HRESULT Load(IXMLDOMElement* element, ITPersistXmlContext* context);

private:
    comkit::ComPtr<ITMWStringFieldFormat> stringFormat_;
    LONG kind_ = 0;
};
