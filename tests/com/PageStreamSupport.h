#pragma once
// What the page-stream suites share: a byte array in a VARIANT, the last error's text, a
// factory fixture that turns encoded streams into pages, and the walk from a page to its objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StreamEncoder.h"
#include "StreamVariant.h"
#include "tests/support/ErrorText.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"

namespace pagestream {

const HRESULT kInvalidData = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);

using streamtest::ByteVariant;
using test::LastErrorText;

class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        factory = test::Create<ITMWQLDFactory>(CLSID_QLDFactory);
        ASSERT_TRUE(factory);
    }
    HRESULT Build(const std::vector<uint8_t>& bytes, test::ComPtr<ITMWPageObjectInstance>& page) {
        ByteVariant data(bytes);
        return factory->GetPageObject(data.v, page.Put());
    }
    test::ComPtr<ITMWQLDFactory> factory;
};

inline test::ComPtr<ITMWSectionInstance> SectionOf(ITMWPageObjectInstance* page, LONG i) {
    test::ComPtr<ITMWSectionInstances> sections;
    test::ComPtr<ITMWSectionInstance> section;
    if (page && SUCCEEDED(page->get_SectionInstances(sections.Put())) && sections) sections->get_Item(i, section.Put());
    return section;
}

// Object j of section i, through the interface I.
template <class I>
test::ComPtr<I> ObjectOf(ITMWPageObjectInstance* page, LONG i, LONG j) {
    test::ComPtr<ITMWSectionInstance> section = SectionOf(page, i);
    test::ComPtr<ITMWReportObjectInstances> objects;
    test::ComPtr<ITMWReportObjectInstance> object;
    test::ComPtr<I> result;
    if (section && SUCCEEDED(section->get_ReportObjectInstances(objects.Put())) && objects &&
        SUCCEEDED(objects->get_Item(j, object.Put())) && object)
        object->QueryInterface(__uuidof(I), result.PutVoid());
    return result;
}

// A text through a BSTR getter of I (or of a base of I); "(null)" for a null BSTR.
template <class Object, class I>
std::wstring TextOf(Object* object, HRESULT (STDMETHODCALLTYPE I::*get)(BSTR*)) {
    test::Bstr text;
    if (!object) return L"(no object)";
    EXPECT_EQ(S_OK, (object->*get)(text.Put()));
    return text.Get() ? text.CStr() : L"(null)";
}

}  // namespace pagestream
