/*
 * Holds the description of the JSON trace as one fixed text, which main prints on standard output
 * straight after renderUsage when help is asked for. The text is not built from the trace writer,
 * so a change to an operation or its fields has to be made here by hand.
 */
#include "TraceFormat.h"

namespace tolve {

QString traceFormatHelp()
{
    // The leading line break sets this part off from the usage above it. A twip's worth in pixels
    // follows the DPI: 1440 / 96 is 15 twips a pixel, and with --dpi 120 it is 12. The "next" of
    // an "end" line is the "pos" of the following "turn" line, since runRenderer reads both from
    // the session with no page turn between them.
    return QStringLiteral(
        "\n"
        "trace (--trace): one JSON object a line, its \"op\" naming what was done, in the order done.\n"
        "Positions and sizes are in twips (1440 an inch: 15 a pixel at 96 DPI, see --dpi) on the page,\n"
        "0,0 its top-left corner, but for copy, which counts pixels; colours are \"#rrggbb\".\n"
        "  {\"op\":\"turn\",\"n\":N,\"pos\":P}  page turn N (the first is 1) begins at byte P of the story (1: its start)\n"
        "  {\"op\":\"end\",\"next\":P,\"pictureTurn\":T}  the turn is done; the next page begins at byte P, and in\n"
        "      256-colour mode T is the picture of the page the next turn shows (0: the page is done)\n"
        "  {\"op\":\"beep\"}  the page sound\n"
        "  {\"op\":\"clear\",\"rgb\":C}  the page is filled with its back colour C\n"
        "  {\"op\":\"text\",\"x\":X,\"y\":Y,\"w\":W,\"h\":H,\"text\":S,\"font\":F,\"points\":Z,\"rgb\":C}  S printed with its\n"
        "      top-left corner at X,Y, W wide and one line H high, in font F at Z points in colour C\n"
        "  {\"op\":\"box\",\"x1\":X1,\"y1\":Y1,\"x2\":X2,\"y2\":Y2,\"rgb\":C}  the box between the corners X1,Y1\n"
        "      and X2,Y2, edges included, filled with C\n"
        "  {\"op\":\"copy\",\"file\":S,\"x\":X,\"y\":Y,\"w\":W,\"h\":H,\"sx\":SX,\"sy\":SY,\"sw\":SW,\"sh\":SH,\"stretch\":B}\n"
        "      in pixels: the rectangle SX,SY of SW x SH pixels of picture file S drawn at X,Y as W x H;\n"
        "      B is true when it is scaled to that, false when copied as it is (SW = W, SH = H)\n"
        "  {\"op\":\"frame\",\"left\":L,\"top\":T,\"width\":W,\"height\":H}  the window placed and sized on the\n"
        "      screen, its top-left corner at L,T\n"
        "Numbers are JSON numbers, whole or not (one that is not finite is written as 0);\n"
        "texts are JSON strings.\n");
}

} // namespace tolve
