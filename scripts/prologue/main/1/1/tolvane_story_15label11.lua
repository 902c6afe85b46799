local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01a_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('異国じゃありません！\u3000ここは、皆さんが生\nきていた時代の、ずっと先なんです。');","KWA();","NAM('カルヴォルン');","MES('……もうよい。今宵は皆、疲れている。話は\n明日だ。');","KWA();","EEN('label12');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
