#include "RestoreSections.h"

#include "HtmlText.h"
#include "PrintableName.h"

namespace
{
using Text = std::u16string;

Text Shown(const Text& text)
{
    return HtmlEscaped(PrintableName(text));
}

Text Cell(const Text& content)
{
    return u"<td>" + content + u"</td>";
}

Text Table(const char16_t* id, const Text& heads, const Text& rows)
{
    return u"<table id=\"" + Text(id) + u"\">\n<thead><tr>" + heads + u"</tr></thead>\n<tbody>\n" + rows +
           u"</tbody>\n</table>\n";
}

Text Restored(const FinishedRestore& restore)
{
    Text rows;
    for (const RestoredPiece& piece : restore.plan.pieces)
    {
        if (!piece.older || !piece.inPlaceOf)
            continue;
        rows += u"<tr>" + Cell(Shown(piece.program.name)) + Cell(Shown(restore.older[*piece.older].path)) +
                Cell(HtmlNumber(piece.program.offset)) +
                Cell(piece.sameVersion ? u"the same version" : u"an older version") +
                Cell(HtmlNumber(*piece.inPlaceOf)) + u"</tr>\n";
    }
    return u"<h2>Restored programs</h2>\n" +
           (rows.empty() ? Text(u"<p>None.</p>\n")
                         : Table(u"restored",
                                 u"<th>name</th><th>from</th><th>offset there</th><th>version</th><th>in place of</th>",
                                 rows));
}

Text OnlyInOlderBackups(const FinishedRestore& restore)
{
    Text rows;
    for (const OnlyInOlder& program : restore.plan.onlyInOlder)
    {
        rows += u"<tr>" + Cell(Shown(program.program.name)) + Cell(Shown(restore.older[program.older].path)) +
                Cell(HtmlNumber(program.program.offset)) + Cell(program.taken ? u"taken" : u"not taken") + u"</tr>\n";
    }
    return u"<h2>Only in older backups</h2>\n<p>The controller may have deleted these.</p>\n" +
           (rows.empty() ? Text(u"<p>None.</p>\n")
                         : Table(u"only-in-older", u"<th>name</th><th>backup</th><th>offset there</th><th>taken</th>",
                                 rows));
}
}

std::u16string RestoreSections(const FinishedRestore& restore)
{
    return Restored(restore) + OnlyInOlderBackups(restore);
}
