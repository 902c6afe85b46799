local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あ……実は、変な夢を見てしまって。');","KWA();","NAM('榊');","MES('へえ、夢？\u3000どんな？');","KWA();","NAM('榊');","MES('ここは歴史雑誌の編集部だからね。変わった\n話なら大歓迎だよ。');","KWA();","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
