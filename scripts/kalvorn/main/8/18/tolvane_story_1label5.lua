local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f6a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('四百年も待てません。だから、私が届けに来\nたんです。');","KWA();","NAM('$OWNER');","NAR('そう言うなり、私はカルヴォルンさんの胸に\n飛び込んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('勝手だって、わかってます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、カルヴォルンさんだって勝手でした。');","KWA();","NAM('$OWNER');","NAR('濡れた装束を、私は力いっぱいつかんだ。');","KWA();","NAM('カルヴォルン');","MES('……お前は。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一人で決めて、一人で行っちゃって……！');","KWA();","EEN('label6');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
