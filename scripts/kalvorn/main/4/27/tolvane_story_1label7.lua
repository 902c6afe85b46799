local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん、今日はもう帰って休んで。編\n集長には、俺から話をしておくから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、榊さん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('話すって、いったい何を……。');","KWA();","EEN('label8');"] ]]
function story_1100040027()
	setupResource(a)
	startScript(b)
end
story_1100040027()
