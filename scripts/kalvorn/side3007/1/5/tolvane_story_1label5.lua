local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('花びらがひとひら、風に乗って私の肩に落ち\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もっと見ていたいな。急ぐ用事なのに)');","KWA();","NAM('$OWNER');","NAR('見とれて足が止まりかけた私の前を、自転車\nがすっと横切っていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……すみません！');","KWA();","EEN('label6');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
