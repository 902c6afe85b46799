local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('申せ。');","KWA();","NAM('$OWNER');","NAR('ガラスの向こうを、灯りがひとつ、またひと\nつと沈んでいく。');","KWA();","NAM('$OWNER');","NAR('聞くなら、今しかない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんにとって、私は……何だっ\nたんですか。');","KWA();","EEN('NULL');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
