local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('列が少しずつ進むあいだ、オルラヴィンさん\nは物珍しそうに車の流れを眺めていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんも、オルラヴィンさんと同じ時代の\n人だったなんて……)');","KWA();","EEN('NULL');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
