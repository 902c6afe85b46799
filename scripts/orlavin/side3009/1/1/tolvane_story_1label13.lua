local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ああ、温かい。まるで、春の日なたに寝てい\nるみたいだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、そのまま寝ちゃだめです\nよ。');","KWA();","NAM('$OWNER');","NAR('仰向けのまま目を細める姿は、すっかりくつ\nろいだ猫のようだった。');","KWA();","EEN('label14');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
