local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん、ちょっといいかしら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長……。まさか、さっきの話を聞かれ\nてた？)');","KWA();","EEN('label2');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
