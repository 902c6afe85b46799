local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('セスマイアが、勝手に私の分まで選んできた\nのです。');","KWA();","NAM('セスマイア');","MES('勝手にとは何だよ、勝手にとは！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よく似合ってますよ。短い髪にも、しっくり\nきてます。');","KWA();","EEN('label4');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
