local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よう、$FIRSTNAMEちゃん！\u3000湯加減はどうだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃあっ！\u3000セ、セスマイアさん！？');","KWA();","NAM('セスマイア');","MES('元気ねえ顔してたからさ。背中でも流してや\nろうかと思ってよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人は、本当に……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('結構です！\u3000今すぐ出ていってください！');","KWA();","NAM('セスマイア');","MES('ちぇっ、つれねえなあ。');","KWA();","EEN('label6');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
