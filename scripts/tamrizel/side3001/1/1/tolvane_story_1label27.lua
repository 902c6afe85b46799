local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":["sound/qk_04_1000_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('明朝、何時にお起こしすればよいのですか。\nそれを伺いに参りました。');","KWA();","NAM('$OWNER');","NAR('あの方はうっすらと目を開け、しばらく私の\n顔を見つめていた。まだ夢の続きにいるよう\nな目だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……タムリゼルさん？\u3000ええと、六時……六\n時半で、お願いします……。');","KWA();","STO('0');","EEN('label28');"] ]]
function story_3300100010004()
	setupResource(a)
	startScript(b)
end
story_3300100010004()
