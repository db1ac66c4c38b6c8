#pragma once
// The product's icon in every module that carries it (fielddef_icon.rc):
// the first icon, the one Explorer shows for the file.
#define IDI_FIELDDEF 1
