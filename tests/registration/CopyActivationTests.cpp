// A deep copy or a compare that goes by the field strings, Flash parameters or picture bytes,
// building no collection or byte array, still fails as building one would while the class is
// unregistered.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "OutsideComponents.h"
#include "StreamEncoder.h"
#include "tests/support/StringList.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

TEST(CopyActivation, CopiesAndComparesOfUnbuiltListsFailWhileTheCollectionClassIsUnregistered) {
    test::StringList list({L"x", L"y"});
    auto field = test::Create<ITMWFieldObjectInstance>(CLSID_FieldObjectInstance);
    auto other = test::Create<ITMWFieldObjectInstance>(CLSID_FieldObjectInstance);
    auto flash = test::Create<ITMWFlashObjectInstance>(CLSID_FlashObjectInstance);
    ASSERT_TRUE(field && other && flash);
    test::ComPtr<ITMWFieldObjectInstanceEx> fieldEx, otherEx;
    test::ComPtr<ITMWFlashObjectInstanceEx> flashEx;
    ASSERT_EQ(S_OK, field.As(fieldEx));
    ASSERT_EQ(S_OK, other.As(otherEx));
    ASSERT_EQ(S_OK, flash.As(flashEx));
    fieldEx->setFieldStrings(list.Head());
    otherEx->setFieldStrings(list.Head());
    flashEx->setParamNames(list.Head());

    const std::wstring key = L"CLSID\\" + test::GuidText(outside::CLSID_StringCollection);
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()));
    test::ComPtr<ITMWReportObjectInstance> clone;
    EXPECT_EQ(REGDB_E_CLASSNOTREG, field->Clone(VARIANT_TRUE, clone.Put()));
    EXPECT_FALSE(clone);
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(REGDB_E_CLASSNOTREG, field->Equals(other.Get(), &equal));
    EXPECT_EQ(REGDB_E_CLASSNOTREG, flash->Clone(VARIANT_TRUE, clone.Put()));

    ASSERT_EQ(0u, test::RunAndWait(L"regsvr32 /s \"" + test::BinDir() + L"outside_strings.dll\""));
    ASSERT_EQ(S_OK, field->Clone(VARIANT_TRUE, clone.Put()));
    ASSERT_EQ(S_OK, field->Equals(clone.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

TEST(CopyActivation, CopiesAndComparesOfUnbuiltPicturesFailWhileTheByteArrayClassIsUnregistered) {
    auto ole = test::Create<ITMWOleObjectInstance>(CLSID_OleObjectInstance);
    auto other = test::Create<ITMWOleObjectInstance>(CLSID_OleObjectInstance);
    ASSERT_TRUE(ole && other);
    for (ITMWOleObjectInstance* object : {ole.Get(), other.Get()}) {
        test::ComPtr<IStream> stream;
        stream.Attach(streamtest::ToHGlobalStream({1, 2, 3}));
        object->put_ImageData(stream.Get());
    }

    const std::wstring key = L"CLSID\\" + test::GuidText(outside::CLSID_ByteArray);
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()));
    test::ComPtr<ITMWReportObjectInstance> clone;
    EXPECT_EQ(REGDB_E_CLASSNOTREG, ole->Clone(VARIANT_TRUE, clone.Put()));
    EXPECT_FALSE(clone);
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(REGDB_E_CLASSNOTREG, ole->Equals(other.Get(), &equal));

    ASSERT_EQ(0u, test::RunAndWait(L"regsvr32 /s \"" + test::BinDir() + L"outside_bytearray.dll\""));
    ASSERT_EQ(S_OK, ole->Clone(VARIANT_TRUE, clone.Put()));
    ASSERT_EQ(S_OK, ole->Equals(clone.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}
