local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌日。仕事を終えて会社を出ると、外はもう\n暗くなりかけていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日も、英語の書類と格闘するだけで一日\nが終わった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この世界では、私の企画を待っている人な\nんていない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(早く帰って、オルラヴィンさんの顔が見た\nいな)');","KWA();","NAM('$OWNER');","NAR('駅へ向かって歩き出したとき、一台の車が私\nの横で静かに止まった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え……？)');","KWA();","NAM('$OWNER');","NAR('助手席の窓が、すうっと下りていく。');","KWA();","EEN('label15');"] ]]
function story_1100050014()
	setupResource(a)
	startScript(b)
end
story_1100050014()
