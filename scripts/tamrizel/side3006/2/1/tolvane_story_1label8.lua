local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(今、いつまでもって言ったよね。聞き間違\nいじゃないよね)');","KWA();","NAM('$OWNER');","NAR('日が沈みかけて、部屋の中が少しずつ薄暗く\nなっていく。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは私から目をそらし、つかん\nだままの私の手を、そっと握り直した。');","KWA();","EEN('label9');"] ]]
function story_3300600020001()
	setupResource(a)
	startScript(b)
end
story_3300600020001()
