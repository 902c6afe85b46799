local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('笑ってるのに、目が笑ってねえ。戦の前の晩\nの、若いやつらと同じ顔だ。');","KWA();","NAM('セスマイア');","MES('平気なふりをするやつほど、あっさり折れち\nまうんだよ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの声が、いつもより少し低く\nなった。');","KWA();","EEN('label11');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
