#pragma once
// Keeps an edit box to one line when a text with line breaks is pasted or
// dropped into it: only what comes before the first break is inserted, as a
// one-line edit box does. A cell copied from a spreadsheet ends in a line break,
// which would otherwise make the number in it unreadable.

#include <QValidator>

namespace kelbrin {

class FirstLineOnly : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& pos) const override;
};

}  // namespace kelbrin
