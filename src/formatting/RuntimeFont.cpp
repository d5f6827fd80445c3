/*
 * Implements a font object whose name, size, styles, weight and charset live in plain fields.
 * FinalConstruct fills them with defaults for the user's language and builds a platform font from
 * them. Afterwards the accessors, the XML and copy walk and WriteRecord work on the fields
 * directly. Bold and weight describe the same thing twice, and only put_Bold and put_Weight keep
 * the two in step.
 */
#include "src/formatting/RuntimeFont.h"

#include <olectl.h>

#include <new>

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/shapes/propertywalks.h"

using comkit::GetValue;
using comkit::GetFlag;
using comkit::SetValue;

namespace {

// The face of the Japanese user interface's default font.
const wchar_t kJapaneseFace[] = L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF";
const SHORT kJapaneseCharset = SHIFTJIS_CHARSET;
const SHORT kBoldWeight = FW_BOLD;

}  // namespace

// Sizes compare as one 64-bit number.
static bool operator==(const CY& a, const CY& b) { return a.int64 == b.int64; }

// A request for IFontDisp is answered with the ITMWFont interface, so its callers arrive at this
// class's own Invoke.
const comkit::InterfaceEntry* const CRuntimeFont::kInterfaces =
    InterfaceTable<CRuntimeFont, ITMWFont, ITMWFontEx, comkit::Via<IDispatch, ITMWFont>,
                   comkit::AnsweredAs<IFontDisp, ITMWFont>, ITPersistXml, ITMWObject>::kEntries;

HRESULT CRuntimeFont::FinalConstruct() {
    // CY counts ten-thousandths, so 100000 stands for a size of 10.
    size_.int64 = 10 * 10000;
    try {
        // The low ten bits are the primary language: 0x0411 masked with 0x3FF gives 0x11,
        // LANG_JAPANESE, whatever the sublanguage.
        if ((GetUserDefaultLangID() & 0x3FF) == LANG_JAPANESE) {
            name_ = kJapaneseFace;
            charset_ = kJapaneseCharset;
        } else {
            // Zeroed first, so the face name reads as an empty string if the call fills nothing
            // in.
            LOGFONTW description{};
            GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
            name_ = description.lfFaceName;
            charset_ = DEFAULT_CHARSET;
        }
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    bold_ = italic_ = underline_ = strikethrough_ = false;
    weight_ = FW_NORMAL;

    FONTDESC description{};
    description.cbSizeofstruct = sizeof description;
    // FONTDESC declares the name as non-const, hence the cast. The description borrows the
    // characters of name_, which must not change before the call below.
    description.lpstrName = const_cast<LPOLESTR>(name_.c_str());
    description.cySize = size_;
    description.sWeight = weight_;
    description.sCharset = charset_;
    description.fItalic = italic_;
    description.fUnderline = underline_;
    description.fStrikethrough = strikethrough_;
    // A failure here becomes the result of FinalConstruct.
    return OleCreateFontIndirect(&description, IID_IFontDisp, platformFont_.PutVoid());
}

STDMETHODIMP CRuntimeFont::getName(LPCWSTR* pVal) {
    // The caller gets a pointer into name_, not a copy: it must not be freed, and it goes stale
    // when the name changes or the font is destroyed. get_Name allocates a string that the caller
    // frees.
    if (!pVal) return E_POINTER;
    *pVal = name_.c_str();
    return S_OK;
}
STDMETHODIMP CRuntimeFont::setName(LPCWSTR newVal) { return SetNameText(newVal); }

STDMETHODIMP CRuntimeFont::Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                                  EXCEPINFO* excep, UINT* argErr) {
    // Ids 0, 2 to 8 and 100 go on to the dual interface; 1, 9 or any negative id is turned down
    // before the arguments are looked at.
    if (id < 0 || id == 1 || (id > 8 && id != 100)) return E_NOTIMPL;
    return comkit::DualInterface<ITMWFont>::Invoke(id, riid, lcid, flags, params, result, excep, argErr);
}

STDMETHODIMP CRuntimeFont::get_Name(BSTR* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = SysAllocString(name_.c_str());
    return *pVal ? S_OK : E_OUTOFMEMORY;
}
// SysStringLen gives 0 for null, so a null and an empty BSTR both end as an empty name.
STDMETHODIMP CRuntimeFont::put_Name(BSTR newVal) { return SetNameText(SysStringLen(newVal) ? newVal : nullptr); }

STDMETHODIMP CRuntimeFont::get_Size(CY* pVal) { return GetValue(size_, pVal); }
STDMETHODIMP CRuntimeFont::put_Size(CY newVal) { return SetValue(size_, newVal); }

// Bold and weight follow each other: bold lifts a lighter weight to bold, and clearing it
// brings a bold weight back to normal.
STDMETHODIMP CRuntimeFont::get_Bold(VARIANT_BOOL* pVal) { return GetFlag(bold_, pVal); }
STDMETHODIMP CRuntimeFont::put_Bold(VARIANT_BOOL newVal) {
    bold_ = newVal != 0;
    // Setting bold lifts 400 to 700 but leaves 900 alone; clearing it takes 900 to 400 but leaves
    // 500 alone.
    if (bold_ && weight_ < kBoldWeight) weight_ = kBoldWeight;
    if (!bold_ && weight_ >= kBoldWeight) weight_ = FW_NORMAL;
    return S_OK;
}

STDMETHODIMP CRuntimeFont::get_Italic(VARIANT_BOOL* pVal) { return GetFlag(italic_, pVal); }
STDMETHODIMP CRuntimeFont::put_Italic(VARIANT_BOOL newVal) { return SetValue(italic_, newVal != 0); }
STDMETHODIMP CRuntimeFont::get_Underline(VARIANT_BOOL* pVal) { return GetFlag(underline_, pVal); }
STDMETHODIMP CRuntimeFont::put_Underline(VARIANT_BOOL newVal) { return SetValue(underline_, newVal != 0); }
STDMETHODIMP CRuntimeFont::get_Strikethrough(VARIANT_BOOL* pVal) { return GetFlag(strikethrough_, pVal); }
STDMETHODIMP CRuntimeFont::put_Strikethrough(VARIANT_BOOL newVal) { return SetValue(strikethrough_, newVal != 0); }

STDMETHODIMP CRuntimeFont::get_Weight(SHORT* pVal) { return GetValue(weight_, pVal); }
STDMETHODIMP CRuntimeFont::put_Weight(SHORT newVal) {
    weight_ = newVal;
    // The weight decides: 700 and above is bold, so 600 clears a bold flag set earlier.
    bold_ = newVal >= kBoldWeight;
    return S_OK;
}

STDMETHODIMP CRuntimeFont::get_Charset(SHORT* pVal) { return GetValue(charset_, pVal); }
STDMETHODIMP CRuntimeFont::put_Charset(SHORT newVal) { return SetValue(charset_, newVal); }

// One list for copy, compare and XML, in the saved order. Bold and weight are loaded as they
// stand, without coupling.
template <class V>
void CRuntimeFont::Walk(V& v) {
    using I = ITMWFont;
    // The entry names are the saved format; renaming one would keep earlier XML from matching it.
    v.WideString(L"Name", name_, &I::get_Name, &I::put_Name);
    v.CurrencyHalves(L"Size.Low", L"Size.High", size_, &I::get_Size, &I::put_Size);
    v.Bool(L"Bold", bold_, &I::get_Bold, &I::put_Bold);
    v.Bool(L"Italic", italic_, &I::get_Italic, &I::put_Italic);
    v.Bool(L"Underline", underline_, &I::get_Underline, &I::put_Underline);
    v.Bool(L"Strikethrough", strikethrough_, &I::get_Strikethrough, &I::put_Strikethrough);
    v.Short(L"Weight", weight_, &I::get_Weight, &I::put_Weight);
    v.Short(L"Charset", charset_, &I::get_Charset, &I::put_Charset);
}

HRESULT CRuntimeFont::CopyOrCompare(ITMWFont* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
    // Nothing is walked unless this opening step succeeds.
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    return CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
}

void CRuntimeFont::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

// Takes over everything but the name. Weight and bold are stored as given, without the coupling of
// the setters, so the record has to bring a pair that agrees.
void CRuntimeFont::WriteRecord(const Record& record) {
    size_ = record.size;
    weight_ = record.weight;
    charset_ = record.charset;
    italic_ = record.italic;
    underline_ = record.underline;
    strikethrough_ = record.strikethrough;
    bold_ = record.bold;
}

// A failed allocation keeps the old name.
HRESULT CRuntimeFont::SetNameText(const wchar_t* text) {
    try {
        // Null becomes an empty name, and the text ends at its first zero character.
        name_.assign(text ? text : L"");
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

VELLUMARK_CLASS_CREATOR(RuntimeFont, comkit::Creator<CRuntimeFont>)
