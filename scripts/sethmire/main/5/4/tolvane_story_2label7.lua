local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('へへ。なら、来たかいがあった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日は、このあと……カルヴォルンさんのと\nころへ戻るんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それとも、まだこの編集部に残るんですか？');","KWA();","EEN('label8');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
