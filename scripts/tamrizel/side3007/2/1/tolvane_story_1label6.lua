local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","NAM('$OWNER');","NAR('誰かの肩がぶつかって、水筒が手から滑り落\nちそうになった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめ、落としちゃう……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれ……タムリゼルさん、どこですか？');","KWA();","EEN('label7');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
