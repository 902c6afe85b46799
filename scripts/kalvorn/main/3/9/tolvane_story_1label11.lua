local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、今日は遅かったね。顔色があまり\nよくないよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ちょっと、仕事で失敗したんです。');","KWA();","EEN('label12');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
