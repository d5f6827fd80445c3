#pragma once
// The property walks: a class lists its properties once, in its fixed order, as calls on a
// walker V, and copy, compare, XML save and XML load each walk that one list:
//   v.Long / v.Color / v.Double / v.Bool / v.Flag (a VARIANT_BOOL member) / v.Enum / v.String /
//   v.Variant (XML name, member, getter, setter)
//   v.Object: an outside component's object, cloned and compared through its own interface
//   v.LibraryObject: an object of this library, cloned and compared as an ITMWObject
//   v.MadeOnDemand: a child the class makes when first read, made before a compare
//   v.Short / v.PlainString (a BSTR the class owns) / v.WideString (a std::wstring) /
//   v.BorrowedString (an owned-plus-current text saved from an owned copy made first) /
//   v.CurrencyHalves (a CY saved as two elements) / v.FlagVariant (a difference ends a compare
//   with S_OK) / v.CopiedThrough (the whole copy in one call through another interface)
// Copy and compare go through the other object's getters and setters; XML through the names.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include <cstdint>
#include <new>
#include <string>

#include "comkit/ComPtr.h"
#include "comkit/Property.h"
#include "src/base/cloneable.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumElements.h"
#include "src/xml/EnumXmlTags.h"
#include "src/xml/XmlUtil.h"
#include "vask_util/ta_error.h"
#include "vask_util/variantutil.h"
#include "vellumark.h"
#include "vellumark_internal.h"

// Nested objects of the library's own classes (borders, font colours) are cloned and compared
// through their generic object interface, so a walk needs nothing of their own interfaces.
template <class C>
HRESULT CloneThroughObject(C* object, VARIANT_BOOL deep, C** out) {
    *out = nullptr;
    comkit::ComPtr<ITMWObject> generic, clone;
    HRESULT hr = object->QueryInterface(IID_ITMWObject, generic.PutVoid());
    if (SUCCEEDED(hr)) hr = generic->Clone(deep, clone.Put());
    if (SUCCEEDED(hr)) hr = clone->QueryInterface(__uuidof(C), reinterpret_cast<void**>(out));
    return hr;
}

// As AreObjectsEqual, the first object's generic Equals deciding; its failure is raised.
inline bool AreObjectsEqualThroughObject(IUnknown* a, IUnknown* b) {
    if (!a) return !b;
    if (!b) return false;
    if (IsSameObject(a, b)) return true;
    comkit::ComPtr<ITMWObject> generic;
    HRESULT hr = a->QueryInterface(IID_ITMWObject, generic.PutVoid());
    if (FAILED(hr)) _com_issue_error(hr);
    VARIANT_BOOL equal = VARIANT_FALSE;
    hr = generic->Equals(b, &equal);
    THROW_IF_FAILED_FROM(hr, generic.Get(), IID_ITMWObject);
    return equal != VARIANT_FALSE;
}

// Copies into, or compares with, the other object I; stops at the first failure or difference.
template <class I>
class CopyCompareWalk {
public:
    CopyCompareWalk(I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode)
        : steps_(other, deep, result, mode), other_(other), deep_(deep), result_(result), mode_(mode) {}

    bool Done() const { return FAILED(hr_) || ended_ || steps_.Done(); }
    HRESULT Result() const { return FAILED(hr_) || ended_ ? hr_ : steps_.Result(); }
    // See CopyCompare::SetTextsCopiedToTerminator.
    void SetTextsCopiedToTerminator() { steps_.SetTextsCopiedToTerminator(); }
    // A compare found a difference that no step reads.
    void MarkDifferent() {
        if (mode_ == kCompare) *result_ = VARIANT_FALSE;
    }

    template <class Getter, class Setter>
    void Long(const wchar_t*, LONG value, Getter get, Setter put) {
        if (!Done()) steps_.Value(value, get, put);
    }
    template <class Getter, class Setter>
    void Color(const wchar_t*, OLE_COLOR value, Getter get, Setter put) {
        if (!Done()) steps_.Value(value, get, put);
    }
    template <class Getter, class Setter>
    void Double(const wchar_t*, double value, Getter get, Setter put) {
        if (!Done()) steps_.Value(value, get, put);
    }
    template <class Getter, class Setter>
    void Bool(const wchar_t*, bool value, Getter get, Setter put) {
        if (!Done()) steps_.Bool(value, get, put);
    }
    template <class Getter, class Setter>
    void Flag(const wchar_t*, VARIANT_BOOL value, Getter get, Setter put) {
        if (!Done()) steps_.Bool(value != VARIANT_FALSE, get, put);
    }
    // A child the class makes on first demand: a compare reads it through fetch(&child), which
    // makes it; a copy hands over what is held.
    template <class C, class Fetch, class Getter, class Setter>
    void MadeOnDemand(const wchar_t*, const comkit::ComPtr<C>& value, Fetch fetch, Getter get, Setter put) {
        if (Done()) return;
        if (mode_ == kCopy) {
            steps_.Object(value.Get(), get, put);
            return;
        }
        comkit::ComPtr<C> mine;
        hr_ = fetch(mine.Put());
        if (SUCCEEDED(hr_)) steps_.Object(mine.Get(), get, put);
    }
    template <class E, class Getter, class Setter>
    void Enum(const wchar_t*, E value, const _xml_util::CEnumXmlTag*, Getter get, Setter put) {
        if (!Done()) steps_.Value(value, get, put);
    }
    template <class Getter, class Setter>
    void String(const wchar_t*, const comkit::OwnedText& value, Getter get, Setter put) {
        if (!Done()) steps_.String(value.Current(), get, put);
    }
    template <class C, class Getter, class Setter>
    void Object(const wchar_t*, const comkit::ComPtr<C>& value, Getter get, Setter put) {
        if (!Done()) steps_.Object(value.Get(), get, put);
    }
    template <class C, class Getter, class Setter>
    void LibraryObject(const wchar_t*, const comkit::ComPtr<C>& value, Getter get, Setter put) {
        if (Done()) return;
        if (mode_ == kCopy) {
            comkit::ComPtr<C> given(value);
            if (deep_ && value) hr_ = CloneThroughObject(value.Get(), deep_, given.Put());
            if (SUCCEEDED(hr_)) hr_ = (other_->*put)(given.Get());
            return;
        }
        comkit::ComPtr<C> theirs;
        hr_ = (other_->*get)(theirs.Put());
        if (SUCCEEDED(hr_) && !AreObjectsEqualThroughObject(value.Get(), theirs.Get())) *result_ = VARIANT_FALSE;
    }
    // A nested object that the other object takes through a path of its own,
    // hand(other, object), in place of a setter. A compare that the class made by other means
    // (comparedElsewhere) reads nothing here.
    template <class C, class Getter, class Hand>
    void HandedObject(const wchar_t*, const comkit::ComPtr<C>& value, Getter get, Hand hand,
                      bool comparedElsewhere = false) {
        if (Done() || (comparedElsewhere && mode_ == kCompare)) return;
        if (mode_ == kCopy) {
            comkit::ComPtr<C> handed(value);
            if (deep_ && value) hr_ = value->Clone(deep_, handed.Put());
            if (SUCCEEDED(hr_)) hr_ = hand(other_, handed.Get());
            return;
        }
        comkit::ComPtr<C> theirs;
        hr_ = (other_->*get)(theirs.Put());
        if (SUCCEEDED(hr_) && !AreObjectsEqual<C>(value.Get(), theirs.Get())) *result_ = VARIANT_FALSE;
    }
    template <class Getter, class Setter>
    void Variant(const wchar_t*, const VARIANT& value, Getter get, Setter put) {
        if (Done()) return;
        if (mode_ == kCopy) {
            hr_ = (other_->*put)(value);
            return;
        }
        VARIANT theirs;
        VariantInit(&theirs);
        hr_ = (other_->*get)(&theirs);
        if (SUCCEEDED(hr_) && !vask::VariantEquals(value, theirs)) *result_ = VARIANT_FALSE;
        VariantClear(&theirs);
    }

    template <class Getter, class Setter>
    void Short(const wchar_t*, SHORT value, Getter get, Setter put) {
        if (!Done()) steps_.Value(value, get, put);
    }
    template <class Getter, class Setter>
    void PlainString(const wchar_t*, BSTR value, Getter get, Setter put) {
        if (!Done()) steps_.String(value, get, put);
    }
    template <class Getter, class Setter>
    void WideString(const wchar_t*, const std::wstring& value, Getter get, Setter put) {
        if (!Done()) steps_.String(value.c_str(), get, put);
    }
    template <class Getter, class Setter>
    void BorrowedString(const wchar_t*, const comkit::OwnedText& value, Getter get, Setter put) {
        if (!Done()) steps_.String(value.Current(), get, put);
    }
    // Compared with the == that the class gives CY.
    template <class Getter, class Setter>
    void CurrencyHalves(const wchar_t*, const wchar_t*, CY value, Getter get, Setter put) {
        if (!Done()) steps_.Value(value, get, put);
    }
    // As Variant, but a difference ends the compare with S_OK, whatever the steps before returned.
    template <class Getter, class Setter>
    void FlagVariant(const wchar_t* name, const VARIANT& value, Getter get, Setter put) {
        if (Done()) return;
        Variant(name, value, get, put);
        if (mode_ == kCompare && SUCCEEDED(hr_) && *result_ == VARIANT_FALSE) {
            hr_ = S_OK;
            ended_ = true;
        }
    }
    // The whole copy, handed over in one call (target->*store)(args...) through the target's
    // interface S: its result is the copy's, and the steps after it copy nothing.
    template <class S, class... Params, class... Args>
    void CopiedThrough(HRESULT (STDMETHODCALLTYPE S::*store)(Params...), Args... args) {
        if (Done() || mode_ != kCopy) return;
        comkit::ComPtr<S> target;
        hr_ = other_->QueryInterface(__uuidof(S), target.PutVoid());
        if (SUCCEEDED(hr_)) hr_ = (target.Get()->*store)(args...);
        ended_ = true;
    }

private:
    CopyCompare<I> steps_;
    I* other_;
    VARIANT_BOOL deep_;
    VARIANT_BOOL* result_;
    CopyOrCompareMode mode_;
    HRESULT hr_ = S_OK;
    bool ended_ = false;  // a step ended the walk with hr_
};

// The steps that only a copy or compare tells apart, as an XML walk W takes them: a flag VARIANT
// is a VARIANT, and a copy through another interface is no property of the XML.
template <class W>
class XmlPassingSteps {
public:
    template <class Getter, class Setter>
    void FlagVariant(const wchar_t* name, VARIANT& value, Getter get, Setter put) {
        static_cast<W*>(this)->Variant(name, value, get, put);
    }
    template <class S, class... Params, class... Args>
    void CopiedThrough(HRESULT (STDMETHODCALLTYPE S::*)(Params...), Args...) {}
};

// Writes each property as a child element; failures are raised.
class XmlSaveWalk : public XmlPassingSteps<XmlSaveWalk> {
public:
    XmlSaveWalk(IXMLDOMElement* element, ITPersistXmlContext* context) : element_(element), context_(context) {}

    template <class Getter, class Setter>
    void Long(const wchar_t* name, LONG value, Getter, Setter) {
        _xml_util::WriteLongElement(element_, name, value);
    }
    // Colours are written as signed numbers; their 32 bits come back unchanged.
    template <class Getter, class Setter>
    void Color(const wchar_t* name, OLE_COLOR value, Getter, Setter) {
        _xml_util::WriteLongElement(element_, name, static_cast<LONG>(value));
    }
    template <class Getter, class Setter>
    void Double(const wchar_t* name, double value, Getter, Setter) {
        _xml_util::WriteDoubleElement(element_, name, value);
    }
    template <class Getter, class Setter>
    void Bool(const wchar_t* name, bool value, Getter, Setter) {
        _xml_util::WriteBoolElement(element_, name, value);
    }
    template <class Getter, class Setter>
    void Flag(const wchar_t* name, VARIANT_BOOL value, Getter, Setter) {
        _xml_util::WriteBoolElement(element_, name, value != VARIANT_FALSE);
    }
    template <class E, class Getter, class Setter>
    void Enum(const wchar_t* name, E value, const _xml_util::CEnumXmlTag* tags, Getter, Setter) {
        _xml_util::WriteEnumElement(element_, name, tags, value, context_);
    }
    template <class Getter, class Setter>
    void String(const wchar_t* name, comkit::OwnedText& value, Getter, Setter) {
        formatting_xml::WriteOwned(element_, name, value, context_);
    }
    template <class C, class Getter, class Setter>
    void Object(const wchar_t* name, const comkit::ComPtr<C>& value, Getter, Setter) {
        comkit::ComPtr<ITPersistXml> persist;
        if (value) value->QueryInterface(IID_ITPersistXml, persist.PutVoid());
        _xml_util::WriteObjectElement(element_, name, persist.Get(), context_);
    }
    template <class C, class Getter, class Setter>
    void LibraryObject(const wchar_t* name, const comkit::ComPtr<C>& value, Getter get, Setter put) {
        Object(name, value, get, put);
    }
    template <class C, class Getter, class Hand>
    void HandedObject(const wchar_t* name, const comkit::ComPtr<C>& value, Getter get, Hand) {
        Object(name, value, get, get);
    }
    // Saved as held: a save makes no child.
    template <class C, class Fetch, class Getter, class Setter>
    void MadeOnDemand(const wchar_t* name, const comkit::ComPtr<C>& value, Fetch, Getter get, Setter put) {
        Object(name, value, get, put);
    }
    template <class Getter, class Setter>
    void Variant(const wchar_t* name, VARIANT& value, Getter, Setter) {
        _xml_util::WriteVariantElement(element_, name, &value, context_);
    }

    template <class Getter, class Setter>
    void Short(const wchar_t* name, SHORT value, Getter, Setter) {
        _xml_util::WriteShortElement(element_, name, value);
    }
    template <class Getter, class Setter>
    void PlainString(const wchar_t* name, BSTR& value, Getter, Setter) {
        _xml_util::WriteBSTRElement(element_, name, &value, context_);
    }
    template <class Getter, class Setter>
    void WideString(const wchar_t* name, const std::wstring& value, Getter, Setter) {
        comkit::Bstr text(value.c_str());
        if (!text.Get()) _com_issue_error(E_OUTOFMEMORY);
        BSTR written = text.Get();
        _xml_util::WriteBSTRElement(element_, name, &written, context_);
    }
    template <class Getter, class Setter>
    void BorrowedString(const wchar_t* name, comkit::OwnedText& value, Getter, Setter) {
        formatting_xml::WriteOwnedText(element_, name, value, context_);
    }
    // The low half as a signed number; its 32 bits come back unchanged.
    template <class Getter, class Setter>
    void CurrencyHalves(const wchar_t* low, const wchar_t* high, const CY& value, Getter, Setter) {
        _xml_util::WriteLongElement(element_, low, static_cast<LONG>(value.Lo));
        _xml_util::WriteLongElement(element_, high, value.Hi);
    }

private:
    IXMLDOMElement* element_;
    ITPersistXmlContext* context_;
};

// Reads each property back from its child element; failures are raised.
class XmlLoadWalk : public XmlPassingSteps<XmlLoadWalk> {
public:
    XmlLoadWalk(IXMLDOMElement* element, ITPersistXmlContext* context) : element_(element), context_(context) {}

    template <class Getter, class Setter>
    void Long(const wchar_t* name, LONG& value, Getter, Setter) {
        _xml_util::ReadLongElement(element_, name, &value);
    }
    template <class Getter, class Setter>
    void Color(const wchar_t* name, OLE_COLOR& value, Getter, Setter) {
        LONG number = 0;
        _xml_util::ReadLongElement(element_, name, &number);
        value = static_cast<OLE_COLOR>(number);
    }
    template <class Getter, class Setter>
    void Double(const wchar_t* name, double& value, Getter, Setter) {
        _xml_util::ReadDoubleElement(element_, name, &value);
    }
    template <class Getter, class Setter>
    void Bool(const wchar_t* name, bool& value, Getter, Setter) {
        _xml_util::ReadBoolElement(element_, name, &value);
    }
    template <class Getter, class Setter>
    void Flag(const wchar_t* name, VARIANT_BOOL& value, Getter, Setter) {
        formatting_xml::ReadFlag(element_, name, &value);
    }
    // A missing element or a tag the table lacks keeps the value.
    template <class E, class Getter, class Setter>
    void Enum(const wchar_t* name, E& value, const _xml_util::CEnumXmlTag* tags, Getter, Setter) {
        _xml_util::ReadEnumElement(element_, name, tags, &value);
    }
    template <class Getter, class Setter>
    void String(const wchar_t* name, comkit::OwnedText& value, Getter, Setter) {
        formatting_xml::ReadOwnedText(element_, name, value);
    }
    // The held object is released first; the loaded one is kept when it offers C.
    template <class C, class Getter, class Setter>
    void Object(const wchar_t* name, comkit::ComPtr<C>& value, Getter, Setter) {
        value.Reset();
        comkit::ComPtr<ITPersistXml> object;
        _xml_util::ReadObjectElement(element_, name, object.Put(), nullptr, context_);
        if (object) object->QueryInterface(__uuidof(C), value.PutVoid());
    }
    template <class C, class Getter, class Setter>
    void LibraryObject(const wchar_t* name, comkit::ComPtr<C>& value, Getter get, Setter put) {
        Object(name, value, get, put);
    }
    template <class C, class Getter, class Hand>
    void HandedObject(const wchar_t* name, comkit::ComPtr<C>& value, Getter get, Hand) {
        Object(name, value, get, get);
    }
    template <class C, class Fetch, class Getter, class Setter>
    void MadeOnDemand(const wchar_t* name, comkit::ComPtr<C>& value, Fetch, Getter get, Setter put) {
        Object(name, value, get, put);
    }
    template <class Getter, class Setter>
    void Variant(const wchar_t* name, VARIANT& value, Getter, Setter) {
        _xml_util::ReadVariantElement(element_, name, &value, nullptr, context_);
    }

    template <class Getter, class Setter>
    void Short(const wchar_t* name, SHORT& value, Getter, Setter) {
        _xml_util::ReadShortElement(element_, name, &value);
    }
    template <class Getter, class Setter>
    void PlainString(const wchar_t* name, BSTR& value, Getter, Setter) {
        _xml_util::ReadBSTRElement(element_, name, &value);
    }
    // A missing or null element reads as an empty text; a failed allocation keeps the old one.
    template <class Getter, class Setter>
    void WideString(const wchar_t* name, std::wstring& value, Getter, Setter) {
        comkit::Bstr read;
        _xml_util::ReadBSTRElement(element_, name, read.Put());
        try {
            value.assign(read.Get() ? read.Get() : L"");
        } catch (const std::bad_alloc&) {
            _com_issue_error(E_OUTOFMEMORY);
        }
    }
    template <class Getter, class Setter>
    void BorrowedString(const wchar_t* name, comkit::OwnedText& value, Getter get, Setter put) {
        String(name, value, get, put);
    }
    // Both halves are read before either is stored.
    template <class Getter, class Setter>
    void CurrencyHalves(const wchar_t* low, const wchar_t* high, CY& value, Getter, Setter) {
        LONG lowHalf = 0, highHalf = 0;
        _xml_util::ReadLongElement(element_, low, &lowHalf);
        _xml_util::ReadLongElement(element_, high, &highHalf);
        value.Lo = static_cast<unsigned long>(lowHalf);
        value.Hi = highHalf;
    }

private:
    IXMLDOMElement* element_;
    ITPersistXmlContext* context_;
};

// The copy-or-compare steps of a class whose properties are one walk: walk(walker) lists them.
template <class I, class Walk>
HRESULT CopyOrCompareByWalk(I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode, Walk walk) {
    CopyCompareWalk<I> walker(other, deep, result, mode);
    walk(walker);
    return walker.Result();
}

// The serialise routine of a class whose properties are one walk: a save writes the version
// "2", then the elements.
template <class Walk>
void SerializeByWalk(IXMLDOMElement* element, bool load, ITPersistXmlContext* context, Walk walk) {
    if (load) {
        XmlLoadWalk walker(element, context);
        walk(walker);
        return;
    }
    _xml_util::WriteVersion(element, context, L"2");
    XmlSaveWalk walker(element, context);
    walk(walker);
}
