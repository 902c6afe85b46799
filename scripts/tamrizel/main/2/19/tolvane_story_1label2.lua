local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さん、さっきからセスマイアさんの顔を\nじっと見てる……)');","KWA();","EEN('label3');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()
