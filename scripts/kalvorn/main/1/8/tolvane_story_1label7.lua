local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('セスマイア、抜け駆けはずるいよ。僕もいた\nだきたいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あっという間にお鍋が空になっていく……)');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME、明日の朝も、こうして共に食卓を\n囲めるかな。');","KWA();","EEN('label8');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
