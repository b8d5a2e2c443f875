#pragma once

// The kept report of a run as a file, for every front end: after a run has ended,
//     FinishedRun run = FinishedRunOf(job);
//     std::optional<std::u16string> written = WriteReportFile(run);
// writes the page (HtmlReport.h) where the run's cleaned file goes and tells where; nothing written
// is a failed write ("File write error.").

#include <FinishedRun.h>

#include <File.h>

#include <optional>
#include <string>

// The report's name for a cleaned file's name: ".html" in place of its extension, or after a
// name without one ("line3__.pgs" gives "line3__.html", "LINE3__" gives "LINE3__.html").
std::u16string ReportNameFor(const std::u16string& cleanedName);

// Where the report of a check of `sourcePath` goes: in `outputFolder` (the source's folder when
// empty), named for its cleaned file whether or not one was written. Empty when the source's
// folder cannot be found.
std::u16string ReportPathFor(const std::u16string& sourcePath, const std::u16string& outputFolder);

// Writes the page of the run whole or not at all, over any report of the same name. The full
// path of the page written, or none.
// `moreSections` as HtmlReportPage takes them; when no page was written, `systemReason` (if given)
// gets the system's words for why (empty when it gave none).
std::optional<std::u16string> WriteReportFile(const FinishedRun& run, const std::u16string& moreSections = {},
                                              std::u16string* systemReason = nullptr);

// Writes a page (HtmlReport.h) whole or not at all, as UTF-8, over any file of the same name.
// The full path written, or none.
std::optional<std::u16string> WritePageFile(const std::u16string& path, const std::u16string& page,
                                            platform::FilePermissions permissions,
                                            std::u16string* systemReason = nullptr);
