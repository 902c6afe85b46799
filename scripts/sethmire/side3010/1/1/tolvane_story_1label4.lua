local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃんの部屋は、いつ来ても花みて\nえな匂いがするな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうですか？\u3000ただの柔軟剤の香りですよ。');","KWA();","NAM('セスマイア');","MES('じゅうなんざい……？\u3000よくわかんねえが、\nいい匂いだ。');","KWA();","EEN('label5');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
