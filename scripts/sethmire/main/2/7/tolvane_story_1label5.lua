local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('さて。今日も電車、混んでないといいなあ。');","KWA();","NAM('セスマイア');","MES('おーい、$FIRSTNAMEちゃん？\u3000俺だよ、俺。');","KWA();","NAM('セスマイア');","MES('聞こえてないのか？\u3000……もしかして、怒っ\nてる？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('怒ってません！\u3000ついてこないでください！');","KWA();","NAM('セスマイア');","MES('うわっ、やっぱり怒ってる！\u3000悪かったよ、\nそう怒鳴るなって。');","KWA();","NAM('$OWNER');","NAR('私の剣幕に押されて、セスマイアさんは両手\nを上げたまま後ずさった。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()
