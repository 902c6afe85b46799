local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('玄関を出ると、朝の光がまぶしいくらいに門\nの前を照らしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの嵐の夜が、嘘みたいな青空……)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
