local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('この後だ。貴様は黙って座っておればよい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さん、今日はお仕事の話し合いがあるんで\nすか。');","KWA();","EEN('NULL');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
