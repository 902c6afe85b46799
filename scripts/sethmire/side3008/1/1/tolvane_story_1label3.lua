local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('おう、来たか。まあ入れよ。散らかってるけ\nどな。');","KWA();","NAM('$OWNER');","NAR('呼ばれて入ったセスマイアさんの部屋は、窓\nから庭の光が差し込んで明るかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お邪魔します。それで、用事って何ですか？');","KWA();","EEN('label4');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
