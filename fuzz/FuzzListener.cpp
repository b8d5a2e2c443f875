#include "FuzzListener.h"

bool CFuzzListener::StopAsked()
{
    ++m_asked;
    return m_stopFrom != 0 && m_asked >= m_stopFrom;
}
