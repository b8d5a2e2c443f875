#include "StopOnlyListener.h"

bool CStopOnlyListener::StopAsked()
{
    return m_run.StopAsked();
}
