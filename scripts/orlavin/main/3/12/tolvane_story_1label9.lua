local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('行ってらっしゃい、$FIRSTNAMEさん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……あの、その「さん」って、まだ続けるん\nですか？');","KWA();","NAM('オルラヴィン');","MES('蓮司の授業で習ったからね。この時代の作法\nなんだよね？');","KWA();","NAM('オルラヴィン');","MES('それに、君を呼ぶたびに少しだけ特別な気が\nして、気に入っているんだ。');","KWA();","EEN('label10');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
