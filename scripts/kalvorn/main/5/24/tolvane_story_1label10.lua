local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s003_t10.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f1_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('へ、編集長！？');","KWA();","EEN('label11');"] ]]
function story_1100050024()
	setupResource(a)
	startScript(b)
end
story_1100050024()
