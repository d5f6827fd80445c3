#pragma once
// A string of a report object, held twice: an owned copy that the object allocated and
// frees, and the current value that every reader uses. The current value is the owned copy
// or a string of someone else's (as a rule the page's string arena) that the companion
// setter stored without copying and that the object never frees.
#include <windows.h>
#include <oleauto.h>
#include <msxml2.h>

#include "comkit/ComPtr.h"
#include "comkit/Property.h"
#include "src/xml/XmlUtil.h"
#include "vask_util/ta_error.h"
#include "vellumark_internal.h"

class ReportObjectString {
public:
    ReportObjectString() = default;
    ReportObjectString(const ReportObjectString&) = delete;
    ReportObjectString& operator=(const ReportObjectString&) = delete;

    const wchar_t* Current() const { return current_; }
    BSTR Owned() const { return owned_.Get(); }

    // Dispatch getter: a new copy of the current value (null stays null).
    HRESULT Get(BSTR* out) const { return comkit::GetTextCopy(current_, out); }

    // Dispatch setter: the owned copy becomes a copy of value, allocated before the old one
    // is freed, so a failed allocation keeps the old value.
    HRESULT Put(BSTR value) {
        if (value != owned_.Get()) {
            BSTR copy = nullptr;
            if (value) {
                copy = SysAllocString(value);
                if (!copy) return vask::ReportError(vask::kUserDefaultLanguage, E_OUTOFMEMORY, VASK_FILE, __LINE__);
            }
            owned_.Reset(copy);
        }
        current_ = owned_.Get();
        return S_OK;
    }

    // Companion interface: the object's own pointer out, the caller's pointer in.
    HRESULT GetRaw(LPWSTR* out) const { return comkit::GetRawText(current_, out); }
    HRESULT SetRaw(LPWSTR value) {
        current_ = value;
        return S_OK;
    }

    void PointAtOwned() { current_ = owned_.Get(); }

    // Before a save: an owned copy of a current value set through the companion; the current
    // value stays where it points. Raises E_OUTOFMEMORY.
    void RefreshOwned() {
        if (current_ == owned_.Get()) return;
        BSTR copy = nullptr;
        if (current_) {
            copy = SysAllocString(current_);
            if (!copy) _com_issue_error(E_OUTOFMEMORY);
        }
        owned_.Reset(copy);
    }

    void Save(IXMLDOMElement* element, const wchar_t* name, ITPersistXmlContext* context) {
        BSTR owned = owned_.Get();
        _xml_util::WriteBSTRElement(element, name, &owned, context);
    }

    // The current value follows the owned copy at once, so that a load failing later never
    // leaves it at a freed string.
    void Load(IXMLDOMElement* element, const wchar_t* name) {
        BSTR owned = owned_.Detach();
        try {
            _xml_util::ReadBSTRElement(element, name, &owned);
        } catch (...) {
            owned_.Reset(owned);
            throw;
        }
        owned_.Reset(owned);
        current_ = owned_.Get();
    }

private:
    comkit::Bstr owned_;
    const wchar_t* current_ = nullptr;
};
