local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04ca_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……失礼を。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いえ、こちらこそ……！');","KWA();","NAM('$OWNER');","NAR('二人同時に手を引っ込めたせいで、茶碗が畳\nの上をころりと転がった。');","KWA();","EEN('label5');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
