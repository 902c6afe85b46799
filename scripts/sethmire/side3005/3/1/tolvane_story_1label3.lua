local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、朝だぞ！\u3000起きろ！');","KWA();","NAM('$OWNER');","NAR('勢いよく扉が開いて、セスマイアさんが飛び\n込んできた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セ、セスマイアさん……？\u3000まだ六時前です\nよ……。');","KWA();","EEN('label4');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
