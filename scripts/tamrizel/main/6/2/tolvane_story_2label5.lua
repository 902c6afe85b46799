local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('馬');","MES('ブルル……。');","KWA();","NAM('$OWNER');","NAR('後を追って庭に出ると、月明かりの下に立つ\nタムリゼルさんに、馬が鼻先を寄せていた。');","KWA();","EEN('label6');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
