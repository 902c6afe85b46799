local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ad_up.png","chara/qk_01_f10a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('屋上に着いたら答えると、申したはずだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('屋上に着いたら、カルヴォルンさんはすぐに\n行ってしまいます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから、今、聞きたいんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私は、カルヴォルンさんの何ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('家主でも、側仕えでもなくて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんの心の中で、私はどこにい\nるんですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お願いです。');","KWA();","EEN('label11');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
