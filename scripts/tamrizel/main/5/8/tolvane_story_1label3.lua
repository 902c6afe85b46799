local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_04cc_sup.png","chara/qk_04_f1c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('ためらうように、大きな手が私の頭の上に伸\nびてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え……？)');","KWA();","NAM('$OWNER');","NAR('ぽん、ぽん、と二度、頭を撫でられた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(子ども扱いされてる……？\u3000でも、嫌じゃ\nない)');","KWA();","IFA('1','1','1');","IFN('お礼を伝える','黙ってうなずく','照れてうつむく');","IFT('label4','label5','label6');","IFS();","EEN('NULL');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
