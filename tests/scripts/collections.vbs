' The collections from VBScript over several ProgIDs: bounds, Nothing items, For Each over a
' snapshot, Clone and ClassName. VBScript reports DISP_E_BADINDEX as 9, E_INVALIDARG as 5 and
' a missing required argument as 450.
Option Explicit

Const SUBSCRIPT_OUT_OF_RANGE = 9
Const INVALID_ARGUMENT = 5
Const WRONG_ARGUMENT_COUNT = 450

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

' Each helper gives the Err.Number of one call (0 when it was accepted).
Function ItemError(c, index)
    Dim x
    On Error Resume Next
    Set x = c.Item(index)
    ItemError = Err.Number
End Function

Function PutItemError(c, index)
    On Error Resume Next
    Set c.Item(index) = Nothing
    PutItemError = Err.Number
End Function

Function InsertError(c, index)
    On Error Resume Next
    c.Insert index, Nothing
    InsertError = Err.Number
End Function

Function RemoveError(c, index)
    On Error Resume Next
    c.Remove index
    RemoveError = Err.Number
End Function

Function EnsureCapacityError(c, count)
    On Error Resume Next
    c.EnsureCapacity count
    EnsureCapacityError = Err.Number
End Function

Function CloneWithoutFlagError(c)
    Dim x
    On Error Resume Next
    Set x = c.Clone
    CloneWithoutFlagError = Err.Number
End Function

' The entries For Each visits; each must be Nothing. Adds one entry per visit when grow is set.
Function Visited(c, grow)
    Dim x, n
    n = 0
    For Each x In c
        If x Is Nothing Then n = n + 1 Else n = n + 1000
        If grow Then c.Add Nothing
    Next
    Visited = n
End Function

Sub CheckCollection(progId, className, deepRequired)
    Dim c, copy
    Set c = CreateObject(progId)
    Check progId & " Count of a new one", c.Count, 0
    Check progId & " Item(0)", ItemError(c, 0), SUBSCRIPT_OUT_OF_RANGE
    Check progId & " Remove(0)", RemoveError(c, 0), INVALID_ARGUMENT
    Check progId & " Insert -1", InsertError(c, -1), INVALID_ARGUMENT
    Check progId & " Insert Count + 1", InsertError(c, c.Count + 1), INVALID_ARGUMENT
    Check progId & " Insert 0, Nothing", InsertError(c, 0), 0
    Check progId & " Insert Count, Nothing", InsertError(c, c.Count), 0
    Check progId & " Count after two inserts", c.Count, 2
    Check progId & " Item(1) Is Nothing", c.Item(1) Is Nothing, True
    Check progId & " default property c(0) Is Nothing", c(0) Is Nothing, True
    Check progId & " Set Item(1) = Nothing", PutItemError(c, 1), 0
    Check progId & " Set Item(Count) = Nothing", PutItemError(c, c.Count), SUBSCRIPT_OUT_OF_RANGE
    Check progId & " Remove Count", RemoveError(c, c.Count), INVALID_ARGUMENT
    Check progId & " EnsureCapacity -3", EnsureCapacityError(c, -3), 0
    Check progId & " EnsureCapacity 100", EnsureCapacityError(c, 100), 0
    Check progId & " FindIndexOf Nothing", c.FindIndexOf(Nothing), 0
    Check progId & " For Each", Visited(c, False), 2
    Check progId & " For Each sees the snapshot", Visited(c, True), 2
    Check progId & " Count after adding while walking", c.Count, 4
    Check progId & " ClassName", c.ClassName, className
    Set copy = c.Clone(False)
    Check progId & " Clone(False).Count", copy.Count, 4
    Check progId & " Equals its clone", c.Equals(copy), True
    copy.Remove 0
    Check progId & " Equals after a Remove", c.Equals(copy), False
    If deepRequired Then
        Check progId & " Clone without the flag", CloneWithoutFlagError(c), WRONG_ARGUMENT_COUNT
        c.CopyTo copy, True
    Else
        Check progId & " Clone without the flag", CloneWithoutFlagError(c), 0
        c.CopyTo copy
    End If
    Check progId & " Count after CopyTo", copy.Count, 4
    c.RemoveAll
    Check progId & " Count after RemoveAll", c.Count, 0
    Check progId & " FindIndexOf Nothing when empty", c.FindIndexOf(Nothing), -1
    Check progId & " For Each when empty", Visited(c, False), 0
End Sub

CheckCollection "Marrowind.RuntimeParagraphs", "Marrowind13.RuntimeParagraphs", False
CheckCollection "Marrowind.SectionInstances", "Marrowind13.SectionInstances", False
CheckCollection "Marrowind.ReportObjectInstances", "Marrowind13.ReportObjectInstances", False
CheckCollection "Marrowind.GroupTreeNodes", "Marrowind13.GroupTreeNodes", False
CheckCollection "Marrowind.ToolbarControls", "ToolbarControls", False
CheckCollection "Marrowind.ToolbarListItemCollection", "ToolbarListItemCollection", False
CheckCollection "Marrowind.RuntimeTabStops", "Marrowind13.RuntimeTabStops", True

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
