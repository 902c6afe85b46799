local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('やはり、オルラヴィンは何か企んでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('驚かせたいって言ってましたもんね。何なん\nでしょう。');","KWA();","NAM('タムリゼル');","MES('昨日、三人は私の留守に出かけました。行き\n先も告げずに。');","KWA();","EEN('label8');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
