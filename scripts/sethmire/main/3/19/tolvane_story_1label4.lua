local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('じゃーん、しゃぼん玉だ！\u3000出かける前に、\n懐に入れといたんだ。');","KWA();","NAM('セスマイア');","MES('落ち込んだときは、こいつに限る。ほら、吹\nいてみな。');","KWA();","NAM('$OWNER');","NAR('差し出された小さな容器を受け取って、私は\nそっとストローに息を吹き込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……。');","KWA();","EEN('label5');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
