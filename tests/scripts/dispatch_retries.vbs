' The dispatch layer's retries as VBScript needs them: Set on an object property arrives as
' PROPERTYPUTREF, which must be retried as PROPERTYPUT; For Each asks for DISPID_NEWENUM.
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

' The Err.Number of Set probe.Child = value (0 when it was accepted).
Function SetChildError(probe, value)
    On Error Resume Next
    Set probe.Child = value
    SetChildError = Err.Number
End Function

' The TypeNames that For Each visits, joined with commas. TypeName of a null item would
' crash Wine's VBScript, so a null item is named here.
Function Visited(probe)
    Dim item, names
    names = ""
    For Each item In probe
        If names <> "" Then names = names & ","
        If item Is Nothing Then names = names & "Nothing" Else names = names & TypeName(item)
    Next
    Visited = names
End Function

Dim p, vc, di
Set p = CreateObject("VellumarkTest.Probe")
Set vc = CreateObject("Marrowind.ViewContext")
Set di = CreateObject("Marrowind.DebugInformation")
vc.XOffset = 17

Check "TypeName", TypeName(p), "IVellumarkTestProbe"
Check "IsChildNull at first", p.IsChildNull, True
Check "Count at first", p.Count, 0
Check "For Each over nothing", Visited(p), ""

Check "Set p.Child = ViewContext", SetChildError(p, vc), 0
Check "IsChildNull after Set", p.IsChildNull, False
Check "p.Child.XOffset", p.Child.XOffset, 17
Check "p.Child Is the ViewContext", p.Child Is vc, True
Check "Set p.Child = Nothing", SetChildError(p, Nothing), 0
Check "IsChildNull after Nothing", p.IsChildNull, True
Check "Set p.Child = DebugInformation", SetChildError(p, di), 0
Check "TypeName(p.Child)", TypeName(p.Child), "IMWDebugInformation"

p.Add vc
p.Add di
Check "Count after two Adds", p.Count, 2
Check "For Each after two Adds", Visited(p), "IMWViewContext,IMWDebugInformation"
p.Add Nothing
Check "Count after Add Nothing", p.Count, 3
Check "For Each after Add Nothing", Visited(p), "IMWViewContext,IMWDebugInformation,Nothing"

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
