local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('苦っ……！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(焦がしちゃった……。お鍋の火、強すぎた\nんだ)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
