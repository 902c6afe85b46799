local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさんのほうは、どうかな。もう出ら\nれそう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、ちょうど今終わったところです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に今夜、うちまで来てくれるんですか？');","KWA();","EEN('label2');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
