local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('昼下がりの居間には、タムリゼルさん一人だ\nけが残っていた。');","KWA();","NAM('$OWNER');","NAR('ほかの三人は、気を利かせてくれたのか、姿\nが見えない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、これ……受け取ってください！');","KWA();","EEN('label4');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
