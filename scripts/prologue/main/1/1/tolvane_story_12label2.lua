local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ばん、と窓ガラスが外から激しく叩かれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃっ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だ、誰かいる……！)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
