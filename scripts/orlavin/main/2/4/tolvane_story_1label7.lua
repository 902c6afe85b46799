local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('家に戻って朝ごはんを済ませると、その日は\n一日、居間の大掃除に追われた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せっかくのお休みなのに、気づけばもう夕\n方……)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
