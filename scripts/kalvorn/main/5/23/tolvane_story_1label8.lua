local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_d_man2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男');","MES('では、私はこれで。夜分にお邪魔いたしまし\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……お、お疲れさまです。');","KWA();","EEN('label9');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
