local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","SWA('1');","NAM('女性');","MES('ちょっと、そこのあなた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","EEN('label8');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
