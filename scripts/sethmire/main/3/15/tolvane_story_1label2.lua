local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct203.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(え……？\u3000景色が、歪んで……)');","KWA();","NAM('$OWNER');","NAR('地面がぐらりと揺れた気がして、私はとっさ\nにセスマイアさんの腕にすがった。');","KWA();","EEN('label3');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
