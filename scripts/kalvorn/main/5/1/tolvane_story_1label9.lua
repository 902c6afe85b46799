local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('四百年の向こうへ、その鉄砲一挺で斬り込む\nか。');","KWA();","NAM('$OWNER');","NAR('低い声が、夜の庭に静かに落ちた。');","KWA();","EEN('label10');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
