local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":["sound/qk_03_1010_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('おはよう、$FIRSTNAME。やっと起きたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おはよう、じゃありません！\u3000い、今……！');","KWA();","NAM('オルラヴィン');","MES('うん。おはようの口づけ。よく効いたみたい\nだね？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('効きすぎです……！\u3000心臓に悪いです！');","KWA();","NAM('オルラヴィン');","MES('それなら、明日からも毎朝こうして起こして\nあげようか？');","KWA();","STO('0');","EEN('label16');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
