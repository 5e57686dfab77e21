// The page script: the page's stylesheet, and the page started once
// (page/start-page.ts holds the start-up order).
import './styles/quor.css';
import { startPage } from './start-page';

// The moment the page script starts, for the start-up benchmark.
performance.mark('quor:page-script');

startPage(document.body);
