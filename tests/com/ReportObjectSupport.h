#pragma once
// What the report-object suites share: interface queries, the object text and Equals as plain
// values, saved elements' child names.
#include <windows.h>
#include <msxml2.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "vellumark.h"

namespace reportobjects {

using test::As;

inline std::wstring Text(ITMWReportObjectInstance* object) {
    test::Bstr text;
    EXPECT_EQ(S_OK, object->GetObjectText(text.Put()));
    EXPECT_TRUE(text.Get()) << "an object text is never null";
    return text.CStr();
}

// The companion GetObjectText: the expected text, in the object's own buffer (the same
// pointer on every call).
inline void ExpectCompanionText(IUnknown* object, const wchar_t* expected) {
    auto ex = As<ITMWReportObjectInstanceEx>(object);
    ASSERT_TRUE(ex);
    LPWSTR first = nullptr, second = nullptr;
    ASSERT_EQ(S_OK, ex->GetObjectText(&first));
    ASSERT_EQ(S_OK, ex->GetObjectText(&second));
    EXPECT_STREQ(expected, first);
    EXPECT_EQ(first, second) << "the companion hands out the object's own buffer";
}

inline bool Equal(ITMWReportObjectInstance* a, ITMWReportObjectInstance* b) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal == VARIANT_TRUE;
}

// The names of an element's children, in document order.
inline std::vector<std::wstring> ChildNames(IXMLDOMElement* element) {
    std::vector<std::wstring> names;
    test::ComPtr<IXMLDOMNode> node;
    element->get_firstChild(node.Put());
    while (node) {
        test::Bstr name;
        node->get_nodeName(name.Put());
        names.push_back(name.CStr());
        test::ComPtr<IXMLDOMNode> next;
        node->get_nextSibling(next.Put());
        node = next;
    }
    return names;
}

}  // namespace reportobjects
