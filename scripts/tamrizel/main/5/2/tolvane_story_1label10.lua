local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ゆっくりでよいのです。急ぐことはありませ\nん。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、私がお茶をすするのを、\n黙って見守っていた。');","KWA();","EEN('label11');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
