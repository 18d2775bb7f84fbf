// Writes fsrs-vectors.json: the stability, difficulty and interval that ts-fsrs 5.4.2 gives for sequences of
// answers to one new card, with fuzz and short-term steps off, retention 0.9 and the default parameters.
// Run once, by hand, in a folder where `npm install ts-fsrs@5.4.2` was done:
//   node make-fsrs-vectors.mjs > fsrs-vectors.json
// A step "G" answers grade G on the day the card fell due; "G@D" answers D days after the previous answer.
import { fsrs, generatorParameters, createEmptyCard } from 'ts-fsrs';

const scheduler = fsrs(generatorParameters({ enable_fuzz: false, enable_short_term: false, request_retention: 0.9 }));
const dayMs = 24 * 60 * 60 * 1000;

const sequences = [
  '1', '2', '3', '4',
  '3 3 3 3 3 3', '4 4 4 4 4', '2 2 2 2 2', '1 1 1 1',
  '3 1 3 3', '4 4 1 3 3', '3 3 3 1 1 3', '2 3 4 1 2 3',
  '3 3@0 3@0', '1 1@0 3@1', '3 3@30 3@100', '4 4@60 2@200 1@400',
  '3 1@10 3@1 3@3', '2 4@1 4@2 4@5', '3 3@2 3@5 3@40', '1 2 3 4 1 2 3 4',
  '4 3@365 3 3', '3 2@7 2@7 2@7 2@7', '3 3 3 3 3 3 3 3 3 3 3 3', '4 4 4 4 4 4 4 4 4 4',
];

const vectors = sequences.map((text) => {
  let card = createEmptyCard(new Date(Date.UTC(2026, 0, 1, 12)));
  let previous = card.due;
  const answers = text.split(' ').map((step) => {
    const [gradeText, daysText] = step.split('@');
    const grade = Number(gradeText);
    const when = daysText === undefined ? card.due : new Date(previous.getTime() + Number(daysText) * dayMs);
    card = scheduler.next(card, when, grade).card;
    previous = when;
    return { grade, stability: card.stability, difficulty: card.difficulty, interval: card.scheduled_days };
  });
  return { steps: text, answers };
});

console.log(JSON.stringify(vectors, null, 1));
