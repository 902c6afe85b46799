local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、ぶらんこをこいでみません\nか？\u3000前に来たときみたいに、二人で。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、ゆるく首を横に振った。');","KWA();","EEN('label6');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
