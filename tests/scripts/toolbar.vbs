' The toolbar, its controls and the grid content from VBScript: value texts, name search,
' the property rules of the controls, clones and partners. VBScript reports E_INVALIDARG as 5
' and E_FAIL as its raw HRESULT. A script's 1 reaches a VARIANT_BOOL property as True, so the
' rules for other nonzero values are the C++ suite's. The text setters that take a plain wide
' string (units, the controls' and list items' texts) cannot be called from a script: the C++
' suite covers them.
Option Explicit

Const INVALID_ARGUMENT = 5
Const VB_TRUE = -1
Const VB_FALSE = 0

Dim passed, failed
passed = 0
failed = 0

Sub Check(name, actual, expected)
    If actual = expected Then
        passed = passed + 1
    Else
        failed = failed + 1
        WScript.Echo "FAIL " & name & ": got " & actual & ", expected " & expected
    End If
End Sub

' The Err.Number of InsertToolbarAt (0 when it was accepted).
Function InsertError(toolbar, index, controls)
    On Error Resume Next
    toolbar.InsertToolbarAt index, controls
    InsertError = Err.Number
End Function

Dim t, tb, controls, others, found, b, l, c, x, clone, progId, items, item, g

' A new toolbar through both ProgIDs.
For Each progId In Array("Marrowind.Toolbar", "Marrowind13.Toolbar.1")
    Set t = CreateObject(progId)
    Check progId & " TypeName", TypeName(t), "ITMWToolbar"
    Check progId & " width text", t.GetWidthAndUnit(), "800.0px"
    Check progId & " height text", t.GetHeightAndUnit(), "26.0px"
    Check progId & " left text", t.GetLeftAndUnit(), "0.0px"
    Check progId & " top text", t.GetTopAndUnit(), "0.0px"
    Check progId & " StyleClassName", t.StyleClassName, "mwtoolbar"
    Check progId & " Name", t.Name, ""
    Check progId & " VerticalAlignment", t.VerticalAlignment, ""
    Check progId & " no Controls", t.Controls Is Nothing, True
Next

' Value texts follow the current value.
Set t = CreateObject("Marrowind.Toolbar")
t.Width = -5
Check "negative width", t.GetWidthAndUnit(), "-5.0px"
t.Width = 640
Check "width 640", t.GetWidthAndUnit(), "640.0px"
t.Height = 1.26
Check "height rounds to one decimal", t.GetHeightAndUnit(), "1.3px"
t.Top = 0.04
Check "top rounds to one decimal", t.GetTopAndUnit(), "0.0px"

' InsertToolbarAt needs a collection of its own first.
Set others = CreateObject("Marrowind.ToolbarControls")
others.Add CreateObject("Marrowind.ToolbarLabelControl")
Check "insert without a collection", InsertError(t, 0, others), &H80004005
Set t.Controls = CreateObject("Marrowind.ToolbarControls")
Check "insert at -1", InsertError(t, -1, others), INVALID_ARGUMENT
Check "insert past the end", InsertError(t, 1, others), INVALID_ARGUMENT
Check "nothing inserted", t.Controls.Count, 0
Check "insert at the end", InsertError(t, 0, others), 0
Check "the same object in both", t.Controls.Item(0) Is others.Item(0), True
others.Item(0).Width = 12
Check "a change shows through the toolbar", t.Controls.Item(0).Width, 12

' FindElementWithName: never an empty name, -1 when not found.
Set tb = CreateObject("Marrowind.Toolbar")
Check "search without a collection", tb.FindElementWithName("Print"), -1
Set controls = CreateObject("Marrowind.ToolbarControls")
controls.Add CreateObject("Marrowind.ToolbarButtonControl")
controls.Add CreateObject("Marrowind.ToolbarSeparatorControl")
controls.Add Nothing
Set tb.Controls = controls
Check "empty name never found", tb.FindElementWithName(""), -1
Check "no match", tb.FindElementWithName("Export"), -1

' Control property rules.
For Each progId In Array("ToolbarButtonControl", "ToolbarComboBoxControl", "ToolbarLabelControl", _
                         "ToolbarSeparatorControl", "ToolbarTextBoxControl")
    Set c = CreateObject("Marrowind13." & progId & ".1")
    Check progId & " ClassName", c.ClassName, progId
    Check progId & " Enabled", c.Enabled, VB_TRUE
    Check progId & " IsClientSide", c.IsClientSide, VB_FALSE
    Check progId & " size text", c.GetWidthAndUnit(), "0.0"
    c.Enabled = False
    Check progId & " Enabled off", c.Enabled, VB_FALSE
    c.IsClientSide = 1
    Check progId & " IsClientSide 1", c.IsClientSide, VB_TRUE
    c.Kind = 5
    Check progId & " any Kind", c.Kind, 5
Next
Set b = CreateObject("Marrowind.ToolbarButtonControl")
Check "button Kind", b.Kind, 2
b.UseButton = True
Check "UseButton True", b.UseButton, VB_TRUE
b.Width = 120
Check "button width text", b.GetWidthAndUnit(), "120.0"
b.Width = 80
Check "width text after a change", b.GetWidthAndUnit(), "80.0"

' Clones: a deep clone has its own partner, a shallow one shares it; only-copied properties
' come along without making the two unequal.
Set l = CreateObject("Marrowind.ToolbarLabelControl")
l.Width = 40
Set b.PartnerControl = l
b.IsClientSide = True
Set clone = b.Clone(True)
Check "deep: a new partner", clone.PartnerControl Is l, False
Check "deep: partner width", clone.PartnerControl.Width, 40
Check "deep: keeps IsClientSide", clone.IsClientSide, VB_TRUE
Check "deep: keeps UseButton", clone.UseButton, VB_TRUE
Check "deep clone equals", b.Equals(clone), True
clone.UseButton = False
Check "UseButton is not compared", b.Equals(clone), True
clone.PartnerControl.Width = 41
Check "the partner is compared", b.Equals(clone), False
Check "shallow: shares the partner", b.Clone(False).PartnerControl Is l, True
Check "label and button differ", l.Equals(b), False

' A partner cycle clones into a cycle and compares as equal.
Set x = CreateObject("Marrowind.ToolbarButtonControl")
Set b.PartnerControl = x
Set x.PartnerControl = b
Set clone = b.Clone(True)
Check "cycle: the clone's partner is new", clone.PartnerControl Is x, False
Check "cycle: back to the clone", clone.PartnerControl.PartnerControl Is clone, True
Check "cycle: equal", b.Equals(clone), True

' List items and the combo box's own collection.
Set c = CreateObject("Marrowind.ToolbarComboBoxControl")
Set items = c.ListItems
Check "combo box has a collection", TypeName(items), "ITMWToolbarListItemCollection"
Set item = CreateObject("Marrowind.ToolbarListItem")
Check "list item ClassName", item.ClassName, "ToolbarListItem"
Check "list item DisplayName", item.DisplayName, ""
items.Add item
Set clone = item.Clone(True)
Check "FindIndexOf finds a clone", items.FindIndexOf(clone), 0
Check "deep combo clone has new items", c.Clone(True).ListItems Is items, False
Check "shallow combo clone shares", c.Clone(False).ListItems Is items, True

' Grid content defaults.
Set g = CreateObject("Marrowind.MWGridContent")
Check "PageSize", g.PageSize, 10
Check "StartRecordNumber", g.StartRecordNumber, 0
Check "DisplayRecordNumber", g.DisplayRecordNumber, True
Check "DisplayHyperlink", g.DisplayHyperlink, True
Check "IsGridAlignedWithToolbar", g.IsGridAlignedWithToolbar, False
Check "Title", IsEmpty(g.Title) Or g.Title = "", True
Check "TopToolbar", g.TopToolbar Is Nothing, True
Set g.TopToolbar = t
Check "TopToolbar shared", g.TopToolbar Is t, True

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
