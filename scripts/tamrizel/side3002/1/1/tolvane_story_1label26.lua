local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ずるくて結構。起きるまで、何度でも攻めま\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。起きます、ちゃんと起き\nますから。');","KWA();","NAM('$OWNER');","NAR('あの方はようやく身を起こし、寝癖のついた\n頭を抱えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんって、朝はちょっと鬼ですよ\nね。');","KWA();","EEN('label27');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
