local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃっ！');","KWA();","NAM('$OWNER');","NAR('人垣のあいだから伸びてきた手が、私の手首\nを強くつかんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……よかった、見つけてくれ\nたんですね。');","KWA();","EEN('label9');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
