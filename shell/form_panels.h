#pragma once
// The areas of the main window's container Picture2, each built in code from the twip layout of
// the form: the six shape panels in their column order, the result panel "計算値①" and the unit
// frame "構成単位②" with the report area. Every control is named as in the window model
// ("Text1(0)", "UnitWeight(3)") and recorded in `parts`; static captions are numbered
// "Label20(n)" in creation order.

class QWidget;

namespace quorvel::shell {

class FormParts;

void BuildShapePanels(QWidget* container, FormParts* parts);
void BuildResultPanel(QWidget* container, FormParts* parts);
void BuildUnitFrame(QWidget* container, FormParts* parts);

}  // namespace quorvel::shell
