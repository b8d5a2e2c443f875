#include "ComparisonPage.h"

#include "HtmlReport.h"
#include "HtmlText.h"
#include "MapSvg.h"
#include "PrintableName.h"

#include <FileSystem.h>
#include <Paths.h>

#include <cstdio>

namespace
{
using Text = std::u16string;

// Each map is one of two on the page, so it goes by a class instead of the single map's id.
constexpr char16_t kStyle[] = u".map rect{stroke:#999;stroke-width:1}.map rect.damaged{stroke:#000;stroke-width:3}\n"
                              u"#programs td.n{text-align:right}@media print{.map{page-break-inside:avoid}}\n";

Text Shown(const Text& text)
{
    return HtmlEscaped(PrintableName(text));
}

Text Checksum(std::uint32_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return HtmlAscii(text);
}

Text Cell(const Text& content, const char16_t* kind = u"")
{
    return u"<td" + Text(*kind ? u" class=\"" + Text(kind) + u"\"" : u"") + u">" + content + u"</td>";
}

Text RecordCells(const std::optional<BackupProgram>& program)
{
    if (!program)
        return Cell(u"-") + Cell(u"-");
    return Cell(HtmlNumber(program->offset), u"n") + Cell(Checksum(program->crcStored));
}

Text Backup(const char16_t* which, const FinishedRun& run, const BackupContents& contents)
{
    const Text id = which;
    Text map = MapSvg(run);
    const Text single = u"id=\"map\"";
    if (const auto at = map.find(single); at != Text::npos)
        map.replace(at, single.size(), u"id=\"" + id + u"-map\" class=\"map\"");
    return u"<h2>Memory map of the " + id + u" backup: " + Shown(platform::LastComponent(run.path)) + u"</h2>\n<p>" +
           Shown(run.path) + (contents.hasDamage ? u": has damage" : u": no damage") + u"</p>\n" + map;
}

Text Programs(const BackupComparison& comparison)
{
    Text rows;
    for (const ComparedProgram& program : comparison.programs)
    {
        const Text status = HtmlAscii(ComparedStatusName(program.status));
        rows += u"<tr class=\"" + status + u"\">" + Cell(Shown(program.name)) + Cell(status) +
                RecordCells(program.older) + RecordCells(program.newer) + u"</tr>\n";
    }
    return u"<h2>Programs</h2>\n<table id=\"programs\">\n<thead><tr><th>name</th><th>status</th><th>old offset</th>"
           u"<th>old stored</th><th>new offset</th><th>new stored</th></tr></thead>\n<tbody>\n" +
           rows + u"</tbody>\n</table>\n";
}
}

std::u16string ComparisonPagePath(const std::u16string& newerPath, const std::u16string& outputFolder)
{
    platform::FileLocation location;
    if (!platform::LocateFile(newerPath, location))
        return {};
    const auto dot = location.name.find_last_of(u'.');
    const Text stem = dot == Text::npos ? location.name : location.name.substr(0, dot);
    return platform::JoinPath(outputFolder.empty() ? location.folder : outputFolder, stem + u"__compared.html");
}

std::u16string ComparisonPage(const BackupComparison& comparison)
{
    return HtmlPage(u"JOBSIFT comparison: " + Shown(platform::LastComponent(comparison.newer.path)), kStyle,
                    Backup(u"old", comparison.older, comparison.olderContents) +
                        Backup(u"new", comparison.newer, comparison.newerContents) + MapLegend() +
                        Programs(comparison));
}
