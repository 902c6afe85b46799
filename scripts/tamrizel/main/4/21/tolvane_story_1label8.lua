local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('教育係ですから。');","KWA();","NAM('榊');","MES('私は、$LASTNAMEさんの力を信じています。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん、もういいんです……。');","KWA();","EEN('label9');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
