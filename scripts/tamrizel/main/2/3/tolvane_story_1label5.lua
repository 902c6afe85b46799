local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃあっ！');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
