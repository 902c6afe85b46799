local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('わっ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('びっくりした……ごはんが炊けた音ですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さあ、次はおにぎりです！');","KWA();","EEN('label2');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
