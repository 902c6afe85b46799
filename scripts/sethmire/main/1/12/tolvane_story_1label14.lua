local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、いるか？\u3000お、いたいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！？\u3000ここ、洗面所ですよ。\nどうしたんですか。');","KWA();","NAM('セスマイア');","MES('なあ、それ何だ？\u3000さっき唸ってたやつ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ドライヤーです。濡れた髪を乾かす道具なん\nですよ。');","KWA();","EEN('label15');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
