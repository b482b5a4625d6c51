#include "story/RunLine.h"

#include "story/Commands.h"
#include "story/PagePass.h"
#include "story/Pictures.h"
#include "story/PrintText.h"
#include "story/ScriptSyntax.h"

void RunLine(PagePass& pass, const QString& line)
{
    switch (ClassifyLine(line)) {
    case LineKind::Empty:
        PrintText(pass, QString(), line);
        return;
    case LineKind::Comment:
        return;
    case LineKind::HiColor:
        RunHiColor(pass, line);
        return;
    case LineKind::Frame:
        RunFrame(pass, line);
        return;
    case LineKind::DefFont:
        RunDefFont(pass, line);
        return;
    case LineKind::PageBreak:
        pass.pageEnd = true;
        return;
    case LineKind::EndMark:
        pass.pageEnd = true;
        pass.restart = true;
        return;
    case LineKind::Cls:
        RunCls(pass);
        return;
    case LineKind::Color:
        RunColor(pass, line);
        return;
    case LineKind::Pic:
        DrawPicture(pass, line, pass.CellX, pass.CellY);
        return;
    case LineKind::VPic:
        DrawPicture(pass, line, pass.tx, pass.ty);
        return;
    case LineKind::BackPic:
        TileBackground(pass, line);
        return;
    case LineKind::Doc:
        RunDoc(pass, line);
        return;
    case LineKind::Loc:
        SplitArgs(line, pass.args);
        PlaceCursor(pass, pass.CellX, pass.CellY);
        return;
    case LineKind::VLoc:
        SplitArgs(line, pass.args);
        PlaceCursor(pass, pass.tx, pass.ty);
        return;
    case LineKind::ExplicitText:
        PrintText(pass, ExplicitTextOf(line).toString(), line);
        return;
    case LineKind::Font:
        RunFont(pass, line);
        return;
    case LineKind::Space:
        RunSpace(pass, line);
        return;
    case LineKind::Text:
        PrintText(pass, line, line);
        return;
    }
}
