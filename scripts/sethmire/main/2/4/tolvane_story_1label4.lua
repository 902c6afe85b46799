local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f6_lg_l.png","chara/qk_01e_lg_r.png","chara/qk_01_f6_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('遠慮すんな。昔はよく川で流し合っただろ？');","KWA();","NAM('セスマイア');","MES('嫁入り前の娘に男の背中を流させるなんて、\n感心しないぜ。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃんはこの家の主だ。家来みたい\nに扱うなよ。');","KWA();","NAM('カルヴォルン');","MES('……ちっ、興が削がれた。一人で済ます。');","KWA();","EEN('label5');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
