/*
 * Turns gel image edges into picture outlines and labels, finds the box and grab zone under the
 * pointer, and moves, copies, re-spaces, aligns and removes boxes. Boxes are numbered from 1, and
 * right and bottom edges are stored as coordinates, so a width is right minus left. Most routines
 * work on arrays the caller passes in; the two record routines write straight to the shared modGel
 * arrays. RespaceClones and AlignBoxes write without checking, so RespacedWithin and AlignFits
 * have to be asked first, with the same arguments, before anything is changed.
 */
#include "gel/GelBoxes.h"

#include <cmath>
#include <cstdlib>

#include "gel/GelViewMapping.h"
#include "common/CheckedConversions.h"
#include "common/modGel.h"

namespace gelboxes {

Rect BoxToPicture(int l, int t, int r, int b, int IW, int IH, int PW, int PH, int shiftX, int shiftY)
{
    const int x1 = gelview::ToPicture(l, IW, PW) + shiftX;
    const int x2 = gelview::ToPicture(r, IW, PW) + shiftX;
    const int y1 = gelview::ToPicture(t, IH, PH) + shiftY;
    const int y2 = gelview::ToPicture(b, IH, PH) + shiftY;
    return Rect{x1, y1, x2 - x1, y2 - y1};
}

void LabelPlace(int mode, const Rect& box, int labelWidth, int labelLeft, int* left, int* top)
{
    *top = box.top;
    switch (mode) {
    case 1:
        *left = box.left + 1;
        *top = box.top + 1;
        break;
    case 2: *left = box.left - labelWidth - 1; break;
    case 3: *left = box.left + box.width + 1; break;
    default: *left = labelLeft; break;
    }
}

void SizeBoxLabel(GelShape& label, const QRect& view)
{
    // QRect::right() is the last column inside the rectangle, so 1 is added to get the full room
    // from the label's left.
    SizeLabel(label, view.right() + 1 - label.left, 3);
}

void PlaceBoxLabel(GelShape& label, int mode, const Rect& box, const QRect& view)
{
    // Mode 2 puts the label's right end beside the box, so its width must be known before
    // LabelPlace runs. The other modes are sized after placing, because the room left in view
    // depends on the new left.
    if (mode == 2)
        SizeLabel(label, kWholeText, 3);
    LabelPlace(mode, box, label.width, label.left, &label.left, &label.top);
    if (mode != 2)
        SizeBoxLabel(label, view);
}

int FindBox(const std::vector<GelShape>& shapes, int n, int x, int y, bool* found)
{
    int best = 25000, index = 0;
    *found = false;
    // Slot 0 is not a box. An empty vector gives -1 here, so the loop does not run.
    const int last = std::min<int>(n, int(shapes.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const GelShape& s = shapes[size_t(i)];
        const int L = s.left, T = s.top, R = s.left + s.width, B = s.top + s.height;
        if (x < L || x > R || y < T || y > B)
            continue;
        // The nearest edge decides, so an inner box wins over the one around it: at (50, 50), a
        // box spanning 0 to 100 both ways scores 50 and one spanning 40 to 60 scores 10.
        for (const int d : {std::abs(x - L), std::abs(x - R), std::abs(y - T), std::abs(y - B)})
            if (d < best) {
                best = d;
                index = i;
            }
        *found = true;
    }
    return index;
}

bool InDragRegion(int code, const Rect& r, int R, int x, int y)
{
    const int L = r.left, T = r.top, W = r.width, H = r.height;
    // With L = 100, W = 50 and R = 5 the middle is 106 to 144, the left zone ends at 105 and the
    // right one starts at 145. The side zones have no outer limit, so points beyond the outline
    // count too.
    const bool hMid = L + R < x && x < L + W - R, vMid = T + R < y && y < T + H - R;
    const bool left = x <= L + R, right = x >= L + W - R, top = y <= T + R, bottom = y >= T + H - R;
    switch (code) {
    case 1: return hMid && vMid;
    case 2: return left && vMid;
    case 3: return right && vMid;
    case 4: return hMid && top;
    case 5: return hMid && bottom;
    case 6: return left && top;
    case 7: return left && bottom;
    case 8: return right && top;
    case 9: return right && bottom;
    default: return false;
    }
}

bool NextDragType(const Rect& r, int R, int x, int y, int t, bool singlePixelLanes, DragType* out)
{
    static const Qt::CursorShape cursors[10] = {Qt::ArrowCursor,    Qt::SizeAllCursor,  Qt::SizeHorCursor,
                                                Qt::SizeHorCursor,  Qt::SizeVerCursor,  Qt::SizeVerCursor,
                                                Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor,
                                                Qt::SizeFDiagCursor};
    static const int mapped[10] = {0, 1, 1, 1, 4, 5, 4, 5, 4, 5};
    for (int code = 1; code <= 9; ++code) {
        if (code == t || !InDragRegion(code, r, R, x, y))
            continue;
        // The cursor is looked up by the mapped type, so a lane's top left corner (6) becomes 4
        // and shows the vertical cursor, not the diagonal one.
        const int type = singlePixelLanes ? mapped[code] : code;
        *out = DragType{type, cursors[type]};
        return true;
    }
    return false;
}

} // namespace gelboxes

namespace gelboxes {

long long CloneCount(int scanMode, int columns, int rows)
{
    if (columns < 1 || (scanMode != 1 && rows < 1))
        return 0;
    // Widened before multiplying: 100000 columns by 100000 rows would overflow an int.
    return scanMode == 1 ? columns : (long long)columns * rows;
}

std::vector<Clone> CloneLayout(int scanMode, int columns, int rows, int horiz, int vert)
{
    std::vector<Clone> out;
    const QChar dot(0x00B7);
    if (scanMode == 1) {
        // Lanes get row 1, not 0, because the re-spacing routines skip a box whose column or row
        // is 0.
        for (int j = 1; j <= columns; ++j)
            out.push_back(Clone{(j - 1) * horiz, 0, j, 1, QString::number(j) + dot});
        return out;
    }
    // With 3 columns, 2 rows and steps of 40 and 30, the fifth box is column 2, row 2, at offset
    // (40, 30).
    for (int k = 1; k <= rows; ++k)
        for (int l = 1; l <= columns; ++l)
            out.push_back(Clone{(l - 1) * horiz, (k - 1) * vert, l, k, QString::number(l) + dot + QString::number(k)});
    return out;
}

} // namespace gelboxes

namespace gelboxes {

bool TestCloneSizes(const BoxArrays& b, int n, int type, int dx, int dy)
{
    // A left edge moving right narrows the box, so its step counts negatively: a width of 10
    // survives a step of 9 but not of 10.
    if (type == 2 || type == 6 || type == 7)
        dx = -dx;
    if (type == 4 || type == 6 || type == 8)
        dy = -dy;
    for (int i = 1; i <= n; ++i) {
        if ((b.right[i] - b.left[i]) + dx < 1)
            return false;
        if ((b.bottom[i] - b.top[i]) + dy < 1)
            return false;
    }
    return true;
}

bool DragBoxes(const BoxArrays& b, int n, int c, int type, bool clone, int vx, int vy, int* vxTemp, int* vyTemp,
               int W, int H)
{
    // The step runs from the last applied point, so refused movement is not lost. With W = 100 and
    // a right edge at 95 grabbed at 95, a pointer at 110 is refused; back at 98 the step is 3 and
    // the edge lands on 98.
    const int dx = vx - *vxTemp, dy = vy - *vyTemp;
    auto apply = [&](int* edge, int step) {
        if (!clone) {
            edge[c] += step;
            return;
        }
        for (int i = 1; i <= n; ++i)
            edge[i] += step;
    };
    auto applyBoth = [&](int* a, int* z, int step) {
        if (!clone) {
            a[c] += step;
            z[c] += step;
            return;
        }
        for (int i = 1; i <= n; ++i) {
            a[i] += step;
            z[i] += step;
        }
    };
    // Type 0 moves no edge here; it only reports whether the pointer is on the image.
    bool changed = type == 0 && vx >= 0 && vx <= W - 1 && vy >= 0 && vy <= H - 1;
    if (type == 1) {
        if (dx != 0 && b.left[c] + dx >= 0 && b.right[c] + dx <= W - 1) {
            *vxTemp = vx;
            changed = true;
            applyBoth(b.left, b.right, dx);
        }
        if (dy != 0 && b.top[c] + dy >= 0 && b.bottom[c] + dy <= H - 1) {
            *vyTemp = vy;
            changed = true;
            applyBoth(b.top, b.bottom, dy);
        }
    }
    // The whole set is tested before any edge moves, so the clones cannot end up partly resized. A
    // plain move keeps sizes and skips this.
    if (type > 1 && clone && !TestCloneSizes(b, n, type, dx, dy))
        return false;
    if (dx != 0) {
        if ((type == 2 || type == 6 || type == 7) && b.right[c] - (b.left[c] + dx) >= 1 && b.left[c] + dx >= 0) {
            *vxTemp = vx;
            changed = true;
            apply(b.left, dx);
        }
        if ((type == 3 || type == 8 || type == 9) && (b.right[c] + dx) - b.left[c] >= 1 && b.right[c] + dx <= W - 1) {
            *vxTemp = vx;
            changed = true;
            apply(b.right, dx);
        }
    }
    if (dy != 0) {
        if ((type == 4 || type == 6 || type == 8) && b.bottom[c] - (b.top[c] + dy) >= 1 && b.top[c] + dy >= 0) {
            *vyTemp = vy;
            changed = true;
            apply(b.top, dy);
        }
        if ((type == 5 || type == 7 || type == 9) && (b.bottom[c] + dy) - b.top[c] >= 1
            && b.bottom[c] + dy <= H - 1) {
            *vyTemp = vy;
            changed = true;
            apply(b.bottom, dy);
        }
    }
    return changed;
}

} // namespace gelboxes

namespace gelboxes {

void RespaceClones(int* lo, int* hi, const int* column, const int* row, int n, int ref, int spacing, bool horizontal)
{
    const int* place = horizontal ? column : row;
    for (int i = 1; i <= n; ++i) {
        if (column[i] <= 0 || row[i] <= 0)
            continue;
        // With ref in column 2 spanning 100 to 130 and a spacing of 40, column 4 gets d = 80 and
        // spans 180 to 210. For ref itself d is 0, so its edges stay valid for the boxes still to
        // come.
        const int d = (place[i] - place[ref]) * spacing;
        lo[i] = lo[ref] + d;
        hi[i] = hi[ref] + d;
    }
}

bool RespacedWithin(const int* lo, const int* hi, const int* column, const int* row, int n, int ref, int spacing,
                    bool horizontal, int limit)
{
    const int* place = horizontal ? column : row;
    for (int i = 1; i <= n; ++i) {
        if (column[i] <= 0 || row[i] <= 0)
            continue;
        // In 64 bits: a spacing typed as large as the image times a hundred columns.
        const qint64 d = qint64(place[i] - place[ref]) * spacing;
        // The limit itself is allowed, unlike in DragBoxes, where an edge stops at the size minus
        // 1.
        if (lo[ref] + d < 0 || hi[ref] + d > limit)
            return false;
    }
    return true;
}

} // namespace gelboxes

namespace gelboxes {

void CopyOffset(int l, int t, int r, int b, int W, int H, int* dx, int* dy)
{
    int x = int(std::lround(W / 20.0));
    int y = int(std::lround(H / 20.0));
    // On a 1000 wide image x is 50. A box 900..980 would reach 1030, so it gets -50; a box 20..980
    // has no room on the left either and gets the remaining 19.
    if (r + x > W - 1)
        x = l - x < 0 ? W - 1 - r : -x;
    if (b + y > H - 1)
        y = t - y < 0 ? H - 1 - b : -y;
    *dx = x;
    *dy = y;
}

void ClearBoxRecord(int i)
{
    modGel::cSegName[i] = QString();
    modGel::bSegName[i] = false;
    modGel::iGelBoxCloneColumn[i] = modGel::iGelBoxCloneRow[i] = 0;
    modGel::iGelBoxLeft[i] = modGel::iGelBoxTop[i] = modGel::iGelBoxRight[i] = modGel::iGelBoxBottom[i] = 0;
}

void RemoveBoxRecord(int i, int n, const std::function<QString(int)>& number)
{
    using namespace modGel;
    // Runs upwards so that each slot is read before it is overwritten. When i equals n nothing
    // shifts and only the slot is cleared.
    for (int j = i; j < n; ++j) {
        iGelBoxLeft[j] = iGelBoxLeft[j + 1];
        iGelBoxTop[j] = iGelBoxTop[j + 1];
        iGelBoxRight[j] = iGelBoxRight[j + 1];
        iGelBoxBottom[j] = iGelBoxBottom[j + 1];
        iGelBoxCloneColumn[j] = iGelBoxCloneColumn[j + 1];
        iGelBoxCloneRow[j] = iGelBoxCloneRow[j + 1];
        bSegName[j] = bSegName[j + 1];
        // Reads the flag just moved into slot j, so the line above must come first. A false flag
        // marks an automatic name, which is made anew for the new number.
        cSegName[j] = bSegName[j] ? cSegName[j + 1] : number(j);
    }
    ClearBoxRecord(n);
}

Typed WholeNumber(const QString& typed, qint64 lo, qint64 hi, const int* silence, qint64* value)
{
    if (typed.trimmed().isEmpty())
        return Typed::Empty;
    if (!conv::IsNumeric(typed))
        return Typed::Refused;
    const qint64 v = conv::myCInt(typed, "formGel", silence);
    if (v < lo || v > hi)
        return Typed::Refused;
    if (double(v) != double(conv::myCSng(typed, "formGel", silence)))
        return Typed::Refused;
    // Catches text that is whole in value but written with a separator, such as 12.0. The output
    // value is set only on acceptance.
    if (typed.contains(QLatin1Char('.')) || typed.contains(QLatin1Char(',')))
        return Typed::Refused;
    *value = v;
    return Typed::Accepted;
}

bool AlignFits(const BoxArrays& b, int n, Align a, int v, int W, int H)
{
    // Only the edge that follows from v is tested, so v's own range must be checked beforehand. On
    // W = 100 a box 30 wide fits with its left at 69, ending at 99, but not at 70.
    for (int i = 1; i <= n; ++i) {
        const int w = b.right[i] - b.left[i], h = b.bottom[i] - b.top[i];
        bool out = false;
        switch (a) {
        case Align::Left: out = v + w >= W; break;
        case Align::Right: out = v - w < 0; break;
        case Align::Top: out = v + h >= H; break;
        case Align::Bottom: out = v - h < 0; break;
        case Align::Width: out = b.left[i] + v >= W; break;
        case Align::Height: out = b.top[i] + v >= H; break;
        }
        if (out)
            return false;
    }
    return true;
}

void AlignBoxes(const BoxArrays& b, int n, Align a, int v)
{
    for (int i = 1; i <= n; ++i) {
        // Both extents are taken before the switch overwrites an edge they depend on.
        const int w = b.right[i] - b.left[i], h = b.bottom[i] - b.top[i];
        switch (a) {
        case Align::Left: b.left[i] = v; b.right[i] = v + w; break;
        case Align::Right: b.left[i] = v - w; b.right[i] = v; break;
        case Align::Top: b.top[i] = v; b.bottom[i] = v + h; break;
        case Align::Bottom: b.top[i] = v - h; b.bottom[i] = v; break;
        case Align::Width: b.right[i] = b.left[i] + v; break;
        case Align::Height: b.bottom[i] = b.top[i] + v; break;
        }
    }
}

} // namespace gelboxes
