' Field objects from a page stream, seen from VBScript: geometry from the definition or the
' instance, the trailing content height, the tool-tip fallback, the group of the section, and
' the formatting records behind the font colour, rotation and alignment.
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

Dim e, f
Set e = CreateObject("VellumarkTest.StreamEncoder")
Set f = CreateObject("Marrowind.QLDFactory")

Sub FontColor(name, size, style, weight)
    e.Begin 13
    e.Long 0
    e.Str name
    e.NullStr
    e.Byte 0
    e.Byte 0
    e.Long 0
    e.Long size
    e.Long 0
    e.Long style
    e.Long weight
    e.Long &HFF
    e.End
End Sub

' rotation Empty: the record ends after its alignment.
Sub ObjectFormat(rotation)
    e.Begin 14
    e.Byte 0
    e.Long 1
    If Not IsEmpty(rotation) Then e.Word rotation
    e.End
End Sub

Sub Definition(x, y, width, height, toolTip)
    e.Begin 26
    e.Long x
    e.Long y
    e.Long width
    e.Long height
    e.Long 0
    e.Long 0
    e.Long 0
    e.Long 0
    e.Str "Amount"
    e.Long 11
    e.Byte 1
    e.Str toolTip
    e.Str "Amount1"
    e.End
End Sub

' geometry: Empty, or Array(x, y, width, height); contentHeight, toolTip and trailingHeight:
' Empty when the record does not carry them.
Sub Instance(objectFormat, fontColor, geometry, contentHeight, toolTip, trailingHeight)
    Dim flags, v
    flags = 8
    If IsArray(geometry) Then flags = flags Or 4
    If Not IsEmpty(contentHeight) Then flags = flags Or 64
    e.Begin 48
    e.Byte flags
    e.Word objectFormat
    e.Word &HFFFF
    e.Word 0
    If IsArray(geometry) Then
        For Each v In geometry
            e.Long v
        Next
    End If
    If Not IsEmpty(contentHeight) Then e.Long contentHeight
    e.Word 0
    e.Word fontColor
    e.Word 1
    e.Byte 0
    e.Str "42"
    If Not IsEmpty(toolTip) Or Not IsEmpty(trailingHeight) Then
        If IsEmpty(toolTip) Then e.NullStr Else e.Str toolTip
        e.NullStr
    End If
    If Not IsEmpty(trailingHeight) Then
        e.Word 0
        e.Long trailingHeight
    End If
    e.End
End Sub

e.Report
e.Record 16
Definition 100, 200, 1440, 240, "From the definition"
e.TotallerNodeID "2,0,7", "Region", "Country/Region"
e.Formats
FontColor "", 120000, 2, 700
FontColor "Courier", 90000, 0, 699
ObjectFormat 90
ObjectFormat 270
ObjectFormat 180
ObjectFormat Empty
e.Page 12240, 15840, 720, 720, 1080, 1080, 1, 1, 15
e.PrinterInfo "winspool", 1, 1, 12240, 15840
e.ReportOptions 0
e.Section 0, 0, 10080, 2000, 0, 1, 0
Instance 1, 1, Empty, Empty, Empty, Empty
Instance 2, 2, Array(5, 6, 700, 80), Empty, Empty, Empty
Instance 3, &HFFFF, Empty, 11, "", 99
Instance 4, 0, Empty, Empty, "Own", Empty
e.EndTag

Dim bytes, page, objects, o, font
bytes = e.Data
Set page = f.GetPageObject(bytes)
Set objects = page.SectionInstances.Item(0).ReportObjectInstances
Check "object count", objects.Count, 4

Set o = objects.Item(0)
Check "definition OffsetX", o.OffsetX, 100
Check "definition OffsetY", o.OffsetY, 200
Check "definition Width", o.Width, 1440
Check "definition Height", o.Height, 240
Check "tool-tip from the definition", o.ToolTipText, "From the definition"
Check "ReportObjectName", o.ReportObjectName, "Amount1"
Check "FieldName", o.FieldName, "Amount"
Check "DataContext", o.DataContext, "2-0-7"
Check "GroupName", o.GroupName, "Region"
Check "GroupNamePath", o.GroupNamePath, "Country/Region"
Check "rotation 90", o.Rotation, 1
Set font = o.FontColor.Font
Check "weight 700 is bold", font.Bold, True
Check "size 120000 is 12", font.Size, 12
Check "italic", font.Italic, True
Check "empty face name", font.Name, ""

Set o = objects.Item(1)
Check "own OffsetX", o.OffsetX, 5
Check "own OffsetY", o.OffsetY, 6
Check "own Width", o.Width, 700
Check "own Height", o.Height, 80
Check "rotation 270", o.Rotation, 2
Set font = o.FontColor.Font
Check "weight 699 is not bold", font.Bold, False
Check "size 90000 is 9", font.Size, 9
Check "face name", font.Name, "Courier"
Check "group name in every object of the section", o.GroupName, "Region"

Set o = objects.Item(2)
Check "trailing content height wins", o.ContentHeight, 99
Check "empty tool-tip stays empty", o.ToolTipText, ""
Check "rotation 180", o.Rotation, 0
Check "no font colour", o.FontColor Is Nothing, True

Set o = objects.Item(3)
Check "own tool-tip", o.ToolTipText, "Own"
Check "absent rotation", o.Rotation, 0
Check "absent vertical alignment", o.VerticalAlignment, 6
Check "horizontal alignment", o.HorizontalAlignment, 1

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
