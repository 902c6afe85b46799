local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct34.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('一行目には、眠りに落ちる前の私が、こう書\nいていた。');","KWA();","NAM('カルヴォルン');","MES('『私の城は、駅から歩いて十五分の、古い一\n軒家だ』。');","KWA();","NAM('カルヴォルン');","MES('……お前の城、か。悪くない書き出しだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんの言葉を、借りちゃいまし\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この屋敷が俺の城だって、あの夜、庭でこ\nの人が言ったから)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
