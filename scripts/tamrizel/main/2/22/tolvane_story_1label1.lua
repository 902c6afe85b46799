local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、もうこんな時間！\u3000榊さん、終電は大\n丈夫ですか？');","KWA();","EEN('label2');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
