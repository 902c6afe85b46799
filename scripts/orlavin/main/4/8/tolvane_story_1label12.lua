local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f2_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('俺のほうが先に玄関にいたんだぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。ただいま帰りました、お二人とも。');","KWA();","EEN('label13');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()
