local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e1_1.jpg"],"sounds":["sound/qk_04_01_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('……怪我は、ありませんか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼル、さん……？');","KWA();","NAM('$OWNER');","NAR('目を開けると、タムリゼルさんが私に覆いか\nぶさるようにして抱きかかえていた。');","KWA();","NAM('$OWNER');","NAR('その肩や背中を打った本が、まわりに何冊も\n散らばっている。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
