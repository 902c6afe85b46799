local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ぽん、と。');","KWA();","NAM('$OWNER');","NAR('不意に、背後から肩に手が置かれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃあっ！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、誰ですか！？');","KWA();","EEN('label3');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
