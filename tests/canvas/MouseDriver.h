#pragma once
// Drives the canvas with QTest's mouse events at label points (converted at the view's zoom).
#include "canvas/SKTGraphicView.h"

#include <QTest>

struct MouseDriver {
    SKTGraphicView* view;

    QPoint pixel(tw::Point p) const {
        const double f = view->zoomFactor();
        return QPoint(qRound(p.x * f), qRound(p.y * f));
    }
    void press(tw::Point p, Qt::KeyboardModifiers keys = {}) { QTest::mousePress(view, Qt::LeftButton, keys, pixel(p)); }
    void move(tw::Point p) { QTest::mouseMove(view, pixel(p)); }
    void release(tw::Point p) { QTest::mouseRelease(view, Qt::LeftButton, {}, pixel(p)); }
    // Press, one move per point, release at the last (or at the press point).
    void drag(tw::Point from, std::initializer_list<tw::Point> through, Qt::KeyboardModifiers keys = {}) {
        press(from, keys);
        tw::Point last = from;
        for (tw::Point p : through) {
            move(p);
            last = p;
        }
        release(last);
    }
    void click(tw::Point p, Qt::KeyboardModifiers keys = {}) { drag(p, {}, keys); }
    // A second click of a pair: Qt sends a double-click event in place of the press.
    void doubleClick(tw::Point p) {
        click(p);
        QTest::mouseDClick(view, Qt::LeftButton, {}, pixel(p));
        QTest::mouseRelease(view, Qt::LeftButton, {}, pixel(p));
    }
};
