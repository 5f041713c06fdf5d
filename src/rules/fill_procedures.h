#pragma once
// The twelve fill procedures: each appends its fixed rows, in table order, to its version's table.
#include "model/cl_validate.h"

namespace zovjak {

void VulValidatie21Deel1(colValidate& gcolValidate21);
void VulValidatie21Deel2(colValidate& gcolValidate21);
void VulValidatie21Deel3(colValidate& gcolValidate21);
void VulValidatie21Deel4(colValidate& gcolValidate21);
void VulValidatie21Deel5(colValidate& gcolValidate21);
void VulValidatie21Deel6(colValidate& gcolValidate21);

void VulValidatie20Deel1(colValidate& gcolValidate20);
void VulValidatie20Deel2(colValidate& gcolValidate20);
void VulValidatie20Deel3(colValidate& gcolValidate20);
void VulValidatie20Deel4(colValidate& gcolValidate20);
void VulValidatie20Deel5(colValidate& gcolValidate20);
void VulValidatie20Deel6(colValidate& gcolValidate20);

}  // namespace zovjak
