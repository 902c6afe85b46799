local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('手を引かれたまま、私は薄紅のトンネルを歩\nいていった。');","KWA();","NAM('$OWNER');","NAR('つないだ手のひらのほうが、春の日差しより\nずっと温かかった。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
