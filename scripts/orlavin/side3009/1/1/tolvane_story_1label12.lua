local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言うが早いか、オルラヴィンさんはごろりと\n布団の上に寝転がった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(子どもみたい……)');","KWA();","EEN('label13');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
