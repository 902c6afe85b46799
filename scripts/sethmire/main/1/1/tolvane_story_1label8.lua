local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おっ、来てくれたか！\u3000さすが$FIRSTNAMEちゃ\nん、話がわかるなあ。');","KWA();","NAM('セスマイア');","MES('ほら、あの黒い板とか、台所の冷たい箱とか\nさ。気になって仕方ないんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('テレビと冷蔵庫ですね。あれは遊び道具じゃ\nないんですよ。');","KWA();","EEN('label9');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
