local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('がくん、と。');","KWA();","NAM('$OWNER');","NAR('膝から力が抜けて崩れ落ちる寸前、力強い腕\nが私の体を受け止めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルン、さん……？');","KWA();","EEN('label6');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
