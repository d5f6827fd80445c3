' Lines, boxes, grid lines and the grid areas from VBScript: defaults, class names, flags
' and copies between objects as a script host sees them. Colours (VT_UI4) stop Wine's VBScript
' engine, so drawing.js checks them.
Option Explicit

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

Dim progId, obj, name, a, b
Dim drawings, areas

' Drawing objects: the coordinates and thickness 0, LineStyle 1 (single), no names.
drawings = Array("LineObjectInstance", "BoxObjectInstance", "GridLineInstance")
For Each name In drawings
    For Each progId In Array("Marrowind." & name, "Marrowind13." & name & ".1")
        Set obj = CreateObject(progId)
        Check progId & " StartX", obj.StartX, 0
        Check progId & " StartY", obj.StartY, 0
        Check progId & " EndX", obj.EndX, 0
        Check progId & " EndY", obj.EndY, 0
        Check progId & " LineThickness", obj.LineThickness, 0
        Check progId & " LineStyle", obj.LineStyle, 1
        Check progId & " ObjectName", obj.ObjectName, ""
        Check progId & " StyleSheetName", obj.StyleSheetName, ""
        Check progId & " ClassName", obj.ClassName, "Marrowind13." & name
    Next
Next

Set obj = CreateObject("Marrowind.BoxObjectInstance")
Check "box CornerEllipseWidth", obj.CornerEllipseWidth, 0
Check "box CornerEllipseHeight", obj.CornerEllipseHeight, 0
Check "box TopClosed", obj.TopClosed, False
Check "box BottomClosed", obj.BottomClosed, False
Check "box HasDropShadow", obj.HasDropShadow, False
obj.TopClosed = True
obj.HasDropShadow = 7
Check "box TopClosed set", obj.TopClosed, True
Check "box HasDropShadow set with 7", obj.HasDropShadow, True
Check "box BottomClosed untouched", obj.BottomClosed, False

Set obj = CreateObject("Marrowind.GridLineInstance")
Check "grid line GridLineType", obj.GridLineType, -1
obj.GridLineType = 20
Check "grid line GridLineType out of the table", obj.GridLineType, 20

' Grid areas: everything 0 or False, but a label has text.
areas = Array("GridRowInstance", "GridColumnInstance", "GridLabelInstance")
For Each name In areas
    Set obj = CreateObject("Marrowind." & name)
    Check name & " OffsetX", obj.OffsetX, 0
    Check name & " OffsetY", obj.OffsetY, 0
    Check name & " Width", obj.Width, 0
    Check name & " Height", obj.Height, 0
    Check name & " ClassName", obj.ClassName, "Marrowind13." & name
Next
Set obj = CreateObject("Marrowind.GridRowInstance")
Check "row RowNumber", obj.RowNumber, 0
Check "row IsGrandTotalRow", obj.IsGrandTotalRow, False
Set obj = CreateObject("Marrowind.GridColumnInstance")
Check "column ColumnNumber", obj.ColumnNumber, 0
Check "column IsGrandTotalColumn", obj.IsGrandTotalColumn, False
Set obj = CreateObject("Marrowind.GridLabelInstance")
Check "label StartRowNumber", obj.StartRowNumber, 0
Check "label EndRowNumber", obj.EndRowNumber, 0
Check "label StartColumnNumber", obj.StartColumnNumber, 0
Check "label EndColumnNumber", obj.EndColumnNumber, 0
Check "label HasText", obj.HasText, True

' Copies and comparisons through the type library, optional deep flag left out.
Set a = CreateObject("Marrowind.LineObjectInstance")
Set b = CreateObject("Marrowind.LineObjectInstance")
a.LineStyle = 3
a.ObjectName = "Rule"
Check "lines differing in LineStyle", a.Equals(b), False
a.CopyTo b
Check "lines after CopyTo", a.Equals(b), True
Check "copied ObjectName", b.ObjectName, "Rule"
Set b = a.Clone()
Check "clone equals", b.Equals(a), True
Check "clone LineStyle", b.LineStyle, 3

Set a = CreateObject("Marrowind.GridRowInstance")
Set b = CreateObject("Marrowind.GridColumnInstance")
Check "row against column", a.Equals(b), False
Set b = CreateObject("Marrowind.GridRowInstance")
a.IsGrandTotalRow = True
Check "rows differing in IsGrandTotalRow", a.Equals(b), False
a.CopyTo b
Check "rows after CopyTo", b.IsGrandTotalRow, True
Check "rows equal after CopyTo", b.Equals(a), True

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
