local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('よいですか。己の言葉でなければ、人の心は\n動きませぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(自分の言葉……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お茶の感想と、同じなんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(用意した言い訳じゃなくて、私の気持ちを\n伝えなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。編集長には、自分の言葉で話してみま\nす。');","KWA();","EEN('label5');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
