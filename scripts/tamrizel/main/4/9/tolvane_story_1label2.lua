local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(投げ出さないことのほうが、難しい……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの言葉があったから、今日も最後まで頑\n張れた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(早く帰って、タムリゼルさんにお礼を言お\nう)');","KWA();","NAM('$OWNER');","NAR('編集部の明かりを消して外に出ると、夜風が\nひやりと頬を撫でた。');","KWA();","NAM('$OWNER');","NAR('結局、帰りはまた遅くなってしまった。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
