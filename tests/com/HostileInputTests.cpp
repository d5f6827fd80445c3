// Inputs the fuzz driver (bench/fuzz) found to be handled badly, one row each, through COM
// activation of the registered library: each fails with its HRESULT and an error object that
// says what was wrong.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/com/PageStreamSupport.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"

using namespace streamtest;
using pagestream::LastErrorText;

namespace {

struct StreamRow {
    const char* what;
    std::function<void(MinimalPage&)> change;
    HRESULT expected;
    const wchar_t* mentions;
};

class HostileStreams : public pagestream::FactoryTest {};

TEST_F(HostileStreams, EachFailsWithItsCodeAndSaysWhy) {
    const StreamRow rows[] = {
        {"no printer information record", [](MinimalPage& p) { p.printerInfo.reset(); }, E_FAIL,
         L"no printer information"},
        {"no report options record", [](MinimalPage& p) { p.reportOptions.reset(); }, E_FAIL,
         L"no report options"},
        {"neither", [](MinimalPage& p) {
             p.printerInfo.reset();
             p.reportOptions.reset();
         },
         E_FAIL, L"no printer information"},
    };
    for (const StreamRow& row : rows) {
        MinimalPage page;
        row.change(page);
        test::ComPtr<ITMWPageObjectInstance> built;
        EXPECT_EQ(row.expected, Build(page.encode().data(), built)) << row.what;
        EXPECT_NE(std::wstring::npos, LastErrorText().find(row.mentions)) << row.what;
        EXPECT_FALSE(built) << row.what;
    }
}

}  // namespace
