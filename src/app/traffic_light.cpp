/*
 * Paints the housing and three lamps on a transparent pixmap, giving the bright colour to the lamp
 * asked for and the dark one to the others.
 */
#include "app/traffic_light.h"

#include <QPainter>

namespace zemri::app {

QPixmap TrafficLight(Lamp lit) {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // The housing.
    painter.setPen(QPen(QColor(20, 20, 20), 1));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRoundedRect(QRectF(9.5, 0.5, 13, 31), 3, 3);

    struct LampColours {
        Lamp lamp;
        QColor on, off;
    };
    const LampColours lamps[] = {
        {Lamp::Red, QColor(255, 30, 30), QColor(90, 20, 20)},
        {Lamp::Yellow, QColor(255, 220, 0), QColor(90, 80, 10)},
        {Lamp::Green, QColor(40, 220, 40), QColor(15, 75, 15)},
    };
    // The tops come to 2, 12 and 22, so the last lamp ends at 31, just inside the housing's lower
    // edge at 31.5.
    double top = 2.0;
    for (const LampColours& l : lamps) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(l.lamp == lit ? l.on : l.off);
        painter.drawEllipse(QRectF(11.5, top, 9, 9));
        top += 10.0;
    }
    return picture;
}

}  // namespace zemri::app
