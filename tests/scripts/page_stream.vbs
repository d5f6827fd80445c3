' The page-format factory from VBScript: streams written with the test encoder become pages,
' bad data arguments and rejected streams raise errors that say what was wrong.
Option Explicit

Const E_FAIL = &H80004005
Const E_INVALIDARG = &H80070057
Const EMPTY_PAGE = "Build Page Object failed - page is empty"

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

Dim e, f, lastNumber, lastDescription
Set e = CreateObject("VellumarkTest.StreamEncoder")
Set f = CreateObject("Marrowind.QLDFactory")

' The page of what the encoder holds, or Nothing with the error in lastNumber/lastDescription.
Function Build()
    Dim bytes
    bytes = e.Data
    Set Build = Nothing
    On Error Resume Next
    Set Build = f.GetPageObject(bytes)
    lastNumber = Err.Number
    lastDescription = Err.Description
    On Error GoTo 0
End Function

' VBScript reports E_INVALIDARG as its own error 5.
Function IsInvalidArgument(number)
    IsInvalidArgument = number = E_INVALIDARG Or number = 5
End Function

Sub CheckFails(name, page, number)
    Check name & ": no page", page Is Nothing, True
    Check name & ": error", Hex(lastNumber), Hex(number)
End Sub

Dim page, bytes, arg, args, square(1, 1), section, sections, i, id

' A stream of only tag 0, tag 0 with garbage behind it, and no tag 0 at all: an empty page.
e.Clear
e.EndTag
Set page = Build()
CheckFails "only tag 0", page, E_FAIL
Check "only tag 0: description", lastDescription, EMPTY_PAGE
e.Garbage 9
Set page = Build()
CheckFails "garbage after tag 0", page, E_FAIL
Check "garbage after tag 0: description", lastDescription, EMPTY_PAGE
e.Clear
e.Report
e.Formats
Set page = Build()
CheckFails "no tag 0", page, E_FAIL
Check "no tag 0: description", lastDescription, EMPTY_PAGE

' What the data argument may be: a byte array by reference (a variable) or by value.
e.Clear
e.MinimalPage
bytes = e.Data
Set page = f.GetPageObject(bytes)
Check "by reference", page.SectionInstances.Count, 1
Set page = f.GetPageObject((bytes))
Check "by value", page.SectionInstances.Count, 1
args = Array(Empty, "bytes", 42, 4.5, square, Array(1, 2))
For i = 0 To UBound(args)
    Set page = Nothing
    On Error Resume Next
    Set page = f.GetPageObject(args(i))
    lastNumber = Err.Number
    lastDescription = Err.Description
    On Error GoTo 0
    Check "argument " & i & " refused", IsInvalidArgument(lastNumber), True
    Check "argument " & i & " says why", Len(lastDescription) > 0, True
    Check "argument " & i & " no page", page Is Nothing, True
Next

' The page frame: margins, numbers, sizes and the flag byte.
e.Clear
e.Report
e.TotallerNodeID "4,0,12", "Region", "Europe/Region"
e.Formats
e.Page 12000, 16000, 10, 20, 30, 40, 3, 9, &H0C
e.PrinterInfo "winspool", 1, 1, 12240, 15840
e.ReportOptions 1
Dim kindCodes, kinds
kindCodes = Array(1, 2, 4, 8, 16, 32, 64, 3, 0, &H84)
kinds = Array(3, 5, 1, 8, 2, 7, 4, 0, 0, 1)
For i = 0 To UBound(kindCodes)
    If kindCodes(i) = 1 Or kindCodes(i) = 2 Then
        e.Section 0, i * 100, 9000, 100, &HFF8000, kindCodes(i), 0
    Else
        e.Section 0, i * 100, 9000, 100, &HFF8000, kindCodes(i)
    End If
Next
e.EndTag
Set page = Build()
Check "page built", page Is Nothing, False
Check "PageWidth", page.PageWidth, 12000
Check "PageHeight", page.PageHeight, 16000
Check "TopMargin", page.TopMargin, 10
Check "BottomMargin", page.BottomMargin, 20
Check "LeftMargin", page.LeftMargin, 30
Check "RightMargin", page.RightMargin, 40
Check "PageNumber", page.PageNumber, 3
Check "LastPageNumber", page.LastPageNumber, 9
Check "IsPageComplete", page.IsPageComplete, True
Check "IsLastPage", page.IsLastPage, False
Check "IsLastPageKnown", page.IsLastPageKnown, False
Check "IsShowGroupTree", page.IsShowGroupTree, True
Set sections = page.SectionInstances
Check "section count", sections.Count, UBound(kindCodes) + 1
For i = 0 To UBound(kindCodes)
    Set section = sections.Item(i)
    Check "kind of code " & kindCodes(i), section.Kind, kinds(i)
    Check "underlay of code " & kindCodes(i), section.EnableUnderlaySection, kindCodes(i) = &H84
    Check "offset of section " & i, section.OffsetInPageY, i * 100
Next
Set id = sections.Item(0).GroupTreeNodeID
Check "group header has a node id", id Is Nothing, False
Check "GroupLevel", id.GroupLevel, 3
Check "GroupName", id.GroupName, "Region"
Check "GroupNamePath", id.GroupNamePath, "Europe/Region"
Check "detail has no node id", sections.Item(6).GroupTreeNodeID Is Nothing, True

' A node-id index beyond the report's list rejects the stream.
e.Clear
e.MinimalPageHead
e.Section 0, 0, 100, 100, 0, 1, 0
Set page = Build()
CheckFails "node id beyond the list", page, E_FAIL

' A section naming its definition and options: section name, style sheet, overridden info.
e.Clear
e.Report
e.Begin 91
e.Str "Details"
e.End
e.Formats
e.Page 12000, 16000, 0, 0, 0, 0, 1, 1, 0
e.PrinterInfo "winspool", 1, 1, 12240, 15840
e.ReportOptions 0
e.Begin 93
e.Str "Sheet A"
e.End
e.Begin 92
e.Word 0
e.Long &H400
e.End
e.Begin 46
e.Long 0
e.Long 0
e.Long 500
e.Long 600
e.Long 0
e.Byte 64
e.Word 0
e.Word 0
e.End
Set page = Build()
Set section = page.SectionInstances.Item(0)
Check "SectionName", section.SectionName, "Details"
Check "StyleSheetName", section.StyleSheetName, "Sheet A"
Check "OverriddenInfo", section.OverriddenInfo, &H400
Check "IsShowGroupTree off", page.IsShowGroupTree, False

' Without printer information or report options there is no page.
e.Clear
e.Report
e.Formats
e.Page 100, 100, 0, 0, 0, 0, 1, 1, 0
e.ReportOptions 0
e.Section 0, 0, 100, 100, 0, 64
Set page = Build()
CheckFails "no printer info", page, E_FAIL
Check "no printer info: says so", InStr(lastDescription, "printer information") > 0, True
e.Clear
e.Report
e.Formats
e.Page 100, 100, 0, 0, 0, 0, 1, 1, 0
e.PrinterInfo "winspool", 1, 1, 12240, 15840
e.Section 0, 0, 100, 100, 0, 64
Set page = Build()
CheckFails "no report options", page, E_FAIL
Check "no report options: says so", InStr(lastDescription, "report options") > 0, True

' Tags above the table and "left" tags hide nothing behind them; a page of tag 11 keeps its defaults.
e.Clear
e.Report
e.Formats
e.Begin 11
e.Long 12000
e.Long 16000
e.End
e.PrinterInfo "winspool", 1, 1, 12240, 15840
e.ReportOptions 0
e.Begin 118
e.Long 7
e.End
e.Begin 4000
e.Str "ignored"
e.End
e.Begin 53
e.Long 1
e.End
e.Begin 111
e.Word 2
e.End
e.ReportOptions 1
e.Section 0, 0, 100, 100, 0, 64
e.EndTag
Set page = Build()
Check "tag 11 page built", page Is Nothing, False
Check "tag 11 PageWidth", page.PageWidth, 0
Check "tag 11 PageNumber", page.PageNumber, 0
Check "record after skipped and left tags", page.IsShowGroupTree, True
Check "section after them", page.SectionInstances.Count, 1

' A stream that stops inside an OLE-definition bracket leaves the next parse unaffected.
e.Clear
e.MinimalPageHead
e.Record 114
e.Record 116
Set page = Build()
Check "inside a bracket", page Is Nothing, False
e.Clear
e.MinimalPage
Set page = Build()
Check "after a bracket", page.SectionInstances.Count, 1

' An OLE definition before any report rejects the stream, unless a bracket drops it.
Sub OleDefinition()
    e.Begin 45
    e.Long 7
    e.End
End Sub
e.Clear
OleDefinition
e.MinimalPage
Set page = Build()
CheckFails "OLE definition before a report", page, E_FAIL
e.Clear
e.Record 114
OleDefinition
e.Record 115
e.MinimalPage
Set page = Build()
Check "OLE definition inside a bracket dropped", page Is Nothing, False
e.Clear
e.Record 114
OleDefinition
Set page = Build()
CheckFails "a stream that ends inside a bracket", page, E_FAIL
e.Clear
OleDefinition
e.MinimalPage
Set page = Build()
CheckFails "the next stream's OLE definition is read again", page, E_FAIL

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
