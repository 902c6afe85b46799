local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct141.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('今日の君には良くない相が出ている。');","KWA();","NAM('オルラヴィン');","MES('何事にも、いつも以上に気をつけて過ごすん\nだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ちゃんと気をつけていたはずなのに……)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
