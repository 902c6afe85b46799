local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは刀を手に取ると、振り返り\nもせずに居間を出ていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ちょっと待って、朝ごはんは……？)');","KWA();","NAM('$OWNER');","NAR('三人の視線を背中に感じながら、私は慌てて\nその後を追った。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
