local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(バレンタインのチョコは、オルラヴィンさ\nんのために作ったけれど)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(焦げた匂いのするみんなのお返しが、こん\nなに嬉しいなんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(来年も、その次の年も、この家でみんなと\n笑っていたい)');","KWA();","NAM('$OWNER');","NAR('にぎやかな笑い声は、夜が更けるまで途切れ\nなかった。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()
