#pragma once
// An edit box draws its selection only while it has the focus: the selection
// is kept, but while the focus is in another window (the error box, another
// program) it is not drawn, and it shows again when the focus returns. Qt
// draws it in the inactive colours instead. A context menu on the box is no
// loss of focus here: the selection it acts on stays drawn.

#include <QObject>

namespace kelbrin {

// An event filter for QLineEdits.
class HideSelection : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kelbrin
