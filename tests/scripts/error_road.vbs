' A failure raised two levels below a COM method reaches a script host as Err: the HRESULT,
' the innermost text and the module's file name as source.
Option Explicit
Dim passed, failed
passed = 0
failed = 0

Sub Check(name, actual, expected)
    If actual = expected Then
        passed = passed + 1
    Else
        failed = failed + 1
        WScript.Echo "FAIL " & name & ": got [" & actual & "], expected [" & expected & "]"
    End If
End Sub

Dim p, number, description, source
Set p = CreateObject("VellumarkTest.Probe")

' A code VBScript does not map to a number of its own.
On Error Resume Next
p.RaiseNested &H80040301
number = Err.Number
description = Err.Description
source = Err.Source
On Error GoTo 0
Check "Err.Number", Hex(number), "80040301"
Check "Err.Description", description, "IDispatch error #257"
Check "Err.Source", LCase(source), "test_probe.dll"

On Error Resume Next
p.RaiseNested 0
number = Err.Number
On Error GoTo 0
Check "a success code raises nothing", number, 0

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
