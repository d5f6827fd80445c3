' A host's first steps with the library: create the view context and the debug
' information by ProgID, set what the automation interface lets a host set, and show them.
Option Explicit

Dim view, debugInfo
Set view = CreateObject("Marrowind.ViewContext")
view.DrillDownLevel = 2
view.ContainingPageNumber = 7
view.XOffset = -120
view.YOffset = 480

Set debugInfo = CreateObject("Marrowind13.DebugInformation.1")
debugInfo.PrintJobID = 4711
debugInfo.ProcessID = 2024
debugInfo.DebugRecordID = 3
debugInfo.DataDateTimeStamp = "2026-12-26T10:30:00"

WScript.Echo "ViewContext"
WScript.Echo "  DrillDownLevel       = " & view.DrillDownLevel
WScript.Echo "  ContainingPageNumber = " & view.ContainingPageNumber
WScript.Echo "  XOffset, YOffset     = " & view.XOffset & ", " & view.YOffset
WScript.Echo "  ReportName           = [" & view.ReportName & "] (set only by the page reader)"
WScript.Echo "DebugInformation"
WScript.Echo "  PrintJobID           = " & debugInfo.PrintJobID
WScript.Echo "  ProcessID            = " & debugInfo.ProcessID
WScript.Echo "  DebugRecordID        = " & debugInfo.DebugRecordID
WScript.Echo "  DataDateTimeStamp    = " & debugInfo.DataDateTimeStamp

' The collections that parents hold their children in, here on their own.
Dim paragraphs, copy
Set paragraphs = CreateObject("Marrowind.RuntimeParagraphs")
paragraphs.Add Nothing
paragraphs.Insert 0, Nothing
Set copy = paragraphs.Clone()
WScript.Echo "RuntimeParagraphs"
WScript.Echo "  Count                = " & paragraphs.Count
WScript.Echo "  ClassName            = " & paragraphs.ClassName
WScript.Echo "  Clone equals source  = " & copy.Equals(paragraphs)
