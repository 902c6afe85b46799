local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('その服……どうしたんですか？');","KWA();","NAM('カルヴォルン');","MES('言うたであろう。軍師殿に見立てさせた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごく、似合ってます……。');","KWA();","EEN('label4');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
