local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ああ。宴ってのは、終わったあとのほうが好\nきなんだ、俺。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ？\u3000終わったあと、ですか？');","KWA();","NAM('セスマイア');","MES('祭りのあとの静けさってやつさ。城でも、宴\nのあとはよく抜け出して月を見てた。');","KWA();","EEN('label5');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
