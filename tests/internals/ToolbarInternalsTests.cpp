// The toolbar and the combo box where the surroundings fail: a control that cannot tell its
// name, and a list-item collection that cannot be activated.
#include <gtest/gtest.h>

#include <string>

#include "TestItems.h"
#include "src/toolbar/Toolbar.h"
#include "src/toolbar/ToolbarComboBoxControl.h"
#include "src/toolbar/ToolbarControls.h"
#include "tests/support/StandInFactory.h"
#include "tests/support/TestSupport.h"

using test::Bstr;
using test::ComPtr;

namespace {

// Stands in for the list-item collection's class object and refuses every creation.
struct ListItemCollectionUnavailable : test::StandInFactory {
    ListItemCollectionUnavailable() : StandInFactory(CLSID_ToolbarListItemCollection, nullptr) {}
};

// Creates a T and hands it out as its interface I, or an empty pointer when creation fails, which
// the tests assert against. The static_cast picks the base subobject that belongs to I.
template <class T, class I>
ComPtr<I> Make() {
    comkit::ComObject<T>* raw = nullptr;
    if (FAILED(comkit::ComObject<T>::Create(&raw))) return {};
    return ComPtr<I>(static_cast<I*>(raw));
}

}  // namespace

TEST(ToolbarInternals, AControlThatCannotTellItsNameStopsTheSearchWithALocatedError) {
    ComPtr<ITMWToolbar> toolbar = Make<CToolbar, ITMWToolbar>();
    ComPtr<ITMWToolbarControls> controls = Make<CToolbarControls, ITMWToolbarControls>();
    ASSERT_TRUE(toolbar && controls);
    controls->Add(MakeItem<ControlItem>(1).Get());  // its get_Name answers E_NOTIMPL
    toolbar->put_Controls(controls.Get());

    // Clears what earlier calls may have left, so the error object read below comes from
    // FindElementWithName.
    SetErrorInfo(0, nullptr);
    Bstr name(L"Print");
    // Starts at a value the search must overwrite: a failed search still sets the index to -1.
    LONG index = 7;
    EXPECT_EQ(E_NOTIMPL, toolbar->FindElementWithName(name.Get(), &index));
    EXPECT_EQ(-1, index);
    ComPtr<IErrorInfo> info;
    ASSERT_EQ(S_OK, GetErrorInfo(0, info.Put()));
    ComPtr<IRichErrorObject> rich;
    ASSERT_EQ(S_OK, info.As(rich));
    Bstr file;
    rich->get_SourceFile(file.Put());
    EXPECT_GT(SysStringLen(file.Get()), 0u) << "the error names where it was raised";
    long line = 0;
    rich->get_Line(&line);
    EXPECT_GT(line, 0);
    long hr = 0;
    rich->get_HResult(&hr);
    EXPECT_EQ(E_NOTIMPL, hr);
}

TEST(ToolbarInternals, AComboBoxWithoutItsListItemCollectionIsStillMade) {
    // Must exist before the combo box is made, so that the creation of its list items meets the
    // refusal.
    ListItemCollectionUnavailable unavailable;
    ComPtr<ITMWToolbarComboBoxControl> combo = Make<CToolbarComboBoxControl, ITMWToolbarComboBoxControl>();
    ASSERT_TRUE(combo);
    ComPtr<ITMWToolbarListItemCollection> items;
    // The getter succeeds with a null collection, so a caller has to test the pointer and not just
    // the result code.
    EXPECT_EQ(S_OK, combo->get_ListItems(items.Put()));
    EXPECT_FALSE(items);

    // Clone and Equals both meet the null collection here, on the original as well as on the copy.
    ComPtr<ITMWToolbarControlBase> clone;
    ASSERT_EQ(S_OK, combo->Clone(VARIANT_TRUE, clone.Put()));
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, combo->Equals(clone.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal) << "two combo boxes without list items";
}
