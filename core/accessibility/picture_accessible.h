#pragma once
// The accessible interface of a picture.

class QAccessibleInterface;

namespace quiz {

class PictureView;

// A picture as a screen reader meets it: a graphic, or a button that its
// action presses where clicking the picture does something.
QAccessibleInterface *pictureAccessible(PictureView *view);

}  // namespace quiz
