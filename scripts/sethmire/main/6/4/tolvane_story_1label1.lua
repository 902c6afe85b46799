local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('俺はある。数えきれねえほどな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイア、さん……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもの、お日さまみたいな笑顔じゃない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんの言っていた、戦場のセスマイアさ\nんの顔だ)');","KWA();","EEN('label2');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
