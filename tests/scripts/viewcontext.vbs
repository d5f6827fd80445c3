' ViewContext and DebugInformation from VBScript: both ProgIDs, defaults, setter checks and
' round trips. VBScript reports E_INVALIDARG as 5 and E_NOTIMPL as 445.
Option Explicit

Const INVALID_ARGUMENT = 5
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

' VBScript's Execute and Eval fail under Wine, so the property names are spelled out here.
Function GetValue(obj, prop)
    Select Case prop
        Case "GroupPath": GetValue = obj.GroupPath
        Case "GroupName": GetValue = obj.GroupName
        Case "DrillDownLevel": GetValue = obj.DrillDownLevel
        Case "ReportName": GetValue = obj.ReportName
        Case "ContainingPageNumber": GetValue = obj.ContainingPageNumber
        Case "ContainingGroupPath": GetValue = obj.ContainingGroupPath
        Case "ContainingGroupName": GetValue = obj.ContainingGroupName
        Case "XOffset": GetValue = obj.XOffset
        Case "YOffset": GetValue = obj.YOffset
        Case "PrintJobID": GetValue = obj.PrintJobID
        Case "ProcessID": GetValue = obj.ProcessID
        Case "DebugRecordID": GetValue = obj.DebugRecordID
        Case "DataDateTimeStamp": GetValue = obj.DataDateTimeStamp
        Case Else: Err.Raise 438
    End Select
End Function

' The Err.Number of one assignment (0 when it was accepted).
Function PutError(obj, prop, value)
    On Error Resume Next
    Select Case prop
        Case "GroupPath": obj.GroupPath = value
        Case "GroupName": obj.GroupName = value
        Case "DrillDownLevel": obj.DrillDownLevel = value
        Case "ReportName": obj.ReportName = value
        Case "ContainingPageNumber": obj.ContainingPageNumber = value
        Case "ContainingGroupPath": obj.ContainingGroupPath = value
        Case "ContainingGroupName": obj.ContainingGroupName = value
        Case "XOffset": obj.XOffset = value
        Case "YOffset": obj.YOffset = value
        Case "PrintJobID": obj.PrintJobID = value
        Case "ProcessID": obj.ProcessID = value
        Case "DebugRecordID": obj.DebugRecordID = value
        Case "DataDateTimeStamp": obj.DataDateTimeStamp = value
        Case Else: Err.Raise 438
    End Select
    PutError = Err.Number
End Function

' One assignment: the error it raises and the value the property holds afterwards.
Sub CheckPut(obj, prop, value, expectedError, expectedValue)
    Dim label
    label = TypeName(obj) & "." & prop & " = " & Left(value, 24)
    Check label & " error", PutError(obj, prop, value), expectedError
    Check label & " value", GetValue(obj, prop), expectedValue
End Sub

Dim viewTexts, viewNumbers, debugNumbers, progId, obj, prop, value, vc, di
viewTexts = Array("GroupPath", "GroupName", "ReportName", "ContainingGroupPath", "ContainingGroupName")
viewNumbers = Array("DrillDownLevel", "ContainingPageNumber", "XOffset", "YOffset")
debugNumbers = Array("PrintJobID", "ProcessID", "DebugRecordID")

' Defaults, through each ProgID.
For Each progId In Array("Marrowind.ViewContext", "Marrowind13.ViewContext.1")
    Set obj = CreateObject(progId)
    Check progId & " TypeName", TypeName(obj), "IMWViewContext"
    For Each prop In viewTexts
        Check progId & " " & prop & " default", GetValue(obj, prop), ""
    Next
    For Each prop In viewNumbers
        Check progId & " " & prop & " default", GetValue(obj, prop), 0
    Next
Next
For Each progId In Array("Marrowind13.DebugInformation.1", "Marrowind.DebugInformation")
    Set obj = CreateObject(progId)
    Check progId & " TypeName", TypeName(obj), "IMWDebugInformation"
    For Each prop In debugNumbers
        Check progId & " " & prop & " default", GetValue(obj, prop), 0
    Next
    Check progId & " DataDateTimeStamp default", obj.DataDateTimeStamp, ""
Next

Set vc = CreateObject("Marrowind.ViewContext")
CheckPut vc, "DrillDownLevel", 0, 0, 0
CheckPut vc, "DrillDownLevel", 4, 0, 4
CheckPut vc, "DrillDownLevel", -1, INVALID_ARGUMENT, 4
CheckPut vc, "DrillDownLevel", -2147483648, INVALID_ARGUMENT, 4
CheckPut vc, "ContainingPageNumber", 1, 0, 1
CheckPut vc, "ContainingPageNumber", 0, INVALID_ARGUMENT, 1
CheckPut vc, "ContainingPageNumber", -7, INVALID_ARGUMENT, 1
CheckPut vc, "ContainingPageNumber", 2147483647, 0, 2147483647
CheckPut vc, "XOffset", -5, 0, -5
CheckPut vc, "YOffset", -2147483648, 0, -2147483648
CheckPut vc, "YOffset", 2147483647, 0, 2147483647
CheckPut vc, "YOffset", 0, 0, 0
For Each prop In viewTexts
    CheckPut vc, prop, "x", NOT_IMPLEMENTED, ""
Next

Set di = CreateObject("Marrowind.DebugInformation")
For Each prop In debugNumbers
    For Each value In Array(7, -1, 2147483647, -2147483648, 0)
        CheckPut di, prop, value, 0, value
    Next
Next
For Each value In Array("2026-12-26T10:30:00", "", String(5000, "z") & "end")
    CheckPut di, "DataDateTimeStamp", value, 0, value
Next

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
