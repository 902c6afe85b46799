local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('映画が終わると、私たちは近くの喫茶店でひ\nと休みした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(素敵な映画だった。最後の場面が、まだ目\nに残ってる)');","KWA();","EEN('label2');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
