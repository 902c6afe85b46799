local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('すごく似合ってます！\u3000本当に、この時代の\n人みたいです。');","KWA();","NAM('タムリゼル');","MES('この時代の人、ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。町を歩いていたら、きっとみんなが振\nり返りますよ。');","KWA();","EEN('label6');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
