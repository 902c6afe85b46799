local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('角を曲がった拍子に、出てきた人影と正面か\nらぶつかったのだ。');","KWA();","NAM('$OWNER');","NAR('酔った足がもつれて、私は濡れた路面に膝か\nら崩れ落ちた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(痛っ……膝、すりむいたかも)');","KWA();","EEN('label7');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
