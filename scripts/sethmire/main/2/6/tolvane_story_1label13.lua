local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(背中がまだひりひりする。でも、少し元気\nが出たかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれが、あの人なりの励まし方なのかな)');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
