local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(嘘！\u3000冷蔵庫と間違えてたなんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(昨夜、眠くてぼんやりしてたから……)');","KWA();","EEN('label5');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
