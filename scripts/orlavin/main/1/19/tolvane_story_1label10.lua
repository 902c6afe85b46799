local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e1_1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('正直、よくわかりません。そんなこと、考え\nたこともなかったので……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、どうして急にそんなことを？');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
