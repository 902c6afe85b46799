local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f6_lg_l.png","chara/qk_05ba_lg_r.png","chara/qk_05_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください、お二人とも。私は、そこま\nでしてほしかったわけじゃ……。');","KWA();","EEN('label7');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
