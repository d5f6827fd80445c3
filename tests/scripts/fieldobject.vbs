' Field objects from VBScript: the defaults of a new object, Kind taking any value, the
' refused FieldStrings setter (E_NOTIMPL is 445 here) and CanBeDrillDown over FieldType.
Option Explicit

Const NOT_IMPLEMENTED = 445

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

Dim progIds, p, f
progIds = Array("Marrowind.FieldObjectInstance", "Marrowind13.FieldObjectInstance.1")
For Each p In progIds
    Set f = CreateObject(p)
    Check p & " Visible", f.Visible, True
    Check p & " VerticalAlignment", f.VerticalAlignment, 6
    Check p & " HorizontalAlignment", f.HorizontalAlignment, 0
    Check p & " HasObjectEnded", f.HasObjectEnded, True
    Check p & " Highlight", f.Highlight, False
    Check p & " Kind", f.Kind, 1
    Check p & " FieldType", f.FieldType, 1
    Check p & " FieldValueType", f.FieldValueType, 255
    Check p & " ClassName", f.ClassName, "Marrowind13.FieldObjectInstance"
    Check p & " GetObjectText", f.GetObjectText(), ""
    Check p & " FieldStrings.Count", f.FieldStrings.Count, 0
    Check p & " ToolTipText is empty", IsNull(f.ToolTipText) Or f.ToolTipText = "", True
    Check p & " FieldFormat", f.FieldFormat Is Nothing, True
    Check p & " RawData", IsEmpty(f.RawData), True
Next

Set f = CreateObject("Marrowind.FieldObjectInstanceInGrid")
Check "in grid Kind", f.Kind, 2
Check "in grid ClassName", f.ClassName, "Marrowind13.FieldObjectInstanceInGrid"
Check "in grid RowNumber", f.RowNumber, 0
Check "in grid ColumnNumber", f.ColumnNumber, 0

Set f = CreateObject("Marrowind.FieldObjectInstance")
f.Kind = 99
Check "Kind = 99", f.Kind, 99

' A script's 1 reaches a VARIANT_BOOL parameter as VARIANT_TRUE, so the rule that Highlight
' and HasObjectEnded store only VARIANT_TRUE is pinned by the C++ suite.
f.Highlight = True
Check "Highlight = True", f.Highlight, True
f.HasObjectEnded = False
Check "HasObjectEnded = False", f.HasObjectEnded, False

Dim strings
Set strings = CreateObject("Marrowind.StringCollection")
strings.Add "x"
On Error Resume Next
Set f.FieldStrings = strings
Check "Set FieldStrings error", Err.Number, NOT_IMPLEMENTED
Err.Clear
On Error GoTo 0
Check "FieldStrings unchanged", f.FieldStrings.Count, 0

' [FieldType, CanBeDrillDown]
Dim drill, d
drill = Array(Array(0, False), Array(1, True), Array(2, False), Array(3, False), Array(4, False), _
              Array(5, True), Array(6, True), Array(7, False), Array(8, True), Array(9, False), Array(42, False))
For Each d In drill
    f.FieldType = d(0)
    Check "CanBeDrillDown FieldType " & d(0), f.CanBeDrillDown(), d(1)
Next

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
