' The page and the group tree from VBScript: the page's defaults and lazy collections, a section
' kept after its page is released, and a tree re-rooted by a text path.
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

Function ArrayPathError(tree, path)
    Dim x
    On Error Resume Next
    Set x = tree.FindSubtreeByArrayPath(path)
    ArrayPathError = Err.Number
End Function

Dim page, other, s, section, tree, root, child, found

For Each page In Array(CreateObject("Marrowind.PageObjectInstance"), CreateObject("Marrowind13.PageObjectInstance.1"))
    Check "LastPageNumber", page.LastPageNumber, 0
    Check "IsPageComplete", page.IsPageComplete, True
    Check "IsLastPageKnown", page.IsLastPageKnown, False
    Check "IsShowGroupTree", page.IsShowGroupTree, True
    Check "IsLastPage", page.IsLastPage, False
    Check "ReportName", page.ReportName, ""
    Check "no drill-down context", page.DrillDownContext Is Nothing, True
    Check "SectionInstances twice", page.SectionInstances Is page.SectionInstances, True
    Check "sections start empty", page.SectionInstances.Count, 0
Next

Set page = CreateObject("Marrowind.PageObjectInstance")
Set other = CreateObject("Marrowind.PageObjectInstance")
Check "two new pages are equal", page.Equals(other), True
other.LastPageNumber = -1
Check "LastPageNumber differs", page.Equals(other), False
other.LastPageNumber = 0
other.ReportTitle = "Quarterly"
Check "ReportTitle is not compared", page.Equals(other), True

' A section taken out of a page outlives it.
Set section = CreateObject("Marrowind.SectionInstance")
section.SectionName = "Details"
page.SectionInstances.Add section
Set section = Nothing
Set s = page.SectionInstances(0)
Set page = Nothing
Check "section after its page is gone", s.SectionName, "Details"

' A tree searched by a text path is re-rooted on the group found.
Set tree = CreateObject("Marrowind.GroupTree")
Set root = CreateObject("Marrowind.GroupTreeNode")
root.GroupName = "All"
Set child = CreateObject("Marrowind.GroupTreeNode")
child.GroupName = "Europe"
root.AddSubgroup child
Set tree.TreeRoot = root
Check "IsHierarchicalTree default", tree.IsHierarchicalTree, False
Set found = tree.FindSubtreeByBSTRPath("\\EUROPE\")
Check "the subtree is the tree", found.TreeRoot.GroupName, "Marrowind SubGroup Root"
Check "the found group under the new root", tree.TreeRoot.GetNthSubgroup(0).GroupName, "Europe"
Set found = tree.FindSubtreeByBSTRPath("Nowhere")
Check "no match gives Nothing", found Is Nothing, True

' A script's array is a path; nodes made by a script have no raw path, so nothing is found.
Set found = tree.FindSubtreeByArrayPath(Array(0, 0))
Check "a script array path finds nothing here", found Is Nothing, True
Check "a number is no path", ArrayPathError(tree, 7), &H80004005
Check "Empty is no path", ArrayPathError(tree, Empty), &H80004005

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
