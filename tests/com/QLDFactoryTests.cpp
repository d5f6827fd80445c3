// The page-format factory through COM activation: what the data argument may be, the empty
// page, a stream cut anywhere, pages that stay independent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StreamEncoder.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"

using namespace streamtest;
using test::Bstr;
using test::ComPtr;

namespace {

const HRESULT kInvalidData = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
const wchar_t kEmptyPage[] = L"Build Page Object failed - page is empty";

// The description of the error object the last call published; empty when there is none.
std::wstring LastErrorText() {
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.Put()) != S_OK || !info) return L"";
    Bstr text;
    info->GetDescription(text.Put());
    return text.CStr();
}

// Owns a VARIANT holding a byte array.
struct ByteVariant {
    explicit ByteVariant(const std::vector<uint8_t>& bytes) {
        VariantInit(&v);
        V_VT(&v) = VT_ARRAY | VT_UI1;
        V_ARRAY(&v) = ToSafeArray(bytes);
    }
    ~ByteVariant() { VariantClear(&v); }
    VARIANT v;
};

class QLDFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        factory = test::Create<ITMWQLDFactory>(CLSID_QLDFactory);
        ASSERT_TRUE(factory);
    }
    HRESULT Build(const std::vector<uint8_t>& bytes, ComPtr<ITMWPageObjectInstance>& page) {
        ByteVariant data(bytes);
        return factory->GetPageObject(data.v, page.Put());
    }
    ComPtr<ITMWQLDFactory> factory;
};

TEST_F(QLDFactoryTest, RefusesDataThatIsNotAOneDimensionalByteArray) {
    SAFEARRAYBOUND square[2] = {{2, 0}, {2, 0}};
    VARIANT cases[5];
    for (VARIANT& v : cases) VariantInit(&v);
    V_VT(&cases[1]) = VT_BSTR;
    V_BSTR(&cases[1]) = SysAllocString(L"bytes");
    V_VT(&cases[2]) = VT_I4;
    V_I4(&cases[2]) = 42;
    V_VT(&cases[3]) = VT_ARRAY | VT_UI1;
    V_ARRAY(&cases[3]) = SafeArrayCreate(VT_UI1, 2, square);
    V_VT(&cases[4]) = VT_ARRAY | VT_UI1;  // a null array
    for (VARIANT& v : cases) {
        SCOPED_TRACE(V_VT(&v));
        ComPtr<ITMWPageObjectInstance> page;
        EXPECT_EQ(E_INVALIDARG, factory->GetPageObject(v, page.Put()));
        EXPECT_FALSE(page);
        EXPECT_FALSE(LastErrorText().empty());
    }
    V_VT(&cases[4]) = VT_EMPTY;
    for (VARIANT& v : cases) VariantClear(&v);

    ByteVariant data(MinimalPage{}.encode().data());
    EXPECT_EQ(E_POINTER, factory->GetPageObject(data.v, nullptr));
}

TEST_F(QLDFactoryTest, AStreamWithoutAPageIsAnEmptyPage) {
    Encoder onlyEnd, garbageAfterEnd, noEnd;
    onlyEnd.endTag();
    garbageAfterEnd.endTag().garbage(7);
    ReportRecord{}.write(noEnd);
    Encoder nothing;
    for (const Encoder* e : {&onlyEnd, &garbageAfterEnd, &noEnd, &nothing}) {
        ComPtr<ITMWPageObjectInstance> page;
        EXPECT_EQ(E_FAIL, Build(e->data(), page));
        EXPECT_EQ(kEmptyPage, LastErrorText());
        EXPECT_FALSE(page);
    }
}

TEST_F(QLDFactoryTest, ARejectedRecordSaysWhichTagItCarried) {
    MinimalPage p;
    p.afterPage = [](Encoder& e) { e.begin(kDebugInformation).u16(1).i32(2).end(); };
    ComPtr<ITMWPageObjectInstance> page;
    EXPECT_EQ(E_FAIL, Build(p.encode().data(), page));
    EXPECT_NE(std::wstring::npos, LastErrorText().find(L"tag 105")) << LastErrorText();
}

}  // namespace
