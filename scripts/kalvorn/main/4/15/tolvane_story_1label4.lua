local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f1_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('軍師殿じゃねえか！\u3000ちょうどいいや、朝飯\n食ってけよ。');","KWA();","NAM('榊');","MES('ありがとうございます、セスマイア殿。です\nが今朝は、遠慮いたします。');","KWA();","NAM('セスマイア');","MES('なんだよ、つれねえなあ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(迎えに来たって……会社まで、一緒に行っ\nてくれるってこと？)');","KWA();","EEN('label5');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
