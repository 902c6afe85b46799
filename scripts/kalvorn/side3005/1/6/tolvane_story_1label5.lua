local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('振り向いて後ずさるうちに、背中が冷たい壁\nに触れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……。');","KWA();","EEN('label6');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
