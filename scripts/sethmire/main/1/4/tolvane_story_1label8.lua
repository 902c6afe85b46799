local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg","chara/qk_d_man2_lg_r.png","chara/qk_d_man4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('運転手');","MES('なあ、あんたの連れかい？\u3000あの兄ちゃん、\n車にぶつかったのにぴんぴんしてるぞ。');","KWA();","NAM('通行人');","MES('屋根から飛び降りてきたように見えたけど、\n何かの撮影ですか？');","KWA();","NAM('運転手');","MES('とにかく警察を呼ぶ。事故は事故だからな。');","KWA();","NAM('運転手');","MES('あんたも一緒に話を聞かせてもらえるかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(警察はまずい……！\u3000この人のこと、何て\n説明したらいいの？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('す、すみません！\u3000この人は本当に大丈夫な\nので、失礼します！');","KWA();","EEN('label9');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
