local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('珍しく熱のこもった声に、私は何も言えなく\nなった。');","KWA();","NAM('タムリゼル');","MES('……語りすぎました。お忘れなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。忘れません。');","KWA();","EEN('label10');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
