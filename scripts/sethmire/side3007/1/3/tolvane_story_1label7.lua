local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ん？\u3000何言ってんだ。最初から、そのつもり\nだったぜ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、そうだったんですか？');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃんがいなきゃ、この時代の花見\nの作法がわかんねえだろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私のことは、とっくに数に入ってたみたい)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
