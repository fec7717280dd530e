#pragma once
// While the progress panel asks "Are you sure you want to stop?", a job starts nothing new: what
// is under way may finish, and the job waits for the answer before its next step. Mails cannot
// be unsent and files once written are the user's to clean up, so a question that the job runs
// past would answer itself.
//
// The panel holds the job for as long as its question is open:
//   { Stop_Question_Hold hold; if (Show_YES_NO_MessageBox(...)) Stop_Processing_Now = 1; }
// and a job asks before each step that the user would see (a message sent, a file named):
//   if (Stop_Before_Next_Step()) break;
// and once more before its end, so that its end message never comes over the question:
//   outcome.stopped = Stop_Before_Job_End();

// Open for its lifetime; holds may nest.
class Stop_Question_Hold {
  public:
    Stop_Question_Hold();
    ~Stop_Question_Hold();
    Stop_Question_Hold(const Stop_Question_Hold&) = delete;
    Stop_Question_Hold& operator=(const Stop_Question_Hold&) = delete;
};

// Whether the job is to stop before its next step: waits while the Stop question is open, then
// answers Stop_Processing_Now. A stop raised meanwhile by anything else (a window closing) ends
// the wait at once. On the GUI thread it never waits, as the question is answered there.
bool Stop_Before_Next_Step();

// Whether the job ends as stopped: waits while the Stop question is open, then answers
// Stop_Processing_Now. The job's own end signal (the flag raised by the job before its end: the
// last record placed, a send that ends the loop) does not end the wait, as the question is still
// the user's; a stop raised meanwhile by anything else does. On the GUI thread it never waits.
bool Stop_Before_Job_End();

// Whether the Stop question is open: one answer is pending at most, so Stop asks nothing more
// meanwhile (an assistive tool can press it behind the question).
bool Stop_Question_Open();
