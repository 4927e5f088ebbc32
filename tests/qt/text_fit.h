#pragma once

#include <QString>
#include <QStringList>

namespace lumetra {

// Starts the real program in millimetres, shows each of its windows and lists every
// label, button, frame or panel whose text does not fit its box in the font it is
// drawn with ("Throw: Label3 needs 20 x 17, has 18 x 17"), every number box without
// room for five digits and every framed box missing a side of its frame as drawn.
// Pictures of the windows go to the folder. The caller picks the scale through
// QT_SCALE_FACTOR.
QStringList clipped_texts(const QString& folder);

}  // namespace lumetra
