local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君は、本当にこの仕事が好きなんだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。もともとは、ファッション誌を作りた\nくて入った会社なんですけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('雑誌をめくった人が、わくわくしてくれる。\nそんなページを作りたいんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('歴史の雑誌でも、それは同じなんだって、最\n近思えるようになりました。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
