' Report objects from VBScript: every readable property of each class round-trips through
' IDispatch (object properties through Set, which the dispatch layer retries as a put), and
' a clone equals its source.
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

Sub RoundTripRecord(o, n)
    Dim border, bookmark
    o.OffsetX = -17 : Check n & ".OffsetX", o.OffsetX, -17
    o.OffsetY = 23 : Check n & ".OffsetY", o.OffsetY, 23
    o.Width = 1440 : Check n & ".Width", o.Width, 1440
    o.Height = 288 : Check n & ".Height", o.Height, 288
    o.ContentHeight = 250 : Check n & ".ContentHeight", o.ContentHeight, 250
    o.Kind = 99 : Check n & ".Kind", o.Kind, 99
    o.Visible = False : Check n & ".Visible", o.Visible, False
    o.ToolTipText = "tip" : Check n & ".ToolTipText", o.ToolTipText, "tip"
    o.HyperLink = "http://x/y" : Check n & ".HyperLink", o.HyperLink, "http://x/y"
    o.SplitAtTop = True : Check n & ".SplitAtTop", o.SplitAtTop, True
    o.SplitAtBottom = True : Check n & ".SplitAtBottom", o.SplitAtBottom, True
    o.ReportObjectName = "Name1" : Check n & ".ReportObjectName", o.ReportObjectName, "Name1"
    o.StyleSheetName = "Sheet" : Check n & ".StyleSheetName", o.StyleSheetName, "Sheet"
    o.Rotation = 2 : Check n & ".Rotation", o.Rotation, 2
    o.HorizontalAlignment = 3 : Check n & ".HorizontalAlignment", o.HorizontalAlignment, 3
    o.DataContext = "ctx" : Check n & ".DataContext", o.DataContext, "ctx"
    o.OverriddenInfo = &H7F : Check n & ".OverriddenInfo", o.OverriddenInfo, &H7F
    o.Highlight = True : Check n & ".Highlight", o.Highlight, True
    o.GroupNamePath = "a/b" : Check n & ".GroupNamePath", o.GroupNamePath, "a/b"
    o.GroupName = "g" : Check n & ".GroupName", o.GroupName, "g"
    o.HasObjectEnded = False : Check n & ".HasObjectEnded", o.HasObjectEnded, False
    o.VerticalAlignment = 8 : Check n & ".VerticalAlignment", o.VerticalAlignment, 8
    Set border = CreateObject("Marrowind.RuntimeBorder")
    Set o.Border = border : Check n & ".Border", o.Border Is border, True
    Set bookmark = CreateObject("Marrowind.ReportPartBookmark")
    Set o.ReportPartBookmark = bookmark : Check n & ".ReportPartBookmark", o.ReportPartBookmark.Equals(bookmark), True
    Set o.ReportPartBookmark = Nothing : Check n & ".ReportPartBookmark = Nothing", o.ReportPartBookmark Is Nothing, True
End Sub

Sub RoundTripField(o, n)
    Dim colour, format
    o.FieldName = "{Orders.Amount}" : Check n & ".FieldName", o.FieldName, "{Orders.Amount}"
    o.FieldType = 5 : Check n & ".FieldType", o.FieldType, 5
    o.FieldValueType = 11 : Check n & ".FieldValueType", o.FieldValueType, 11
    o.IsConstantField = True : Check n & ".IsConstantField", o.IsConstantField, True
    o.IsPrintTimeField = True : Check n & ".IsPrintTimeField", o.IsPrintTimeField, True
    o.LeftAlignFixedLeft = True : Check n & ".LeftAlignFixedLeft", o.LeftAlignFixedLeft, True
    o.RightAlignFixedRight = True : Check n & ".RightAlignFixedRight", o.RightAlignFixedRight, True
    o.AllowClipping = True : Check n & ".AllowClipping", o.AllowClipping, True
    o.FieldHasRawValue = True : Check n & ".FieldHasRawValue", o.FieldHasRawValue, True
    o.RawData = "raw" : Check n & ".RawData", o.RawData, "raw"
    Set colour = CreateObject("Marrowind.RuntimeFontColor")
    Set o.FontColor = colour : Check n & ".FontColor", o.FontColor Is colour, True
    Set format = CreateObject("Marrowind.FieldFormat")
    Set o.FieldFormat = format : Check n & ".FieldFormat", o.FieldFormat.Equals(format), True
End Sub

Sub RoundTripNumeric(o, n)
    o.FixedLeft = "A" : Check n & ".FixedLeft", o.FixedLeft, "A"
    o.FixedLeftReserve = "a" : Check n & ".FixedLeftReserve", o.FixedLeftReserve, "a"
    o.FixedRight = "G" : Check n & ".FixedRight", o.FixedRight, "G"
    o.FixedRightReserve = "g" : Check n & ".FixedRightReserve", o.FixedRightReserve, "g"
    o.LeftFill = "B" : Check n & ".LeftFill", o.LeftFill, "B"
    o.RightFill = "F" : Check n & ".RightFill", o.RightFill, "F"
    o.Prefix = "C" : Check n & ".Prefix", o.Prefix, "C"
    o.PrefixReserve = "c" : Check n & ".PrefixReserve", o.PrefixReserve, "c"
    o.Suffix = "E" : Check n & ".Suffix", o.Suffix, "E"
    o.SuffixReserve = "e" : Check n & ".SuffixReserve", o.SuffixReserve, "e"
End Sub

Sub RoundTripText(o, n)
    Dim paragraphs
    o.StartLineNumber = 2 : Check n & ".StartLineNumber", o.StartLineNumber, 2
    o.EndLineNumber = 9 : Check n & ".EndLineNumber", o.EndLineNumber, 9
    o.VerticalStartOffset = -30 : Check n & ".VerticalStartOffset", o.VerticalStartOffset, -30
    Set paragraphs = CreateObject("Marrowind.RuntimeParagraphs")
    Set o.Paragraphs = paragraphs : Check n & ".Paragraphs", o.Paragraphs Is paragraphs, True
End Sub

Sub RoundTripStringField(o, n)
    o.FieldName = "{Customer.Name}" : Check n & ".FieldName", o.FieldName, "{Customer.Name}"
    o.FieldType = 8 : Check n & ".FieldType", o.FieldType, 8
    o.FieldValueType = 13 : Check n & ".FieldValueType", o.FieldValueType, 13
    o.IsConstantField = True : Check n & ".IsConstantField", o.IsConstantField, True
End Sub

Sub RoundTripCell(o, n)
    o.RowNumber = 4 : Check n & ".RowNumber", o.RowNumber, 4
    o.ColumnNumber = -5 : Check n & ".ColumnNumber", o.ColumnNumber, -5
End Sub

Sub CheckClone(o, n)
    Dim copy
    Set copy = o.Clone()
    Check n & " clone equals its source", copy.Equals(o), True
    Check n & " clone keeps Kind", copy.Kind, o.Kind
End Sub

Dim f
Set f = CreateObject("Marrowind.FieldObjectInstance")
RoundTripRecord f, "FieldObjectInstance"
RoundTripField f, "FieldObjectInstance"
CheckClone f, "FieldObjectInstance"

Set f = CreateObject("Marrowind.FieldObjectInstanceInGrid")
RoundTripRecord f, "FieldObjectInstanceInGrid"
RoundTripField f, "FieldObjectInstanceInGrid"
RoundTripCell f, "FieldObjectInstanceInGrid"
CheckClone f, "FieldObjectInstanceInGrid"

Set f = CreateObject("Marrowind.NumericFieldObjectInstance")
Check "NumericFieldObjectInstance Kind", f.Kind, 3
Check "NumericFieldObjectInstance FixedLeft of a new object", IsNull(f.FixedLeft) Or f.FixedLeft = "", True
RoundTripRecord f, "NumericFieldObjectInstance"
RoundTripField f, "NumericFieldObjectInstance"
RoundTripNumeric f, "NumericFieldObjectInstance"
CheckClone f, "NumericFieldObjectInstance"

Set f = CreateObject("Marrowind13.NumericFieldObjectInstanceInGrid.1")
Check "NumericFieldObjectInstanceInGrid Kind", f.Kind, 4
RoundTripRecord f, "NumericFieldObjectInstanceInGrid"
RoundTripField f, "NumericFieldObjectInstanceInGrid"
RoundTripNumeric f, "NumericFieldObjectInstanceInGrid"
RoundTripCell f, "NumericFieldObjectInstanceInGrid"
CheckClone f, "NumericFieldObjectInstanceInGrid"

Dim textClasses, c, kinds, k
textClasses = Array("TextObjectInstance", "TextObjectInstanceInGrid", "StringFieldObjectInstance", _
                    "StringFieldObjectInstanceInGrid")
kinds = Array(5, 6, 7, 8)
For k = 0 To 3
    c = textClasses(k)
    Set f = CreateObject("Marrowind." & c)
    Check c & " Kind", f.Kind, kinds(k)
    Check c & " ClassName", f.ClassName, "Marrowind13." & c
    Check c & " GetObjectText of a new object", f.GetObjectText(), ""
    RoundTripRecord f, c
    RoundTripText f, c
    If k >= 2 Then RoundTripStringField f, c
    If k = 1 Or k = 3 Then RoundTripCell f, c
    CheckClone f, c
Next

' The default text: "Ab c" in one paragraph of one line; a null or empty string shows nothing.
Set f = CreateObject("Marrowind.TextObjectInstance")
f.SetUpDefaultObject "Ab c"
Check "SetUpDefaultObject StartLineNumber", f.StartLineNumber, 1
Check "SetUpDefaultObject EndLineNumber", f.EndLineNumber, 1
Check "SetUpDefaultObject VerticalStartOffset", f.VerticalStartOffset, 0
Check "SetUpDefaultObject paragraphs", f.Paragraphs.Count, 1
Check "SetUpDefaultObject lines", f.Paragraphs(0).TextLines.Count, 1
Check "SetUpDefaultObject text", f.GetObjectText(), "Ab c"
Set f = CreateObject("Marrowind.TextObjectInstance")
f.SetUpDefaultObject vbNullString
Check "SetUpDefaultObject null text", f.GetObjectText(), ""
Set f = CreateObject("Marrowind.StringFieldObjectInstance")
f.SetUpDefaultObject ""
Check "SetUpDefaultObject empty text", f.GetObjectText(), ""
Check "SetUpDefaultObject empty paragraphs", f.Paragraphs.Count, 1

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
