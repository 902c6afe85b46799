local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('はは、これは俺、お邪魔かな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さ、榊さん！\u3000からかわないでください。');","KWA();","NAM('榊');","MES('ごめんごめん。でも、答えてあげたら？');","KWA();","NAM('榊');","MES('わざわざ遠くまで、君に会いに来てくれたん\nだからさ。');","KWA();","EEN('label5');"] ]]
function story_1100020023()
	setupResource(a)
	startScript(b)
end
story_1100020023()
