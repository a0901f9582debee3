#pragma once
// Registers the shop's components (and, first, those of the layers below).
void RegisterShopComponents();
