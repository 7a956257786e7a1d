#pragma once
// The shared tables of cases (tests/form/*Cases.h) as Qt Test rows.

#include <QTest>

#include <string>
#include <vector>

// One row per case, named after it, holding the case's place in the table.
template <typename Case>
void AddCaseRows(const std::vector<Case>& cases) {
  QTest::addColumn<int>("index");
  for (int i = 0; i < int(cases.size()); ++i) QTest::newRow(std::string(cases[i].name).c_str()) << i;
}

// The case of the row being run.
template <typename Case>
const Case& CaseOfRow(const std::vector<Case>& cases) {
  return cases[*static_cast<int*>(QTest::qData("index", qMetaTypeId<int>()))];
}
