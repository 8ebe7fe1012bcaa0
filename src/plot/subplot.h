// Selection of the current subplot and the scaling dialogue.
#pragma once

// Selects subplot number (1..35) as the current one; number in and out (modes 2, 3 read back,
// 4 to 7 select 1 with an announcement, even modes show the subplot box).
void ssubplot(int& number, const int& inter);
// Shows a user-to-centimetre scaling (cm, cm per user unit) and lets the user change it.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy);
